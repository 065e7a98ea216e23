// ButtonFace: the button's properties gathered as its Paint gathers them, and the painter
// called with them onto bitmaps of our own.
#include "ButtonFace.h"

#include "FormFile.h"

#include "pack/WyButton.h"
#include "pack/WySpeedButton.h"
#include "platform/graphics/Canvas.h"

std::optional<TButtonFace> TButtonFace::Of(const TControl* control)
{
    TButtonFace f;
    if (auto* b = dynamic_cast<const TWySpeedButton*>(control)) {
        f.FNumGlyphs = b->NumGlyphs();
        f.FGlyph = b->Glyph();
        f.FDown = b->Down();
        f.FTransparent = b->Transparent();
        f.FFlat = b->Flat();
        f.FStyle = TWyButtonStyle(b->Style());
        f.FColorWhenDown = b->ColorWhenDown();
        f.FHotTrackColor = b->HotTrackColor();
        f.FLightColor = b->LightColor();
        f.FShadowColor = b->ShadowColor();
        f.FLayout = TWyButtonLayout(b->Layout());
        f.FAlignment = b->Alignment();
    } else if (auto* b = dynamic_cast<const TWyButton*>(control)) {
        f.FNumGlyphs = b->NumGlyphs();
        f.FGlyph = b->Glyph();
        f.FFlat = b->Flat();
        f.FStyle = b->Style();
        f.FColorWhenDown = b->ColorWhenDown();
        f.FHotTrackColor = b->HotTrackColor();
        f.FLightColor = b->LightColor();
        f.FShadowColor = b->ShadowColor();
        f.FLayout = b->Layout();
        f.FAlignment = b->Alignment();
    } else {
        return std::nullopt;
    }
    f.FWidth = control->Width();
    f.FHeight = control->Height();
    f.FEnabled = control->Enabled();
    f.FPopup = control->PopupMenu() != nullptr;
    f.FColor = control->Color();
    f.FFont = control->Font();
    f.FCaption = PublishedCaption(control);
    return f;
}

TFaceState TButtonFace::Described() const
{
    return {"normal", false, FDown, FEnabled};
}

TColor TButtonFace::CaptionColor(const TFaceState& state) const
{
    return state.Enabled ? FFont->Color() : clGray;
}

void TButtonFace::Draw(TCanvas* canvas, const TFaceState& state, TBitmap* glyph, const std::string& caption, TColor color) const
{
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    TFont font;
    font.Assign(FFont);
    font.SetColor(color);
    DrawButtonFace(canvas, FWidth, FHeight, FNumGlyphs, glyph, state.Pressed, state.Hot, FTransparent, state.Enabled, FFlat, FPopup, FStyle,
        FColor, FColorWhenDown, FHotTrackColor, FLightColor, FShadowColor, &font, FLayout, caption, FAlignment);
}

TBitmap TButtonFace::ClearGlyph() const
{
    TBitmap clear(FGlyph->Width(), FGlyph->Height());
    clear.Canvas()->Brush()->SetColor(clFuchsia);
    clear.Canvas()->FillRect(Rect(0, 0, clear.Width(), clear.Height()));
    return clear;
}

TBitmap TButtonFace::Paint(const TFaceState& state, const TBitmap& backdrop, std::optional<TColor> caption) const
{
    TBitmap out(FWidth, FHeight);
    for (int y = 0; y < FHeight && y < backdrop.Height(); ++y)
        for (int x = 0; x < FWidth && x < backdrop.Width(); ++x)
            out.Surface().At(x, y) = backdrop.Surface().At(x, y);
    TBitmap glyph = ClearGlyph();
    Draw(out.Canvas(), state, &glyph, caption ? FCaption : std::string(), caption.value_or(FFont->Color()));
    return out;
}

TButtonFace::TOverflow TButtonFace::Overflow() const
{
    // The face in the middle of a large blank area: whatever lands outside it (beyond the
    // one-pixel ring the background fill covers) would be cut.
    const int margin = 2 * (FWidth + FHeight) + 64;
    const std::uint32_t blank = 0xFF010203u;
    const auto paint = [&](TBitmap* glyph) {
        TBitmap b(FWidth + 2 * margin, FHeight + 2 * margin);
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                b.Surface().At(x, y) = blank;
        TCanvas* c = b.Canvas();
        c->SetOrigin(Point(margin, margin));
        Draw(c, Described(), glyph, FCaption, FFont->Color());
        return b;
    };
    TBitmap clear = ClearGlyph();
    const TBitmap full = paint(FGlyph);
    const TBitmap captionOnly = paint(&clear);
    TOverflow o;
    const TRect face = Rect(margin - 1, margin - 1, margin + FWidth + 1, margin + FHeight + 1);
    for (int y = 0; y < full.Height(); ++y)
        for (int x = 0; x < full.Width(); ++x) {
            if (x >= face.Left && x < face.Right && y >= face.Top && y < face.Bottom)
                continue;
            const std::uint32_t f = full.Surface().At(x, y), c = captionOnly.Surface().At(x, y);
            if (c != blank)
                ++o.Caption;
            if (f != c)
                ++o.Glyph;
        }
    return o;
}
