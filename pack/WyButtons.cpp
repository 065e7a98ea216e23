// WyButtons: colour-style presets, the glyph strip of the buttons and the button face painter.
//
// Sections:
//   1. Colour-style presets   GetColorStylePreset
//   2. Glyph strip            AssignGlyphStrip
//   3. Painter helpers        FillGradient, DrawGlyphCell
//   4. The face painter       DrawButtonFace, step by step: background, frame, font, text,
//                             measuring, glyph cell, placement, caption, glyph, popup arrow;
//                             then the one-face form
#include "WyButtons.h"

#include "platform/core/SysUtils.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/Resources.h"
#include "platform/graphics/WinApi.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

// ---------------------------------------------------------------------------------------------
// 1. Colour-style presets

namespace {

struct TColorStylePreset {
    TColor Color;
    TColor LightColor;
    TColor ShadowColor;
    TColor ColorWhenDown;
    TColor HotTrackColor;
    bool Flat;
    bool ModernStyle;
};

// One row per style from wcsGold to wcsAqua; wcsCustom has none.
constexpr std::array<TColorStylePreset, 7> Presets = {{
    {0x0000C0C0, clYellow, clOlive, clNone, 0x0000DFDF, false, true},        // wcsGold
    {clSilver, clWhite, clGray, clNone, clNone, false, true},                // wcsChrome
    {0x00FF8000, clAqua, clBlue, clNone, clNone, false, true},               // wcsBlue
    {clRed, 0x00C0C0FF, 0x000000C0, clNone, clNone, false, true},            // wcsRed
    {clBtnFace, 0x00B59284, 0x00B59284, 0x00B59284, 0x00DED3D6, true, false}, // wcsUltraFlat1
    {clBtnFace, clBlack, clBlack, 0x0024DABC, 0x008CF6E4, true, false},       // wcsUltraFlat2
    {0x00ECCE94, 0x00FCE6D4, clBlack, clNone, clNone, false, true},          // wcsAqua
}};

}

void GetColorStylePreset(TWyColorStyle ColorStyle, TColor& Color, TColor& LightColor, TColor& ShadowColor, TColor& ColorWhenDown,
    TColor& HotTrackColor, bool& Flat, bool& ModernStyle)
{
    // A value outside the enumeration has no row either.
    unsigned index = unsigned(ColorStyle);
    if (index < unsigned(wcsGold) || index > unsigned(wcsAqua))
        return;
    const TColorStylePreset& p = Presets[index - unsigned(wcsGold)];
    Color = p.Color;
    LightColor = p.LightColor;
    ShadowColor = p.ShadowColor;
    ColorWhenDown = p.ColorWhenDown;
    HotTrackColor = p.HotTrackColor;
    Flat = p.Flat;
    ModernStyle = p.ModernStyle;
}

// ---------------------------------------------------------------------------------------------
// 2. Glyph strip

int AssignGlyphStrip(TBitmap& Strip, const TBitmap* Source)
{
    if (!Source) {
        Strip.SetHeight(0);
        return 0;
    }
    Strip.Assign(Source);
    return Source->Height() != 0 ? Source->Width() / Source->Height() : 0;
}

// ---------------------------------------------------------------------------------------------
// 3. Painter helpers

