// Sections: construction; window parameters and bounds; showing; the modal loop; closing;
// focus; scaling; messages.
#include "Form.h"

#include "Application.h"
#include "platform/controls/AlignLock.h"
#include "platform/controls/WindowHost.h"

#include <cstdlib>

namespace {

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRound(int a, int b, int c)
{
    long long n = (long long)a * b;
    long long q = (std::llabs(n) + c / 2) / c;
    return int(n < 0 ? -q : q);
}

TCustomForm* FormOf(TComponent* c)
{
    return dynamic_cast<TCustomForm*>(c);
}

}

TCustomForm* GetParentForm(const TControl* control)
{
    if (!control)
        return nullptr;
    return dynamic_cast<TCustomForm*>(control->TopLevel());
}

// ---------------------------------------------------------------------------------------------
// Construction

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
    // Forms start hidden, in the button face colour, with the dialog font of their own.
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
}

TCustomForm::~TCustomForm()
{
    Destroying();
    if (OnDestroy)
        OnDestroy(this);
    if (FActiveControl)
        RemoveFreeNotification(FActiveControl);
    FActiveControl = nullptr;
}

void TCustomForm::AfterConstruction()
{
    if (FCreated)
        return;
    FCreated = true;
    if (OnCreate)
        OnCreate(this);
}

// ---------------------------------------------------------------------------------------------
// Window parameters and bounds

void TCustomForm::SetBorderStyle(TFormBorderStyle value)
{
    // The desktop window takes the frame when it is created.
    FBorderStyle = value;
}

void TCustomForm::CreateParams(TWindowParams& params) const
{
    TWinControl::CreateParams(params);
    params.Decorated = FBorderStyle != bsNone;
    params.Sizeable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin;
    params.Popup = false;
    TRect& b = params.ClientBounds;
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        params.CenterOnScreen = true;
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TCustomForm* over = FPosition == poOwnerFormCenter ? FormOf(Owner()) : nullptr;
        if (!over && Application)
            over = Application->MainForm();
        if (!over || over == this || !over->Showing()) {
            params.CenterOnScreen = true;
            break;
        }
        TPoint o = over->ClientToScreen({0, 0});
        b = Bounds(o.X + (over->ClientWidth() - b.Width()) / 2, o.Y + (over->ClientHeight() - b.Height()) / 2, b.Width(), b.Height());
        break;
    }
    case poDefault:
    case poDefaultPosOnly: {
        // Each new window a step further down and to the right.
        static int cascade = 0;
        int step = 24 * (1 + cascade++ % 10);
        b = Bounds(step, step, b.Width(), b.Height());
        break;
    }
    default:
        break;
    }
}

void TCustomForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    TWindowHost* host = Parent() ? nullptr : OwnHost();
    TBackendWindow* window = host ? host->Window() : nullptr;
    // A bounds change that does not move the form keeps the window where the desktop put it.
    if (window && ALeft == Left() && ATop == Top()) {
        TRect cb = window->ClientBounds();
        ALeft = cb.Left;
        ATop = cb.Top;
    }
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!window)
        return;
    TRect c = ClientRect();
    if (!(window->ClientBounds() == Bounds(Left(), Top(), c.Width(), c.Height())))
        host->SetScreenOrigin({Left(), Top()});
}

// ---------------------------------------------------------------------------------------------
// Showing

void TCustomForm::Show()
{
    SetVisible(true);
    if (TWindowHost* host = OwnHost())
        if (host->Window())
            host->Window()->Activate();
}

void TCustomForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TCustomForm::DoHide()
{
    if (OnHide)
        OnHide(this);
}

// OnShow runs before the window appears and OnHide after it has gone.
void TCustomForm::UpdateShowing()
{
    if (Parent()) {
        TWinControl::UpdateShowing();
        return;
    }
    TComponentGuard alive(this);
    if (Visible()) {
        if (FShown)
            return;
        DoShow();
        if (!alive.Alive() || !Visible())
            return;
        FShown = true;
        TWindowHost* host = HandleNeeded();
        bool created = host->Window() == nullptr;
        host->ShowWindow(true);
        if (created && host->Window())
            SetBounds(Left(), Top(), Width(), Height());
        FocusOnShow();
        return;
    }
    if (!FShown)
        return;
    FShown = false;
    if (TWindowHost* host = OwnHost())
        host->ShowWindow(false);
    DoHide();
}

// ---------------------------------------------------------------------------------------------
// The modal loop

