// TCanvas: the raster operations (pen, brush, text, blits) that draw onto a TSurface.
//
// Sections, in reading order:
//   1. Ink and spans: pen modes, dash patterns, clipped row spans
//   2. Surface, origin and clip
//   3. Lines
//   4. Rectangles and round shapes: Rectangle, RoundRect, Ellipse, FillRect, FrameRect, DrawFocusRect
//   5. Polygon
//   6. Text
//   7. Single pixels
//   8. Graphics and blits
#include "Canvas.h"

#include "FontEngine.h"
#include "Graphics.h"
#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

// ---------------------------------------------------------------------------------------------
// 1. Ink and spans
// ---------------------------------------------------------------------------------------------

namespace {

// The classic 8 x 8 hatches; (x, y) are counted from the brush origin, modulo 8:
//   bsHorizontal  y == 0                      bsVertical   x == 0
//   bsFDiagonal   x == y (down to the right)  bsBDiagonal  x + y == 0 or 8 (up to the right)
//   bsCross       both of the first two       bsDiagCross  both diagonals
bool HatchOn(TBrushStyle style, long long x, long long y)
{
    x &= 7;
    y &= 7;
    bool horizontal = y == 0, vertical = x == 0, forward = x == y, backward = ((x + y) & 7) == 0;
    switch (style) {
    case bsHorizontal:
        return horizontal;
    case bsVertical:
        return vertical;
    case bsFDiagonal:
        return forward;
    case bsBDiagonal:
        return backward;
    case bsCross:
        return horizontal || vertical;
    case bsDiagCross:
        return forward || backward;
    default:
        return true;
    }
}

// What a pen or a brush does to each pixel it covers.
struct TInk {
    TPenMode Mode = pmCopy;
    std::uint32_t Pixel = 0;
    std::string_view Dashes; // one character per pixel along the stroke; empty: solid
    TBrushStyle Hatch = bsSolid; // a hatch style covers only its pattern's pixels
    long long AnchorX = 0, AnchorY = 0; // the brush origin, surface coordinates

    bool Plain() const { return Dashes.empty() && Hatch == bsSolid; }
    bool On(long long index) const
    {
        if (Dashes.empty())
            return true;
        long long n = (long long)Dashes.size();
        return Dashes[std::size_t(((index % n) + n) % n)] == '1';
    }
    bool Covers(long long x, long long y) const { return Hatch == bsSolid || HatchOn(Hatch, x - AnchorX, y - AnchorY); }
    void Apply(std::uint32_t& p) const
    {
        switch (Mode) {
        case pmCopy:
            p = Pixel;
            break;
        case pmNot:
            p ^= 0x00FFFFFFu;
            break;
        case pmXor:
            p ^= Pixel & 0x00FFFFFFu;
            break;
        }
    }
};

std::string_view DashesOf(TPenStyle style)
{
    switch (style) {
    case psDash:
        return "11111100";
    case psDot:
        return "10";
    case psDashDot:
        return "11111100100";
    case psDashDotDot:
        return "11111100100100";
    default:
        return {};
    }
}

// A pen wider than one pixel draws solid, whatever its style.
TInk PenInk(TPen& pen)
{
    return {pen.Mode(), ColorToPixel(ColorToRGB(pen.Color())), pen.Width() > 1 ? std::string_view() : DashesOf(pen.Style())};
}

// A hatched brush covers its pattern, anchored at `origin` (the canvas origin); the pixels
// between its lines are left alone.
TInk BrushInk(TBrush& brush, TPoint origin)
{
    TBrushStyle hatch = brush.Style() == bsClear ? bsSolid : brush.Style();
    return {pmCopy, ColorToPixel(ColorToRGB(brush.Color())), {}, hatch, origin.X, origin.Y};
}

// Applies `ink` to the pixels xa <= x < xb of row y that lie inside `clip`;
// `phase` is the dash index of pixel xa.
void InkSpan(TSurface& surface, const TRect& clip, long long y, long long xa, long long xb, const TInk& ink, long long phase = 0)
{
    if (y < clip.Top || y >= clip.Bottom)
        return;
    long long a = std::max<long long>(xa, clip.Left);
    long long b = std::min<long long>(xb, clip.Right);
    if (a >= b)
        return;
    std::uint32_t* row = surface.Row(int(y));
    if (ink.Mode == pmCopy && ink.Plain()) {
        FillPixels(row + a, std::size_t(b - a), ink.Pixel);
        return;
    }
    for (long long x = a; x < b; ++x)
        if (ink.On(phase + (x - xa)) && ink.Covers(x, y))
            ink.Apply(row[x]);
}

// Every row of the surface rectangle r.
void InkRect(TSurface& surface, const TRect& clip, const TRect& r, const TInk& ink)
{
    if (ink.Mode == pmCopy && ink.Plain()) {
        // One colour everywhere: the clipped rows go straight to the fill.
        const TRect c = r.Intersect(clip);
        for (int y = c.Top; y < c.Bottom; ++y)
            FillPixels(surface.Row(y) + c.Left, std::size_t(c.Width()), ink.Pixel);
        return;
    }
    for (long long y = std::max(r.Top, clip.Top); y < std::min(r.Bottom, clip.Bottom); ++y)
        InkSpan(surface, clip, y, r.Left, r.Right, ink);
}

}

