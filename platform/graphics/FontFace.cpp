// TFontFace: FreeType face at one pixel size; metrics from the font's own tables and glyph
// bitmaps rasterised once with hinting and grey-scale antialiasing.
#include "FontFace.h"

#include "platform/core/CodePage.h"
#include "platform/core/SysUtils.h"

#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>

namespace {

// In font units, both counted as positive distances from the baseline.
struct TVerticalUnits {
    long Ascent = 0;
    long Descent = 0;
};

// The ascent and descent that classic dialog text uses: the OS/2 table's Windows values,
// or the horizontal header's when the font has none.
TVerticalUnits VerticalUnits(FT_Face face)
{
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF; one whose two values are both 0 is
    // passed over as well.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
        return {long(os2->usWinAscent), long(os2->usWinDescent)};
    // The header's descender is negative below the baseline, hence the sign change: -434 becomes
    // 434.
    return {long(face->ascender), long(-face->descender)};
}

long CeilDiv(long a, long b)
{
    // Rounds up so that no part of a glyph's extent is lost: 1854 units at 13 px of 2048 are 24102
    // / 2048 = 11.8, giving 12.
    return a <= 0 ? 0 : (a + b - 1) / b;
}

int ScaleRound(long units, int em, int upem)
{
    return int(std::lround(double(units) * em / upem));
}

FT_Face OpenFace(FT_Library library, const TFaceSource& source)
{
    FT_Face face = nullptr;
    FT_Error err = FT_New_Face(library, source.File.c_str(), source.Index, &face);
    if (err != 0)
        throw EInvalidGraphic("Cannot open font file '" + source.File + "' (FreeType error " + std::to_string(err) + ")");
    // Bitmap-only fonts are refused, as every metric here divides by units_per_EM. No object owns
    // the face yet, so it is freed before the throw.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        FT_Done_Face(face);
        throw EInvalidGraphic("Font file '" + source.File + "' has no scalable outlines");
    }
    return face;
}

// Works from font units alone, so the face needs no size set and EmForCellHeight can try several.
// With ascent 1854, descent 434 and 2048 units, em 13 gives 12 + 3 = 15 rows, 2 of them internal
// leading.
TFontMetrics MetricsAt(FT_Face face, int em)
{
    TVerticalUnits v = VerticalUnits(face);
    long upem = face->units_per_EM;
    TFontMetrics m;
    m.Ascent = std::max(1, int(CeilDiv(v.Ascent * em, upem)));
    m.Descent = int(CeilDiv(v.Descent * em, upem));
    m.Height = m.Ascent + m.Descent;
    m.InternalLeading = m.Height - em;
    return m;
}

}

TFontFace::TFontFace(FT_Library library, const TFaceSource& source, int emPixels, TFallbackFinder findFallback, TGlyphBudget* budget)
    : FOwnBudget(budget ? nullptr : std::make_unique<TGlyphBudget>())
    , FBudget(budget ? budget : FOwnBudget.get())
    , FLibrary(library)
    , FFace(OpenFace(library, source))
    , FSource(source)
    , FEm(emPixels)
    , FFindFallback(std::move(findFallback))
{
    // The symbol map is chosen only when the font has no Unicode map; GlyphIndex then translates
    // characters to bytes.
    if (FT_Select_Charmap(FFace, FT_ENCODING_UNICODE) != 0 && FT_Select_Charmap(FFace, FT_ENCODING_MS_SYMBOL) == 0)
        FSymbolMap = true;
    if (FT_Error err = FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(emPixels)); err != 0) {
        // A constructor that throws never runs its destructor, so the face is released by hand.
        FT_Done_Face(FFace);
        throw EInvalidGraphic("Cannot size font '" + source.File + "' to " + std::to_string(emPixels) + " px (FreeType error " + std::to_string(err) + ")");
    }
    FMetrics = MetricsAt(FFace, emPixels);
    FLowAdvance.fill(-1);

    int upem = FFace->units_per_EM;
    FLineThickness = std::max(1, ScaleRound(FFace->underline_thickness, emPixels, upem));
    // FreeType gives the centre of the underline, negative below the baseline. Position -217 at 13
    // px of 2048 is 1.38 rows down; less half a thickness of 1, the line starts at row 1.
    double centre = -double(FFace->underline_position) * emPixels / upem;
    FUnderlineOffset = int(std::lround(centre - FLineThickness / 2.0));
    // Keeps the line below the baseline and, where the descent has room, inside the line box. The
    // inner max stops the upper bound from falling under the lower one.
    FUnderlineOffset = std::clamp(FUnderlineOffset, 1, std::max(1, FMetrics.Descent - FLineThickness));

    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
    // Without a usable position the line sits at 0.27 of the em: 13 px gives 3.51, so 4 rows up.
    if (os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0)
        FStrikeOutOffset = ScaleRound(os2->yStrikeoutPosition, emPixels, upem);
    else
        FStrikeOutOffset = int(std::lround(emPixels * 0.27));
    FStrikeOutOffset = std::clamp(FStrikeOutOffset, FLineThickness, FMetrics.Ascent);
}