TModalResult TCustomForm::ShowModal()
{
    if (Visible() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal ('" + Name() + "')");
    if (Parent())
        throw EInvalidOperation("Cannot show form '" + Name() + "' modally: it is placed on a parent");

    // Every other shown window is disabled while the form runs; the one that had the focus
    // gets it back afterwards.
    struct TOther {
        TWinControl* Control;
        TComponentGuard Alive;
    };
    std::vector<TOther> disabled;
    TOther previous{nullptr, TComponentGuard(nullptr)};
    for (TWindowHost* h : TWindowHost::All()) {
        TWinControl* w = h->Control();
        if (w == this || !h->WindowVisible())
            continue;
        if (h->Active())
            previous = {w, TComponentGuard(w)};
        if (w->Enabled()) {
            w->SetEnabled(false);
            disabled.push_back({w, TComponentGuard(w)});
        }
    }
    auto restoreOthers = [&] {
        for (TOther& o : disabled)
            if (o.Alive.Alive())
                o.Control->SetEnabled(true);
        if (previous.Alive.Alive())
            if (TWindowHost* h = previous.Control->OwnHost())
                if (h->WindowVisible() && h->Window())
                    h->Window()->Activate();
    };

    TComponentGuard alive(this);
    FModal = true;
    FModalResult = mrNone;
    try {
        Show();
        do {
            Application->HandleMessage();
            if (!alive.Alive())
                break;
            if (Application->Terminated())
                FModalResult = mrCancel;
            else if (FModalResult != mrNone)
                CloseModal();
        } while (FModalResult == mrNone);
    } catch (...) {
        if (alive.Alive()) {
            FModal = false;
            Hide();
        }
        restoreOthers();
        throw;
    }
    if (!alive.Alive()) {
        restoreOthers();
        return mrCancel;
    }
    TModalResult result = FModalResult;
    FModal = false;
    Hide();
    restoreOthers();
    return result;
}

void TCustomForm::CloseModal()
{
    TCloseAction action = caNone;
    TComponentGuard alive(this);
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (!alive.Alive())
        return;
    if (action == caNone)
        FModalResult = mrNone;
    else if (action == caFree)
        Release();
}

// ---------------------------------------------------------------------------------------------
// Closing

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    if (OnCloseQuery)
        OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action)
{
    if (OnClose)
        OnClose(this, Action);
}

void TCustomForm::Close()
{
    if (FModal) {
        FModalResult = mrCancel;
        return;
    }
    TComponentGuard alive(this);
    if (!CloseQuery() || !alive.Alive())
        return;
    TCloseAction action = caHide;
    DoClose(action);
    if (!alive.Alive() || action == caNone)
        return;
    if (Application && Application->MainForm() == this) {
        Application->Terminate();
        return;
    }
    switch (action) {
    case caHide:
    case caMinimize: // FIXME: no back-end minimises yet; the window is hidden instead.
        Hide();
        break;
    case caFree:
        Release();
        break;
    default:
        break;
    }
}

void TCustomForm::Release()
{
    Application->QueueRelease(this);
}

// ---------------------------------------------------------------------------------------------
// Focus

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control && (control == this || !ContainsControl(control)))
        throw EInvalidOperation("Invalid ActiveControl '" + control->Name() + "': it is not a control of form '" + Name() + "'");
    if (control && Showing() && !ComponentState().Contains(csLoading))
        control->SetFocus();
    TrackActiveControl(control);
}

void TCustomForm::TrackActiveControl(TWinControl* control)
{
    if (control == FActiveControl)
        return;
    if (FActiveControl)
        RemoveFreeNotification(FActiveControl);
    FActiveControl = control;
    if (control)
        FreeNotification(control);
}

void TCustomForm::FocusOnShow()
{
    TWinControl* target = FActiveControl;
    if (!target || !target->CanFocus())
        target = FindNextControl(nullptr, true, true, false);
    if (target)
        target->SetFocus();
}

void TCustomForm::Notification(TComponent* AComponent, TOperation Operation)
{
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FActiveControl)
        FActiveControl = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scaling

int TCustomForm::MeasuredTextHeight() const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextHeight("0");
}

void TCustomForm::Loaded()
{
    TWinControl::Loaded();
    int now = MeasuredTextHeight();
    // The form's own font is the one measured, so it stays; the layout and the fonts of
    // its controls follow it.
    if (FTextHeight > 0 && now != FTextHeight) {
        ScaleContents(now, FTextHeight, false);
        FTextHeight = now;
    }
}

void TCustomForm::ScaleBy(int M, int D)
{
    ScaleContents(M, D, true);
}

void TCustomForm::ScaleContents(int M, int D, bool ownFont)
{
    if (M <= 0 || D <= 0)
        throw EInvalidOperation("Cannot scale form '" + Name() + "' by " + std::to_string(M) + "/" + std::to_string(D) + ": both must be positive");
    if (M == D)
        return;
    int clientWidth = ClientWidth();
    int clientHeight = ClientHeight();
    TAlignLock lock(this);
    if (ownFont)
        Font()->SetHeight(MulDivRound(Font()->Height(), M, D));
    for (TControl* c : std::vector<TControl*>(ControlList()))
        ScaleControl(c, M, D);
    SetClientWidth(MulDivRound(clientWidth, M, D));
    SetClientHeight(MulDivRound(clientHeight, M, D));
}

// Edges are scaled rather than sizes, so controls that touched still touch.
void TCustomForm::ScaleControl(TControl* control, int M, int D)
{
    int left = MulDivRound(control->Left(), M, D);
    int top = MulDivRound(control->Top(), M, D);
    int right = MulDivRound(control->Left() + control->Width(), M, D);
    int bottom = MulDivRound(control->Top() + control->Height(), M, D);
    auto* windowed = control->IsWindowed() ? static_cast<TWinControl*>(control) : nullptr;
    TAlignLock lock(windowed);
    control->SetBounds(left, top, right - left, bottom - top);
    if (!control->ParentFont())
        control->Font()->SetHeight(MulDivRound(control->Font()->Height(), M, D));
    if (windowed)
        for (TControl* c : std::vector<TControl*>(windowed->ControlList()))
            ScaleControl(c, M, D);
}

// ---------------------------------------------------------------------------------------------
// Messages

void TCustomForm::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_CLOSE:
        Close();
        return;
    case CM_TEXTCHANGED:
        if (TWindowHost* host = OwnHost())
            host->SetCaption(Text());
        break;
    case CM_FOCUSCHANGED:
        if (auto* focused = reinterpret_cast<TWinControl*>(Message.LParam); focused && focused != this)
            TrackActiveControl(focused);
        break;
    default:
        break;
    }
    TWinControl::Dispatch(Message);
}
