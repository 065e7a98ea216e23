// The types of the platform's published properties (colours, cursors, alignment, font styles),
// for the registration of any class, the pack's included. Header-only, so that every layer from
// the controls up can declare its published properties without linking the streaming library.
#pragma once

#include "platform/controls/Control.h"
#include "platform/core/Alignment.h"
#include "platform/core/TypInfo.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace PlatformTypesDetail {

// Integers that have names for some values: the name when one fits, else the number.
template<typename Table>
std::optional<std::string> NameOf(const Table& table, std::int64_t value)
{
    // A linear search in which the first entry with the value wins. Both sides are compared as
    // 64-bit integers, so a value too large for the table's type matches nothing instead of being
    // cut down to one that fits.
    for (const auto& [v, name] : table)
        if (std::int64_t(v) == value)
            return std::string(name);
    return std::nullopt;
}

// The reverse of NameOf, comparing names with SameIdent. An unknown name gives nothing, which is
// distinct from a found value of 0.
template<typename Table>
std::optional<std::int64_t> ValueOf(const Table& table, std::string_view name)
{
    for (const auto& [v, n] : table)
        if (SameIdent(n, name))
            return std::int64_t(v);
    return std::nullopt;
}

// The length is written by hand and must follow the list: one entry too many does not compile,
// while one too few leaves a zero value with an empty name at the end, which both lookups would
// search as well.
inline constexpr std::array<std::pair<TCursor, std::string_view>, 22> CursorNames = {{
    {crDefault, "crDefault"}, {crNone, "crNone"}, {crArrow, "crArrow"}, {crCross, "crCross"}, {crIBeam, "crIBeam"},
    {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"}, {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"}, {crNoDrop, "crNoDrop"},
    {crHSplit, "crHSplit"}, {crVSplit, "crVSplit"}, {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},
    {crNo, "crNo"}, {crAppStart, "crAppStart"}, {crHelp, "crHelp"}, {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"},
}};
// Charsets go through the same two lookups as cursors, so a charset missing here has no name but
// can still be held as a number.
inline constexpr std::array<std::pair<TFontCharset, std::string_view>, 19> CharsetNames = {{
    {ANSI_CHARSET, "ANSI_CHARSET"}, {DEFAULT_CHARSET, "DEFAULT_CHARSET"}, {SYMBOL_CHARSET, "SYMBOL_CHARSET"},
    {MAC_CHARSET, "MAC_CHARSET"}, {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"}, {HANGEUL_CHARSET, "HANGEUL_CHARSET"},
    {JOHAB_CHARSET, "JOHAB_CHARSET"}, {GB2312_CHARSET, "GB2312_CHARSET"}, {CHINESEBIG5_CHARSET, "CHINESEBIG5_CHARSET"},
    {GREEK_CHARSET, "GREEK_CHARSET"}, {TURKISH_CHARSET, "TURKISH_CHARSET"}, {VIETNAMESE_CHARSET, "VIETNAMESE_CHARSET"},
    {HEBREW_CHARSET, "HEBREW_CHARSET"}, {ARABIC_CHARSET, "ARABIC_CHARSET"}, {BALTIC_CHARSET, "BALTIC_CHARSET"},
    {RUSSIAN_CHARSET, "RUSSIAN_CHARSET"}, {THAI_CHARSET, "THAI_CHARSET"}, {EASTEUROPE_CHARSET, "EASTEUROPE_CHARSET"},
    {OEM_CHARSET, "OEM_CHARSET"},
}};

}

// This table and those below list enumerations, whose names go to EnumType as a whole, without the
// lookup functions that the integer types above need.
inline constexpr std::array<std::pair<TAlign, std::string_view>, 7> AlignNames = {{
    {alNone, "alNone"}, {alTop, "alTop"}, {alBottom, "alBottom"}, {alLeft, "alLeft"}, {alRight, "alRight"}, {alClient, "alClient"},
    {alCustom, "alCustom"},
}};
inline constexpr std::array<std::pair<TAlignment, std::string_view>, 3> AlignmentNames = {{
    {taLeftJustify, "taLeftJustify"}, {taRightJustify, "taRightJustify"}, {taCenter, "taCenter"},
}};
inline constexpr std::array<std::pair<TDragMode, std::string_view>, 2> DragModeNames = {{
    {dmManual, "dmManual"}, {dmAutomatic, "dmAutomatic"},
}};
inline constexpr std::array<std::pair<TDragKind, std::string_view>, 2> DragKindNames = {{
    {dkDrag, "dkDrag"}, {dkDock, "dkDock"},
}};
// Names single styles; FontStylesType builds the set from them.
inline constexpr std::array<std::pair<TFontStyle, std::string_view>, 4> FontStyleNames = {{
    {fsBold, "fsBold"}, {fsItalic, "fsItalic"}, {fsUnderline, "fsUnderline"}, {fsStrikeOut, "fsStrikeOut"},
}};
inline constexpr std::array<std::pair<TFontPitch, std::string_view>, 3> FontPitchNames = {{
    {fpDefault, "fpDefault"}, {fpVariable, "fpVariable"}, {fpFixed, "fpFixed"},
}};

// By name (clBtnFace) when the colour has one, else as $00BBGGRR.
inline const TTypeInfo& ColorType()
{
    // The static is set up on the first call and shared by every source file that includes this
    // header, so all callers get the same type object. The range check comes before the cast: -1
    // or 0x100000000 gets no name, where a narrowing cast could turn it into some other colour.
    static const TTypeInfo& type = IntegerType(
        "TColor",
        [](std::int64_t v) { return v >= 0 && v <= 0xFFFFFFFF ? ColorToIdent(TColor(v)) : std::nullopt; },
        [](std::string_view name) -> std::optional<std::int64_t> {
            // An empty result means that the text is no known colour name; it is passed on as
            // such, not as colour 0.
            if (auto c = IdentToColor(std::string(name)))
                return std::int64_t(*c);
            return std::nullopt;
        },
        8);
    return type;
}

// A cursor value outside CursorNames gives no name from the first function, so it stays a plain
// number. The second function serves the way back, from name to value.
inline const TTypeInfo& CursorType()
{
    static const TTypeInfo& type = IntegerType(
        "TCursor", [](std::int64_t v) { return PlatformTypesDetail::NameOf(PlatformTypesDetail::CursorNames, v); },
        [](std::string_view n) { return PlatformTypesDetail::ValueOf(PlatformTypesDetail::CursorNames, n); });
    return type;
}

inline const TTypeInfo& FontCharsetType()
{
    // The two lambdas capture nothing and read only the constexpr table, so they stay valid for as
    // long as the type object does.
    static const TTypeInfo& type = IntegerType(
        "TFontCharset", [](std::int64_t v) { return PlatformTypesDetail::NameOf(PlatformTypesDetail::CharsetNames, v); },
        [](std::string_view n) { return PlatformTypesDetail::ValueOf(PlatformTypesDetail::CharsetNames, n); });
    return type;
}

inline const TTypeInfo& AlignType()
{
    // Built once, on the first call; later calls return the same object.
    static const TTypeInfo& type = EnumType("TAlign", AlignNames);
    return type;
}

inline const TTypeInfo& AlignmentType()
{
    static const TTypeInfo& type = EnumType("TAlignment", AlignmentNames);
    return type;
}

inline const TTypeInfo& DragModeType()
{
    static const TTypeInfo& type = EnumType("TDragMode", DragModeNames);
    return type;
}

inline const TTypeInfo& DragKindType()
{
    static const TTypeInfo& type = EnumType("TDragKind", DragKindNames);
    return type;
}

inline const TTypeInfo& FontStylesType()
{
    // The element type is made in the same one-time setup, straight from FontStyleNames. A font
    // that is both bold and italic thus has one value with two elements, fsBold and fsItalic.
    static const TTypeInfo& type = SetType("TFontStyles", EnumType("TFontStyle", FontStyleNames));
    return type;
}

inline const TTypeInfo& FontPitchType()
{
    static const TTypeInfo& type = EnumType("TFontPitch", FontPitchNames);
    return type;
}
