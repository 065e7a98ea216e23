#include "TextLayout.h"

#include "Accelerator.h"
#include "FontEngine.h"
#include "platform/core/CodePage.h"

#include <algorithm>

namespace {

struct TTextLine {
    std::string Text;   // what is drawn, prefixes removed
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
    // Calls run(x, text) for each tab-free run of the line; returns the line's width.
    template <class F>
    int Runs(std::string_view text, F&& run) const
    {
        if (TabStop <= 0) {
            run(0, text);
            return FontEngine::TextWidth(Font, text);
        }
        int x = 0;
        for (;;) {
            std::size_t tab = text.find('\t');
            std::string_view piece = text.substr(0, tab);
            if (!piece.empty())
                run(x, piece);
            x += FontEngine::TextWidth(Font, piece);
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
    // The width of a line that starts with a part `x` wide and goes on with `more`: the same as
    // measuring it whole, in the time of `more` alone.
    int Extend(int x, std::string_view more) const
    {
        for (;;) {
            const std::size_t tab = TabStop > 0 ? more.find('\t') : std::string_view::npos;
            x += FontEngine::TextWidth(Font, more.substr(0, tab));
            if (tab == std::string_view::npos)
                return x;
            x = (x / TabStop + 1) * TabStop;
            more.remove_prefix(tab + 1);
        }
    }
};

// Greedy wrap at spaces: as many words per line as fit `maxWidth`; a word wider than that
// stays whole on its own line. The spaces at a break are dropped. Each word is measured once,
// added to the width of the line so far, so a long paragraph costs its length, not its square.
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
        int width = 0; // of text[start, p)
        for (;;) {
            std::size_t cand = text.find(' ', p + 1);
            if (cand == std::string_view::npos)
                cand = n;
            width = measure.Extend(width, text.substr(p, cand - p));
            if (width <= maxWidth) {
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
std::vector<TTextLine> BreakLines(const TTextMeasure& measure, std::string_view s, int width, unsigned format)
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

TFormattedText LayoutText(const TFont& font, std::string_view text, const TRect& rect, unsigned format)
{
    TTextMeasure measure{font, (format & DT_EXPANDTABS) ? TTextMeasure::TabStopOf(font) : 0};
    std::vector<TTextLine> lines = BreakLines(measure, text, rect.Width(), format);
    const int lineHeight = FontEngine::Metrics(font).Height;
    const int height = int(lines.size()) * lineHeight;

    TFormattedText layout;
    int top = rect.Top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER)
            top = rect.Top + (rect.Height() - height) / 2;
        else if (format & DT_BOTTOM)
            top = rect.Bottom - height;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TTextLine& line = lines[i];
        const int width = measure.Width(line.Text);
        int x = rect.Left;
        if (format & DT_CENTER)
            x = rect.Left + (rect.Width() - width) / 2;
        else if (format & DT_RIGHT)
            x = rect.Right - width;
        const int y = top + int(i) * lineHeight;
        TFormattedLine& out = layout.Lines.emplace_back();
        out.Box = Bounds(x, y, width, lineHeight);
        measure.Runs(line.Text, [&](int rx, std::string_view run) { out.Runs.push_back({{x + rx, y}, std::string(run)}); });
        // The underline is a line that leaves out its end point: the character's advance cell
        // but its last column.
        if (line.Underline >= 0) {
            std::string_view t = line.Text;
            int ux = measure.Width(t.substr(0, std::size_t(line.Underline)));
            int uw = measure.Width(t.substr(0, NextCharIndex(t, std::size_t(line.Underline)))) - ux;
            if (uw > 1)
                out.Underline = Bounds(x + ux, y, uw - 1, lineHeight);
        }
        layout.Extent.cx = std::max(layout.Extent.cx, width);
    }
    layout.Extent.cy = height;
    return layout;
}