void TCanvas::Changed(const TRect& surfaceRect)
{
    if (!FListener)
        return;
    TRect r = surfaceRect.Intersect(FClip).Intersect(FSurface->Bounds());
    if (!r.IsEmpty())
        FListener->CanvasChanged(r);
}

void TCanvas::PlotClipped(int x, int y, std::uint32_t pixel)
{
    if (FClip.Intersect(FSurface->Bounds()).Contains({x, y}))
        FSurface->At(x, y) = pixel;
}

void TCanvas::FillSurfaceRect(TRect r, std::uint32_t pixel)
{
    r = r.Intersect(FClip).Intersect(FSurface->Bounds());
    for (int y = r.Top; y < r.Bottom; ++y)
        FillPixels(FSurface->Row(y) + r.Left, std::size_t(r.Width()), pixel);
}

// ---------------------------------------------------------------------------------------------
// 2. Surface, origin and clip
// ---------------------------------------------------------------------------------------------

TCanvas::TCanvas() = default;

TCanvas::TCanvas(TSurface* surface)
{
    SetSurface(surface);
}

TCanvas::~TCanvas() = default;

void TCanvas::SetSurface(TSurface* surface)
{
    FSurface = surface;
    FOrigin = {};
    FClip = surface ? surface->Bounds() : TRect{};
    FBoundSize = surface ? TSize{surface->Width(), surface->Height()} : TSize{};
}

void TCanvas::CreateHandle()
{
    throw EInvalidOperation("Canvas does not allow drawing");
}

void TCanvas::RequireSurface()
{
    if (!FSurface)
        CreateHandle();
    if (!FSurface)
        throw EInvalidOperation("Canvas does not allow drawing");
    TSize size{FSurface->Width(), FSurface->Height()};
    if (size != FBoundSize) {
        if (FClip == Rect(0, 0, FBoundSize.cx, FBoundSize.cy))
            FClip = FSurface->Bounds();
        FBoundSize = size;
    }
}

TRect TCanvas::DrawClip()
{
    RequireSurface();
    return FClip.Intersect(FSurface->Bounds());
}

HDC TCanvas::Handle()
{
    RequireSurface();
    return this;
}

TRect TCanvas::ClipRect()
{
    TRect clip = DrawClip();
    if (clip.IsEmpty())
        return {};
    return clip.Offset(-FOrigin.X, -FOrigin.Y);
}

void TCanvas::IntersectClip(const TRect& canvasRect)
{
    RequireSurface();
    FClip = FClip.Intersect(canvasRect.Offset(FOrigin.X, FOrigin.Y));
}

// ---------------------------------------------------------------------------------------------
// 3. Lines
// ---------------------------------------------------------------------------------------------

void TCanvas::MoveTo(int x, int y)
{
    FPenPos = {x, y};
}

void TCanvas::LineTo(int x, int y)
{
    TRect clip = DrawClip();
    TRect touched = DrawLine(FPenPos, {x, y}, clip);
    FPenPos = {x, y};
    Changed(touched);
}

