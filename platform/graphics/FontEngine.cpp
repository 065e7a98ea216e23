// Placeholder until the FreeType engine lands: fixed-cell metrics, draws nothing.
#include "FontEngine.h"

TFontMetrics FontEngine::Metrics(const TFont&) { return {11, 2, 13, 2}; }
int FontEngine::TextWidth(const TFont&, std::string_view text) { return int(text.size()) * 5; }
void FontEngine::DrawString(TSurface&, const TRect&, int, int, const TFont&, std::string_view, TColor) { }
std::string FontEngine::ResolvedFamily(const TFont& font) { return font.Name(); }
std::string FontEngine::ResolvedFile(const TFont&) { return {}; }
long long FontEngine::RasterizedGlyphCount() { return 0; }
char32_t Cp1252ToUnicode(unsigned char c) { return c; }