TFontFace::~TFontFace()
{
    // The budget may outlive this face, and its entries point here; one left behind would make a
    // later Trim call Forget on a dead face. Fallback faces take out their own entries when
    // FFallbacks is destroyed.
    for (auto& [cp, slot] : FGlyphs) {
        FBudget->FBytes -= slot.Use->Bytes;
        FBudget->FUsed.erase(slot.Use);
    }
    FT_Done_Face(FFace);
}

void TGlyphBudget::Trim()
{
    // The newest entry stays even if it alone exceeds the budget, which keeps the reference Load
    // is about to return good.
    while (FHolds == 0 && FBytes > FMaxBytes && FUsed.size() > 1) {
        // A copy, since Bytes is still needed after pop_back destroys the entry.
        const TUse oldest = FUsed.back();
        oldest.Face->Forget(oldest.Char); // reads its entry, so before the entry goes
        FUsed.pop_back();
        FBytes -= oldest.Bytes;
    }
}

// Clears the face's side only; the list entry and the budget's total are left to Trim. The advance
// stays known, so measuring need not load the glyph again.
void TFontFace::Forget(char32_t cp)
{
    auto it = FGlyphs.find(cp);
    if (it == FGlyphs.end())
        return;
    FCachedBytes -= it->second.Use->Bytes;
    // FLow points into FGlyphs, so it is cleared before the slot goes, or Glyph would follow a
    // dangling pointer.
    if (cp < FLow.size())
        FLow[cp] = nullptr;
    FGlyphs.erase(it);
}

int TFontFace::EmForCellHeight(FT_Library library, const TFaceSource& source, int cellPixels)
{
    FT_Face face = OpenFace(library, source);
    TVerticalUnits v = VerticalUnits(face);
    long span = std::max(1L, v.Ascent + v.Descent);
    // Starts one above the estimate and steps down, because ascent and descent are each rounded
    // up. For 15 rows, 2048 units and a span of 1854 + 434, it starts at 14, which needs 13 + 3 =
    // 16 rows, and settles on 13.
    int em = std::max(1, int(long(cellPixels) * face->units_per_EM / span) + 1);
    while (em > 1 && MetricsAt(face, em).Height > cellPixels)
        --em;
    FT_Done_Face(face);
    return em;
}

std::size_t TFontFace::CachedBytes() const
{
    std::size_t bytes = FCachedBytes;
    // Goes one level deep only: fallback faces are made without a finder and so have none of their
    // own.
    for (const auto& [source, face] : FFallbacks)
        bytes += face->CachedBytes();
    return bytes;
}

// The characters of Windows-1252 and the C1 controls stay this face's own (its missing-glyph
// box where it lacks one), as they always were.
TFontFace* TFontFace::Route(char32_t cp)
{
    if (cp <= 0xFF || FSymbolMap || !FFindFallback)
        return nullptr;
    // A stored nullptr is an answer too, so a character is searched for only once per face.
    if (auto it = FRoutes.find(cp); it != FRoutes.end())
        return it->second;
    TFontFace* face = HasGlyph(cp) ? nullptr : FindFallback(cp);
    FRoutes.emplace(cp, face);
    return face;
}

// A face found for one character of a script usually has the rest of it: those kept are asked
// first, fontconfig only when none has the character.
TFontFace* TFontFace::FindFallback(char32_t cp)
{
    for (const auto& [source, face] : FFallbacks)
        if (face->HasGlyph(cp))
            return face.get();
    const std::optional<TFaceSource> source = FFindFallback(cp);
    // A kept face named again was already asked in the loop above and lacks the character.
    if (!source || *source == FSource || FFallbacks.count(*source))
        return nullptr;
    std::unique_ptr<TFontFace> face;
    try {
        // The empty finder ends the chain here, and the shared budget lets one Trim weigh these
        // glyphs against all others.
        face = std::make_unique<TFontFace>(FLibrary, *source, FEm, TFallbackFinder{}, FBudget);
    } catch (const EInvalidGraphic&) {
        return nullptr;
    }
    TFontFace& kept = *FFallbacks.emplace(*source, std::move(face)).first->second;
    // The opened file is asked itself, whatever the finder said; it stays kept either way and is
    // not opened twice.
    return kept.HasGlyph(cp) ? &kept : nullptr;
}

