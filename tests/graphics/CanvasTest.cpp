// TCanvas pixel contract: exact-pixel cases on tiny surfaces, shown as ASCII maps on failure.
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Edges.h"
#include "platform/graphics/FontEngine.h"
#include "platform/graphics/Graphics.h"
#include "platform/core/SysUtils.h"
#include "tests/support/CanvasChangeLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Draws on small in-memory surfaces through a canvas and compares the result, pixel by pixel, with
// what the drawing rules demand. Table cases go through RunCases, which takes the surface size
// from the expected text map, runs the case's drawing callback on a fresh white TPaper and lets
// SameMap print both maps when they differ. Where a map would be too long to write out, a test
// derives the expected pixels from a formula, or draws the same shape in two ways and compares the
// surfaces. The later tests turn from pixels to the rectangles a canvas reports as changed, the
// rectangles it hands to a graphic, and what it does before a surface is bound.
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kGreen = 0xFF00FF00u;

// One character per pixel: '.' white, '#' black, 'o' red, 'b' blue, 'g' green, '?' other.
char CharOf(std::uint32_t p)
{
    // The whole 32-bit value is compared, alpha included, so a pixel with the right colour but an
    // alpha other than FF shows as '?' and fails the map comparison.
    switch (p) {
    case kWhite:
        return '.';
    case kBlack:
        return '#';
    case kRed:
        return 'o';
    case kBlue:
        return 'b';
    case kGreen:
        return 'g';
    default:
        return '?';
    }
}

// Reverses CharOf for the five known colours. Any other character becomes white, '?' included, so
// a map holding '?' can serve as an expectation but does not survive a trip through SurfaceOf and
// back.
std::uint32_t PixelOf(char c)
{
    switch (c) {
    case '#':
        return kBlack;
    case 'o':
        return kRed;
    case 'b':
        return kBlue;
    case 'g':
        return kGreen;
    default:
        return kWhite;
    }
}

using TMap = std::vector<std::string>;

// Row 0 of the map is the top of the surface and the first character of a row is x = 0, so a map
// in the source reads like the picture.
TMap MapOf(const TSurface& s)
{
    TMap rows;
    for (int y = 0; y < s.Height(); ++y) {
        std::string row;
        for (int x = 0; x < s.Width(); ++x)
            row += CharOf(s.At(x, y));
        rows.push_back(row);
    }
    return rows;
}

// The width comes from the first row alone, so there must be at least one row and the others must
// be at least as long. A shorter row would be indexed past its end, and the extra characters of a
// longer one would be dropped.
TSurface SurfaceOf(const TMap& rows)
{
    TSurface s(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            s.At(x, y) = PixelOf(rows[std::size_t(y)][std::size_t(x)]);
    return s;
}

// A white w x h map with `c` at each point.
TMap MapWith(int w, int h, const std::vector<TPoint>& points, char c = '#')
{
    // The points index straight into the strings with no range check, so each must lie inside w x
    // h. Repeated points do no harm, since the second write stores the same character.
    TMap rows(std::size_t(h), std::string(std::size_t(w), '.'));
    for (TPoint p : points)
        rows[std::size_t(p.Y)][std::size_t(p.X)] = c;
    return rows;
}

::testing::AssertionResult SameMap(const TSurface& s, const TMap& expected)
{
    // Comparing the vectors of strings also compares their sizes, so a surface of the wrong width
    // or height fails even when the shared pixels agree.
    TMap actual = MapOf(s);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    // Side by side, differing rows marked.
    std::size_t width = 8;
    // The column starts at 8, the length of the heading word, and only grows. The unsigned
    // subtractions that pad the heading and the rows below can then not wrap round for narrow
    // maps.
    for (const std::string& row : expected)
        width = std::max(width, row.size());
    std::ostringstream out;
    out << "\n" << std::string("expected") + std::string(width - 8, ' ') << "   actual\n";
    // Runs to the longer of the two maps and puts an empty string in place of a row that one side
    // lacks, so a height mismatch is printed in full instead of reading out of range.
    for (std::size_t y = 0; y < std::max(actual.size(), expected.size()); ++y) {
        std::string e = y < expected.size() ? expected[y] : "";
        std::string a = y < actual.size() ? actual[y] : "";
        out << e << std::string(width - e.size(), ' ') << "   " << a << (e == a ? "" : "   <") << '\n';
    }
    return ::testing::AssertionFailure() << out.str();
}

::testing::AssertionResult WhiteOutside(const TSurface& s, const TRect& r)
{
    // The rectangle is in surface coordinates, so callers that moved the origin must add it first.
    // The scan stops at the first changed pixel, in row order, and names it.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (!r.Contains({x, y}) && s.At(x, y) != kWhite)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " outside the rect changed";
    return ::testing::AssertionSuccess();
}

// A white surface with a canvas on it: black pen, red brush.
struct TPaper {
    // Must stay declared before Canvas: members are initialised in declaration order, and Canvas
    // is constructed with a pointer to this surface. The pointer also ties the canvas to this very
    // object for as long as it draws.
    TSurface Surface;
    TCanvas Canvas;

    TPaper(int w, int h)
        : Surface(w, h, kWhite)
        , Canvas(&Surface)
    {
        // With a red brush against the black pen, a map tells which tool made a pixel: 'o' comes
        // from the brush and '#' from the pen.
        Canvas.Brush()->SetColor(clRed);
    }
};

// One row of a drawing table. Expected does double duty, as the wanted pixels and as the size of
// the surface: a map of five rows of six characters runs the case on a 6 x 5 surface. It therefore
// needs at least one row, and rows of equal length.
struct TPixelCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
    TMap Expected;
};

void RunCases(const std::vector<TPixelCase>& cases)
{
    // Each case gets its own paper, so a pen style, origin or clip set by one callback cannot leak
    // into the next. EXPECT rather than ASSERT lets the remaining cases run after a failure, and
    // the trace adds the case name to the message.
    for (const TPixelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaper paper(int(c.Expected[0].size()), int(c.Expected.size()));
        c.Draw(paper.Canvas);
        EXPECT_TRUE(SameMap(paper.Surface, c.Expected));
    }
}

// ---------------------------------------------------------------------------------------------
// Rectangles, fills, frames

TEST(CanvasShapes, RectanglesFillsAndFrames)
{
    // Right and bottom are exclusive throughout. Rectangle(1, 1, 7, 6) therefore has its outline
    // on columns 1 and 6 and rows 1 and 5, and the brush gets what lies between, columns 2 to 5
    // and rows 2 to 4.
    RunCases({
        {"rectangle: outline on the outermost pixels, brush inside",
         [](TCanvas& c) { c.Rectangle(1, 1, 7, 6); },
         {"........",
          ".######.",
          ".#oooo#.",
          ".#oooo#.",
          ".#oooo#.",
          ".######.",
          "........"}},
        {"rectangle, clear pen: the brush leaves out the right column and the bottom row",
         [](TCanvas& c) {
             // Without a pen the fill is one pixel smaller each way than the outlined shape: the
             // box of 6 x 5 pixels fills as 5 x 4, columns 1 to 5 and rows 1 to 4. FillRect with
             // the same numbers would cover the full 6 x 5.
             c.Pen()->SetStyle(psClear);
             c.Rectangle(1, 1, 7, 6);
         },
         {"........",
          ".ooooo..",
          ".ooooo..",
          ".ooooo..",
          ".ooooo..",
          "........",
          "........"}},
        {"rectangle, clear pen, one pixel high or wide: nothing left to fill",
         [](TCanvas& c) {
             // The same loss of one column and one row, at its limit: a box one pixel high or wide
             // has nothing left, while the 2 x 2 box at 3,3 keeps the single pixel 3,3.
             c.Pen()->SetStyle(psClear);
             c.Rectangle(1, 1, 7, 2);
             c.Rectangle(1, 3, 2, 6);
             c.Rectangle(3, 3, 5, 5);
         },
         {"........",
          "........",
          "........",
          "...o....",
          "........",
          "........"}},
        {"a one-by-one rectangle with a pen draws nothing, with or without a brush",
         [](TCanvas& c) {
             // The three 1 x 1 boxes cover a filled one, one with a clear brush and one with a
             // wide pen, as each could take a different path. The 2 x 1 box at the end marks where
             // drawing starts again.
             c.Rectangle(1, 1, 2, 2);
             c.Brush()->SetStyle(bsClear);
             c.Rectangle(3, 1, 4, 2);
             c.Pen()->SetWidth(3);
             c.Rectangle(5, 1, 6, 2);
             // Back to width 1 before the last box, since a pen of width 3 would spread past the
             // two pixels expected on row 3.
             c.Pen()->SetWidth(1);
             c.Rectangle(1, 3, 3, 4); // two by one still draws
         },
         {"........",
          "........",
          "........",
          ".##.....",
          "........"}},
        {"rectangle, clear brush: outline only",
         [](TCanvas& c) {
             c.Brush()->SetStyle(bsClear);
             c.Rectangle(1, 1, 7, 6);
         },
         {"........",
          ".######.",
          ".#....#.",
          ".#....#.",
          ".#....#.",
          ".######.",
          "........"}},
        {"rectangle one pixel wide and one pixel high",
         [](TCanvas& c) {
             // In a box one pixel wide or high, opposite sides of the outline share the same
             // pixels, and in the 2 x 2 box the outline takes all four. None of the three has room
             // for the brush, so no 'o' may appear.
             c.Rectangle(1, 1, 2, 5);
             c.Rectangle(3, 2, 7, 3);
             c.Rectangle(4, 4, 6, 6);
         },
         {"........",
          ".#......",
          ".#.####.",
          ".#......",
          ".#..##..",
          "....##..",
          "........"}},
        {"FillRect leaves out the right column and the bottom row",
         [](TCanvas& c) { c.FillRect(Rect(1, 2, 5, 4)); },
         {"........",
          "........",
          ".oooo...",
          ".oooo...",
          "........"}},
        {"FillRect with a clear brush fills nothing",
         [](TCanvas& c) {
             c.Brush()->SetStyle(bsClear);
             c.FillRect(Rect(1, 1, 5, 4));
         },
         {"......",
          "......",
          "......",
          "......"}},
        {"FrameRect: one pixel in the brush colour, pen unused",
         [](TCanvas& c) {
             // The pen is set to a colour that differs from the brush, so a frame drawn with the
             // pen by mistake would show 'o' instead of 'b'. The second frame is one pixel high,
             // with its top and bottom edges on the same row.
             c.Brush()->SetColor(clBlue);
             c.Pen()->SetColor(clRed);
             c.FrameRect(Rect(1, 1, 7, 5));
             c.FrameRect(Rect(2, 6, 5, 7));
         },
         {"........",
          ".bbbbbb.",
          ".b....b.",
          ".b....b.",
          ".bbbbbb.",
          "........",
          "..bbb...",
          "........"}},
        {"the brush colour resolves system colours, a colour makes a clear brush solid",
         [](TCanvas& c) {
             // The order matters: the style is cleared first and the colour set after it, so the
             // fill appears only if setting a colour turns the brush solid again.
             c.Brush()->SetStyle(bsClear);
             c.Brush()->SetColor(clWindowText);
             c.FillRect(Rect(0, 0, 2, 1));
         },
         {"##..",
          "...."}},
    });
}