// Steps along the major axis until it reaches b, so b itself is never plotted. The minor
// coordinate of each pixel is the exact one rounded, a tie going to the smaller coordinate
// whichever way the line runs: a line and its reverse cover the same pixels but their ends.
TRect TCanvas::DrawLine(TPoint a, TPoint b, const TRect& clip)
{
    if (FPen.Style() == psClear || a == b)
        return {};
    if (FPen.Width() > 1)
        return DrawWidePath({a, b}, false, clip);
    TInk ink = PenInk(FPen);
    long long x = (long long)a.X + FOrigin.X, y = (long long)a.Y + FOrigin.Y;
    long long x1 = (long long)b.X + FOrigin.X, y1 = (long long)b.Y + FOrigin.Y;
    // A line that misses the clip is not walked. FIXME: a long line crossing the clip is
    // walked from end to end.
    if (std::max(x, x1) < clip.Left || std::min(x, x1) >= clip.Right || std::max(y, y1) < clip.Top || std::min(y, y1) >= clip.Bottom)
        return {};
    auto clamp = [](long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
    // Solid horizontal and vertical lines (every bevel and frame) skip the walk: the same
    // pixels, the end point left out, clipped once.
    if (ink.Dashes.empty() && (y == y1 || x == x1)) {
        long long from = y == y1 ? x : y, to = y == y1 ? x1 : y1;
        long long lo = from < to ? from : to + 1, hi = from < to ? to : from + 1;
        if (y == y1) {
            InkSpan(*FSurface, clip, y, lo, hi, ink);
            return {clamp(lo), clamp(y), clamp(hi), clamp(y + 1)};
        }
        if (x >= clip.Left && x < clip.Right)
            for (long long row = std::max<long long>(lo, clip.Top); row < std::min<long long>(hi, clip.Bottom); ++row)
                ink.Apply(FSurface->At(int(x), int(row)));
        return {clamp(x), clamp(lo), clamp(x + 1), clamp(hi)};
    }
    bool steep = std::llabs(y1 - y) > std::llabs(x1 - x);
    long long n = steep ? std::llabs(y1 - y) : std::llabs(x1 - x); // major steps
    long long m = steep ? std::llabs(x1 - x) : std::llabs(y1 - y); // minor distance, m <= n
    long long majorStep = (steep ? y1 - y : x1 - x) > 0 ? 1 : -1;
    long long minorStep = (steep ? x1 - x : y1 - y) > 0 ? 1 : -1;
    // At step i the minor offset k is i * m / n rounded: err = 2 i m - (2 k + 1) n. A tie
    // (err == 0) rounds the offset up only when the minor coordinate falls.
    bool tieUp = minorStep < 0;
    long long k = 0, err = -n;
    long long lastX = x, lastY = y;
    for (long long i = 0; i < n; ++i) {
        long long px = steep ? x + minorStep * k : x + majorStep * i;
        long long py = steep ? y + majorStep * i : y + minorStep * k;
        if (px >= clip.Left && px < clip.Right && py >= clip.Top && py < clip.Bottom && ink.On(i))
            ink.Apply(FSurface->At(int(px), int(py)));
        lastX = px;
        lastY = py;
        err += 2 * m;
        if (err > 0 || (tieUp && err == 0)) {
            ++k;
            err -= 2 * n;
        }
    }
    return {clamp(std::min(x, lastX)), clamp(std::min(y, lastY)), clamp(std::max(x, lastX) + 1), clamp(std::max(y, lastY) + 1)};
}

namespace {

struct TPointD {
    double X, Y;
};

// The x range [lo, hi] of the points of row y within r of the segment a-b (a capsule: the
// segment's band and a disc at each end); false when the row misses it.
bool CapsuleRow(TPointD a, TPointD b, double r, double y, double& lo, double& hi)
{
    bool any = false;
    auto add = [&](double l, double h) {
        if (l > h)
            return;
        lo = any ? std::min(lo, l) : l;
        hi = any ? std::max(hi, h) : h;
        any = true;
    };
    for (TPointD c : {a, b}) {
        double d = y - c.Y;
        if (d * d <= r * r) {
            double s = std::sqrt(r * r - d * d);
            add(c.X - s, c.X + s);
        }
    }
    // The band: 0 <= (p - a).(b - a) <= L^2 and |(b - a) x (p - a)| <= r L, both linear in x.
    double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    if (len2 == 0)
        return any;
    double l = -HUGE_VAL, h = HUGE_VAL;
    auto within = [&](double coef, double constant, double min, double max) {
        // min <= coef * x + constant <= max
        if (coef == 0) {
            if (constant < min || constant > max)
                l = HUGE_VAL;
            return;
        }
        double u = (min - constant) / coef, v = (max - constant) / coef;
        l = std::max(l, std::min(u, v));
        h = std::min(h, std::max(u, v));
    };
    double rl = r * std::sqrt(len2);
    within(dx, -dx * a.X + dy * (y - a.Y), 0, len2);
    within(-dy, dy * a.X + dx * (y - a.Y), -rl, rl);
    add(l, h);
    return any;
}

}

// Each pixel once, so xor and not pens behave: per row, the union of the segments' capsules.
TRect TCanvas::DrawWidePath(const std::vector<TPoint>& points, bool closed, const TRect& clip)
{
    TInk ink = PenInk(FPen);
    const int width = FPen.Width();
    const double r = width / 2.0, c = width % 2 == 0 ? 0.5 : 0.0;
    std::vector<TPointD> p;
    for (TPoint q : points)
        p.push_back({double(q.X) + FOrigin.X, double(q.Y) + FOrigin.Y});
    std::size_t segments = closed ? p.size() : p.size() - 1;
    double minX = p[0].X, maxX = minX, minY = p[0].Y, maxY = minY;
    for (TPointD q : p) {
        minX = std::min(minX, q.X);
        maxX = std::max(maxX, q.X);
        minY = std::min(minY, q.Y);
        maxY = std::max(maxY, q.Y);
    }
    auto box = [](double v) { return (long long)std::clamp(v, -1e15, 1e15); };
    long long top = box(std::ceil(minY - r - c)), bottom = box(std::floor(maxY + r - c)) + 1;
    long long left = box(std::ceil(minX - r - c)), right = box(std::floor(maxX + r - c)) + 1;
    std::vector<std::pair<long long, long long>> spans;
    for (long long y = std::max<long long>(top, clip.Top); y < std::min<long long>(bottom, clip.Bottom); ++y) {
        spans.clear();
        for (std::size_t i = 0; i < segments; ++i) {
            double lo, hi;
            if (CapsuleRow(p[i], p[(i + 1) % p.size()], r, double(y) + c, lo, hi))
                spans.push_back({box(std::ceil(lo - c)), box(std::floor(hi - c)) + 1});
        }
        std::sort(spans.begin(), spans.end());
        long long a = 0, b = 0;
        bool open = false;
        for (auto [sa, sb] : spans) {
            if (open && sa <= b) {
                b = std::max(b, sb);
                continue;
            }
            if (open)
                InkSpan(*FSurface, clip, y, a, b, ink);
            a = sa;
            b = sb;
            open = true;
        }
        if (open)
            InkSpan(*FSurface, clip, y, a, b, ink);
    }
    auto clamp = [](long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
    return {clamp(left), clamp(top), clamp(right), clamp(bottom)};
}

// ---------------------------------------------------------------------------------------------
// 4. Rectangles and round shapes
// ---------------------------------------------------------------------------------------------

namespace {

// A 128-bit product from 32-bit halves, for exact comparisons of products of two 64-bit values.
struct TWide {
    std::uint64_t Hi, Lo;
    friend bool operator<=(TWide a, TWide b) { return a.Hi < b.Hi || (a.Hi == b.Hi && a.Lo <= b.Lo); }
};

TWide MulWide(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t aLo = a & 0xFFFFFFFFu, aHi = a >> 32, bLo = b & 0xFFFFFFFFu, bHi = b >> 32;
    std::uint64_t ll = aLo * bLo, lh = aLo * bHi, hl = aHi * bLo, hh = aHi * bHi;
    std::uint64_t mid = (ll >> 32) + (lh & 0xFFFFFFFFu) + (hl & 0xFFFFFFFFu);
    return {hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (mid << 32) | (ll & 0xFFFFFFFFu)};
}

// The largest m with m * m * d <= a * b (m * m below 2^62), from a floating-point estimate.
std::uint64_t ISqrtOfQuotient(std::uint64_t a, std::uint64_t b, std::uint64_t d)
{
    const TWide limit = MulWide(a, b);
    auto fits = [&](std::uint64_t m) { return MulWide(m * m, d) <= limit; };
    auto m = (std::uint64_t)std::sqrt(double(a) / double(d) * double(b));
    while (m > 0 && !fits(m))
        --m;
    while (fits(m + 1))
        ++m;
    return m;
}

// The rows of a W x H box whose corners follow an ellipse w x h (w = h = 0: a plain rectangle;
// w = W, h = H: an ellipse). Edge(j) is the first covered column of row j; the row covers
// Edge(j) .. W - 1 - Edge(j), so the shape is symmetric left/right, and top/bottom by
// mirroring the corner rows.
//
// A pixel of the corner ellipse is covered when its centre lies inside the ellipse with
// squared diameters w*w - w/2 and h*h - h/2 (a quarter pixel inside the box): small corners
// then round visibly (6 x 6 cuts 2 and 1 pixels), and the centre row and column of the
// ellipse are always covered, so the outline reaches every side of the box.
class TRoundShape {
public:
    TRoundShape(long long W, long long H, long long w, long long h)
        : FW(W)
        , FH(H)
        , Fw(std::clamp<long long>(w, 0, std::min<long long>(W, 1LL << 30)))
        , Fh(std::clamp<long long>(h, 0, std::min<long long>(H, 1LL << 30)))
    {
    }

    // FW for rows outside the box.
    long long Edge(long long j) const
    {
        if (j < 0 || j >= FH)
            return FW;
        if (Fw == 0 || Fh == 0)
            return 0;
        long long half = Fh / 2;
        if (j < half)
            return CornerEdge(j);
        if (j >= FH - half)
            return CornerEdge(FH - 1 - j);
        return 0;
    }

private:
    long long CornerEdge(long long j) const
    {
        long long centre = (Fw - 1) / 2;
        if (j >= (Fh - 1) / 2)
            return 0;
        // Doubled coordinates from the ellipse's centre: dx = 2i + 1 - w, dy = 2j + 1 - h.
        // Inside: 2 dx^2 / Cw + 2 dy^2 / Ah <= 1, so dx^2 <= Cw (Ah - 2 dy^2) / (2 Ah). With w
        // and h below 2^30, Cw and Ah stay below 2^61 and their product needs 128 bits.
        std::uint64_t Cw = std::uint64_t(Fw) * std::uint64_t(2 * Fw - 1);
        std::uint64_t Ah = std::uint64_t(Fh) * std::uint64_t(2 * Fh - 1);
        std::uint64_t dy = std::uint64_t(std::llabs(2 * j + 1 - Fh));
        long long m = (long long)ISqrtOfQuotient(Cw, Ah - 2 * dy * dy, 2 * Ah);
        // dx has the parity of w + 1.
        if ((m + Fw + 1) % 2 != 0)
            --m;
        if (m < 0)
            return centre;
        return std::min(centre, (Fw - 1 - m) / 2);
    }

    long long FW, FH, Fw, Fh;
};

}

// With a clear pen the brush leaves out the right column and the bottom row, as FillRect
// does; a one-pixel box with a pen draws nothing.
void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    DrawClip();
    if (x2 <= x1 || y2 <= y1)
        return;
    if (FPen.Style() == psClear)
        DrawRoundShape(x1, y1, x2 - 1, y2 - 1, 0, 0);
    else if (x2 - x1 > 1 || y2 - y1 > 1)
        DrawRoundShape(x1, y1, x2, y2, 0, 0);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h)
{
    DrawRoundShape(x1, y1, x2, y2, w, h);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    DrawRoundShape(x1, y1, x2, y2, x2 - x1, y2 - y1);
}

// Row by row: the outline is every covered pixel with an uncovered 4-neighbour (rows above
// and below the box count as uncovered), the brush fills the rest; each pixel is drawn once,
// so xor and not pens behave. Dashes run by x + y within the box.
void TCanvas::DrawRoundShape(int x1, int y1, int x2, int y2, int w, int h)
{
    TRect clip = DrawClip();
    if (x2 <= x1 || y2 <= y1)
        return;
    bool outline = FPen.Style() != psClear;
    bool fill = FBrush.Style() != bsClear;
    if (!outline && !fill)
        return;
    if (outline && FPen.Width() > 1) {
        DrawWideRoundShape(x1, y1, x2, y2, w, h);
        return;
    }
    long long W = (long long)x2 - x1, H = (long long)y2 - y1;
    long long bx = (long long)x1 + FOrigin.X, by = (long long)y1 + FOrigin.Y;
    TRoundShape shape(W, H, w, h);
    TInk pen = PenInk(FPen), brush = BrushInk(FBrush, FOrigin);
    long long jEnd = std::min<long long>(H, clip.Bottom - by);
    for (long long j = std::max<long long>(0, clip.Top - by); j < jEnd; ++j) {
        long long y = by + j;
        long long L = shape.Edge(j);
        if (!outline) {
            InkSpan(*FSurface, clip, y, bx + L, bx + W - L, brush);
            continue;
        }
        // Left outline run L..a, right run W-1-a..W-1-L.
        long long a = std::min(std::max({shape.Edge(j - 1), shape.Edge(j + 1), L + 1}) - 1, W - 1 - L);
        long long ra = W - 1 - a;
        if (ra <= a + 1) {
            InkSpan(*FSurface, clip, y, bx + L, bx + W - L, pen, L + j);
            continue;
        }
        InkSpan(*FSurface, clip, y, bx + L, bx + a + 1, pen, L + j);
        if (fill)
            InkSpan(*FSurface, clip, y, bx + a + 1, bx + ra, brush);
        InkSpan(*FSurface, clip, y, bx + ra, bx + W - L, pen, ra + j);
    }
    Changed(Rect(x1, y1, x2, y2).Offset(FOrigin.X, FOrigin.Y));
}

// A wide pen: the outline is the band between an outer and an inner shape, the brush fills the
// inner one. Centred on the one-pixel outline, the band reaches Width / 2 pixels outside it and
// (Width - 1) / 2 inside on every side (an even width's odd pixel goes outside, so the shape
// stays symmetric), and its outer corners round as the pen's round end would; psInsideFrame
// keeps the band inside the box.
void TCanvas::DrawWideRoundShape(int x1, int y1, int x2, int y2, int w, int h)
{
    TRect clip = DrawClip();
    struct TBox {
        long long X, Y, W, H, Cw, Ch;
    };
    const long long pw = FPen.Width(), W = (long long)x2 - x1, H = (long long)y2 - y1;
    const long long bx = (long long)x1 + FOrigin.X, by = (long long)y1 + FOrigin.Y;
    TBox outer, inner;
    if (FPen.Style() == psInsideFrame) {
        outer = {bx, by, W, H, w, h};
        inner = {bx + pw, by + pw, W - 2 * pw, H - 2 * pw, w - 2 * pw, h - 2 * pw};
    } else {
        long long out = pw / 2, in = (pw - 1) / 2;
        bool round = w > 0 && h > 0;
        outer = {bx - out, by - out, W + 2 * out, H + 2 * out, round ? w + 2 * out : 2 * out, round ? h + 2 * out : 2 * out};
        inner = {bx + in + 1, by + in + 1, W - 2 * in - 2, H - 2 * in - 2, w - 2 * in - 2, h - 2 * in - 2};
    }
    inner.W = std::max<long long>(inner.W, 0);
    inner.H = std::max<long long>(inner.H, 0);
    TRoundShape outerShape(outer.W, outer.H, outer.Cw, outer.Ch), innerShape(inner.W, inner.H, inner.Cw, inner.Ch);
    TInk pen = PenInk(FPen), brush = BrushInk(FBrush, FOrigin);
    bool fill = FBrush.Style() != bsClear;
    long long yEnd = std::min<long long>(outer.Y + outer.H, clip.Bottom);
    for (long long y = std::max<long long>(outer.Y, clip.Top); y < yEnd; ++y) {
        long long L = outerShape.Edge(y - outer.Y);
        long long oa = outer.X + L, ob = outer.X + outer.W - L;
        long long iL = innerShape.Edge(y - inner.Y);
        long long ia = std::clamp(inner.X + iL, oa, ob), ib = std::clamp(inner.X + inner.W - iL, oa, ob);
        if (ia >= ib) {
            InkSpan(*FSurface, clip, y, oa, ob, pen);
            continue;
        }
        InkSpan(*FSurface, clip, y, oa, ia, pen);
        if (fill)
            InkSpan(*FSurface, clip, y, ia, ib, brush);
        InkSpan(*FSurface, clip, y, ib, ob, pen);
    }
    auto clamp = [](long long v) { return int(std::clamp<long long>(v, -(1LL << 30), 1LL << 30)); };
    Changed({clamp(outer.X), clamp(outer.Y), clamp(outer.X + outer.W), clamp(outer.Y + outer.H)});
}

namespace {

// The parts of r outside covered[from..], as disjoint rectangles: the bands above and below the
// first covered area that meets r, and the pieces left and right of it, each with the areas after.
void AddUncovered(const TRect& r, const std::vector<TRect>& covered, std::size_t from, std::vector<TRect>& out)
{
    for (std::size_t i = from; i < covered.size(); ++i) {
        TRect c = r.Intersect(covered[i]);
        if (c.IsEmpty())
            continue;
        if (r.Top < c.Top)
            AddUncovered({r.Left, r.Top, r.Right, c.Top}, covered, i + 1, out);
        if (c.Bottom < r.Bottom)
            AddUncovered({r.Left, c.Bottom, r.Right, r.Bottom}, covered, i + 1, out);
        if (r.Left < c.Left)
            AddUncovered({r.Left, c.Top, c.Left, c.Bottom}, covered, i + 1, out);
        if (c.Right < r.Right)
            AddUncovered({c.Right, c.Top, r.Right, c.Bottom}, covered, i + 1, out);
        return;
    }
    out.push_back(r);
}

}

TFreshToolsScope::TFreshToolsScope(TCanvas* canvas, const TRect& area)
    : FCanvas(canvas)
    , FChanged(area.Intersect(canvas->ClipRect()).Offset(canvas->Origin().X, canvas->Origin().Y))
    , FListener(canvas->ChangeListener())
    , FPenPos(canvas->PenPos())
    , FPen(*canvas->Pen())
    , FBrush(*canvas->Brush())
{
    FFont.Assign(canvas->Font());
    canvas->SetChangeListener(nullptr);
    canvas->SetPenPos({});
    *canvas->Pen() = TPen();
    *canvas->Brush() = TBrush();
    static const TFont fresh;
    canvas->Font()->Assign(&fresh);
}

TFreshToolsScope::~TFreshToolsScope()
{
    FCanvas->SetPenPos(FPenPos);
    *FCanvas->Pen() = FPen;
    *FCanvas->Brush() = FBrush;
    FCanvas->Font()->Assign(&FFont);
    FCanvas->SetChangeListener(FListener);
    if (FListener && !FChanged.IsEmpty())
        FListener->CanvasChanged(FChanged);
}

void TCanvas::FillRect(const TRect& r)
{
    TRect clip = DrawClip();
    if (FBrush.Style() == bsClear || r.IsEmpty())
        return;
    TRect s = r.Offset(FOrigin.X, FOrigin.Y);
    TInk ink = BrushInk(FBrush, FOrigin);
    if (FCovered.empty()) {
        InkRect(*FSurface, clip, s, ink);
    } else if (TRect drawn = s.Intersect(clip); !drawn.IsEmpty()) {
        std::vector<TRect> parts;
        AddUncovered(drawn, FCovered, 0, parts);
        for (const TRect& part : parts)
            InkRect(*FSurface, part, part, ink);
    }
    Changed(s);
}

void TCanvas::FrameRect(const TRect& r)
{
    TRect clip = DrawClip();
    if (FBrush.Style() == bsClear || r.IsEmpty())
        return;
    TRect s = r.Offset(FOrigin.X, FOrigin.Y);
    TInk brush = BrushInk(FBrush, FOrigin);
    InkRect(*FSurface, clip, {s.Left, s.Top, s.Right, s.Top + 1}, brush);
    InkRect(*FSurface, clip, {s.Left, std::max(s.Top + 1, s.Bottom - 1), s.Right, s.Bottom}, brush);
    InkRect(*FSurface, clip, {s.Left, s.Top + 1, s.Left + 1, s.Bottom - 1}, brush);
    InkRect(*FSurface, clip, {std::max(s.Left + 1, s.Right - 1), s.Top + 1, s.Right, s.Bottom - 1}, brush);
    Changed(s);
}

// Inverts the frame pixels whose x + y, counted from the canvas origin (a control's own
// top-left), is odd, each once: equal controls show the same dots wherever they sit, and a
// second call undoes the first.
void TCanvas::DrawFocusRect(const TRect& r)
{
    TRect clip = DrawClip();
    if (r.IsEmpty())
        return;
    TRect s = r.Offset(FOrigin.X, FOrigin.Y);
    auto flip = [&](int x, int y) {
        if ((((long long)x - FOrigin.X + y - FOrigin.Y) & 1) != 0 && clip.Contains({x, y}))
            FSurface->At(x, y) ^= 0x00FFFFFFu;
    };
    int xa = std::max(s.Left, clip.Left), xb = std::min(s.Right, clip.Right);
    for (int x = xa; x < xb; ++x) {
        flip(x, s.Top);
        if (s.Bottom - 1 > s.Top)
            flip(x, s.Bottom - 1);
    }
    int ya = std::max(s.Top + 1, clip.Top), yb = std::min(s.Bottom - 1, clip.Bottom);
    for (int y = ya; y < yb; ++y) {
        flip(s.Left, y);
        if (s.Right - 1 > s.Left)
            flip(s.Right - 1, y);
    }
    Changed(s);
}

// ---------------------------------------------------------------------------------------------
// 5. Polygon
// ---------------------------------------------------------------------------------------------

// Even-odd scanline fill, then the closed pen outline through every vertex. Pixel (x, y) stands
// for the point (x, y), as for lines, and is filled when that point lies inside, edges on the
// right and bottom left out: an axis-aligned polygon fills like FillRect, and the outline meets
// the fill without a gap. The pen position is left alone.
void TCanvas::Polygon(const std::vector<TPoint>& points)
{
    TRect clip = DrawClip();
    if (points.empty())
        return;
    int minX = points[0].X, maxX = minX, minY = points[0].Y, maxY = minY;
    for (const TPoint& p : points) {
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minY = std::min(minY, p.Y);
        maxY = std::max(maxY, p.Y);
    }
    if (FBrush.Style() != bsClear && points.size() >= 3) {
        TInk brush = BrushInk(FBrush, FOrigin);
        std::vector<double> xs;
        long long yEnd = std::min<long long>((long long)maxY + FOrigin.Y, clip.Bottom);
        for (long long sy = std::max<long long>((long long)minY + FOrigin.Y, clip.Top); sy < yEnd; ++sy) {
            double yc = double(sy - FOrigin.Y);
            xs.clear();
            for (std::size_t i = 0; i < points.size(); ++i) {
                TPoint p = points[i], q = points[(i + 1) % points.size()];
                if ((p.Y <= yc) != (q.Y <= yc))
                    xs.push_back(p.X + (yc - p.Y) * (q.X - p.X) / double(q.Y - p.Y));
            }
            std::sort(xs.begin(), xs.end());
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Pixel x is inside when x lies in [xs[k], xs[k+1]).
                double lo = std::clamp(std::ceil(xs[k]), -1e15, 1e15);
                double hi = std::clamp(std::ceil(xs[k + 1]), -1e15, 1e15);
                InkSpan(*FSurface, clip, sy, (long long)lo + FOrigin.X, (long long)hi + FOrigin.X, brush);
            }
        }
    }
    TRect touched = Rect(minX, minY, maxX + 1, maxY + 1).Offset(FOrigin.X, FOrigin.Y);
    if (FPen.Style() != psClear && FPen.Width() > 1 && points.size() >= 2)
        touched = touched.Union(DrawWidePath(points, true, clip));
    else
        for (std::size_t i = 0; i < points.size(); ++i)
            DrawLine(points[i], points[(i + 1) % points.size()], clip);
    Changed(touched);
}

