#include "ProgressBar.h"

#include "platform/graphics/Edges.h"

#include <algorithm>

namespace {

constexpr int Gap = 2;   // between blocks, and around them
constexpr int Block = 8; // a block's length along the bar

}

TProgressBar::TProgressBar(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetBounds(0, 0, 150, 16);
}

TProgressBar::~TProgressBar()
{
    Destroying();
}

void TProgressBar::Changed()
{
    FPosition = std::clamp(FPosition, FMin, FMax);
    Invalidate();
}

void TProgressBar::SetMin(int value)
{
    FMin = value;
    FMax = std::max(FMax, FMin);
    Changed();
}

void TProgressBar::SetMax(int value)
{
    FMax = value;
    FMin = std::min(FMin, FMax);
    Changed();
}

void TProgressBar::SetPosition(int value)
{
    value = std::clamp(value, FMin, FMax);
    if (value == FPosition)
        return;
    FPosition = value;
    Invalidate();
}

void TProgressBar::StepBy(int delta)
{
    SetPosition(int(std::clamp<long long>((long long)FPosition + delta, FMin, FMax)));
}

void TProgressBar::StepIt()
{
    long long next = (long long)FPosition + FStep;
    if (next > FMax)
        next = FMin + (next - FMax - 1) % ((long long)FMax - FMin + 1);
    SetPosition(int(std::clamp<long long>(next, FMin, FMax)));
}

void TProgressBar::SetSmooth(bool value)
{
    if (value == FSmooth)
        return;
    FSmooth = value;
    Invalidate();
}

void TProgressBar::SetOrientation(TProgressBarOrientation value)
{
    if (value == FOrientation)
        return;
    FOrientation = value;
    Invalidate();
}

void TProgressBar::PaintNonClient(TCanvas* canvas)
{
    TRect r{0, 0, Width(), Height()};
    Frame3D(canvas, r, clBtnShadow, clBtnHighlight, 1);
}

TRect TProgressBar::FilledRect() const
{
    TRect inner = ClientRect();
    inner = {inner.Left + 1, inner.Top + 1, inner.Right - 1, inner.Bottom - 1};
    long long range = (long long)FMax - FMin;
    long long done = FPosition - (long long)FMin;
    const bool across = FOrientation == pbHorizontal;
    int length = across ? inner.Width() : inner.Height();
    int filled = range > 0 ? int(length * done / range) : 0;
    if (!FSmooth && filled > 0 && filled < length) {
        // Whole blocks only, the last one shown once the position reaches into it.
        int pitch = Block + Gap;
        filled = std::min(length, (filled + pitch - 1) / pitch * pitch);
    }
    if (across)
        return {inner.Left, inner.Top, inner.Left + filled, inner.Bottom};
    return {inner.Left, inner.Bottom - filled, inner.Right, inner.Bottom};
}

void TProgressBar::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(ClientRect());
    TRect filled = FilledRect();
    c->Brush()->SetColor(clHighlight);
    if (FSmooth) {
        c->FillRect(filled);
        return;
    }
    const bool across = FOrientation == pbHorizontal;
    int pitch = Block + Gap;
    if (across) {
        for (int x = filled.Left; x < filled.Right; x += pitch)
            c->FillRect({x, filled.Top, std::min(x + Block, filled.Right), filled.Bottom});
    } else {
        for (int y = filled.Bottom; y > filled.Top; y -= pitch)
            c->FillRect({filled.Left, std::max(y - Block, filled.Top), filled.Right, y});
    }
}
