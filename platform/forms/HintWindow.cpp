/*
 * Measures a hint, places its window and paints it, with the same margins and text format at each
 * step so that the wrapping measured is the wrapping drawn. CalcHintRect gives a size at the
 * origin, the caller moves that rectangle to its place, and ActivateHint keeps the text for Paint.
 */
#include "HintWindow.h"

#include "platform/controls/WindowHost.h"

#include <algorithm>

namespace {

// Room between the frame and the text.
constexpr int PadX = 3;
constexpr int PadY = 2;
constexpr unsigned TextFormat = DT_LEFT | DT_NOPREFIX | DT_WORDBREAK;

}

THintWindow::THintWindow()
    : TCustomControl(nullptr)
{
    SetVisible(false);
    SetColor(clInfoBk);
    SetParentFont(false);
    Font()->SetColor(clInfoText);
    // Input over it goes to the window below; a disabled window never takes it either.
    SetEnabled(false);
}

THintWindow::~THintWindow()
{
    Destroying();
}

void THintWindow::CreateParams(TWindowParams& params) const
{
    TCustomControl::CreateParams(params);
    params.Hint = true;
    params.Decorated = false;
    params.Sizeable = false;
    params.CenterOnScreen = false;
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint)
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    // The frame and padding take 2 * (1 + 3) = 8 pixels, so a maxWidth of 200 wraps the text at
    // 192; at 9 or less the width stays at 1.
    TRect r{0, 0, std::max(1, maxWidth - 2 * (1 + PadX)), 0};
    measure.DrawText(r, hint, TextFormat | DT_CALCRECT);
    return {0, 0, r.Width() + 2 * (1 + PadX), r.Height() + 2 * (1 + PadY)};
}

void THintWindow::ActivateHint(const TRect& screenRect, const std::string& hint)
{
    FText = hint;
    SetBoundsRect(screenRect);
    if (TWindowHost* h = Host())
        h->SetScreenOrigin({screenRect.Left, screenRect.Top});
    Invalidate();
    Show();
}

void THintWindow::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush()->SetColor(clBlack);
    c->FrameRect(r);
    c->Brush()->SetColor(Color());
    c->FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1});
    c->Font()->Assign(Font());
    // The background is already filled, so the text is drawn without one.
    c->Brush()->SetStyle(bsClear);
    TRect text{r.Left + 1 + PadX, r.Top + 1 + PadY, r.Right - 1 - PadX, r.Bottom - 1 - PadY};
    c->DrawText(text, FText, TextFormat);
}
