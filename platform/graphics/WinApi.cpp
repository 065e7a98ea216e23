// DrawTextA and GetDeviceCaps on a canvas's device context.
#include "WinApi.h"

#include "Accelerator.h"
#include "FontEngine.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct TTextLine {
    std::string Text;  // what is drawn, prefixes removed
    int Underline = -1; // index in Text of the underlined character, or -1
};

TTextLine ParseLine(std::string_view line, bool prefixes)
{
    if (!prefixes)
        return {std::string(line), -1};
    TPrefixedText p = ParsePrefixedText(line);
    return {std::move(p.Text), p.UnderlineIndex};
}

// Greedy wrap at spaces: as many words per line as fit `maxWidth`; a word wider than that
// stays whole on its own line. The spaces at a break are dropped.
void WrapLine(const TFont& font, const TTextLine& line, int maxWidth, std::vector<TTextLine>& out)
{
    std::string_view text = line.Text;
    std::size_t n = text.size();
    auto emit = [&](std::size_t a, std::size_t b) {
        int u = line.Underline >= int(a) && line.Underline < int(b) ? line.Underline - int(a) : -1;
        out.push_back({std::string(text.substr(a, b - a)), u});
    };
    if (n == 0) {
        out.push_back(line);
        return;
    }
    std::size_t start = 0;
    while (start < n) {
        std::size_t end = std::string_view::npos;
        std::size_t p = start;
        for (;;) {
            std::size_t cand = text.find(' ', p + 1);
            if (cand == std::string_view::npos)
                cand = n;
            if (FontEngine::TextWidth(font, text.substr(start, cand - start)) <= maxWidth) {
                end = cand;
                if (cand == n)
                    break;
                p = cand;
                continue;
            }
            if (end == std::string_view::npos)
                end = cand;
            break;
        }
        emit(start, end);
        start = end;
        while (start < n && text[start] == ' ')
            ++start;
    }
}

// The lines to draw: broken at "\r\n", "\n" and "\r" unless single-line (where breaks are
// dropped), prefixes parsed, and wrapped when asked. An empty text has no line.
std::vector<TTextLine> Layout(const TFont& font, std::string_view s, int width, unsigned format)
{
    std::vector<TTextLine> lines;
    if (s.empty())
        return lines;
    bool prefixes = !(format & DT_NOPREFIX);
    if (format & DT_SINGLELINE) {
        std::string joined;
        for (char c : s)
            if (c != '\r' && c != '\n')
                joined += c;
        lines.push_back(ParseLine(joined, prefixes));
        return lines;
    }
    std::size_t start = 0;
    for (;;) {
        std::size_t brk = s.find_first_of("\r\n", start);
        TTextLine line = ParseLine(s.substr(start, brk == std::string_view::npos ? std::string_view::npos : brk - start), prefixes);
        if (format & DT_WORDBREAK)
            WrapLine(font, line, width, lines);
        else
            lines.push_back(std::move(line));
        if (brk == std::string_view::npos)
            break;
        start = brk + (s.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}

int DrawTextA(HDC dc, const char* text, int length, TRect* rect, unsigned format)
{
    if (!dc)
        throw EInvalidOperation("DrawTextA: the device context is null");
    if (!rect)
        throw EInvalidOperation("DrawTextA: the rectangle is null");
    if (length < -1)
        throw EInvalidOperation("DrawTextA: length " + std::to_string(length) + " is negative (only -1, up to the first zero byte, is allowed)");
    if (!text && length != 0)
        throw EInvalidOperation("DrawTextA: the text is null but its length is " + std::to_string(length));
    std::string_view s;
    if (text)
        s = length < 0 ? std::string_view(text) : std::string_view(text, std::size_t(length));

    const TFont& font = *dc->Font();
    std::vector<TTextLine> lines = Layout(font, s, rect->Width(), format);
    int lineHeight = FontEngine::Metrics(font).Height;
    int height = int(lines.size()) * lineHeight;
    std::vector<int> widths;
    for (const TTextLine& line : lines)
        widths.push_back(FontEngine::TextWidth(font, line.Text));

    if (format & DT_CALCRECT) {
        int w = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
        rect->Right = rect->Left + w;
        rect->Bottom = rect->Top + height;
        return height;
    }
    if (lines.empty())
        return 0;

    dc->Handle();
    TSurface* surface = dc->Surface();
    if (!surface)
        throw EInvalidOperation("DrawTextA: the canvas has no surface to draw on");
    TPoint o = dc->Origin();
    TRect clip = dc->ClipRect();
    if (!(format & DT_NOCLIP))
        clip = clip.Intersect(*rect);
    clip = clip.Offset(o.X, o.Y).Intersect(surface->Bounds());

    int top = rect->Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = rect->Top + (rect->Height() - height) / 2;
        else if (format & DT_BOTTOM)
            top = rect->Bottom - height;
    }
    TColor rgb = ColorToRGB(font.Color());
    TRect touched;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TTextLine& line = lines[i];
        int x = rect->Left;
        if (format & DT_CENTER)
            x = rect->Left + (rect->Width() - widths[i]) / 2;
        else if (format & DT_RIGHT)
            x = rect->Right - widths[i];
        int y = top + int(i) * lineHeight;
        int sx = x + o.X;
        int sy = y + o.Y;
        FontEngine::DrawString(*surface, clip, sx, sy, font, line.Text, rgb);
        if (line.Underline >= 0) {
            std::string_view t = line.Text;
            int ux = sx + FontEngine::TextWidth(font, t.substr(0, std::size_t(line.Underline)));
            int uw = FontEngine::TextWidth(font, t.substr(std::size_t(line.Underline), 1));
            FontEngine::DrawUnderline(*surface, clip, ux, sy, uw, font, rgb);
        }
        touched = touched.Union(Bounds(sx, sy, widths[i], lineHeight));
    }
    // Italic overhang may reach a little past the advances: report the whole clip row band.
    touched = TRect{clip.Left, touched.Top, clip.Right, touched.Bottom}.Intersect(clip);
    if (dc->OnChange && !touched.IsEmpty())
        dc->OnChange(touched);
    return height;
}

int GetDeviceCaps(HDC dc, int index)
{
    if (!dc)
        throw EInvalidOperation("GetDeviceCaps: the device context is null");
    switch (index) {
    case BITSPIXEL: {
        TSurface* surface = dc->Handle()->Surface();
        if (!surface)
            throw EInvalidOperation("GetDeviceCaps: the canvas has no surface");
        return surface->BitsPerPixel();
    }
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    default:
        throw EInvalidOperation("GetDeviceCaps: index " + std::to_string(index) + " is not supported");
    }
}
