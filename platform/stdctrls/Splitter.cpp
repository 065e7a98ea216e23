#include "Splitter.h"

#include "platform/controls/CustomControl.h"
#include "platform/controls/WinControl.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

// Where a dragged splitter would go: a windowed control on top of its siblings that inverts
// what lies beneath it, wholly (rsLine) or every other pixel (rsPattern). It takes no input.
class TSplitterGhost : public TCustomControl {
public:
    TSplitterGhost(TComponent* AOwner, bool pattern)
        : TCustomControl(AOwner)
        , FPattern(pattern)
    {
        SetEnabled(false);
    }
    ~TSplitterGhost() override { Destroying(); }

protected:
    void EraseBackground(TCanvas*) override { }
    void Paint() override
    {
        TCanvas* c = Canvas();
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x) {
                if (FPattern && ((x + y) & 1))
                    continue;
                TColor under = c->Pixels(x, y);
                if (under != clNone)
                    c->SetPixels(x, y, under ^ 0xFFFFFF);
            }
    }

private:
    bool FPattern;
};

TSplitter::TSplitter(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    SetControlStyle({csCaptureMouse});
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
}

TSplitter::~TSplitter()
{
    Destroying();
}

void TSplitter::SetBeveled(bool value)
{
    if (value == FBeveled)
        return;
    FBeveled = value;
    Invalidate();
}

void TSplitter::SetMinSize(int value)
{
    FMinSize = std::max(1, value);
}

TCursor TSplitter::CursorAt(TPoint p) const
{
    TCursor c = TGraphicControl::CursorAt(p);
    if (c == crDefault || c == crHSplit || c == crVSplit)
        return Vertical() ? crVSplit : crHSplit;
    return c;
}

TControl* TSplitter::ResizedControl() const
{
    TWinControl* parent = Parent();
    if (!parent || (Align() != alLeft && Align() != alRight && Align() != alTop && Align() != alBottom))
        return nullptr;
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (c == this || c == FGhost || c->Align() != Align() || !c->Visible())
            continue;
        bool touches = false;
        switch (Align()) {
        case alLeft: touches = c->Left() + c->Width() == Left(); break;
        case alRight: touches = c->Left() == Left() + Width(); break;
        case alTop: touches = c->Top() + c->Height() == Top(); break;
        case alBottom: touches = c->Top() == Top() + Height(); break;
        default: break;
        }
        if (touches)
            return c;
    }
    return nullptr;
}

// The room on the splitter's far side, up to the nearest control aligned the other way (or
// the parent's edge), less MinSize, may go to the control.
int TSplitter::MaxSize(const TControl* control) const
{
    TWinControl* parent = Parent();
    TRect client = parent->ClientRect();
    long long room = 0;
    auto nearest = [&](TAlign opposite, auto farEdgeOf, long long limit, bool lower) {
        for (int i = 0; i < parent->ControlCount(); ++i) {
            TControl* c = parent->Controls(i);
            if (c->Align() != opposite || !c->Visible())
                continue;
            long long edge = farEdgeOf(c);
            limit = lower ? std::min(limit, edge) : std::max(limit, edge);
        }
        return limit;
    };
    switch (Align()) {
    case alLeft:
        room = nearest(alRight, [](TControl* c) { return (long long)c->Left(); }, client.Right, true) - (Left() + (long long)Width());
        return int(std::max<long long>(0, control->Width() + room - FMinSize));
    case alRight:
        room = Left() - nearest(alLeft, [](TControl* c) { return (long long)c->Left() + c->Width(); }, client.Left, false);
        return int(std::max<long long>(0, control->Width() + room - FMinSize));
    case alTop:
        room = nearest(alBottom, [](TControl* c) { return (long long)c->Top(); }, client.Bottom, true) - (Top() + (long long)Height());
        return int(std::max<long long>(0, control->Height() + room - FMinSize));
    case alBottom:
        room = Top() - nearest(alTop, [](TControl* c) { return (long long)c->Top() + c->Height(); }, client.Top, false);
        return int(std::max<long long>(0, control->Height() + room - FMinSize));
    default:
        return 0;
    }
}

//   press     takes hold of the control it resizes (nothing without one)
//   move      the new size follows the pointer within MinSize..MaxSize; rsUpdate applies it,
//             rsLine and rsPattern show where the splitter would go
//   release   applies the new size; OnMoved when it changed
void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft || FDragging)
        return;
    FControl = ResizedControl();
    if (!FControl)
        return;
    FDragging = true;
    FStart = Along(X, Y);
    FStartSize = Vertical() ? FControl->Height() : FControl->Width();
    FNewSize = FStartSize;
    FMaxSize = MaxSize(FControl);
    if (FResizeStyle == rsLine || FResizeStyle == rsPattern)
        ShowGhost();
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y)
{
    if (FDragging) {
        if (ResizedControl() != FControl && !(FResizeStyle == rsUpdate && FControl)) {
            EndDrag(false);
        } else {
            long long delta = (long long)Along(X, Y) - FStart;
            if (Align() == alRight || Align() == alBottom)
                delta = -delta;
            int low = std::min(FMinSize, FMaxSize);
            FNewSize = int(std::clamp<long long>(FStartSize + delta, low, FMaxSize));
            if (FResizeStyle == rsUpdate) {
                TComponentGuard alive(this);
                Apply();
                if (!alive.Alive())
                    return;
            } else if (FGhost) {
                ShowGhost();
            }
        }
    }
    TGraphicControl::MouseMove(Shift, X, Y);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    if (Button == mbLeft && FDragging)
        EndDrag(true);
    if (alive.Alive())
        TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TSplitter::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_CANCELMODE || Message.Msg == CM_ENABLEDCHANGED)
        EndDrag(false);
    TGraphicControl::Dispatch(Message);
}

// Gives the control its new size; the parent's alignment moves the splitter along.
void TSplitter::Apply()
{
    if (!FControl || ResizedControl() != FControl)
        return;
    int now = Vertical() ? FControl->Height() : FControl->Width();
    if (now == FNewSize)
        return;
    if (Vertical())
        FControl->SetBounds(FControl->Left(), FControl->Top(), FControl->Width(), FNewSize);
    else
        FControl->SetBounds(FControl->Left(), FControl->Top(), FNewSize, FControl->Height());
    if (OnMoved)
        OnMoved(this);
}

void TSplitter::ShowGhost()
{
    if (!FGhost) {
        FGhost = new TSplitterGhost(this, FResizeStyle == rsPattern);
        FGhost->SetParent(Parent());
    }
    long long grow = (long long)FNewSize - FStartSize;
    int left = Left(), top = Top();
    switch (Align()) {
    case alLeft: left = int(left + grow); break;
    case alRight: left = int(left - grow); break;
    case alTop: top = int(top + grow); break;
    case alBottom: top = int(top - grow); break;
    default: break;
    }
    FGhost->SetBounds(left, top, Width(), Height());
}

void TSplitter::EndDrag(bool apply)
{
    if (!FDragging)
        return;
    FDragging = false;
    if (FGhost) {
        TSplitterGhost* ghost = FGhost;
        FGhost = nullptr;
        delete ghost;
    }
    TComponentGuard alive(this);
    if (apply && FResizeStyle != rsUpdate)
        Apply();
    if (alive.Alive())
        FControl = nullptr;
}

void TSplitter::Paint()
{
    TCanvas* c = Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    TRect r = ClientRect();
    c->FillRect(r);
    if (FBeveled)
        Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
}