namespace {

// Vertical gradient in 32 bands over (Left, Top)-(Right, Bottom). The step divides by 31, so the
// last band starts at Bottom and fills nothing. A band is span / 31 + 1 rows high and so may
// reach a row into the next, which the next one paints over; each band is filled only down to
// where the next begins, which leaves the same rows, and a band with no row of its own is not
// filled at all. Channels accumulate by repeated addition in double precision.
void FillGradient(TCanvas* Canvas, TColor StartColor, TColor EndColor, int Left, int Top, int Right, int Bottom)
{
    TPen* pen = Canvas->Pen();
    TBrush* brush = Canvas->Brush();
    const TPenStyle oldPenStyle = pen->Style();
    pen->SetStyle(psClear);

    const TColor c1 = ColorToRGB(StartColor);
    const TColor c2 = ColorToRGB(EndColor);
    const int r1 = GetRValue(c1), g1 = GetGValue(c1), b1 = GetBValue(c1);
    const int r2 = GetRValue(c2), g2 = GetGValue(c2), b2 = GetBValue(c2);

    double r = r1, g = g1, b = b1;
    const double stepR = (r2 - r1) / 31.0;
    const double stepG = (g2 - g1) / 31.0;
    const double stepB = (b2 - b1) / 31.0;

    const int span = Bottom - Top;
    const int bandHeight = span / 31 + 1;
    for (int i = 0; i <= 31; ++i) {
        const int y = Top + (i * span) / 31;
        const int next = i < 31 ? Top + ((i + 1) * span) / 31 : Bottom;
        // Channels never leave 0..255, so the int conversion truncates a non-negative value.
        brush->SetColor(RGB(int(r), int(g), int(b)));
        r += stepR;
        g += stepG;
        b += stepB;
        const int bottom = std::min({Bottom, y + bandHeight, next});
        if (bottom > y)
            Canvas->FillRect(Rect(Left, y, Right, bottom));
    }

    pen->SetStyle(oldPenStyle);
}

// Cuts the cell (SrcX, SrcY, CellWidth x CellHeight) out of Glyph and draws it transparently at
// (DestX, DestY). The cell bitmap starts as a copy of the strip cut down to the cell's size, so a
// source area beyond the strip's right edge leaves the strip's leftmost pixels showing.
//
// A cell that lies inside an opaque strip holds exactly the strip's pixels there, and its
// transparent colour is the strip's fixed one, white for a monochrome strip, or else the cell's
// own bottom-left pixel; such a cell is drawn straight from the strip. Any other is composed.
void DrawGlyphCell(TCanvas* Canvas, TBitmap* Glyph, int DestX, int DestY, int SrcX, int SrcY, int CellWidth, int CellHeight)
{
    // A zero-sized cell shows nothing; a negative size (from a negative NumGlyphs) likewise.
    if (CellWidth <= 0 || CellHeight <= 0)
        return;

    const TRect cellRect = Bounds(SrcX, SrcY, CellWidth, CellHeight);
    if (!Glyph->Transparent() && SrcX >= 0 && SrcY >= 0 && cellRect.Right <= Glyph->Width() && cellRect.Bottom <= Glyph->Height()) {
        TColor key = clWhite;
        if (Glyph->TransparentMode() == tmFixed)
            key = Glyph->TransparentColor();
        else if (!Glyph->Monochrome())
            key = PixelToColor(Glyph->Surface().At(SrcX, cellRect.Bottom - 1));
        Canvas->BlitSurface(Glyph->Surface(), cellRect, DestX, DestY, ColorToPixel(ColorToRGB(key)));
        return;
    }

    TPicture picture;
    TBitmap* cell = picture.Bitmap();
    try {
        cell->Assign(Glyph);
    } catch (const std::exception&) {
        // A strip that cannot be copied still gets drawn onto the blank cell below.
    }
    cell->SetWidth(CellWidth);
    cell->SetHeight(CellHeight);
    cell->Canvas()->Draw(-SrcX, -SrcY, Glyph);
    cell->SetTransparent(true);
    Canvas->Draw(DestX, DestY, cell);
}

// Rectangle's outline with a clear brush. A solid copying pen puts its colour on the outermost
// pixels, which FrameRect fills row by row rather than shape row by shape row; the brush is
// left as it was.
void FramePen(TCanvas* Canvas, const TRect& r)
{
    TPen* pen = Canvas->Pen();
    if (pen->Style() != psSolid || pen->Mode() != pmCopy) {
        Canvas->Rectangle(r);
        return;
    }
    TBrush* brush = Canvas->Brush();
    const TColor color = brush->Color();
    const TBrushStyle style = brush->Style();
    brush->SetColor(pen->Color());
    Canvas->FrameRect(r);
    brush->SetColor(color);
    brush->SetStyle(style);
}

// The popup arrow of the program's resource module, decoded once per module and resource. Each
// face looks the resource up in HInstance as it is now, so a face painted after the module changed
// draws that module's arrow, and a module without one (or with a broken one) raises on every face.
TBitmap& PopupArrow()
{
    struct TDecoded {
        std::span<const std::uint8_t> Data;
        std::unique_ptr<TBitmap> Arrow;
    };
    static std::map<HINSTANCE, TDecoded> decoded;
    const std::span<const std::uint8_t> data = FindResourceData(HInstance, "WYARROW", TResourceType::Bitmap);
    TDecoded& entry = decoded[HInstance];
    if (!entry.Arrow || entry.Data.data() != data.data() || entry.Data.size() != data.size()) {
        auto loaded = std::make_unique<TBitmap>();
        loaded->LoadFromResourceName(HInstance, "WYARROW");
        loaded->SetTransparent(true);
        entry.Data = data;
        entry.Arrow = std::move(loaded);
    }
    return *entry.Arrow;
}

}