// Runs each operation on four degenerate rectangles: zero width, zero height, left beyond right,
// and top beyond bottom. Both the pixels and the change log are checked, because an operation
// could leave the surface alone and still report an area as changed.
TEST(CanvasShapes, EmptyAndInvertedRectsDrawNothing)
{
    const TRect rects[] = {Rect(3, 3, 3, 6), Rect(3, 3, 6, 3), Rect(5, 2, 2, 6), Rect(2, 5, 6, 2)};
    const std::pair<const char*, std::function<void(TCanvas&, const TRect&)>> ops[] = {
        {"FillRect", [](TCanvas& c, const TRect& r) { c.FillRect(r); }},
        {"FrameRect", [](TCanvas& c, const TRect& r) { c.FrameRect(r); }},
        {"Rectangle", [](TCanvas& c, const TRect& r) { c.Rectangle(r); }},
        {"RoundRect", [](TCanvas& c, const TRect& r) { c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, 4, 4); }},
        {"Ellipse", [](TCanvas& c, const TRect& r) { c.Ellipse(r.Left, r.Top, r.Right, r.Bottom); }},
        {"DrawFocusRect", [](TCanvas& c, const TRect& r) { c.DrawFocusRect(r); }},
        {"TextRect", [](TCanvas& c, const TRect& r) { c.TextRect(r, r.Left, r.Top, "Wg"); }},
    };
    for (const auto& [name, op] : ops)
        for (const TRect& r : rects) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," + std::to_string(r.Bottom));
            TPaper paper(8, 8);
            // Attached before the operation runs, so that whatever the canvas reports during the
            // call lands in Rects.
            TCanvasChangeLog changes(paper.Canvas);
            op(paper.Canvas, r);
            EXPECT_TRUE(SameMap(paper.Surface, TMap(8, "........")));
            EXPECT_TRUE(changes.Rects.empty());
        }
}

// ---------------------------------------------------------------------------------------------
// Round shapes

TEST(CanvasShapes, RoundRectAndEllipseMaps)
{
    // The 20 x 12 box has its outline on columns 1 to 20. Its 6 x 6 corners take two pixels off
    // each end of the top row, which runs from column 3 to 18, and one off each end of the next.
    // The later entries pin the two limits: oversized corners give the same map as Ellipse on that
    // box, and zero corners give a plain rectangle.
    RunCases({
        {"RoundRect 20 x 12 with 6 x 6 corners",
         [](TCanvas& c) { c.RoundRect(1, 1, 21, 13, 6, 6); },
         {"......................",
          "...################...",
          "..#oooooooooooooooo#..",
          ".#oooooooooooooooooo#.",
          ".#oooooooooooooooooo#.",
          ".#oooooooooooooooooo#.",
          ".#oooooooooooooooooo#.",
          ".#oooooooooooooooooo#.",
          ".#oooooooooooooooooo#.",
          ".#oooooooooooooooooo#.",
          ".#oooooooooooooooooo#.",
          "..#oooooooooooooooo#..",
          "...################...",
          "......................"}},
        {"RoundRect with a clear brush keeps the inside and the cut corners",
         [](TCanvas& c) {
             // The inside and the four cut-off corners must both stay as they were, which tells a
             // clear brush from one that paints white only if the corners are also compared, as
             // the whole map is.
             c.Brush()->SetStyle(bsClear);
             c.RoundRect(0, 0, 8, 6, 6, 6);
         },
         {"..####..",
          ".#....#.",
          "#......#",
          "#......#",
          ".#....#.",
          "..####.."}},
        {"Ellipse 10 x 10",
         [](TCanvas& c) { c.Ellipse(1, 1, 11, 11); },
         {"............",
          "....####....",
          "...#oooo#...",
          "..#oooooo#..",
          ".#oooooooo#.",
          ".#oooooooo#.",
          ".#oooooooo#.",
          ".#oooooooo#.",
          "..#oooooo#..",
          "...#oooo#...",
          "....####....",
          "............"}},
        {"Ellipse 7 x 5 (odd sizes, one centre row and column)",
         [](TCanvas& c) { c.Ellipse(0, 0, 7, 5); },
         {"..###..",
          "##ooo##",
          "#ooooo#",
          "##ooo##",
          "..###.."}},
        {"RoundRect with corners larger than the box is an ellipse",
         [](TCanvas& c) { c.RoundRect(0, 0, 7, 5, 40, 40); },
         {"..###..",
          "##ooo##",
          "#ooooo#",
          "##ooo##",
          "..###.."}},
        {"RoundRect with zero corners is a rectangle",
         [](TCanvas& c) { c.RoundRect(0, 0, 4, 3, 0, 0); },
         {"####",
          "#oo#",
          "####"}},
    });
}

// Every size: nothing outside the box, symmetric both ways, the outline reaches all four sides
// of the box, and a clear pen lets the brush cover exactly the pixels the outlined shape covers.
TEST(CanvasShapes, RoundShapesAreSymmetricAndFillTheirBox)
{
    // The upper-case pair is the size of the box and the lower-case pair the size of the corners,
    // in the order RoundRect takes them.
    struct TShape {
        int W, H, w, h;
    };
    std::vector<TShape> shapes;
    // Covers odd and even sizes both ways, down to 1 x 1, since the centre is a single row or
    // column for odd sizes and a pair for even ones. For small boxes the fixed corners exceed the
    // box and so also exercise the limiting of corner sizes.
    for (int W = 1; W <= 13; ++W)
        for (int H = 1; H <= 11; ++H) {
            shapes.push_back({W, H, W, H}); // ellipse
            shapes.push_back({W, H, 6, 6});
            shapes.push_back({W, H, 3, 8});
        }
    for (const TShape& s : shapes) {
        SCOPED_TRACE(std::to_string(s.W) + " x " + std::to_string(s.H) + " corners " + std::to_string(s.w) + " x " + std::to_string(s.h));
        // The box starts at 1,1 on a surface two pixels larger, which leaves a white margin of one
        // pixel on every side. A shape that spills over by one pixel then shows up instead of
        // being cut off by the surface edge.
        TPaper outlined(s.W + 2, s.H + 2);
        outlined.Canvas.RoundRect(1, 1, s.W + 1, s.H + 1, s.w, s.h);
        TPaper filled(s.W + 2, s.H + 2);
        // A second copy with the brush alone. Round shapes differ here from Rectangle, which gives
        // up its right column and bottom row without a pen: here the brush must cover the full
        // shape, even for a 1 x 1 box.
        filled.Canvas.Pen()->SetStyle(psClear);
        filled.Canvas.RoundRect(1, 1, s.W + 1, s.H + 1, s.w, s.h);

        TMap map = MapOf(outlined.Surface);
        // All the checks for one shape fold into a single flag, so a broken shape gives one
        // message with its map and not one for each pixel.
        bool ok = true;
        for (int y = 0; y < s.H + 2; ++y)
            for (int x = 0; x < s.W + 2; ++x) {
                char c = map[std::size_t(y)][std::size_t(x)];
                bool inBox = x >= 1 && x <= s.W && y >= 1 && y <= s.H;
                ok &= inBox || c == '.';
                // W + 1 - x swaps the first and last column of the box and keeps the margins
                // paired. For W = 4, column 1 pairs with 4 and margin column 0 with 5. The next
                // line does the same for rows.
                ok &= c == map[std::size_t(y)][std::size_t(s.W + 1 - x)];
                ok &= c == map[std::size_t(s.H + 1 - y)][std::size_t(x)];
                ok &= (c != '.') == (filled.Surface.At(x, y) == kRed);
            }
        // Symmetry and staying inside would also hold for a shape that is too small or not drawn
        // at all. Requiring a pen pixel on each of the four sides rules that out.
        bool top = false, bottom = false, left = false, right = false;
        for (int x = 1; x <= s.W; ++x) {
            top |= map[1][std::size_t(x)] == '#';
            bottom |= map[std::size_t(s.H)][std::size_t(x)] == '#';
        }
        for (int y = 1; y <= s.H; ++y) {
            left |= map[std::size_t(y)][1] == '#';
            right |= map[std::size_t(y)][std::size_t(s.W)] == '#';
        }
        ok &= top && bottom && left && right;
        std::string shown;
        for (const std::string& row : map)
            shown += row + '\n';
        EXPECT_TRUE(ok) << "\n" << shown;
    }
}

