// TFont: the description of a text font (name, height, style, colour) with a change notification.
#pragma once

#include "Colors.h"
#include "platform/core/Persistent.h"
#include "platform/core/Set.h"

#include <cstdint>
#include <functional>
#include <string>

enum TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

enum TFontPitch : std::uint8_t { fpDefault, fpVariable, fpFixed };

using TFontCharset = std::uint8_t;
constexpr TFontCharset ANSI_CHARSET = 0;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SYMBOL_CHARSET = 2;
constexpr TFontCharset MAC_CHARSET = 77;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;
constexpr TFontCharset HANGEUL_CHARSET = 129;
constexpr TFontCharset JOHAB_CHARSET = 130;
constexpr TFontCharset GB2312_CHARSET = 134;
constexpr TFontCharset CHINESEBIG5_CHARSET = 136;
constexpr TFontCharset GREEK_CHARSET = 161;
constexpr TFontCharset TURKISH_CHARSET = 162;
constexpr TFontCharset VIETNAMESE_CHARSET = 163;
constexpr TFontCharset HEBREW_CHARSET = 177;
constexpr TFontCharset ARABIC_CHARSET = 178;
constexpr TFontCharset BALTIC_CHARSET = 186;
constexpr TFontCharset RUSSIAN_CHARSET = 204;
constexpr TFontCharset THAI_CHARSET = 222;
constexpr TFontCharset EASTEUROPE_CHARSET = 238;
constexpr TFontCharset OEM_CHARSET = 255;

// The vertical measures of a font at its pixel size.
struct TFontMetrics {
    int Ascent = 0;          // pixels above the baseline
    int Descent = 0;         // pixels below the baseline
    int Height = 0;          // Ascent + Descent: the height of one line of text
    int InternalLeading = 0; // Height minus the em height
};

class TFont : public TPersistent {
public:
    TFont();

    std::string ClassName() const override { return "TFont"; }
    void Assign(const TPersistent* Source) override;
    // The same for a font known as one, without asking what it is (painting assigns often).
    void Assign(const TFont* Source);

    const std::string& Name() const { return FName; }
    void SetName(const std::string& value);
    // Pixels; negative: character height without internal leading, positive: cell height.
    int Height() const { return FHeight; }
    void SetHeight(int value);
    // Points at PixelsPerInch (96 unless set).
    int Size() const;
    void SetSize(int value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles value);
    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch value);
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }

    // Called after every change of an attribute (once per Assign).
    std::function<void(TFont*)> OnChange;

    // Same name, height, style, colour, charset and pitch.
    bool SameAs(const TFont& other) const;

protected:
    void AssignTo(TPersistent* Dest) const override;

private:
    void Changed();

    std::string FName = "MS Sans Serif";
    int FHeight = -11;
    TFontStyles FStyle;
    TColor FColor = clWindowText;
    TFontCharset FCharset = DEFAULT_CHARSET;
    TFontPitch FPitch = fpDefault;
    int FPixelsPerInch = 96;
};