// ---------------------------------------------------------------------------------------------
// 6. Text
// ---------------------------------------------------------------------------------------------

TSize TCanvas::TextExtent(std::string_view text)
{
    return {FontEngine::TextWidth(FFont, text), FontEngine::Metrics(FFont).Height};
}

void TCanvas::TextOut(int x, int y, std::string_view text)
{
    TRect clip = DrawClip();
    TSize extent = TextExtent(text);
    TRect box = Bounds(x + FOrigin.X, y + FOrigin.Y, extent.cx, extent.cy);
    if (FBrush.Style() == bsSolid)
        FillSurfaceRect(box, BrushInk(FBrush, FOrigin).Pixel);
    FontEngine::DrawString(*FSurface, clip, box.Left, box.Top, FFont, text, ColorToRGB(FFont.Color()));
    FPenPos = {x + extent.cx, y};
    // Glyphs may overhang their advance (italics), so report a little more than the box.
    int overhang = extent.cy / 2;
    Changed({box.Left - overhang, box.Top, box.Right + overhang, box.Bottom});
}

void TCanvas::TextRect(const TRect& r, int x, int y, std::string_view text)
{
    TRect clip = DrawClip();
    TRect s = r.Offset(FOrigin.X, FOrigin.Y);
    clip = clip.Intersect(s);
    TSize extent = TextExtent(text);
    if (FBrush.Style() == bsSolid)
        FillSurfaceRect(s, BrushInk(FBrush, FOrigin).Pixel);
    if (!clip.IsEmpty())
        FontEngine::DrawString(*FSurface, clip, x + FOrigin.X, y + FOrigin.Y, FFont, text, ColorToRGB(FFont.Color()));
    FPenPos = {x + extent.cx, y};
    Changed(s);
}