// A huge ellipse still curves where it should: its top row's span (the corner computation
// needs products beyond 64 bits here) is close to the exact one, about sqrt(1.5 D) / 2 either
// side of the centre for a D x D ellipse.
TEST(CanvasShapes, HugeEllipseKeepsItsCurve)
{
    for (int D : {1 << 20, 1 << 26, 1 << 29}) {
        SCOPED_TRACE(D);
        // The formula below is worked in double because its products pass 64 bits. It reduces to
        // (3d - 2) / 2, the square of the top row's width. For D = 1 << 20 the root is about
        // 1254.1, half of it 627.1, and the row starts near 524288 - 627.1, so expected is 523661.
        double d = D;
        double dx2 = d * (2 * d - 1) * (d * (2 * d - 1) - 2 * (1 - d) * (1 - d)) / (2 * d * (2 * d - 1));
        int expected = int(std::lround(d / 2 - std::sqrt(dx2) / 2));
        TPaper paper(64, 2);
        // Shifts the canvas so that the expected first pixel falls on surface column 32, the
        // middle of a 64-pixel window. For D = 1 << 20 the origin is -523629, and canvas x 523661
        // lands on 523661 - 523629 = 32. No surface as large as the ellipse is needed.
        paper.Canvas.SetOrigin({-(expected - 32), 0});
        paper.Canvas.Ellipse(0, 0, D, D);
        // Stays -1 if the top row is blank within the window, which the tolerance of 2 round 32
        // then rejects. An arc that is far too wide starts at column 0 and fails in the same way.
        int first = -1;
        for (int x = 0; x < 64 && first < 0; ++x)
            if (paper.Surface.At(x, 0) != kWhite)
                first = x;
        EXPECT_NEAR(first, 32, 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Polygon

TEST(CanvasShapes, Polygon)
{
    // With a pen the vertices themselves are drawn, so the triangle reaches column 7 and row 7.
    // The clear-pen cases below stop one short of their largest coordinates, as FillRect does.
    RunCases({
        {"triangle: brush inside, pen through every vertex",
         [](TCanvas& c) { c.Polygon({{1, 1}, {7, 1}, {1, 7}}); },
         {".........",
          ".#######.",
          ".#oooo#..",
          ".#ooo#...",
          ".#oo#....",
          ".#o#.....",
          ".##......",
          ".#.......",
          "........."}},
        {"clear pen: an axis-aligned polygon fills like FillRect",
         [](TCanvas& c) {
             c.Pen()->SetStyle(psClear);
             c.Polygon({{1, 1}, {5, 1}, {5, 4}, {1, 4}});
         },
         {"......",
          ".oooo.",
          ".oooo.",
          ".oooo.",
          "......"}},
        {"self-crossing polygon fills by the even-odd rule",
         [](TCanvas& c) {
             // The path overlaps itself in the square from 2,2 to 4,4. A ray from inside it
             // crosses two edges, an even number, so the square stays empty. Both edges run the
             // same way, so a non-zero winding rule would fill it.
             c.Pen()->SetStyle(psClear);
             c.Polygon({{0, 0}, {6, 0}, {6, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 6}, {0, 6}});
         },
         {"oooooo",
          "oooooo",
          "oo..oo",
          "oo..oo",
          "oooo..",
          "oooo..",
          "......"}},
    });
}

// ---------------------------------------------------------------------------------------------
// Lines

// A line 7 across and 3 down has no ties, so its nearest pixels mirror exactly into every octant.
TEST(CanvasLines, EightOctantsLeaveOutTheEndPoint)
{
    // The ideal line climbs 3/7 for each step: 0.43, 0.86, 1.29, 1.71, 2.14 and 2.57 round to 0,
    // 1, 1, 2, 2 and 3. The end point 7,3 is not in the list because LineTo leaves it out.
    const std::vector<TPoint> firstOctant = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}};
    // Describes how to turn a point of the first octant into another one: steep swaps the axes,
    // and the two signs mirror what results.
    struct TOctant {
        int sx, sy;
        bool steep;
    };
    const TOctant octants[] = {{1, 1, false}, {1, 1, true}, {-1, 1, true}, {-1, 1, false}, {-1, -1, false}, {-1, -1, true}, {1, -1, true}, {1, -1, false}};
    const TPoint c{7, 7};
    // The swap comes before the signs, so sx and sy refer to the final axes. For {-1, 1, true} the
    // point 7,3 becomes 3,7 and is then placed at 7 - 3, 7 + 7, that is 4,14. With the centre at
    // 7,7 the farthest results are 0 and 14, which just fit the 15 x 15 surface.
    auto place = [&](const TOctant& o, TPoint p) {
        if (o.steep)
            std::swap(p.X, p.Y);
        return TPoint{c.X + o.sx * p.X, c.Y + o.sy * p.Y};
    };
    for (const TOctant& o : octants) {
        TPoint end = place(o, {7, 3});
        SCOPED_TRACE("to " + std::to_string(end.X) + "," + std::to_string(end.Y));
        std::vector<TPoint> expected;
        for (TPoint p : firstOctant)
            expected.push_back(place(o, p));
        TPaper paper(15, 15);
        paper.Canvas.MoveTo(c.X, c.Y);
        paper.Canvas.LineTo(end.X, end.Y);
        EXPECT_TRUE(SameMap(paper.Surface, MapWith(15, 15, expected)));
        // The pen moves to the end point although that pixel is not drawn, which is what lets a
        // following LineTo start there and fill it.
        EXPECT_EQ(paper.Canvas.PenPos(), end);
    }
}

// Ties between two minor coordinates go to the smaller one, whichever way the line runs.
TEST(CanvasLines, TiesRoundToTheSmallerCoordinate)
{
    // A line given by its ends and by the coordinate that changes slowly, one entry for each pixel
    // drawn. The fast coordinate is worked out in the loop below, so the number of entries also
    // fixes the length of the line, end point excluded.
    struct TCase {
        const char* Name;
        TPoint From, To;
        std::vector<int> Minor; // the minor coordinate of each pixel, from the start
    };
    // From 0,0 to 10,5 the ideal y at x = 1 is 0.5, a tie that goes to 0, and at x = 3 it is 1.5,
    // which goes to 1. The reverse line meets the same ties and gives the same pixels, but starts
    // with 5 and ends at 1,0, since each direction draws its own start and leaves out its own end.
    const TCase cases[] = {
        {"right and down", {0, 0}, {10, 5}, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
        {"left and up (the reverse)", {10, 5}, {0, 0}, {5, 4, 4, 3, 3, 2, 2, 1, 1, 0}},
        {"right and up", {0, 5}, {10, 0}, {5, 4, 4, 3, 3, 2, 2, 1, 1, 0}},
        {"left and down", {10, 0}, {0, 5}, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
        {"down and right (steep)", {0, 0}, {5, 10}, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
        {"up and left (steep)", {5, 10}, {0, 0}, {5, 4, 4, 3, 3, 2, 2, 1, 1, 0}},
        {"up and right (steep)", {0, 10}, {5, 0}, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
        {"down and left (steep)", {5, 0}, {0, 10}, {5, 4, 4, 3, 3, 2, 2, 1, 1, 0}},
        {"a tie every step", {0, 0}, {2, 1}, {0, 0}},
        {"a tie every step, reversed", {2, 1}, {0, 0}, {1, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The longer side decides which axis advances by one for each pixel. A line of equal sides
        // would count as not steep, but the table holds none.
        bool steep = std::abs(c.To.Y - c.From.Y) > std::abs(c.To.X - c.From.X);
        int step = (steep ? c.To.Y - c.From.Y : c.To.X - c.From.X) > 0 ? 1 : -1;
        std::vector<TPoint> expected;
        for (std::size_t i = 0; i < c.Minor.size(); ++i) {
            // Steps from the start towards the end along the fast axis. For the line from 0,10 to
            // 5,0 the step is -1, so y runs 10, 9, 8 while Minor gives x as 0, 0, 1.
            int major = (steep ? c.From.Y : c.From.X) + step * int(i);
            expected.push_back(steep ? TPoint{c.Minor[i], major} : TPoint{major, c.Minor[i]});
        }
        TPaper paper(11, 11);
        paper.Canvas.MoveTo(c.From.X, c.From.Y);
        paper.Canvas.LineTo(c.To.X, c.To.Y);
        EXPECT_TRUE(SameMap(paper.Surface, MapWith(11, 11, expected)));
    }

    // Every line between points of a small grid: the line plus its end point covers the same
    // pixels as the reverse line plus its own end point.
    for (int a = 0; a < 49; ++a)
        for (int b = 0; b < 49; ++b) {
            // Turns an index from 0 to 48 into a grid point, with 10 becoming 3,1. The two loops
            // try each ordered pair, also equal points, where the line draws nothing and the
            // single pixel comes from SetPixels.
            TPoint p{a % 7, a / 7}, q{b % 7, b / 7};
            TPaper forward(7, 7), backward(7, 7);
            forward.Canvas.MoveTo(p.X, p.Y);
            forward.Canvas.LineTo(q.X, q.Y);
            // Adds the end point that LineTo left out. Without this the two directions would
            // differ at both ends, because each lacks a different point, and the comparison would
            // fail even for a line that is the same both ways.
            forward.Canvas.SetPixels(q.X, q.Y, clBlack);
            backward.Canvas.MoveTo(q.X, q.Y);
            backward.Canvas.LineTo(p.X, p.Y);
            backward.Canvas.SetPixels(p.X, p.Y, clBlack);
            EXPECT_TRUE(SameMap(backward.Surface, MapOf(forward.Surface))) << p.X << "," << p.Y << " - " << q.X << "," << q.Y;
        }
}

TEST(CanvasLines, AxisAndDiagonalLines)
{
    struct TCase {
        const char* Name;
        TPoint From, To;
        std::vector<TPoint> Expected;
    };
    const TCase cases[] = {
        {"rightwards", {0, 5}, {4, 5}, {{0, 5}, {1, 5}, {2, 5}, {3, 5}}},
        {"leftwards", {6, 1}, {2, 1}, {{6, 1}, {5, 1}, {4, 1}, {3, 1}}},
        {"downwards", {3, 0}, {3, 3}, {{3, 0}, {3, 1}, {3, 2}}},
        {"upwards", {3, 6}, {3, 2}, {{3, 6}, {3, 5}, {3, 4}, {3, 3}}},
        {"diagonal", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {"anti-diagonal", {6, 1}, {3, 4}, {{6, 1}, {5, 2}, {4, 3}}},
        {"one step", {2, 2}, {3, 2}, {{2, 2}}},
        {"zero length", {2, 2}, {2, 2}, {}},
    };
    // The pen position is checked along with the pixels. For the line of zero length the map must
    // stay white, as its start is also its excluded end.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaper paper(8, 8);
        paper.Canvas.MoveTo(c.From.X, c.From.Y);
        paper.Canvas.LineTo(c.To.X, c.To.Y);
        EXPECT_TRUE(SameMap(paper.Surface, MapWith(8, 8, c.Expected)));
        EXPECT_EQ(paper.Canvas.PenPos(), c.To);
    }
}

// Consecutive LineTo calls join without a gap and without drawing a shared point twice.
TEST(CanvasLines, PolylineDrawsEachCornerOnce)
{
    TPaper paper(6, 5);
    // An inverting pen makes double drawing visible: white becomes black on the first pass and
    // white again on the second, so a corner drawn by two lines would show as a hole. At 0,4 the
    // first line draws its start and the last one leaves out its end, so the closed path has that
    // pixel once.
    paper.Canvas.Pen()->SetMode(pmNot);
    paper.Canvas.MoveTo(0, 4);
    paper.Canvas.LineTo(0, 0);
    paper.Canvas.LineTo(5, 0);
    paper.Canvas.LineTo(5, 4);
    paper.Canvas.LineTo(0, 4);
    EXPECT_TRUE(SameMap(paper.Surface, {"######",
                                        "#....#",
                                        "#....#",
                                        "#....#",
                                        "######"}));
}

TEST(CanvasLines, PenModesAndStyles)
{
    struct TCase {
        const char* Name;
        TPenMode Mode;
        TColor Color;
        std::uint32_t Background, Expected;
    };
    // The arithmetic works on the colour channels and leaves alpha at FF. Inverting 123456 gives
    // EDCBA9. For xor, 12 ^ 0F = 1D, 34 ^ F0 = C4 and 56 ^ 55 = 03, which makes 1DC403.
    const TCase cases[] = {
        {"copy", pmCopy, clRed, 0xFF123456u, kRed},
        {"copy resolves system colours", pmCopy, clBtnShadow, kWhite, 0xFF808080u},
        {"not inverts the destination", pmNot, clRed, 0xFF123456u, 0xFFEDCBA9u},
        {"xor with the pen colour", pmXor, RGB(0x0F, 0xF0, 0x55), 0xFF123456u, 0xFF1DC403u},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSurface s(6, 3, c.Background);
        TCanvas canvas(&s);
        canvas.Pen()->SetMode(c.Mode);
        canvas.Pen()->SetColor(c.Color);
        canvas.MoveTo(1, 1);
        canvas.LineTo(4, 1);
        // Checks the whole row, so both the three drawn pixels, x 1 to 3, and the untouched ones
        // at either end are covered. These surfaces have a coloured background, hence no TPaper
        // here.
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(s.At(x, 1), x >= 1 && x < 4 ? c.Expected : c.Background) << "x " << x;
        EXPECT_EQ(s.At(1, 0), c.Background);
        // The same outline twice: xor and not restore, copy stays.
        canvas.Brush()->SetStyle(bsClear);
        // A copy of the pixels with the line already on it. The two outlines that follow cross no
        // special background, so xor and not must bring back exactly this state, while copy is
        // exempt because it overwrites what was there.
        TSurface before = s;
        canvas.Rectangle(0, 0, 6, 3);
        canvas.Rectangle(0, 0, 6, 3);
        if (c.Mode != pmCopy) {
            EXPECT_TRUE(s == before);
        }
    }

    // There is no MoveTo, so the line starts at the canvas's initial pen position, 0,0. The dots
    // alternate from a drawn first pixel, and the gaps keep the background.
    TPaper dotted(8, 1);
    dotted.Canvas.Pen()->SetStyle(psDot);
    dotted.Canvas.LineTo(8, 0);
    EXPECT_TRUE(SameMap(dotted.Surface, {"#.#.#.#."}));

    // A clear pen draws nothing but still moves the pen, so code that mixes clear and solid
    // segments keeps its place.
    TPaper clear(8, 2);
    clear.Canvas.Pen()->SetStyle(psClear);
    clear.Canvas.MoveTo(0, 1);
    clear.Canvas.LineTo(7, 1);
    EXPECT_TRUE(SameMap(clear.Surface, {"........", "........"}));
    EXPECT_EQ(clear.Canvas.PenPos(), Point(7, 1));
}

// ---------------------------------------------------------------------------------------------
// Wide pens: round, solid, centred on the path

TEST(CanvasWidePens, LinesPolygonsAndRectangles)
{
    // Sets both width and style each time, so a case that gives no style gets a solid pen. The
    // cases capture this helper by reference, which holds because RunCases calls them before this
    // test returns.
    auto pen = [](TCanvas& c, int width, TPenStyle style = psSolid) {
        c.Pen()->SetWidth(width);
        c.Pen()->SetStyle(style);
    };
    RunCases({
        {"width 3: three rows centred on the line, ends reaching past both end points",
         [&](TCanvas& c) {
             // Unlike a one-pixel line, a wide one includes its end point and reaches half a pen
             // beyond both ends: from 2 to 7 with one pixel added at each end gives columns 1 to
             // 8.
             pen(c, 3);
             c.MoveTo(2, 3);
             c.LineTo(7, 3);
         },
         {"..........",
          "..........",
          ".########.",
          ".########.",
          ".########.",
          "..........",
          ".........."}},
        {"width 5: the ends round off",
         [&](TCanvas& c) {
             // The pen reaches two pixels each way, so the line covers columns 1 to 9 and rows 1
             // to 5. The round tip drops the four outermost corner pixels, which the tip of width
             // 3 keeps.
             pen(c, 5);
             c.MoveTo(3, 3);
             c.LineTo(7, 3);
         },
         {"...........",
          "..#######..",
          ".#########.",
          ".#########.",
          ".#########.",
          "..#######..",
          "..........."}},
        {"width 2: rows y - 1 and y",
         [&](TCanvas& c) {
             // An even width has no centre pixel, and the extra one goes towards the smaller
             // coordinate. The line at y = 3 covers rows 2 and 3, and its columns run from 1 to 6.
             pen(c, 2);
             c.MoveTo(2, 3);
             c.LineTo(6, 3);
         },
         {".........",
          ".........",
          ".######..",
          ".######..",
          ".........",
          "........."}},
        {"width 3 vertical, and a styled wide pen draws solid",
         [&](TCanvas& c) {
             // The dotted style applies to one-pixel lines, as the pen tests above show. At width
             // 3 the same style must leave no gaps.
             pen(c, 3, psDot);
             c.MoveTo(3, 1);
             c.LineTo(3, 5);
         },
         {"..###..",
          "..###..",
          "..###..",
          "..###..",
          "..###..",
          "..###..",
          "..###..",
          "......."}},
        {"width 3 diagonal: the pixels within 1.5 of the segment",
         [&](TCanvas& c) {
             // Pixel 4,2 lies 2 / sqrt(2), about 1.41, from the segment and is drawn, while 5,2
             // lies about 2.12 away and is not. The end corners 1,1 and 6,6 are also 1.41 from the
             // end points, so they belong to the shape.
             pen(c, 3);
             c.MoveTo(2, 2);
             c.LineTo(5, 5);
         },
         {"........",
          ".###....",
          ".####...",
          ".#####..",
          "..#####.",
          "...####.",
          "....###.",
          "........"}},
        {"polygon, width 3, clear brush: one band round the closed path",
         [&](TCanvas& c) {
             // The path runs over columns 2 to 7 and rows 2 to 6, and the band adds one pixel on
             // either side. That leaves columns 4 and 5 of row 4 inside, which must stay white
             // with a clear brush.
             pen(c, 3);
             c.Brush()->SetStyle(bsClear);
             c.Polygon({{2, 2}, {7, 2}, {7, 6}, {2, 6}});
         },
         {"..........",
          ".########.",
          ".########.",
          ".########.",
          ".###..###.",
          ".########.",
          ".########.",
          ".########.",
          ".........."}},
        {"rectangle, width 3: the band centred on the one-pixel outline, the brush inside it",
         [&](TCanvas& c) {
             // The one-pixel outline would lie on columns 2 and 8 and rows 2 and 7. The band takes
             // one more on either side, so it spans 1 to 9 by 1 to 8, and the brush is left with
             // columns 4 to 6 of rows 4 and 5.
             pen(c, 3);
             c.Rectangle(2, 2, 9, 8);
         },
         {"...........",
          ".#########.",
          ".#########.",
          ".#########.",
          ".###ooo###.",
          ".###ooo###.",
          ".#########.",
          ".#########.",
          ".#########.",
          "..........."}},
        {"rectangle, width 2: the odd pixel of an even width goes outside",
         [&](TCanvas& c) {
             // The outline columns are 2 and 7. The band covers 1 and 2 on the left but 7 and 8 on
             // the right, so the shape stays symmetric. A wide line differs: its extra pixel goes
             // to the smaller coordinate on whichever side it lies.
             pen(c, 2);
             c.Rectangle(2, 2, 8, 7);
         },
         {"..........",
          ".########.",
          ".########.",
          ".##oooo##.",
          ".##oooo##.",
          ".##oooo##.",
          ".########.",
          ".########.",
          ".........."}},
        {"rectangle, width 2, inside frame: the band stays inside the rectangle",
         [&](TCanvas& c) {
             // With the inside-frame style the band moves inwards instead of straddling the
             // outline: columns 1 and 2 and columns 7 and 8, all within the box from 1 to 8.
             pen(c, 2, psInsideFrame);
             c.Rectangle(1, 1, 9, 7);
         },
         {"..........",
          ".########.",
          ".########.",
          ".##oooo##.",
          ".##oooo##.",
          ".########.",
          ".########.",
          ".........."}},
        {"rectangle, width 5: the outer corners round as the pen does",
         [&](TCanvas& c) {
             // The band reaches two pixels outside the outline, to 1 and 14 across. The round pen
             // takes one pixel off each outer corner, while the inner corners round the 4 x 2
             // brush area stay square.
             pen(c, 5);
             c.Rectangle(3, 3, 13, 11);
         },
         {"................",
          "..############..",
          ".##############.",
          ".##############.",
          ".##############.",
          ".##############.",
          ".#####oooo#####.",
          ".#####oooo#####.",
          ".##############.",
          ".##############.",
          ".##############.",
          ".##############.",
          "..############..",
          "................"}},
    });
}

// Round shapes with a wide pen: symmetric, the band covers the one-pixel outline, the brush
// fills what the band leaves inside, an inside frame stays in the box, and each pixel is drawn
// once (a not pen drawn twice restores everything).
TEST(CanvasWidePens, RoundShapesKeepTheirBand)
{
    for (TPenStyle style : {psSolid, psInsideFrame})
        for (int width : {2, 3, 4})
            for (int W : {6, 9, 12})
                for (int corner : {0, 4, W}) {
                    SCOPED_TRACE(std::string(style == psSolid ? "solid" : "inside frame") + " width " + std::to_string(width) + " box " + std::to_string(W) + " x 8, corners " + std::to_string(corner));
                    // The box begins at 5,5 and its widest form ends before column 17, so a band
                    // of width 4 has room on all sides and nothing is hidden by the surface edge.
                    const int S = 20;
                    const TRect box = Rect(5, 5, 5 + W, 13);
                    // The thin copy is the reference: the default pen of one pixel with a clear
                    // brush, so its black pixels are exactly the outline that the wide band has to
                    // cover.
                    TPaper thin(S, S), wide(S, S);
                    thin.Canvas.Brush()->SetStyle(bsClear);
                    thin.Canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, corner, corner);
                    wide.Canvas.Pen()->SetWidth(width);
                    wide.Canvas.Pen()->SetStyle(style);
                    wide.Canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, corner, corner);
                    TMap map = MapOf(wide.Surface);
                    // Reads the map but answers background outside the surface, so the mirror and
                    // neighbour look-ups below need no range checks of their own.
                    auto at = [&](int x, int y) { return x >= 0 && x < S && y >= 0 && y < S ? map[std::size_t(y)][std::size_t(x)] : '.'; };
                    // Collects every broken rule with its position instead of stopping at the
                    // first, so one failure shows the pattern of the damage next to the map.
                    std::string fault;
                    for (int y = 0; y < S; ++y)
                        for (int x = 0; x < S; ++x) {
                            std::string where = " at " + std::to_string(x) + "," + std::to_string(y) + "\n";
                            char c = at(x, y);
                            if (style == psInsideFrame && c != '.' && !box.Contains({x, y}))
                                fault += "outside the box" + where;
                            // Mirrors about the centre of the box. For a width of 6 the sum is 5 +
                            // 11 - 1 = 15, which pairs column 5 with 10. The rows use 5 + 13 - 1 =
                            // 17 and pair 5 with 12.
                            if (c != at(box.Left + box.Right - 1 - x, y) || c != at(x, box.Top + box.Bottom - 1 - y))
                                fault += "not symmetric" + where;
                            if (thin.Surface.At(x, y) == kBlack && c != '#')
                                fault += "one-pixel outline not covered" + where;
                            // A brush pixel that touches background along a row or column means
                            // the band has a gap there. Diagonal neighbours are left out of the
                            // check.
                            if (c == 'o')
                                for (TPoint d : {TPoint{1, 0}, TPoint{-1, 0}, TPoint{0, 1}, TPoint{0, -1}})
                                    if (at(x + d.X, y + d.Y) == '.')
                                        fault += "brush beside the background" + where;
                        }
                    std::string shown;
                    for (const std::string& row : map)
                        shown += row + '\n';
                    EXPECT_EQ(fault, "") << shown;

                    // Keeps the finished shape, with band and fill, as an uneven background. The
                    // pen still has its width and style from above, so the two inverting passes
                    // run over the same band.
                    TSurface before = wide.Surface;
                    wide.Canvas.Pen()->SetMode(pmNot);
                    wide.Canvas.Brush()->SetStyle(bsClear);
                    wide.Canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, corner, corner);
                    wide.Canvas.RoundRect(box.Left, box.Top, box.Right, box.Bottom, corner, corner);
                    EXPECT_TRUE(wide.Surface == before);
                }

    // A not pen along a wide line drawn twice restores it as well.
    TPaper line(12, 12);
    line.Canvas.Pen()->SetWidth(4);
    line.Canvas.Pen()->SetMode(pmNot);
    line.Canvas.MoveTo(2, 3);
    line.Canvas.LineTo(9, 8);
    // Without this check the final comparison would also pass if the pen had drawn nothing at all.
    EXPECT_NE(MapOf(line.Surface), TMap(12, "............"));
    // The second pass runs from the other end, so the surface comes back to white only if a wide
    // line covers the same pixels in both directions.
    line.Canvas.MoveTo(9, 8);
    line.Canvas.LineTo(2, 3);
    EXPECT_TRUE(SameMap(line.Surface, TMap(12, "............")));
}

// ---------------------------------------------------------------------------------------------
// Hatched brushes: the classic 8 x 8 patterns in the brush colour, the gaps left alone

TEST(CanvasBrushes, HatchPatterns)
{
    // Builds a drawing callback for one style. The style is captured by value because the callback
    // outlives this call's parameter. The fill is 9 x 9, one more than the pattern, so the last
    // row and column show that it repeats after eight.
    auto hatch = [](TBrushStyle style) {
        return [style](TCanvas& c) {
            c.Brush()->SetStyle(style);
            c.FillRect(Rect(0, 0, 9, 9));
        };
    };
    RunCases({
        {"horizontal", hatch(bsHorizontal),
         {"ooooooooo", ".........", ".........", ".........", ".........", ".........", ".........", ".........", "ooooooooo"}},
        {"vertical", hatch(bsVertical),
         {"o.......o", "o.......o", "o.......o", "o.......o", "o.......o", "o.......o", "o.......o", "o.......o", "o.......o"}},
        {"forward diagonal", hatch(bsFDiagonal),
         {"o.......o", ".o.......", "..o......", "...o.....", "....o....", ".....o...", "......o..", ".......o.", "o.......o"}},
        {"backward diagonal", hatch(bsBDiagonal),
         {"o.......o", ".......o.", "......o..", ".....o...", "....o....", "...o.....", "..o......", ".o.......", "o.......o"}},
        {"cross", hatch(bsCross),
         {"ooooooooo", "o.......o", "o.......o", "o.......o", "o.......o", "o.......o", "o.......o", "o.......o", "ooooooooo"}},
        {"diagonal cross", hatch(bsDiagCross),
         {"o.......o", ".o.....o.", "..o...o..", "...o.o...", "....o....", "...o.o...", "..o...o..", ".o.....o.", "o.......o"}},
        {"anchored at the canvas origin",
         [](TCanvas& c) {
             // The fill covers surface columns 0 to 8 and starts left of and above the origin. The
             // lines of the cross fall on column 3 and row 2, where canvas coordinate 0 lies, and
             // not at the corner of the filled area.
             c.SetOrigin({3, 2});
             c.Brush()->SetStyle(bsCross);
             c.FillRect(Rect(-3, -2, 6, 5));
         },
         {"...o.....", "...o.....", "ooooooooo", "...o.....", "...o.....", "...o.....", "...o.....", "........."}},
        {"the gaps keep what was there",
         [](TCanvas& c) {
             // A blue area goes down first so that a gap painted white would be noticed. Columns 0
             // and 8 become red, columns 1 to 5 keep the blue, and 6 and 7 keep the white of the
             // paper.
             c.Brush()->SetColor(clBlue);
             c.FillRect(Rect(0, 0, 6, 3));
             c.Brush()->SetColor(clRed);
             c.Brush()->SetStyle(bsVertical);
             c.FillRect(Rect(0, 0, 9, 3));
         },
         {"obbbbb..o", "obbbbb..o", "obbbbb..o"}},
        {"a rectangle's inside, and FrameRect, in the pattern",
         [](TCanvas& c) {
             // Both calls use the pattern anchored at the origin, where a pixel is set when x and
             // y differ by a multiple of 8. Inside the rectangle that gives 1,1, 2,2 and 3,3. The
             // frame shows only where its edge meets the diagonals, at 5,5, 0,8 and 8,8.
             c.Brush()->SetStyle(bsFDiagonal);
             c.Rectangle(0, 0, 6, 5);
             c.FrameRect(Rect(0, 5, 9, 9));
         },
         {"######...", "#o...#...", "#.o..#...", "#..o.#...", "######...", ".....o...", ".........", ".........", "o.......o"}},
    });
}

// ---------------------------------------------------------------------------------------------
// Origin and clip

// A parent hands a child its origin and clip: the child draws in its own 0,0 coordinates and
// nothing lands outside its area, even when it paints beyond its bounds.
TEST(CanvasClip, ChildOriginAndClip)
{
    TPaper paper(12, 9);
    TCanvas& c = paper.Canvas;
    {
        // Holds the canvas's state for the inner block and puts it back at the closing brace. The
        // checks of origin and clip after the block depend on that scope ending first.
        TCanvasStateSaver saver(&c);
        c.SetOrigin({3, 2});
        c.IntersectClip(Rect(0, 0, 6, 4));
        // The clip is given and read in canvas coordinates. On the surface this one covers columns
        // 3 to 8 and rows 2 to 5.
        EXPECT_EQ(c.ClipRect(), Rect(0, 0, 6, 4));
        c.Rectangle(-1, -1, 7, 5); // outline just outside the child: only the fill shows
        // Both lines start and end outside the child, so clipping has to cut them at either side.
        // Row 1 lands on surface row 3, and the blue line at x = 4 on surface column 7, over the
        // black one.
        c.MoveTo(-3, 1);
        c.LineTo(20, 1);
        c.Pen()->SetColor(clBlue);
        c.MoveTo(4, -5);
        c.LineTo(4, 20);
        // Two writes just outside the clip and one on its last pixel: 5,3 lands on surface 8,5 and
        // is the only one to show.
        c.SetPixels(-1, 0, clBlack);
        c.SetPixels(6, 3, clBlack);
        c.SetPixels(5, 3, clBlack);
        EXPECT_EQ(c.Pixels(0, 0), clRed);
        // Surface pixel 2,2 exists, but it lies outside the clip, so reading it gives clNone and
        // not its colour.
        EXPECT_EQ(c.Pixels(-1, 0), clNone);
        c.IntersectClip(Rect(-100, -100, 100, 100)); // clipping only narrows
        EXPECT_EQ(c.ClipRect(), Rect(0, 0, 6, 4));
    }
    EXPECT_EQ(c.Origin(), Point(0, 0));
    EXPECT_EQ(c.ClipRect(), Rect(0, 0, 12, 9));
    EXPECT_TRUE(SameMap(paper.Surface, {"............",
                                        "............",
                                        "...oooobo...",
                                        "...####b#...",
                                        "...oooobo...",
                                        "...oooob#...",
                                        "............",
                                        "............",
                                        "............"}));
}

// Fills leave out the covered areas (surface coordinates, whatever the origin), overlapping or
// reaching past the fill or the clip; lines, frames and text backgrounds do not. The hatch
// stays anchored at the origin in what is filled.
TEST(CanvasClip, FillsLeaveOutCoveredAreas)
{
    RunCases({
        {"two overlapping areas inside, one past the edge",
            [](TCanvas& c) {
                // The first two areas share the pixel 4,2, which must not count twice, and the
                // third reaches above and to the right of the surface. Row 2 then misses columns 2
                // to 5, the union of both.
                c.SetCoveredAreas({Rect(2, 1, 5, 3), Rect(4, 2, 6, 4), Rect(8, -2, 20, 2)});
                c.FillRect(Rect(0, 0, 10, 5));
            },
            {"oooooooo..",
             "oo...ooo..",
             "oo....oooo",
             "oooo..oooo",
             "oooooooooo"}},
        {"through the origin and the clip",
            [](TCanvas& c) {
                c.SetOrigin({2, 1});
                c.IntersectClip(Rect(0, 0, 6, 3));
                // The area stays at surface columns 3 and 4 of row 2 although the origin is at
                // 2,1. Had it moved with the origin, the gap would appear at columns 5 and 6 of
                // row 3.
                c.SetCoveredAreas({Rect(3, 2, 5, 3)});
                c.FillRect(Rect(-5, -5, 20, 20));
            },
            {"..........",
             "..oooooo..",
             "..o..ooo..",
             "..oooooo..",
             ".........."}},
        {"a hatch keeps its pattern",
            [](TCanvas& c) {
                c.Brush()->SetStyle(bsVertical);
                // Hides the stripe at column 0. The next one must still be at column 8: a pattern
                // that restarted at the edge of the uncovered part would put a stripe at column 2.
                c.SetCoveredAreas({Rect(0, 0, 2, 5)});
                c.FillRect(Rect(0, 0, 10, 5));
            },
            {"........o.",
             "........o.",
             "........o.",
             "........o.",
             "........o."}},
        {"lines and frames draw on covered areas",
            [](TCanvas& c) {
                c.SetCoveredAreas({Rect(0, 0, 10, 5)});
                c.FrameRect(Rect(0, 0, 4, 3));
                c.MoveTo(5, 4);
                c.LineTo(9, 4);
                // Comes last on purpose. With the whole surface covered it has nothing to fill, so
                // the frame and the line drawn before it must survive.
                c.FillRect(Rect(0, 0, 10, 5));
            },
            {"oooo......",
             "o..o......",
             "oooo......",
             "..........",
             ".....####."}},
    });
}

// A band of one colour is the rings of two colours with the colours made one, and the rectangle
// shrinks alike, also where the rings run out before the width does.
TEST(CanvasEdges, OneColourFrameIsItsRings)
{
    // An ordinary box, a narrow one, a single pixel and an empty rectangle. The narrow box is 3
    // wide, so after two rings, at widths 3 and 1, no room is left for the wider frames.
    const TRect rects[] = {Rect(1, 1, 11, 8), Rect(1, 1, 4, 8), Rect(2, 2, 3, 3), Rect(3, 3, 3, 6)};
    for (const TRect& r : rects)
        for (int width : {1, 2, 3, 5}) {
            SCOPED_TRACE(::testing::Message() << r.Left << "," << r.Top << "-" << r.Right << "," << r.Bottom << " width " << width);
            TPaper one(12, 9), two(12, 9);
            // Frame3D changes the rectangle it is given, so each call needs a copy of its own. The
            // copies are compared afterwards to see that both shrank alike.
            TRect a = r, b = r;
            Frame3D(&one.Canvas, a, clRed, clRed, width);
            Frame3D(&two.Canvas, b, clRed, clBlue, width);
            EXPECT_EQ(a, b);
            TMap rings = MapOf(two.Surface);
            // Turns blue into red in the two-colour map, so that what remains to compare is which
            // pixels the frames cover.
            for (std::string& row : rings)
                std::replace(row.begin(), row.end(), 'b', 'o');
            EXPECT_TRUE(SameMap(one.Surface, rings));
            EXPECT_EQ(one.Canvas.Brush()->Color(), clRed);
        }
}

TEST(CanvasClip, DisjointClipDrawsNothingAndResizedSurfaceWidensTheWholeClip)
{
    TPaper paper(6, 4);
    // The two clips have no column in common, 0 to 1 against 3 to 5, so their intersection is
    // empty and even a fill of the whole surface must change nothing.
    paper.Canvas.IntersectClip(Rect(0, 0, 2, 2));
    paper.Canvas.IntersectClip(Rect(3, 0, 6, 4));
    EXPECT_TRUE(paper.Canvas.ClipRect().IsEmpty());
    paper.Canvas.FillRect(Rect(0, 0, 6, 4));
    EXPECT_TRUE(SameMap(paper.Surface, TMap(4, "......")));

    TSurface s(2, 2, kWhite);
    TCanvas whole(&s);
    // The canvas was made when the surface was 2 x 2 and its clip was not narrowed. After the
    // resize the fill must reach all twelve pixels, so the whole clip follows the surface's
    // current size.
    s.Resize(4, 3, kWhite);
    whole.Brush()->SetColor(clRed);
    whole.FillRect(Rect(0, 0, 10, 10));
    EXPECT_TRUE(SameMap(s, TMap(3, "oooo")));

    TCanvas narrowed(&s);
    // A clip that was narrowed keeps its own left edge, but is still cut to the surface. After the
    // shrink to 2 x 2 it reads 1,0 to 2,2, a single column.
    narrowed.IntersectClip(Rect(1, 0, 10, 10));
    s.Resize(2, 2, kWhite);
    EXPECT_EQ(narrowed.ClipRect(), Rect(1, 0, 2, 2));
    narrowed.FillRect(Rect(0, 0, 10, 10)); // must stay inside the smaller surface
}

// ---------------------------------------------------------------------------------------------
// Focus rectangle

TEST(CanvasFocusRect, DottedByParityAndUndoneBySecondCall)
{
    TPaper paper(8, 7);
    // A frame pixel is drawn when x + y is odd: 2,1 and 1,2 are set, while the corner 1,1 is not.
    // Inverting turns white into black here.
    paper.Canvas.DrawFocusRect(Rect(1, 1, 7, 6));
    EXPECT_TRUE(SameMap(paper.Surface, {"........",
                                        "..#.#.#.",
                                        ".#......",
                                        "......#.",
                                        ".#......",
                                        "..#.#.#.",
                                        "........"}));

    // The dots belong to the canvas origin (a control's top-left): the same rectangle shows the
    // same dots wherever the origin sits on the surface.
    for (TPoint origin : {TPoint{1, 0}, TPoint{0, 1}, TPoint{3, 5}, TPoint{2, 2}}) {
        // The origins include odd sums, such as 1,0, and even ones, such as 2,2. If the dots
        // followed surface coordinates, an odd sum would swap drawn and skipped pixels.
        SCOPED_TRACE(std::to_string(origin.X) + "," + std::to_string(origin.Y));
        TPaper moved(16, 16);
        moved.Canvas.SetOrigin(origin);
        moved.Canvas.DrawFocusRect(Rect(1, 1, 7, 6));
        TPaper back(8, 7);
        // Copies through the shifted canvas, whose coordinates include its origin, so the area
        // comes back to 0,0 and can be compared directly with the first drawing.
        back.Canvas.CopyRect(Rect(0, 0, 8, 7), &moved.Canvas, Rect(0, 0, 8, 7));
        EXPECT_TRUE(SameMap(back.Surface, MapOf(paper.Surface)));
    }

    // Noisy backgrounds, thin rects, an origin and a clip: each frame pixel of odd x + y from the
    // canvas origin is inverted exactly once, and the second call restores every pixel.
    struct TCase {
        // Both rectangles are in canvas coordinates, so the loop below shifts them by the origin
        // before it compares them with surface pixels.
        TRect R;
        TPoint Origin;
        TRect Clip;
    };
    // The 1 x 1 box at 2,2 has an even sum and changes nothing, while the one at 3,2 is inverted.
    // In the boxes one pixel high or wide two edges coincide, and a frame drawn edge by edge would
    // invert such pixels twice and lose them.
    const TCase cases[] = {
        {Rect(1, 1, 7, 6), {0, 0}, Rect(-50, -50, 50, 50)},
        {Rect(2, 2, 3, 3), {0, 0}, Rect(-50, -50, 50, 50)},
        {Rect(3, 2, 4, 3), {0, 0}, Rect(-50, -50, 50, 50)},
        {Rect(0, 3, 8, 4), {0, 0}, Rect(-50, -50, 50, 50)},
        {Rect(4, 0, 5, 7), {0, 0}, Rect(-50, -50, 50, 50)},
        {Rect(0, 0, 2, 2), {0, 0}, Rect(-50, -50, 50, 50)},
        {Rect(-1, -1, 6, 5), {1, 1}, Rect(0, 0, 3, 9)},
        {Rect(0, 0, 5, 4), {1, 2}, Rect(-50, -50, 50, 50)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.R.Left) + "," + std::to_string(c.R.Top) + "," + std::to_string(c.R.Right) + "," + std::to_string(c.R.Bottom));
        TSurface s(8, 7);
        // Gives the pixels varied colours. The sum can pass 24 bits, but the overflow falls on
        // alpha bits that are already set, so alpha stays at FF.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x)
                s.At(x, y) = 0xFF000000u | std::uint32_t(x * 0x2F1B37 + y * 0x0D5E91);
        const TSurface original = s;
        TCanvas canvas(&s);
        canvas.SetOrigin(c.Origin);
        canvas.IntersectClip(c.Clip);
        canvas.DrawFocusRect(c.R);
        TRect f = c.R.Offset(c.Origin.X, c.Origin.Y);
        TRect clip = c.Clip.Offset(c.Origin.X, c.Origin.Y);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 8; ++x) {
                bool onFrame = f.Contains({x, y}) && (x == f.Left || x == f.Right - 1 || y == f.Top || y == f.Bottom - 1);
                // Compares the remainder with 0 and not with 1, because left of or above the
                // origin the sum can be negative and its remainder is then -1.
                bool inverted = onFrame && (x - c.Origin.X + y - c.Origin.Y) % 2 != 0 && clip.Contains({x, y});
                // The mask leaves out the alpha byte, so an inverted pixel stays opaque. A corner
                // belongs to two edges and must still be flipped exactly once.
                EXPECT_EQ(s.At(x, y), inverted ? original.At(x, y) ^ 0x00FFFFFFu : original.At(x, y)) << x << "," << y;
            }
        canvas.DrawFocusRect(c.R);
        EXPECT_TRUE(s == original);
    }
}

// ---------------------------------------------------------------------------------------------
// Blits

const TMap kSource = {"ogb#",
                      "gogb",
                      "##go"};

TEST(CanvasBlit, TransparencyAndClipping)
{
    // A blit names a source rectangle and the top-left corner of the target. Parts outside the
    // source are skipped without moving the rest: with a source from -1,-1 placed at 4,0, source
    // pixel 0,0 lands on 5,1. Pixels of the transparent colour leave the target as it was.
    RunCases({
        {"green left out",
         [](TCanvas& c) { c.BlitSurface(SurfaceOf(kSource), Rect(0, 0, 4, 3), 2, 1, kGreen); },
         {"........",
          "..o.b#..",
          "...o.b..",
          "..##.o..",
          "........"}},
        {"no transparent colour copies everything",
         [](TCanvas& c) { c.BlitSurface(SurfaceOf(kSource), Rect(0, 0, 4, 3), 0, 0); },
         {"ogb#....",
          "gogb....",
          "##go....",
          "........"}},
        {"the transparent colour ignores alpha",
         [](TCanvas& c) { c.BlitSurface(SurfaceOf(kSource), Rect(0, 0, 4, 3), 0, 0, 0x0000FF00u); },
         {"o.b#....",
          ".o.b....",
          "##.o....",
          "........"}},
        {"source rectangle beyond the source's edges",
         [](TCanvas& c) { c.BlitSurface(SurfaceOf(kSource), Rect(-1, -1, 3, 2), 4, 0, kGreen); },
         {"........",
          ".....o.b",
          "......o.",
          "........"}},
        {"origin and clip",
         [](TCanvas& c) {
             c.SetOrigin({2, 1});
             // The clip covers surface columns 2 to 4 and rows 1 and 2. The blit starts at surface
             // 3,1, so the left two columns of the source's first two rows remain.
             c.IntersectClip(Rect(0, 0, 3, 2));
             c.BlitSurface(SurfaceOf(kSource), Rect(0, 0, 4, 3), 1, 0);
         },
         {"........",
          "...og...",
          "...go...",
          "........"}},
        {"destination partly off the surface",
         [](TCanvas& c) { c.BlitSurface(SurfaceOf(kSource), Rect(0, 0, 4, 3), -2, 2); },
         {"......",
          "......",
          "b#....",
          "gb...."}},
    });
}

TEST(CanvasBlit, StretchPicksTheNearestPixel)
{
    // Each target pixel takes the source pixel under its centre. Going from 4 to 2, target 0 has
    // its centre at 0.5 x 2 = 1 and target 1 at 1.5 x 2 = 3, so columns and rows 1 and 3 are
    // picked, which hold the only coloured pixels in that source.
    RunCases({
        {"2 x 2 up to 4 x 4, green left out",
         [](TCanvas& c) { c.StretchBlitSurface(SurfaceOf({"ob", "#g"}), Rect(0, 0, 2, 2), Rect(1, 1, 5, 5), kGreen); },
         {"......",
          ".oobb.",
          ".oobb.",
          ".##...",
          ".##...",
          "......"}},
        {"4 x 4 down to 2 x 2 samples the pixel centres",
         [](TCanvas& c) { c.StretchBlitSurface(SurfaceOf({"....", ".o.b", "....", ".#.g"}), Rect(0, 0, 4, 4), Rect(0, 0, 2, 2)); },
         {"ob..",
          "#g..",
          "....",
          "...."}},
        {"3 wide to 6 wide and 1 high to 2 high, clipped",
         [](TCanvas& c) {
             // The unclipped row would be two pixels each of red, blue and black. Clipping keeps
             // columns 1 to 4 of it, so the scale must come from the full target and not from the
             // visible part.
             c.IntersectClip(Rect(1, 0, 5, 1));
             c.StretchBlitSurface(SurfaceOf({"ob#"}), Rect(0, 0, 3, 1), Rect(0, 0, 6, 2));
         },
         {".obb#.",
          "......"}},
        {"samples outside the source are left out",
         [](TCanvas& c) { c.StretchBlitSurface(SurfaceOf({"ob", "#g"}), Rect(-1, 0, 2, 2), Rect(0, 0, 6, 2)); },
         {"..oobb",
          "..##gg"}},
        {"same size is a plain blit",
         [](TCanvas& c) { c.StretchBlitSurface(SurfaceOf({"ob", "#g"}), Rect(0, 0, 2, 2), Rect(1, 0, 3, 2), kGreen); },
         {".ob.",
          ".#.."}},
    });
}

TEST(CanvasBlit, CopyRectBetweenCanvasesAndOntoItself)
{
    TSurface src = SurfaceOf({"....",
                              ".ob.",
                              ".#g.",
                              "...."});
    TCanvas from(&src);
    from.SetOrigin({1, 1});
    TPaper paper(6, 4);
    // The source rectangle is in the coordinates of the source canvas, whose origin is 1,1, so 0,0
    // means the red pixel. The second copy takes the top row of the block, 2 x 1, and doubles it
    // both ways.
    paper.Canvas.CopyRect(Rect(1, 0, 3, 2), &from, Rect(0, 0, 2, 2));
    paper.Canvas.CopyRect(Rect(2, 2, 6, 4), &from, Rect(0, 0, 2, 1));
    EXPECT_TRUE(SameMap(paper.Surface, {".ob...",
                                        ".#g...",
                                        "..oobb",
                                        "..oobb"}));

    // Overlapping copies within one surface read the pixels as they were before the copy.
    TSurface row = SurfaceOf({"ob#g.", "....."});
    TCanvas self(&row);
    // Moves three pixels one to the right over themselves. A plain copy from left to right would
    // read the red pixel it had just written and smear it along the row.
    self.CopyRect(Rect(1, 0, 4, 1), &self, Rect(0, 0, 3, 1));
    self.CopyRect(Rect(0, 1, 5, 2), &self, Rect(0, 0, 5, 1));
    EXPECT_TRUE(SameMap(row, {"oob#.", "oob#."}));
    // Stretches the pair at columns 1 and 2 over columns 1 to 4. Column 2 turns red before the
    // blue it held is needed for column 3, so reading from the surface while writing would lose
    // the blue.
    self.CopyRect(Rect(1, 1, 5, 2), &self, Rect(1, 1, 3, 2)); // scaled: must not read its own output
    EXPECT_TRUE(SameMap(row, {"oob#.", "ooobb"}));
    TSurface column = SurfaceOf({"o", "b", "#"});
    TCanvas down(&column);
    // The same overlap downwards: copying row by row from the top without care would give red in
    // all three rows.
    down.CopyRect(Rect(0, 1, 1, 3), &down, Rect(0, 0, 1, 2));
    EXPECT_TRUE(SameMap(column, {"o", "o", "b"}));
}

// ---------------------------------------------------------------------------------------------
// Graphics

class TFakeGraphic : public TGraphic {
public:
    // Stands in for a picture: it has a size but paints nothing, and notes the rectangles it is
    // asked to draw on. Tests can then check what the canvas passes on without depending on any
    // image format.
    explicit TFakeGraphic(int w, int h)
        : FW(w)
        , FH(h)
    {
    }
    // One zero dimension is enough, so the 0 x 5 graphic in the test below counts as empty
    // although its height is not zero.
    bool Empty() const override { return FW == 0 || FH == 0; }
    int Width() const override { return FW; }
    int Height() const override { return FH; }
    void SetWidth(int value) override { FW = value; }
    void SetHeight(int value) override { FH = value; }
    // Loading and saving take no part in these tests. The overrides do nothing and return no
    // bytes, and exist so that the class can be instantiated.
    void LoadFromBytes(std::span<const std::uint8_t>) override { }
    std::vector<std::uint8_t> SaveToBytes() const override { return {}; }
    void DrawOn(TCanvas* canvas, const TRect& rect) override
    {
        Calls.push_back(rect);
        EXPECT_NE(canvas, nullptr);
    }
    // Kept in call order and with repeats, so a test can check the sequence and number of draws as
    // well as the rectangles.
    std::vector<TRect> Calls;

private:
    int FW, FH;
};

TEST(CanvasGraphics, DrawAndStretchDrawHandTheRectToTheGraphic)
{
    TPaper paper(8, 8);
    TFakeGraphic g(3, 2), empty(0, 5);
    // Draw adds the graphic's size to the position: 3 x 2 at 4,-1 gives 4,-1 to 7,1. The rectangle
    // is passed on uncut although its top row lies above the surface.
    paper.Canvas.Draw(4, -1, &g);
    paper.Canvas.StretchDraw(Rect(1, 1, 7, 3), &g);
    // Empty and null graphics are accepted and skipped: the empty one must not receive a call, and
    // the null ones must not be dereferenced.
    paper.Canvas.Draw(0, 0, &empty);
    paper.Canvas.StretchDraw(Rect(0, 0, 4, 4), &empty);
    paper.Canvas.Draw(0, 0, nullptr);
    paper.Canvas.StretchDraw(Rect(0, 0, 4, 4), nullptr);
    EXPECT_EQ(g.Calls, (std::vector<TRect>{Rect(4, -1, 7, 1), Rect(1, 1, 7, 3)}));
    EXPECT_TRUE(empty.Calls.empty());
}

// ---------------------------------------------------------------------------------------------
// Text (glyph pixels belong to the font engine; spaces draw none)

TEST(CanvasText, ExtentFillAndPenPosition)
{
    TPaper paper(40, 30);
    TCanvas& c = paper.Canvas;
    c.Font()->SetHeight(-13);
    TFontMetrics m = FontEngine::Metrics(*c.Font());
    int w = FontEngine::TextWidth(*c.Font(), "   ");
    // With a width of zero the expected box would be empty and the pixel check would pass without
    // testing the fill, so the test stops here.
    ASSERT_GT(w, 0);
    EXPECT_EQ(c.TextExtent("   "), (TSize{w, m.Height}));
    EXPECT_EQ(c.TextWidth("   "), w);
    // The height comes from the font and not from the characters, so even an empty string has a
    // full line.
    EXPECT_EQ(c.TextHeight(""), m.Height);

    c.SetOrigin({2, 1});
    // Text of spaces shows just the background box. With the origin at 2,1 it starts at surface
    // 5,5, while the pen position stays in canvas coordinates and moves right by the text width.
    c.TextOut(3, 4, "   ");
    EXPECT_EQ(c.PenPos(), Point(3 + w, 4));
    // The second text has no background and no glyph pixels, so it must leave no trace. The loop
    // below expects white everywhere outside the first box.
    c.Brush()->SetStyle(bsClear);
    c.TextOut(0, 20, "   ");
    for (int y = 0; y < paper.Surface.Height(); ++y)
        for (int x = 0; x < paper.Surface.Width(); ++x) {
            bool inBox = x >= 5 && x < 5 + w && y >= 5 && y < 5 + m.Height;
            ASSERT_EQ(paper.Surface.At(x, y), inBox ? kRed : kWhite) << x << "," << y;
        }
}

TEST(CanvasText, TextRectFillsAndClipsToItsRect)
{
    TPaper paper(40, 30);
    TCanvas& c = paper.Canvas;
    c.SetOrigin({1, 1});
    c.Brush()->SetColor(clBlue);
    c.Font()->SetColor(clBlue); // glyphs blend into the fill, so the result is exact
    // The text starts at 0,0, above and left of the rectangle, so its glyphs have to be clipped on
    // the way in. With the origin at 1,1 the rectangle covers surface 3,4 to 10,7, which is what
    // the checks use.
    c.TextRect(Rect(2, 3, 9, 6), 0, 0, "Wg&j|");
    EXPECT_TRUE(WhiteOutside(paper.Surface, Rect(3, 4, 10, 7)));
    for (int y = 4; y < 7; ++y)
        for (int x = 3; x < 10; ++x)
            EXPECT_EQ(paper.Surface.At(x, y), kBlue) << x << "," << y;

    // Real glyphs, drawn in the brush colour, never land outside the clip.
    TPaper clipped(40, 30);
    clipped.Canvas.Font()->SetColor(clRed);
    clipped.Canvas.Brush()->SetStyle(bsClear);
    clipped.Canvas.IntersectClip(Rect(5, 5, 12, 11));
    // The first text starts outside the clip and the second inside it, so glyphs run into the clip
    // from the left and above and out of it on the right.
    clipped.Canvas.TextOut(0, 0, "WWgjq|");
    clipped.Canvas.TextOut(6, 6, "WWgjq|");
    EXPECT_TRUE(WhiteOutside(clipped.Surface, Rect(5, 5, 12, 11)));
}

// ---------------------------------------------------------------------------------------------
// Pixels

TEST(CanvasPixels, ReadAndWriteThroughOriginAndClip)
{
    TPaper paper(5, 4);
    TCanvas& c = paper.Canvas;
    c.SetOrigin({1, 1});
    c.IntersectClip(Rect(0, 0, 3, 2));
    c.SetPixels(0, 0, clBlue);
    // Lands on surface pixel 3,2. The system colour is resolved before it is stored, so reading it
    // back gives plain grey and the map shows '?', as that grey has no letter.
    c.SetPixels(2, 1, clBtnShadow);
    c.SetPixels(3, 1, clBlack);  // outside the clip
    c.SetPixels(-1, 0, clBlack); // outside the clip
    EXPECT_EQ(c.Pixels(0, 0), clBlue);
    EXPECT_EQ(c.Pixels(2, 1), RGB(128, 128, 128));
    EXPECT_EQ(c.Pixels(1, 1), clWhite);
    // This pixel is on the surface but outside the clip, and the next one is off the surface
    // altogether. Both read as clNone, so a caller cannot tell the two apart.
    EXPECT_EQ(c.Pixels(3, 1), clNone);
    EXPECT_EQ(c.Pixels(-50, 70), clNone);
    EXPECT_EQ(paper.Surface.At(3, 2), 0xFF808080u);
    EXPECT_TRUE(SameMap(paper.Surface, {".....",
                                        ".b...",
                                        "...?.",
                                        "....."}));
}

// ---------------------------------------------------------------------------------------------
// Change reports

TEST(CanvasChange, ReportsTheTouchedAreaInSurfaceCoordinates)
{
    struct TCase {
        const char* Name;
        std::function<void(TCanvas&)> Draw;
        std::vector<TRect> Expected;
    };
    TSurface small = SurfaceOf({"ob", "#g"});
    // The rectangles are in surface coordinates and cut to the clip, which covers 1,1 to 7,6. The
    // line from 3,3 to 0,0 draws 3,3, 2,2 and 1,1, so it reports 2,2 to 5,5 with the end point
    // left out. The polygon includes its largest vertices and reports one pixel more each way.
    // Calls that change nothing report nothing, not an empty rectangle.
    const TCase cases[] = {
        {"FillRect", [](TCanvas& c) { c.FillRect(Rect(1, 1, 3, 4)); }, {Rect(2, 2, 4, 5)}},
        {"FillRect beyond the clip", [](TCanvas& c) { c.FillRect(Rect(-5, -5, 20, 20)); }, {Rect(1, 1, 7, 6)}},
        {"Rectangle", [](TCanvas& c) { c.Rectangle(2, 0, 4, 2); }, {Rect(3, 1, 5, 3)}},
        {"Rectangle outside the clip", [](TCanvas& c) { c.Rectangle(7, 0, 9, 2); }, {}},
        {"horizontal LineTo", [](TCanvas& c) { c.MoveTo(0, 2); c.LineTo(4, 2); }, {Rect(1, 3, 5, 4)}},
        {"diagonal LineTo upwards", [](TCanvas& c) { c.MoveTo(3, 3); c.LineTo(0, 0); }, {Rect(2, 2, 5, 5)}},
        {"clear pen LineTo", [](TCanvas& c) { c.Pen()->SetStyle(psClear); c.LineTo(4, 4); }, {}},
        {"SetPixels", [](TCanvas& c) { c.SetPixels(2, 2, clBlack); }, {Rect(3, 3, 4, 4)}},
        {"SetPixels outside the clip", [](TCanvas& c) { c.SetPixels(6, 2, clBlack); }, {}},
        {"clear brush FillRect", [](TCanvas& c) { c.Brush()->SetStyle(bsClear); c.FillRect(Rect(0, 0, 3, 3)); }, {}},
        {"DrawFocusRect", [](TCanvas& c) { c.DrawFocusRect(Rect(0, 0, 3, 3)); }, {Rect(1, 1, 4, 4)}},
        {"BlitSurface", [&](TCanvas& c) { c.BlitSurface(small, small.Bounds(), 1, 1, kGreen); }, {Rect(2, 2, 4, 4)}},
        {"StretchBlitSurface", [&](TCanvas& c) { c.StretchBlitSurface(small, small.Bounds(), Rect(4, 3, 8, 7)); }, {Rect(5, 4, 7, 6)}},
        {"Polygon", [](TCanvas& c) { c.Polygon({{0, 1}, {2, 1}, {2, 3}}); }, {Rect(1, 2, 4, 5)}},
        {"TextRect", [](TCanvas& c) { c.TextRect(Rect(1, 1, 4, 2), 1, 1, "x"); }, {Rect(2, 2, 5, 3)}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TPaper paper(10, 8);
        paper.Canvas.SetOrigin({1, 1});
        paper.Canvas.IntersectClip(Rect(0, 0, 6, 5));
        // Attached after the origin and clip are set, so what it holds comes from the drawing call
        // alone.
        TCanvasChangeLog changes(paper.Canvas);
        c.Draw(paper.Canvas);
        // Compares the whole list, so an operation that reports its area in several pieces, or
        // twice, fails as well.
        EXPECT_EQ(changes.Rects, c.Expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Canvases without a surface

class TLazyCanvas : public TCanvas {
public:
    // The surface this canvas can bind to itself on demand. It belongs to the canvas, so the
    // pointer handed over in CreateHandle stays valid as long as the canvas does.
    TSurface Own{3, 2, kWhite};
    int Created = 0;
    // Set to false, it makes CreateHandle return without a surface, which plays the part of a
    // canvas that cannot provide one.
    bool Bind = true;

protected:
    void CreateHandle() override
    {
        // Counted before the decision to bind, so a refused request is counted too.
        ++Created;
        if (Bind)
            SetSurface(&Own);
    }
};

TEST(CanvasHandle, DrawingNeedsASurface)
{
    // The list includes calls that would have no visible effect, such as reading a pixel,
    // narrowing the clip or drawing a null graphic. These need a surface as well, so the check for
    // one comes before any early return.
    const std::pair<const char*, std::function<void(TCanvas&)>> ops[] = {
        {"FillRect", [](TCanvas& c) { c.FillRect(Rect(0, 0, 1, 1)); }},
        {"Rectangle", [](TCanvas& c) { c.Rectangle(0, 0, 1, 1); }},
        {"LineTo", [](TCanvas& c) { c.LineTo(1, 1); }},
        {"TextOut", [](TCanvas& c) { c.TextOut(0, 0, "a"); }},
        {"Pixels", [](TCanvas& c) { c.Pixels(0, 0); }},
        {"Handle", [](TCanvas& c) { c.Handle(); }},
        {"Draw", [](TCanvas& c) { c.Draw(0, 0, nullptr); }},
        {"IntersectClip", [](TCanvas& c) { c.IntersectClip(Rect(0, 0, 1, 1)); }},
    };
    for (const auto& [name, op] : ops) {
        SCOPED_TRACE(name);
        TCanvas bare;
        // Caught by hand rather than with EXPECT_THROW because the message is compared too. An
        // exception of another type is not caught here and fails the test.
        try {
            op(bare);
            ADD_FAILURE() << "no exception";
        } catch (const EInvalidOperation& e) {
            EXPECT_EQ(e.Message(), "Canvas does not allow drawing");
        }
        // A canvas that offers CreateHandle but binds nothing must end in the same exception,
        // after a single request and not a retry.
        TLazyCanvas refusing;
        refusing.Bind = false;
        EXPECT_THROW(op(refusing), EInvalidOperation);
        EXPECT_EQ(refusing.Created, 1);
    }
    // Measuring needs no surface.
    TCanvas bare;
    // The width depends on the font alone, so layout code can measure text before there is
    // anything to draw on.
    EXPECT_EQ(bare.TextExtent("ab").cx, FontEngine::TextWidth(*bare.Font(), "ab"));
}

TEST(CanvasHandle, CreateHandleMayBindASurface)
{
    TLazyCanvas c;
    // Asking whether a handle exists must not create one. The next line does create it, and for
    // this canvas the handle is the canvas itself.
    EXPECT_FALSE(c.HandleAllocated());
    EXPECT_EQ(c.Handle(), &c);
    EXPECT_TRUE(c.HandleAllocated());
    c.Brush()->SetColor(clRed);
    c.FillRect(Rect(1, 0, 5, 5));
    // Still one: the fill uses the surface bound by Handle and does not ask again. The fill itself
    // is cut to the 3 x 2 surface, which leaves columns 1 and 2.
    EXPECT_EQ(c.Created, 1);
    EXPECT_TRUE(SameMap(c.Own, {".oo", ".oo"}));
}

}
