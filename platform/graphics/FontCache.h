// TFontCache: the process-wide FreeType library and the faces that fontconfig finds for font
// names, kept for the life of the program so a repaint never opens or rasterises again.
// GUI thread only.
#pragma once

#include "Font.h"
#include "FontFace.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

class TFontCache {
public:
    static TFontCache& Instance();

    // The face for a font's name, height and bold/italic style. Raises EInvalidGraphic for a
    // height out of range or when no usable font file is installed.
    TFontFace& Face(const TFont& font);

    // The installed family a font name is looked up as: the substitution table's entry for the
    // classic names, otherwise the name itself.
    static std::string SubstituteName(std::string_view name);

    static constexpr int MaxPixelHeight = 1024;

private:
    TFontCache();
    ~TFontCache();
    TFontCache(const TFontCache&) = delete;
    TFontCache& operator=(const TFontCache&) = delete;

    const TFaceSource& Source(const std::string& family, bool bold, bool italic);
    bool MatchFile(const std::string& family, bool bold, bool italic, TFaceSource& out);

    FT_Library FLibrary = nullptr;
    FcConfig* FConfig = nullptr;
    // Name, height, bold, italic of a TFont to its face.
    std::map<std::tuple<std::string, int, bool, bool>, TFontFace*> FByFont;
    std::map<std::tuple<std::string, bool, bool>, TFaceSource> FSources;
    std::map<std::pair<TFaceSource, int>, std::unique_ptr<TFontFace>> FFaces;

    // The face found last, and for what; faces live as long as the cache.
    TFontFace& Remember(const TFont& font, bool bold, bool italic, TFontFace& face);
    std::string FLastName;
    int FLastHeight = 0;
    bool FLastBold = false;
    bool FLastItalic = false;
    TFontFace* FLastFace = nullptr;
};
