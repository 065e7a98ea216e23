// Report: text lines and JSON.
#include "Report.h"

#include "platform/core/CodePage.h"

#include <cstdio>

namespace {

// One finding as a JSON object on a single line. The state is written for notes only; the line
// number goes in bare, the strings through JsonString, which adds the quotes.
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
    // The loop has no step of its own: each branch moves i, the last one through DecodeChar, which
    // has to take i past all the bytes of a character.
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = (unsigned char)text[i];
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
            ++i;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
            ++i;
        } else if (c < 0x80) {
            out += char(c);
            ++i;
        } else {
            // A character of the code page as UTF-8; the C1 controls (the bytes Windows-1252
            // leaves unassigned) and broken UTF-8 show as the replacement character.
            const char32_t u = DecodeChar(text, i);
            AppendUtf8(out, u >= 0x80 && u < 0xA0 ? char32_t(0xFFFD) : u);
        }
    }
    return out + "\"";
}

// A report without findings gives an empty string, so nothing is printed for it.
std::string ReportText(const TFormFile& file, const TCheckReport& report, const std::string& severity)
{
    std::string out;
    for (const TFinding& f : report.Findings)
        out += file.Path() + ":" + std::to_string(f.Line) + ": " + severity + ": " + f.Message + "\n";
    return out;
}

std::string ReadingWarningsText(const TFormFile& file)
{
    std::string out;
    for (const TReadWarning& w : file.Warnings())
        out += file.Path() + ":" + std::to_string(w.Line) + ": warning: " + w.Message + "\n";
    return out;
}

std::string ReportJson(const TFormFile& file, const TCheckReport& report)
{
    std::string out = "{\n  \"file\": " + JsonString(file.Path()) + ",\n  \"class\": " + JsonString(file.RootClass()) + ",\n  \"findings\": [";
    // Writes the items and the closing bracket; the opening one is already in the text. The comma
    // goes before every item but the first, so none trails, and an empty list closes as [] on one
    // line.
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
    // What a lenient reading skipped, when it skipped anything.
    const auto& warnings = file.Warnings();
    // The "reading" key exists only when there are warnings, so a program that reads this document
    // has to allow for its absence. The closing bracket needs no empty case here.
    if (!warnings.empty()) {
        out += ",\n  \"reading\": [";
        for (std::size_t i = 0; i < warnings.size(); ++i)
            out += std::string(i ? "," : "") + "\n    {\"line\": " + std::to_string(warnings[i].Line) + ", \"message\": " + JsonString(warnings[i].Message) + "}";
        out += "\n  ]";
    }
    return out + "\n}\n";
}
