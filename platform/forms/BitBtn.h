// TBitBtn: the stock push button with a glyph beside its caption; a kind presets the caption,
// the glyph, the modal result and the Default or Cancel key of a common dialog button.
#pragma once

#include "Button.h"
#include "platform/stdctrls/SpeedButton.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

// Scoped, so that it cannot meet the pack's kinds of the same names.
enum class TBitBtnKind : std::uint8_t { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

inline constexpr std::array<std::pair<TBitBtnKind, std::string_view>, 11> BitBtnKindNames = {{
    {TBitBtnKind::bkCustom, "bkCustom"}, {TBitBtnKind::bkOK, "bkOK"}, {TBitBtnKind::bkCancel, "bkCancel"},
    {TBitBtnKind::bkHelp, "bkHelp"}, {TBitBtnKind::bkYes, "bkYes"}, {TBitBtnKind::bkNo, "bkNo"},
    {TBitBtnKind::bkClose, "bkClose"}, {TBitBtnKind::bkAbort, "bkAbort"}, {TBitBtnKind::bkRetry, "bkRetry"},
    {TBitBtnKind::bkIgnore, "bkIgnore"}, {TBitBtnKind::bkAll, "bkAll"},
}};

// The pictures of the kinds are not the platform's: whoever has them (the pack, on
// registering its classes) hands a source that fills a bitmap with a kind's strip. Without
// one, a kind brings its caption, modal result and keys and no glyph.
using TBitBtnGlyphSource = std::function<void(TBitBtnKind, TBitmap&)>;
void SetBitBtnGlyphSource(TBitBtnGlyphSource source);

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    ~TBitBtn() override;

    std::string ClassName() const override { return "TBitBtn"; }

    // A strip of NumGlyphs cells: up, disabled, pressed (a missing disabled cell is embossed).
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies the picture (nullptr empties it); NumGlyphs becomes width div height when that
    // is a whole number from 1 to 4, else 1. The kind turns custom.
    void SetGlyph(const TBitmap* value);
    // bkCustom once the caption's keys, modal result or glyph differ from what the kind set.
    TBitBtnKind Kind() const;
    // A kind other than bkCustom sets Default (OK, Yes), Cancel (Cancel, No), the English
    // caption (while a form is read, only where none was read), the modal result and the
    // kind's glyph with NumGlyphs 2. Close closes the form on a click; Help asks for help.
    void SetKind(TBitBtnKind value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    // Distance of the glyph from the edge its layout names; -1 centres glyph and caption.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    // Limited to 1..4.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    // Pixels between glyph and caption; -1 spreads them evenly.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);

    // The caption a kind brings ("" for bkCustom).
    static std::string KindCaption(TBitBtnKind kind);
    static TModalResult KindModalResult(TBitBtnKind kind);

    void Click() override;

protected:
    void PaintContent(TCanvas* canvas, TRect content) override;

private:
    std::unique_ptr<TBitmap> FGlyph;
    TBitBtnKind FKind = TBitBtnKind::bkCustom;
    bool FModifiedGlyph = false;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    int FMargin = -1;
    int FNumGlyphs = 1;
    int FSpacing = 4;
};
