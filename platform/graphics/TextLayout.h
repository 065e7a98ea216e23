// Where the lines of a formatted text go: '&' prefixes, line breaks, word wrapping, tab stops,
// alignment and the accelerator underline, measured with a font. Drawing it is the canvas's.
#pragma once

#include "Font.h"
#include "platform/core/Types.h"

#include <string>
#include <string_view>
#include <vector>

// Format flags of TCanvas::DrawText (and DrawTextA), with their classic values.
constexpr unsigned DT_TOP = 0x0;
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_CENTER = 0x1;
constexpr unsigned DT_RIGHT = 0x2;
constexpr unsigned DT_VCENTER = 0x4;
constexpr unsigned DT_BOTTOM = 0x8;
constexpr unsigned DT_WORDBREAK = 0x10;
constexpr unsigned DT_SINGLELINE = 0x20;
constexpr unsigned DT_EXPANDTABS = 0x40;
constexpr unsigned DT_NOCLIP = 0x100;
constexpr unsigned DT_CALCRECT = 0x400;
constexpr unsigned DT_NOPREFIX = 0x800;

// A piece of a line without tabs, drawn with its line box's top-left at Pos.
struct TTextRun {
    TPoint Pos;
    std::string Text;
};

struct TFormattedLine {
    TRect Box;                  // the line's width (tabs expanded) by the line height
    std::vector<TTextRun> Runs; // what to draw
    TRect Underline;            // the underlined columns by the line box's rows; empty: none
};

struct TFormattedText {
    std::vector<TFormattedLine> Lines;
    TSize Extent; // the widest line by the height of all lines
};

// Lays out `text` in `rect` (coordinates are the caller's) as `format` asks:
// - lines break at "\r\n", "\n" and "\r", except DT_SINGLELINE, where the breaks are dropped;
//   DT_WORDBREAK wraps greedily at spaces (a word too wide stays whole, the spaces at a break go);
// - unless DT_NOPREFIX, '&' underlines the next character and "&&" is one '&' (see
//   ParsePrefixedText); the underline leaves out the last column of the character's advance cell;
// - DT_EXPANDTABS puts tab stops every eight average character widths (the average of the 52
//   letters, rounded) from each line's start; otherwise a tab has no width;
// - DT_CENTER and DT_RIGHT place each line; DT_VCENTER and DT_BOTTOM place a single line only.
// An empty text has no line. DT_CALCRECT and DT_NOCLIP are the drawing's business.
TFormattedText LayoutText(const TFont& font, std::string_view text, const TRect& rect, unsigned format);
