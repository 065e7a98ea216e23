// canvas_sample: draws shapes, text and a transparent bitmap into a 320 x 200 bitmap and
// saves it as PNG, to look at the canvas without a window. Usage: canvas_sample [file.png]
#include "platform/core/CommandLine.h"
#include "platform/core/SysUtils.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Graphics.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Draws a fixed picture through TCanvas and saves it as PNG, so that drawing can be judged by eye.
// main fills the background, then calls the shape, text and bitmap steps on one shared canvas, and
// creates the target folder before saving. Pen, brush and font settings stay on the canvas from
// one step to the next, so each step sets what it needs. The glyph is drawn into a bitmap of its
// own first.
const char* const Usage =
    "usage: canvas_sample [file.png]\n"
    "Draws shapes, text and a transparent bitmap into a 320 x 200 picture and saves it as PNG\n"
    "(by default out/canvas-sample.png); prints the file's full path.\n";

void DrawShapes(TCanvas* c)
{
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(clWhite);
    c->Rectangle(8, 8, 72, 40);

    c->Brush()->SetColor(clYellow);
    c->Pen()->SetColor(clOlive);
    c->RoundRect(80, 8, 152, 40, 10, 10);

    c->Brush()->SetColor(clAqua);
    c->Pen()->SetColor(clBlue);
    c->Ellipse(160, 8, 216, 40);

    // Bounds takes a width and a height, Rect takes right and bottom: this one runs from 224 to
    // 312 and 8 to 40, and the focus frame sits 3 pixels inside.
    TRect filled = Bounds(224, 8, 88, 32);
    c->Brush()->SetColor(clSilver);
    c->FillRect(filled);
    c->DrawFocusRect(Rect(filled.Left + 3, filled.Top + 3, filled.Right - 3, filled.Bottom - 3));

    // A horizontal, a vertical and two diagonal lines.
    c->Pen()->SetColor(clRed);
    c->MoveTo(8, 52);
    c->LineTo(108, 52);
    c->MoveTo(8, 56);
    c->LineTo(8, 80);
    c->MoveTo(12, 56);
    c->LineTo(36, 80);
    c->Pen()->SetColor(clGray);
    c->MoveTo(40, 80);
    c->LineTo(108, 56);
}

void DrawText(TCanvas* c)
{
    TFont* font = c->Font();
    font->SetName("MS Sans Serif");
    font->SetHeight(-11);
    font->SetStyle({});
    font->SetColor(clBtnText);
    // A clear brush keeps the text from painting a box behind its letters. It stays set after this
    // function, which is why DrawBitmaps goes back to bsSolid.
    c->Brush()->SetStyle(bsClear);
    c->TextOut(120, 52, "Standard features");
    c->TextOut(120, 68, "OK  Abbrechen  Wiederholen  Schlie\xDF" "en");

    font->SetSize(12);
    font->SetStyle({fsBold});
    font->SetColor(clBlue);
    c->TextOut(8, 92, "WySpeedButton - bold 12 pt");
}

// A 16 x 16 glyph on a magenta key colour; its bottom-left pixel makes the key transparent.
void MakeGlyph(TBitmap& glyph)
{
    glyph.SetSize(16, 16);
    TCanvas* g = glyph.Canvas();
    g->Brush()->SetColor(clFuchsia);
    g->FillRect(Rect(0, 0, 16, 16));
    g->Pen()->SetColor(clBlack);
    g->Brush()->SetColor(clLime);
    // The circle keeps one pixel away from the edges, so the corners stay magenta, the bottom-left
    // key pixel among them.
    g->Ellipse(1, 1, 15, 15);
    g->Pen()->SetColor(clGreen);
    g->MoveTo(4, 8);
    g->LineTo(7, 11);
    g->LineTo(12, 4);
}

void DrawBitmaps(TCanvas* c)
{
    TBitmap glyph;
    MakeGlyph(glyph);

    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clTeal);
    c->FillRect(Rect(8, 124, 312, 192));
    c->Brush()->SetColor(clMaroon);
    // Covers the right part of the teal band, putting the border between the colours at x = 160.
    c->FillRect(Rect(160, 124, 312, 192));

    // Left: opaque; right: transparent, over both backgrounds.
    glyph.SetTransparent(false);
    c->Draw(24, 150, &glyph);
    glyph.SetTransparent(true);
    // Six copies, at 72, 112, 152, 192, 232 and 272. The third spans 152 to 168 and so lies across
    // the border, showing both colours around one glyph.
    for (int x = 72; x < 300; x += 40)
        c->Draw(x, 150, &glyph);
}

}

int main(int argc, char** argv)
{
    const std::vector<std::string> operands = ReadOperands(argc, argv, Usage, 0, 1);
    const std::string path = operands.empty() ? "out/canvas-sample.png" : operands[0];
    try {
        TBitmap bitmap(320, 200);
        TCanvas* c = bitmap.Canvas();
        c->Brush()->SetColor(clBtnFace);
        c->FillRect(Rect(0, 0, 320, 200));
        DrawShapes(c);
        DrawText(c);
        DrawBitmaps(c);

        std::filesystem::path parent = std::filesystem::path(path).parent_path();
        // A bare file name has an empty parent path, and then there is no folder to create.
        if (!parent.empty())
            std::filesystem::create_directories(parent);
        bitmap.SaveToPngFile(path);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "canvas_sample: %s\n", e.what());
        return 1;
    }
    std::printf("%s\n", std::filesystem::absolute(path).c_str());
    return 0;
}