int TCanvas::DrawText(TRect& rect, std::string_view text, unsigned format)
{
    TFormattedText layout = LayoutText(FFont, text, rect, format);
    if (format & DT_CALCRECT) {
        rect.Right = rect.Left + layout.Extent.cx;
        rect.Bottom = rect.Top + layout.Extent.cy;
        return layout.Extent.cy;
    }
    if (layout.Lines.empty())
        return 0;
    TRect clip = DrawClip();
    if (!(format & DT_NOCLIP))
        clip = clip.Intersect(rect.Offset(FOrigin.X, FOrigin.Y));
    TColor rgb = ColorToRGB(FFont.Color());
    TRect touched;
    for (const TFormattedLine& line : layout.Lines) {
        for (const TTextRun& run : line.Runs)
            FontEngine::DrawString(*FSurface, clip, run.Pos.X + FOrigin.X, run.Pos.Y + FOrigin.Y, FFont, run.Text, rgb);
        if (!line.Underline.IsEmpty())
            FontEngine::DrawUnderline(*FSurface, clip, line.Underline.Left + FOrigin.X, line.Underline.Top + FOrigin.Y, line.Underline.Width(), FFont, rgb);
        touched = touched.Union(line.Box.Offset(FOrigin.X, FOrigin.Y));
    }
    // Italic overhang may reach a little past the advances: report the whole clip row band.
    Changed(TRect{clip.Left, touched.Top, clip.Right, touched.Bottom}.Intersect(clip));
    return layout.Extent.cy;
}