// ---------------------------------------------------------------------------------------------
// 4. The face painter
//
// Divisions below are C++ integer divisions, which truncate toward zero: a face narrower than
// its contents centres them at a negative position (-5 / 2 == -2) and the canvas cuts them off.

void DrawButtonFace(TCanvas* Canvas, int Width, int Height, int NumGlyphs, TBitmap* Glyph, bool Down, bool MouseInControl,
    bool Transparent, bool Enabled, bool Flat, bool HasPopupMenu, TWyButtonStyle Style, TColor Color, TColor ColorWhenDown,
    TColor HotTrackColor, TColor LightColor, TColor ShadowColor, TFont* Font, TWyButtonLayout Layout, const std::string& Caption,
    TAlignment Alignment)
{
    const int W = Width;
    const int H = Height;
    TPen* pen = Canvas->Pen();
    TBrush* brush = Canvas->Brush();

    // A disabled button is never drawn pressed; bsEncarta never moves its contents.
    const bool pressed = Down && Enabled;
    const int d = pressed && (Style == bsNormal || Style == bsModern) ? 1 : 0;
    // Pressed colour over hot colour over normal colour; hot does not depend on Enabled.
    TColor faceColor = ColorToRGB(Color);
    if (MouseInControl && HotTrackColor != clNone)
        faceColor = HotTrackColor;
    if (pressed && ColorWhenDown != clNone)
        faceColor = ColorWhenDown;

    // Background. The modern face leaves its corner pixels outside the rounded frame alone;
    // the others fill a rectangle whose outline lies one pixel outside the face.
    if (!Transparent) {
        brush->SetColor(faceColor);
        if (Style == bsModern) {
            FillGradient(Canvas, LightColor, faceColor, 2, 2, W - 2, H / 4 + d);
            FillGradient(Canvas, faceColor, LightColor, 2, H / 4 + d, W - 2, H - 1);
        } else if (Canvas->ClipRect().Intersect(Rect(-1, -1, W + 1, H + 1)) == Canvas->ClipRect().Intersect(Rect(0, 0, W, H))) {
            // The outline falls outside the clip: the same pixels as one fill.
            Canvas->FillRect(Rect(0, 0, W, H));
        } else {
            Canvas->Rectangle(-1, -1, W + 1, H + 1);
        }
    }
    brush->SetStyle(bsClear);

    // Frame. Flat bsNormal/bsEncarta faces show their bevel only while hot or pressed.
    if (Style == bsModern) {
        pen->SetColor(pressed ? ShadowColor : faceColor);
        FramePen(Canvas, Rect(1, 1, W - 1, H - 1));
        pen->SetColor(ShadowColor);
        Canvas->RoundRect(0, 0, W, H, 6, 6);
    } else if (!Flat || MouseInControl || pressed) {
        pen->SetColor(pressed ? ShadowColor : LightColor);
        Canvas->MoveTo(0, H - 1);
        Canvas->LineTo(0, 0);
        Canvas->LineTo(W - 1, 0);
        pen->SetColor(pressed ? LightColor : ShadowColor);
        Canvas->LineTo(W - 1, H - 1);
        Canvas->LineTo(0, H - 1);
    }

    // Font: a copy of the caller's, bold while a bsEncarta face is pressed.
    TFont* canvasFont = Canvas->Font();
    canvasFont->Assign(Font);
    if (pressed && Style == bsEncarta)
        canvasFont->SetStyle(canvasFont->Style() + TFontStyles{fsBold});

    // Text: a space separates caption and glyph; a lone space (empty caption) becomes nothing.
    std::string text = Caption;
    if (!Glyph->Empty()) {
        text = Layout == blGlyphLeft ? " " + Caption : Caption + " ";
        if (text == " ")
            text.clear();
    }

    const TSize extent = Canvas->TextExtent(text);
    const int TH = extent.cy;
    const int TW = extent.cx;
    const int GH = Glyph->Height();
    const int GW = NumGlyphs != 0 ? Glyph->Width() / NumGlyphs : 0;

    // Glyph cell: normal, disabled, down, hot. Pressed wins over hot. A disabled one-picture
    // strip asks for a cell beyond its edge, which DrawGlyphCell shows as the strip's only one.
    int srcX = 0;
    if (!Enabled) {
        srcX = GW;
    } else {
        if (MouseInControl && NumGlyphs > 3)
            srcX = 3 * GW;
        if (pressed && NumGlyphs > 2)
            srcX = 2 * GW;
    }

    // Placement. 4 is the margin at the face's left and right edge; the space in the text is
    // the only gap between glyph and caption.
    int TX = 0, TY = 0, GX = 0, GY = 0;
    switch (Layout) {
    case blGlyphLeft:
    case blGlyphRight:
        TY = (H - TH) / 2;
        GY = (H - GH) / 2;
        break;
    case blGlyphTop:
        TY = (H - TH - GH) / 2 + GH;
        GY = (H - TH - GH) / 2;
        break;
    case blGlyphBottom:
        TY = (H - TH - GH) / 2;
        GY = (H - TH - GH) / 2 + TH;
        break;
    }
    switch (Layout) {
    case blGlyphLeft:
        switch (Alignment) {
        case taLeftJustify:
            TX = 4 + GW;
            GX = 4;
            break;
        case taRightJustify:
            TX = W - 4 - TW;
            GX = W - 4 - TW - GW;
            break;
        case taCenter:
            TX = (W - TW - GW) / 2 + GW;
            GX = (W - TW - GW) / 2;
            break;
        }
        break;
    case blGlyphRight:
        switch (Alignment) {
        case taLeftJustify:
            TX = 4;
            GX = 4 + TW;
            break;
        case taRightJustify:
            TX = W - 4 - TW - GW;
            GX = W - 4 - GW;
            break;
        case taCenter:
            TX = (W - TW - GW) / 2;
            GX = (W - TW - GW) / 2 + TW;
            break;
        }
        break;
    case blGlyphTop:
    case blGlyphBottom:
        switch (Alignment) {
        case taLeftJustify:
            TX = 4;
            GX = 4;
            break;
        case taRightJustify:
            TX = W - 4 - TW;
            GX = W - 4 - GW;
            break;
        case taCenter:
            TX = (W - TW) / 2;
            GX = (W - GW) / 2;
            break;
        }
        break;
    }
    TX += d;
    TY += d;
    GX += d;
    GY += d;

    // Gray comes after measuring and moves nothing.
    if (!Enabled)
        canvasFont->SetColor(clGray);

    // The rectangle is the measured extent, so a plain caption starts at (TX, TY); a second line
    // falls outside it and is clipped away.
    TRect textRect = Rect(TX, TY, TX + TW, TY + TH);
    DrawTextA(Canvas->Handle(), text.c_str(), int(text.size()), &textRect, DT_CENTER | DT_VCENTER);

    DrawGlyphCell(Canvas, Glyph, GX, GY, srcX, 0, GW, GH);

    // The arrow goes on top of everything; nothing reserves room for it.
    if (HasPopupMenu)
        Canvas->Draw(W - 11, H / 2 - 1, &PopupArrow());
}

void DrawButtonFace(TCanvas* Canvas, const TWyButtonFace& Face)
{
    // Made only for a face that brings no strip or no font of its own.
    std::optional<TBitmap> noGlyph;
    std::optional<TFont> defaultFont;
    TBitmap* glyph = Face.Glyph ? Face.Glyph : &noGlyph.emplace();
    TFont* font = Face.Font ? Face.Font : &defaultFont.emplace();
    DrawButtonFace(Canvas, Face.Width, Face.Height, Face.NumGlyphs, glyph, Face.Down, Face.MouseInControl, Face.Transparent,
        Face.Enabled, Face.Flat, Face.HasPopupMenu, Face.Style, Face.Color, Face.ColorWhenDown, Face.HotTrackColor, Face.LightColor,
        Face.ShadowColor, font, Face.Layout, Face.Caption, Face.Alignment);
}
