// ButtonFace: the button's face value, the state set as asked, and the painter called with it
// onto bitmaps of our own.
#include "ButtonFace.h"

#include "pack/WyButton.h"
#include "pack/WySpeedButton.h"
#include "platform/graphics/Canvas.h"

// Speed buttons are tried before TWyButton, and every other control ends in an empty result. The
// face keeps Glyph and Font as pointers, so it can be used only as long as the objects behind them
// exist.
std::optional<TButtonFace> TButtonFace::Of(TControl* control)
{
    TButtonFace f;
    if (auto* b = dynamic_cast<TWySpeedButton*>(control))
        f.FFace = b->Face();
    else if (auto* b = dynamic_cast<TWyButton*>(control))
        f.FFace = b->Face();
    else
        return std::nullopt;
    // ClearGlyph takes its size from this pointer without a check, so a face without a glyph
    // object ends here.
    if (!f.FFace.Glyph)
        return std::nullopt;
    return f;
}

TFaceState TButtonFace::Described() const
{
    return {"normal", false, FFace.Down, FFace.Enabled};
}

TColor TButtonFace::CaptionColor(const TFaceState& state) const
{
    // Gray wins over the font's own colour when disabled; a missing font falls back to the window
    // text colour.
    return !state.Enabled ? clGray : FFace.Font ? FFace.Font->Color() : clWindowText;
}

void TButtonFace::Draw(TCanvas* canvas, const TFaceState& state, TBitmap* glyph, const std::string& caption, TColor color) const
{
    canvas->Pen()->SetStyle(psSolid);
    canvas->Pen()->SetWidth(1);
    // The colour goes into a local copy of the font, so the button's own font stays as it is. The
    // copy has to live until DrawButtonFace returns, because the face points to it.
    TFont font;
    if (FFace.Font)
        font.Assign(FFace.Font);
    font.SetColor(color);
    TWyButtonFace face = FFace;
    face.Glyph = glyph;
    face.Font = &font;
    face.Caption = caption;
    face.Down = state.Pressed;
    face.MouseInControl = state.Hot;
    face.Enabled = state.Enabled;
    DrawButtonFace(canvas, face);
}

TBitmap TButtonFace::ClearGlyph() const
{
    TBitmap clear(FFace.Glyph->Width(), FFace.Glyph->Height());
    clear.Canvas()->Brush()->SetColor(clFuchsia);
    clear.Canvas()->FillRect(Rect(0, 0, clear.Width(), clear.Height()));
    return clear;
}

TBitmap TButtonFace::Paint(const TFaceState& state, const TBitmap& backdrop, std::optional<TColor> caption) const
{
    TBitmap out(FFace.Width, FFace.Height);
    // Copies only the area both bitmaps share, so a backdrop of another size is never read or
    // written out of bounds.
    for (int y = 0; y < out.Height() && y < backdrop.Height(); ++y)
        for (int x = 0; x < out.Width() && x < backdrop.Width(); ++x)
            out.Surface().At(x, y) = backdrop.Surface().At(x, y);
    TBitmap glyph = ClearGlyph();
    Draw(out.Canvas(), state, &glyph, caption ? FFace.Caption : std::string(), caption.value_or(CaptionColor(state)));
    return out;
}

TButtonFace::TOverflow TButtonFace::Overflow() const
{
    // The face in the middle of a large blank area: whatever lands outside it (beyond the
    // one-pixel ring the background fill covers) would be cut.
    const int W = FFace.Width, H = FFace.Height;
    // A 75x25 face gets a margin of 2 * (75 + 25) + 64 = 264 and a bitmap of 603x553, its top left
    // corner at (264,264).
    const int margin = 2 * (W + H) + 64;
    // An unlikely colour marks untouched pixels; a pixel painted in exactly this colour would
    // count as untouched.
    const std::uint32_t blank = 0xFF010203u;
    const auto paint = [&](TBitmap* glyph) {
        TBitmap b(W + 2 * margin, H + 2 * margin);
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                b.Surface().At(x, y) = blank;
        TCanvas* c = b.Canvas();
        c->SetOrigin(Point(margin, margin));
        Draw(c, Described(), glyph, FFace.Caption, CaptionColor(Described()));
        return b;
    };
    TBitmap clear = ClearGlyph();
    const TBitmap full = paint(FFace.Glyph);
    const TBitmap captionOnly = paint(&clear);
    TOverflow o;
    const TRect face = Rect(margin - 1, margin - 1, margin + W + 1, margin + H + 1);
    for (int y = 0; y < full.Height(); ++y)
        for (int x = 0; x < full.Width(); ++x) {
            if (x >= face.Left && x < face.Right && y >= face.Top && y < face.Bottom)
                continue;
            // The two pictures differ only in the glyph's pixels, the clear glyph keeping the
            // caption in place. A pixel can therefore count for both caption and glyph.
            const std::uint32_t f = full.Surface().At(x, y), c = captionOnly.Surface().At(x, y);
            if (c != blank)
                ++o.Caption;
            if (f != c)
                ++o.Glyph;
        }
    return o;
}
