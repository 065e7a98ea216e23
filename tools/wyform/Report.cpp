// Report: text lines and JSON.
#include "Report.h"

#include <cstdio>

namespace {

// Windows-1252 0x80..0x9F where they differ from Latin-1; 0 where the code is unassigned.
constexpr char32_t Cp1252High[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string Finding(const TFormFile& file, const TFinding& f, bool note)
{
    std::string s = "{\"file\": " + JsonString(file.Path()) + ", \"line\": " + std::to_string(f.Line) + ", \"control\": " + JsonString(f.Control)
        + ", \"kind\": " + JsonString(f.Kind);
    if (note)
        s += ", \"state\": " + JsonString(f.State);
    return s + ", \"message\": " + JsonString(f.Message) + "}";
}

}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else if (c < 0x80) {
            out += char(c);
        } else {
            const char32_t u = c < 0xA0 ? Cp1252High[c - 0x80] : char32_t(c);
            AppendUtf8(out, u ? u : 0xFFFD);
        }
    }
    return out + "\"";
}

std::string ReportText(const TFormFile& file, const TCheckReport& report)
{
    std::string out;
    for (const TFinding& f : report.Findings)
        out += file.Path() + ":" + std::to_string(f.Line) + ": warning: " + f.Message + "\n";
    return out;
}

std::string ReportJson(const TFormFile& file, const TCheckReport& report)
{
    std::string out = "{\n  \"file\": " + JsonString(file.Path()) + ",\n  \"class\": " + JsonString(file.RootClass()) + ",\n  \"findings\": [";
    const auto list = [&](const std::vector<TFinding>& items, bool note) {
        for (std::size_t i = 0; i < items.size(); ++i)
            out += std::string(i ? "," : "") + "\n    " + Finding(file, items[i], note);
        out += items.empty() ? "]" : "\n  ]";
    };
    list(report.Findings, false);
    out += ",\n  \"notes\": [";
    list(report.Notes, true);
    out += ",\n  \"events\": [";
    const auto& events = file.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const TEventBinding& e = events[i];
        out += std::string(i ? "," : "") + "\n    {\"component\": " + JsonString(e.Component) + ", \"event\": " + JsonString(e.Event)
            + ", \"method\": " + JsonString(e.Method) + ", \"line\": " + std::to_string(e.Line) + "}";
    }
    out += events.empty() ? "]" : "\n  ]";
    return out + "\n}\n";
}
