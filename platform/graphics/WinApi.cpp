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

// Widths of a line, with tabs expanded to stops every `TabStop` pixels from the line's start
// (TabStop 0: a tab is a control character, without width).
struct TTextMeasure {
    const TFont& Font;
    int TabStop = 0;

    // Eight average character widths; the average is that of the 52 letters, rounded.
    static int TabStopOf(const TFont& font)
    {
        int letters = FontEngine::TextWidth(font, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        return std::max(1, 8 * ((letters / 26 + 1) / 2));
    }
    // Calls draw(x, run) for each tab-free run of the line; returns the line's width.
    template <class F>
    int Runs(std::string_view text, F&& draw) const
    {
        if (TabStop <= 0) {
            draw(0, text);
            return FontEngine::TextWidth(Font, text);
        }
        int x = 0;
        for (;;) {
            std::size_t tab = text.find('\t');
            std::string_view run = text.substr(0, tab);
            if (!run.empty())
                draw(x, run);
            x += FontEngine::TextWidth(Font, run);
            if (tab == std::string_view::npos)
                return x;
            x = (x / TabStop + 1) * TabStop;
            text.remove_prefix(tab + 1);
        }
    }
    int Width(std::string_view text) const
    {
        return Runs(text, [](int, std::string_view) {});
    }
};

// Greedy wrap at spaces: as many words per line as fit `maxWidth`; a word wider than that
// stays whole on its own line. The spaces at a break are dropped.
void WrapLine(const TTextMeasure& measure, const TTextLine& line, int maxWidth, std::vector<TTextLine>& out)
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
            if (measure.Width(text.substr(start, cand - start)) <= maxWidth) {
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
std::vector<TTextLine> Layout(const TTextMeasure& measure, std::string_view s, int width, unsigned format)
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
            WrapLine(measure, line, width, lines);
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
    TTextMeasure measure{font, (format & DT_EXPANDTABS) ? TTextMeasure::TabStopOf(font) : 0};
    std::vector<TTextLine> lines = Layout(measure, s, rect->Width(), format);
    int lineHeight = FontEngine::Metrics(font).Height;
    int height = int(lines.size()) * lineHeight;
    std::vector<int> widths;
    for (const TTextLine& line : lines)
        widths.push_back(measure.Width(line.Text));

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
        measure.Runs(line.Text, [&](int rx, std::string_view run) { FontEngine::DrawString(*surface, clip, sx + rx, sy, font, run, rgb); });
        // The underline is a line that leaves out its end point: the character's advance cell
        // but its last column.
        if (line.Underline >= 0) {
            std::string_view t = line.Text;
            int ux = sx + measure.Width(t.substr(0, std::size_t(line.Underline)));
            int uw = measure.Width(t.substr(0, std::size_t(line.Underline) + 1)) - (ux - sx);
            if (uw > 1)
                FontEngine::DrawUnderline(*surface, clip, ux, sy, uw - 1, font, rgb);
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
