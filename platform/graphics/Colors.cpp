/*
 * Turns colour values into plain RGB, names, hex text and contrast figures. ColorToRGB is the
 * common step: it looks system colours up in a fixed scheme, and the luminance, contrast and hex
 * functions pass their input through it first. The two name functions skip that step and search
 * one table in opposite directions, so a system colour keeps its own name. The tables are
 * constant, so calls share no changing state and need no order.
 */
#include "Colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>

namespace {

// The classic desktop scheme, indexed by COLOR_*.
constexpr std::array<TColor, COLOR_COUNT> kClassicScheme = {
    RGB(212, 208, 200), // scroll bar
    RGB(58, 110, 165),  // desktop
    RGB(10, 36, 106),   // active caption
    RGB(128, 128, 128), // inactive caption
    RGB(212, 208, 200), // menu
    RGB(255, 255, 255), // window
    RGB(0, 0, 0),       // window frame
    RGB(0, 0, 0),       // menu text
    RGB(0, 0, 0),       // window text
    RGB(255, 255, 255), // caption text
    RGB(212, 208, 200), // active border
    RGB(212, 208, 200), // inactive border
    RGB(128, 128, 128), // application workspace
    RGB(10, 36, 106),   // highlight
    RGB(255, 255, 255), // highlight text
    RGB(212, 208, 200), // button face
    RGB(128, 128, 128), // button shadow
    RGB(128, 128, 128), // gray text
    RGB(0, 0, 0),       // button text
    RGB(212, 208, 200), // inactive caption text
    RGB(255, 255, 255), // button highlight
    RGB(64, 64, 64),    // 3D dark shadow
    RGB(212, 208, 200), // 3D light
    RGB(0, 0, 0),       // info text
    RGB(255, 255, 225), // info background
    RGB(0, 0, 0),       // (unused)
    RGB(0, 0, 128),     // hot-tracked item
    RGB(166, 202, 240), // gradient of the active caption
    RGB(192, 192, 192), // gradient of the inactive caption
    RGB(10, 36, 106),   // highlighted menu item
    RGB(212, 208, 200), // menu bar
};

// Both lookups scan from the top and stop at the first match, so the order of entries decides
// which name is written when two share a value.
const std::pair<TColor, const char*> kColorNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"}, {clMenu, "clMenu"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"}, {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"}, {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"}, {clInfoBk, "clInfoBk"}, {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"}, {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"}, {clMenuBar, "clMenuBar"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"}, {clMedGray, "clMedGray"},
    {clNone, "clNone"}, {clDefault, "clDefault"},
    // Read only: the names above come first when a colour is written.
    {clSilver, "clLtGray"}, {clGray, "clDkGray"},
};

}

TColor ColorToRGB(TColor color)
{
    // The low byte of a system colour is an index into the scheme: 15, the button face, gives
    // RGB(212, 208, 200). An index past the end of the table gives black.
    if (color & clSystemColor) {
        unsigned index = color & 0xFF;
        return index < kClassicScheme.size() ? kClassicScheme[index] : clBlack;
    }
    // Drops the top byte, so the result holds only the three colour channels.
    return color & 0x00FFFFFF;
}

std::optional<std::string> ColorToIdent(TColor color)
{
    // Compares the unresolved value. clSilver yields "clSilver", as that entry precedes
    // "clLtGray"; a colour not in the table yields nullopt.
    for (auto& [value, name] : kColorNames)
        if (value == color)
            return std::string(name);
    return std::nullopt;
}

std::optional<TColor> IdentToColor(const std::string& name)
{
    for (auto& [value, ident] : kColorNames) {
        std::string_view a(ident);
        // Equal lengths keep name[i] in bounds below and stop "clMenu" from matching "clMenuBar".
        if (a.size() == name.size()) {
            bool same = true;
            // Setting bit 0x20 folds ASCII letters to lower case, so "CLBTNFACE" finds clBtnFace.
            for (size_t i = 0; i < a.size() && same; ++i)
                same = (a[i] | 0x20) == (name[i] | 0x20);
            if (same)
                return value;
        }
    }
    return std::nullopt;
}

namespace {

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is made
// linear before weighting, and the weights add up to 1.
double Luminance(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(GetRValue(rgb)) + 0.7152 * channel(GetGValue(rgb)) + 0.0722 * channel(GetBValue(rgb));
}

}

double ContrastRatio(TColor a, TColor b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so argument order doesn't matter and the result runs from 1
    // for equal colours to 21 for black on white (1.05 / 0.05). The 0.05 also keeps the divisor
    // above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string HexColor(TColor color)
{
    const TColor rgb = ColorToRGB(color);
    // Room for '#', six digits and the terminating null. RGB(10, 36, 106) becomes "#0A246A", red
    // first.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
    return buf;
}
