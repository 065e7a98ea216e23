// A bare SDL2 program for comparison with the demonstration's start-up: it opens a window,
// draws one line of text with FreeType onto the window's surface, presents it once and ends.
// The font file is the first argument (default: the dialog font's usual file). Off-screen, run
// it with SDL_VIDEODRIVER=dummy.
#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>

// Draws one line of text by hand into the window's own surface and shows it with a single update.
// Arguments are settled before SDL starts; then the window, its surface, the FreeType library and
// the face are acquired in that order, since each glyph needs them all. The exit code is 0 after
// help or a shown frame, 1 when something cannot be opened, 2 for bad arguments.
int main(int argc, char** argv)
{
    const char* usage = "usage: startup_sdl [FONT-FILE]\n"
                        "Opens a window, draws one line of text with FreeType, presents it once and ends.\n";
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc > 2 || (argc > 1 && argv[1][0] == '-')) {
        std::fprintf(stderr, "startup_sdl: unknown option or extra operand '%s'\n%s", argv[argc - 1], usage);
        return 2;
    }
    const char* file = argc > 1 ? argv[1] : "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "startup_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("startup", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The short circuit keeps the order: no FreeType call without a surface, and no face before
    // its library exists.
    if (!surface || FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file, 0, &face) != 0) {
        std::fprintf(stderr, "startup_sdl: cannot open the window or the font '%s'\n", file);
        return 1;
    }
    // A width of 0 takes the height's value, so glyphs are scaled to 11 by 11 pixels.
    FT_Set_Pixel_Sizes(face, 0, 11);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 212, 208, 200));
    SDL_LockSurface(surface);
    int pen = 10;
    const int baseline = 20;
    for (const char* c = "Standard features"; *c; ++c) {
        if (FT_Load_Char(face, FT_ULong(static_cast<unsigned char>(*c)), FT_LOAD_RENDER) != 0)
            continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x) {
                // bitmap_top counts upwards from the baseline while surface rows count downwards:
                // with a top of 8, the first row lands at 20 - 8 = 12.
                const int px = pen + face->glyph->bitmap_left + int(x), py = baseline - face->glyph->bitmap_top + int(y);
                if (px < 0 || py < 0 || px >= surface->w || py >= surface->h)
                    continue;
                // The pitch is in bytes, so the row is found on a byte pointer before pixels are
                // indexed.
                auto* row = static_cast<Uint8*>(surface->pixels) + py * surface->pitch;
                Uint32& p = reinterpret_cast<Uint32*>(row)[px];
                Uint8 r, g, b;
                SDL_GetRGB(p, surface->format, &r, &g, &b);
                // Coverage darkens what is there towards black: 255 keeps nothing, 0 leaves the
                // pixel alone, and 128 turns 212 into 212 * 127 / 255 = 105.
                const unsigned keep = 255 - bm.buffer[y * unsigned(bm.pitch) + x];
                p = SDL_MapRGB(surface->format, Uint8(r * keep / 255), Uint8(g * keep / 255), Uint8(b * keep / 255));
            }
        // The advance is in 64ths of a pixel: 448 moves the pen by 7.
        pen += int(face->glyph->advance.x >> 6);
    }
    SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window);
    // The face goes before the library that made it.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