// ---------------------------------------------------------------------------------------------
// 7. Single pixels
// ---------------------------------------------------------------------------------------------

TColor TCanvas::Pixels(int x, int y)
{
    TRect clip = DrawClip();
    TPoint s{x + FOrigin.X, y + FOrigin.Y};
    if (!clip.Contains(s))
        return clNone;
    return PixelToColor(FSurface->At(s.X, s.Y));
}

void TCanvas::SetPixels(int x, int y, TColor color)
{
    DrawClip();
    PlotClipped(x + FOrigin.X, y + FOrigin.Y, ColorToPixel(ColorToRGB(color)));
    Changed(Bounds(x + FOrigin.X, y + FOrigin.Y, 1, 1));
}

// ---------------------------------------------------------------------------------------------
// 8. Graphics and blits
// ---------------------------------------------------------------------------------------------

void TCanvas::Draw(int x, int y, TGraphic* graphic)
{
    RequireSurface();
    if (!graphic || graphic->Empty())
        return;
    graphic->DrawOn(this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic)
{
    RequireSurface();
    if (!graphic || graphic->Empty())
        return;
    graphic->DrawOn(this, r);
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& sourceRect)
{
    RequireSurface();
    if (!source)
        return;
    source->RequireSurface();
    StretchBlitSurface(*source->FSurface, sourceRect.Offset(source->FOrigin.X, source->FOrigin.Y), dest);
}

namespace {

// A copy of `r` (inside the surface's bounds) of `s`, for blits whose source is the target.
TSurface CopyOf(const TSurface& s, const TRect& r)
{
    TSurface copy(r.Width(), r.Height());
    for (int y = 0; y < r.Height(); ++y)
        std::copy_n(s.Row(r.Top + y) + r.Left, r.Width(), copy.Row(y));
    return copy;
}

}

void TCanvas::BlitSurface(const TSurface& src, const TRect& srcRect, int destX, int destY, std::optional<std::uint32_t> transparent)
{
    TRect clip = DrawClip();
    TRect from = srcRect.Intersect(src.Bounds());
    if (from.IsEmpty())
        return;
    // Where from's top-left lands, then the part of it inside the clip.
    int x0 = destX + FOrigin.X + (from.Left - srcRect.Left);
    int y0 = destY + FOrigin.Y + (from.Top - srcRect.Top);
    TRect to = Bounds(x0, y0, from.Width(), from.Height()).Intersect(clip);
    if (to.IsEmpty())
        return;
    TRect used = Bounds(from.Left + (to.Left - x0), from.Top + (to.Top - y0), to.Width(), to.Height());
    if (&src == FSurface) {
        TSurface copy = CopyOf(src, used);
        TCanvasStateSaver saver(this);
        FOrigin = {};
        BlitSurface(copy, copy.Bounds(), to.Left, to.Top, transparent);
        return;
    }
    int w = to.Width();
    for (int y = 0; y < to.Height(); ++y) {
        const std::uint32_t* s = src.Row(used.Top + y) + used.Left;
        std::uint32_t* d = FSurface->Row(to.Top + y) + to.Left;
        if (!transparent) {
            std::copy_n(s, w, d);
            continue;
        }
        CopyPixelsExcept(d, s, std::size_t(w), *transparent);
    }
    Changed(to);
}

// Nearest neighbour: dest pixel i of n samples source pixel (2i + 1) * m / 2n of m. Samples
// that fall outside the source surface are left out.
void TCanvas::StretchBlitSurface(const TSurface& src, const TRect& srcRect, const TRect& destRect, std::optional<std::uint32_t> transparent)
{
    TRect clip = DrawClip();
    if (srcRect.IsEmpty() || destRect.IsEmpty())
        return;
    if (srcRect.Width() == destRect.Width() && srcRect.Height() == destRect.Height()) {
        BlitSurface(src, srcRect, destRect.Left, destRect.Top, transparent);
        return;
    }
    TRect dest = destRect.Offset(FOrigin.X, FOrigin.Y);
    TRect to = dest.Intersect(clip);
    if (to.IsEmpty())
        return;
    if (&src == FSurface) {
        TRect part = srcRect.Intersect(src.Bounds());
        if (part.IsEmpty())
            return;
        TSurface copy = CopyOf(src, part);
        StretchBlitSurface(copy, srcRect.Offset(-part.Left, -part.Top), destRect, transparent);
        return;
    }
    auto sample = [](int i, int n, int m, int start) { return start + int(((2LL * i + 1) * m) / (2LL * n)); };
    std::vector<int> columns(std::size_t(to.Width()));
    for (int x = to.Left; x < to.Right; ++x) {
        int sx = sample(x - dest.Left, dest.Width(), srcRect.Width(), srcRect.Left);
        columns[std::size_t(x - to.Left)] = sx >= 0 && sx < src.Width() ? sx : -1;
    }
    std::uint32_t key = transparent ? *transparent & 0x00FFFFFFu : 0;
    for (int y = to.Top; y < to.Bottom; ++y) {
        int sy = sample(y - dest.Top, dest.Height(), srcRect.Height(), srcRect.Top);
        if (sy < 0 || sy >= src.Height())
            continue;
        const std::uint32_t* s = src.Row(sy);
        std::uint32_t* d = FSurface->Row(y) + to.Left;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            int sx = columns[i];
            if (sx < 0)
                continue;
            std::uint32_t p = s[sx];
            if (!transparent || (p & 0x00FFFFFFu) != key)
                d[i] = p;
        }
    }
    Changed(to);
}