// Bitmap, bookkeeping and the budget's entry are all counted: a glyph's real cost.
const TGlyph& TFontFace::Load(char32_t cp)
{
    // The glyph is stored in the fallback face, which alone accounts for it.
    if (TFontFace* fallback = Route(cp))
        return fallback->Glyph(cp);
    if (auto kept = FGlyphs.find(cp); kept != FGlyphs.end()) {
        // splice moves the node without copying it, so the iterator held in the slot stays valid.
        FBudget->FUsed.splice(FBudget->FUsed.begin(), FBudget->FUsed, kept->second.Use);
        return *kept->second.Glyph;
    }
    auto own = std::make_unique<TGlyph>();
    if (cp >= 0x20)
        Rasterize(cp, *own);
    KeepAdvance(cp, own->Advance);
    const std::size_t bytes = sizeof(TGlyph) + own->Coverage.capacity() + sizeof(TSlot) + sizeof(TGlyphBudget::TUse) + 64;
    FBudget->FUsed.push_front({this, cp, bytes});
    FBudget->FBytes += bytes;
    FCachedBytes += bytes;
    // References to unordered_map elements survive rehashing, which the pointers in FLow rely on.
    TSlot& slot = FGlyphs[cp];
    slot.Glyph = std::move(own);
    slot.Use = FBudget->FUsed.begin();
    if (cp < FLow.size())
        FLow[cp] = &slot;
    const TGlyph& glyph = *slot.Glyph;
    FBudget->Trim();
    return glyph;
}

int TFontFace::LoadAdvance(char32_t cp)
{
    if (cp >= FLowAdvance.size())
        if (auto it = FHighAdvance.find(cp); it != FHighAdvance.end())
            return it->second;
    int advance = 0;
    // Measures through LoadOutline, as Rasterize does, so measured and drawn widths agree. A
    // fallback's advance is kept here too, sparing the route next time.
    if (TFontFace* fallback = Route(cp))
        advance = fallback->Advance(cp);
    else if (cp >= 0x20)
        advance = LoadOutline(cp).value_or(0);
    KeepAdvance(cp, advance);
    return advance;
}

void TFontFace::KeepAdvance(char32_t cp, int advance)
{
    if (cp < FLowAdvance.size())
        FLowAdvance[cp] = advance;
    else
        FHighAdvance[cp] = advance;
}

// A symbol font's characters are the bytes of Windows-1252 text, in its private area.
unsigned TFontFace::GlyphIndex(char32_t cp) const
{
    if (FSymbolMap) {
        const auto byte = UnicodeToCp1252(cp);
        if (!byte)
            return FT_Get_Char_Index(FFace, cp);
        // Byte 0x41 is looked up at 0xF041 first, then at 0x41 for fonts that map the plain bytes.
        FT_UInt i = FT_Get_Char_Index(FFace, 0xF000u + *byte);
        return i != 0 ? i : FT_Get_Char_Index(FFace, *byte);
    }
    return FT_Get_Char_Index(FFace, cp);
}

std::optional<int> TFontFace::LoadOutline(char32_t cp)
{
    // Embedded bitmaps are skipped, because slant and emboldening need an outline.
    const FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_NORMAL;
    // A character the font lacks shows the font's missing-glyph box, as classic text does.
    if (FT_Load_Glyph(FFace, GlyphIndex(cp), flags) != 0 && FT_Load_Glyph(FFace, 0, flags) != 0)
        return std::nullopt;
    // The face has a single glyph slot that the next load overwrites, so Rasterize renders
    // straight after this call.
    FT_GlyphSlot slot = FFace->glyph;
    FT_Pos advance = slot->advance.x;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (FSource.Oblique) {
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (FSource.Embolden) {
            // Whole pixels, so measured and drawn advances stay integers.
            FT_Pos strength = std::max(1, int(std::lround(FEm / 24.0))) * 64;
            // Widens sideways only, leaving heights within the metrics. The strength is in 64ths
            // of a pixel: em 13 gives 1 px (64), em 36 gives 2 px (128), and the advance grows by
            // as much.
            FT_Outline_EmboldenXY(&slot->outline, strength, 0);
            advance += strength;
        }
    }
    // Rounds 64ths to the nearest pixel: 470 gives 7, 480 gives 8.
    return int((advance + 32) >> 6);
}

void TFontFace::Rasterize(char32_t cp, TGlyph& glyph)
{
    ++FRasterized;
    const std::optional<int> advance = LoadOutline(cp);
    if (!advance)
        return;
    // Set before rendering, so a space, which has no bitmap, still moves the pen.
    glyph.Advance = *advance;
    FT_GlyphSlot slot = FFace->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.width == 0 || bm.rows == 0)
        return;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = int(bm.width);
    glyph.Height = int(bm.rows);
    glyph.Coverage.resize(std::size_t(glyph.Width) * std::size_t(glyph.Height));
    // At least 2 levels, so that the division by grays - 1 below is never by zero.
    int grays = std::max(2, int(bm.num_grays));
    for (int y = 0; y < glyph.Height; ++y) {
        // A negative pitch stores the rows bottom-up.
        std::ptrdiff_t row = bm.pitch >= 0 ? y : glyph.Height - 1 - y;
        const unsigned char* src = bm.buffer + row * std::abs(bm.pitch);
        // Rows are packed to Width without the source's padding, as the blending code steps by
        // Width.
        std::uint8_t* dst = glyph.Coverage.data() + std::size_t(y) * std::size_t(glyph.Width);
        // Fewer levels are stretched to 0..255: level 8 of 17 becomes 8 * 255 / 16 = 127.
        for (int x = 0; x < glyph.Width; ++x)
            dst[x] = grays == 256 ? src[x] : std::uint8_t(src[x] * 255 / (grays - 1));
    }
}
