// TBitBtn: the kinds' presets, the glyph strip and the face's glyph beside the caption.
#include "BitBtn.h"

#include "platform/controls/Help.h"
#include "platform/graphics/Edges.h"
#include "platform/stdctrls/ButtonGlyph.h"

#include <algorithm>

namespace {

// Gives a button a kind that presets its caption, modal result, default and cancel roles and
// glyph, and paints that glyph beside the caption. SetKind copies the presets into the button's
// ordinary properties, and Kind later checks them, except the caption, to tell whether the kind
// still holds. Click acts on the stored kind, while PaintContent picks one cell of the glyph strip
// and places it with the text.
struct TKindPreset {
    const char* Caption;
    TModalResult ModalResult;
};

// Indexed by TBitBtnKind.
constexpr std::array<TKindPreset, 11> KindPresets = {{
    {"", mrNone}, {"OK", mrOk}, {"Cancel", mrCancel}, {"&Help", mrNone}, {"&Yes", mrYes}, {"&No", mrNo},
    {"&Close", mrNone}, {"&Abort", mrAbort}, {"&Retry", mrRetry}, {"&Ignore", mrIgnore}, {"&All", mrAll},
}};

// Made on the first call, so a source can be set even while other files' globals are being
// constructed.
TBitBtnGlyphSource& GlyphSource()
{
    static TBitBtnGlyphSource source;
    return source;
}

bool IsDefaultKind(TBitBtnKind k) { return k == TBitBtnKind::bkOK || k == TBitBtnKind::bkYes; }
bool IsCancelKind(TBitBtnKind k) { return k == TBitBtnKind::bkCancel || k == TBitBtnKind::bkNo; }

}

void SetBitBtnGlyphSource(TBitBtnGlyphSource source)
{
    GlyphSource() = std::move(source);
}

TBitBtn::TBitBtn(TComponent* AOwner)
    : TButton(AOwner)
    , FGlyph(std::make_unique<TBitmap>())
{
}

TBitBtn::~TBitBtn() = default;

std::string TBitBtn::KindCaption(TBitBtnKind kind)
{
    return std::size_t(kind) < KindPresets.size() ? KindPresets[std::size_t(kind)].Caption : "";
}

TModalResult TBitBtn::KindModalResult(TBitBtnKind kind)
{
    return std::size_t(kind) < KindPresets.size() ? KindPresets[std::size_t(kind)].ModalResult : mrNone;
}

void TBitBtn::SetGlyph(const TBitmap* value)
{
    if (value)
        FGlyph->Assign(value);
    else
        FGlyph->SetSize(0, 0);
    FModifiedGlyph = true;
    int w = FGlyph->Width(), h = FGlyph->Height();
    // Takes the cells to be square: 32x16 gives 2, while 40x16 (not a multiple) and 80x16 (five
    // cells) give 1. Testing the height first avoids dividing by zero.
    FNumGlyphs = h > 0 && w % h == 0 && w / h >= 1 && w / h <= 4 ? w / h : 1;
    Invalidate();
}

TBitBtnKind TBitBtn::Kind() const
{
    if (FKind == TBitBtnKind::bkCustom)
        return FKind;
    // The stored kind is reported only while the button still matches it; a changed caption does
    // not count.
    if (IsDefaultKind(FKind) != Default() || IsCancelKind(FKind) != Cancel() || ModalResult() != KindModalResult(FKind) || FModifiedGlyph)
        return TBitBtnKind::bkCustom;
    return FKind;
}

void TBitBtn::SetKind(TBitBtnKind value)
{
    if (std::size_t(value) >= KindPresets.size())
        throw EInvalidOperation("TBitBtn '" + Name() + "': Kind " + std::to_string(int(value)) + " is no button kind");
    if (value != TBitBtnKind::bkCustom) {
        SetDefault(IsDefaultKind(value));
        SetCancel(IsCancelKind(value));
        bool loading = ComponentState().Contains(csLoading) || ComponentState().Contains(csReading);
        // During loading a caption already set stays, unless it is empty or just the component's
        // name.
        if (!loading || Caption().empty() || Caption() == Name())
            SetCaption(KindCaption(value));
        SetModalResult(KindModalResult(value));
        FGlyph->SetSize(0, 0);
        if (GlyphSource())
            GlyphSource()(value, *FGlyph);
        FNumGlyphs = 2;
        // The source drew into FGlyph directly, not through SetGlyph, so the glyph counts as the
        // kind's own.
        FModifiedGlyph = false;
    }
    FKind = value;
    Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout value)
{
    FLayout = value;
    Invalidate();
}

void TBitBtn::SetMargin(int value)
{
    FMargin = std::max(-1, value);
    Invalidate();
}

void TBitBtn::SetNumGlyphs(int value)
{
    FNumGlyphs = std::clamp(value, 1, 4);
    Invalidate();
}

void TBitBtn::SetSpacing(int value)
{
    FSpacing = std::max(-1, value);
    Invalidate();
}

// Close closes the form and Help asks for help, after the button's own OnClick.
void TBitBtn::Click()
{
    TComponentGuard alive(this);
    // Read before OnClick, which may change the kind or delete the button. It is FKind, not
    // Kind(), so a Close button given another glyph still closes.
    TBitBtnKind kind = FKind;
    TButton::Click();
    if (!alive.Alive())
        return;
    if (kind == TBitBtnKind::bkClose) {
        if (TCustomForm* form = GetParentForm(this))
            form->Close();
    } else if (kind == TBitBtnKind::bkHelp) {
        RequestHelp(this);
    }
}

void TBitBtn::PaintContent(TCanvas* canvas, TRect content)
{
    bool hasGlyph = !FGlyph->Empty();
    TSize glyph = hasGlyph ? TSize{FGlyph->Width() / FNumGlyphs, FGlyph->Height()} : TSize{};
    const std::string& caption = Caption();
    TRect measured;
    if (!caption.empty())
        canvas->DrawText(measured, caption, DT_SINGLELINE | DT_CALCRECT);
    TSize text{measured.Width(), measured.Height()};
    TGlyphCaptionPlaces at = PlaceGlyphAndCaption({content.Width(), content.Height()}, glyph, text, FLayout, FMargin, FSpacing);
    // Cell 1 is for a disabled button, 2 for a pressed one and 0 otherwise; disabled wins over
    // pressed.
    if (hasGlyph)
        DrawGlyphCell(canvas, *FGlyph, FNumGlyphs, !Enabled() ? 1 : Pressed() ? 2 : 0, content.Left + at.Glyph.X, content.Top + at.Glyph.Y);
    if (caption.empty())
        return;
    // The places are relative to the content area, so its corner is added.
    TRect r = Bounds(content.Left + at.Caption.X, content.Top + at.Caption.Y, text.cx, text.cy);
    const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (Enabled())
        canvas->DrawText(r, caption, format);
    else
        DrawDisabledText(canvas, caption, r, format);
}
