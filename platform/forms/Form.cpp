// Sections: construction; window parameters and bounds; showing; the modal loop; closing;
// focus; scaling; messages.
#include "Form.h"

#include "AccessibleMenuItem.h"
#include "Application.h"
#include "MenuBar.h"
#include "platform/controls/AlignLock.h"
#include "platform/controls/Backend.h"
#include "platform/controls/Menus.h"
#include "platform/controls/WindowHost.h"
#include "platform/core/Geometry.h"
#include "platform/graphics/FontCache.h"

namespace {

TCustomForm* FormOf(TComponent* c)
{
    return dynamic_cast<TCustomForm*>(c);
}

}

TCustomForm* GetParentForm(const TControl* control)
{
    if (!control)
        return nullptr;
    // The cast gives nullptr when the top-most control is not a form, so a caller must test the
    // result even when it passes a real control.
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
    FIcon = std::make_unique<TIcon>();
    // Only a form without a parent has a desktop window of its own to carry the icon. Before that
    // window exists nothing needs doing, because CreateParams asks WindowIcon when it is made.
    FIcon->OnChange = [this](TGraphic*) {
        if (TWindowHost* host = Parent() ? nullptr : OwnHost())
            if (host->Window())
                host->Window()->SetIcon(WindowIcon());
    };
}

TCustomForm::~TCustomForm()
{
    Destroying();
    // OnDestroy runs first, while the active control, the menu and the bar can still be reached
    // through the form.
    if (OnDestroy)
        OnDestroy(this);
    // The active control and the menu are only referred to, not owned by these pointers, so the
    // form withdraws its notification from each before forgetting it.
    if (FActiveControl)
        RemoveFreeNotification(FActiveControl);
    FActiveControl = nullptr;
    FMenuBar.reset();
    if (FMenu)
        RemoveFreeNotification(FMenu);
    FMenu = nullptr;
}

void TCustomForm::AfterConstruction()
{
    if (FCreated)
        return;
    // Set before the event runs: an OnCreate that calls Show comes back here through UpdateShowing
    // and must not fire OnCreate a second time.
    FCreated = true;
    // OnCreate may free the form, so no member may be read afterwards until the guard has been
    // asked.
    TComponentGuard alive(this);
    if (OnCreate)
        OnCreate(this);
    // A description that stored Visible = True shows the form once it is made.
    if (alive.Alive() && FVisibleOnCreate) {
        FVisibleOnCreate = false;
        Show();
    }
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
    params.Dialog = FBorderStyle == bsDialog;
    params.Popup = false;
    // A dialog's or a tool window's frame has no minimise and maximise.
    const bool smallFrame = params.Dialog || FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
    params.CloseBox = FBorderIcons.Contains(biSystemMenu);
    // Without biSystemMenu the frame loses all three buttons, whatever else the set contains.
    params.MinimizeBox = params.CloseBox && !smallFrame && FBorderIcons.Contains(biMinimize);
    params.MaximizeBox = params.CloseBox && !smallFrame && FBorderIcons.Contains(biMaximize);
    params.StayOnTop = FFormStyle == fsStayOnTop;
    params.WindowState = FWindowState;
    params.AcceptFiles = FAllowDropFiles;
    params.Icon = WindowIcon();
    // The constraints are of the whole form; the desktop limits its client area.
    const TSizeConstraints* k = Constraints();
    // The difference between whole and client size is what the form's own border takes. With a
    // menu bar 20 high, a MinHeight of 200 becomes a least client height of 180. A constraint of 0
    // is passed on as 0, and one that is set never drops below 1, so the two cannot be confused.
    const int dw = Width() - ClientWidth(), dh = Height() - ClientHeight();
    params.MinClientSize = {k->MinWidth() ? std::max(1, k->MinWidth() - dw) : 0, k->MinHeight() ? std::max(1, k->MinHeight() - dh) : 0};
    params.MaxClientSize = {k->MaxWidth() ? std::max(1, k->MaxWidth() - dw) : 0, k->MaxHeight() ? std::max(1, k->MaxHeight() - dh) : 0};
    // A reference into params: the cases below replace the position and pass the width and height
    // through unchanged. Positions without a case keep the bounds the base class filled in.
    TRect& b = params.ClientBounds;
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        params.CenterOnScreen = true;
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        // An owner that is not a form gives nullptr here, and the main form then stands in for it.
        TCustomForm* over = FPosition == poOwnerFormCenter ? FormOf(Owner()) : nullptr;
        if (!over && Application)
            over = Application->MainForm();
        // A form cannot be centred over itself, and one that is not showing gives no useful place,
        // so both fall back to the centre of the screen.
        if (!over || over == this || !over->Showing()) {
            params.CenterOnScreen = true;
            break;
        }
        TPoint o = over->ClientToScreen({0, 0});
        // Half the difference in size is added to the other form's client origin. Over a client
        // area 800 wide starting at X 100, a window 300 wide opens at 100 + 250 = 350. A window
        // larger than that area gets a negative offset and overhangs it on both sides.
        b = Bounds(o.X + (over->ClientWidth() - b.Width()) / 2, o.Y + (over->ClientHeight() - b.Height()) / 2, b.Width(), b.Height());
        break;
    }
    case poDefault:
    case poDefaultPosOnly: {
        // Each new window a step further down and to the right.
        static int cascade = 0;
        // The counter is shared by all forms. The steps run 24, 48 and so on up to 240, and the
        // eleventh window starts again at 24.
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
    // A form placed on a parent has no window to keep in step, so for it only the inherited part
    // runs.
    TWindowHost* host = Parent() ? nullptr : OwnHost();
    TBackendWindow* window = host ? host->Window() : nullptr;
    // A bounds change that does not move the form keeps the window where the desktop put it.
    if (window && ALeft == Left() && ATop == Top()) {
        // Left and Top can be out of date once the desktop has placed the window. Taking the
        // window's real origin here also brings the stored position up to date through the
        // inherited call.
        TRect cb = window->ClientBounds();
        ALeft = cb.Left;
        ATop = cb.Top;
    }
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!window)
        return;
    TRect c = ClientRect();
    // For a top-level form, Left and Top are compared with the origin of the window's client area,
    // not with the corner of its frame. The host is told of an origin only when the window's
    // bounds differ from the form's.
    if (!(window->ClientBounds() == Bounds(Left(), Top(), c.Width(), c.Height())))
        host->SetScreenOrigin({Left(), Top()});
}

// The picture a desktop shows in a title bar and a task list.
TSurface TCustomForm::WindowIcon() const
{
    return FIcon->Empty() ? TSurface() : FIcon->ImageFor(32);
}

void TCustomForm::SetWindowState(TWindowState value)
{
    // The state is kept even without a window, and CreateParams hands it over when one is made.
    FWindowState = value;
    if (TWindowHost* host = Parent() ? nullptr : OwnHost())
        if (host->Window())
            host->Window()->SetWindowState(value);
}

// ---------------------------------------------------------------------------------------------
// Showing

void TCustomForm::SetVisibleOnCreate(bool value)
{
    // Read from a description: the form shows once it is made, not while it is read.
    if (ComponentState().Contains(csLoading)) {
        FVisibleOnCreate = value;
        return;
    }
    // Once loading is over the value acts at once. A showing still pending from the description is
    // dropped, so a later AfterConstruction cannot show a form that was set to False in between.
    FVisibleOnCreate = false;
    SetVisible(value);
}

namespace {

// Without a back-end a form would never appear and a modal loop never return.
void RequireBackend(const TCustomForm& form, const char* what)
{
    if (!CurrentBackend())
        throw EInvalidOperation(std::string(what) + " of form '" + form.Name() + "' (" + form.ClassName()
            + ") before Application->Initialize(): there is no back-end to show it on");
}

}

void TCustomForm::Show()
{
    RequireBackend(*this, "Show");
    SetVisible(true);
    // For a form that is already shown UpdateShowing returns early, and activating its window is
    // what the call still does.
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
    // On a parent the form is shown and hidden like any other control: OnShow, OnHide and FShown
    // are not used on this path.
    if (Parent()) {
        TWinControl::UpdateShowing();
        return;
    }
    // OnCreate and OnShow may each free or hide the form, so the guard and Visible are checked
    // again after both.
    TComponentGuard alive(this);
    if (Visible()) {
        if (FShown)
            return;
        // Makes OnCreate come before OnShow for a form that was simply constructed; if it has
        // already fired, this does nothing.
        AfterConstruction();
        // FShown can be true by now, because OnCreate or a stored Visible = True may have shown
        // the form in a nested call. Going on would fire OnShow twice.
        if (!alive.Alive() || !Visible() || FShown)
            return;
        DoShow();
        // An OnShow that hides the form ends the showing here. FShown is still false, so no OnHide
        // follows and no window appears.
        if (!alive.Alive() || !Visible())
            return;
        FShown = true;
        TWindowHost* host = HandleNeeded();
        bool created = host->Window() == nullptr;
        host->ShowWindow(true);
        // The desktop may have put a new window somewhere else. Passing the form's own bounds
        // counts as a change that does not move it, so SetBounds reads the window's actual origin
        // into Left and Top.
        if (created && host->Window())
            SetBounds(Left(), Top(), Width(), Height());
        FocusOnShow();
        return;
    }
    if (!FShown)
        return;
    // OnHide is fired only for a form that was really shown, and the flag is cleared first so that
    // a nested call finds the form already hidden.
    FShown = false;
    if (TWindowHost* host = OwnHost())
        host->ShowWindow(false);
    DoHide();
}

// ---------------------------------------------------------------------------------------------
// The modal loop

TModalResult TCustomForm::ShowModal()
{
    // The form must start hidden, because the loop relies on Show to bring it up. Testing FModal
    // as well refuses a second ShowModal from inside the first.
    if (Visible() || FModal)
        throw EInvalidOperation("Cannot make a visible window modal ('" + Name() + "')");
    if (Parent())
        throw EInvalidOperation("Cannot show form '" + Name() + "' modally: it is placed on a parent");
    RequireBackend(*this, "ShowModal");

    // Every other shown window is disabled while the form runs; the one that had the focus
    // gets it back afterwards.
    struct TOther {
        TWinControl* Control;
        TComponentGuard Alive;
    };
    // Each entry carries its own guard, since a handler that runs during the loop may free another
    // window before it is enabled again.
    std::vector<TOther> disabled;
    TOther previous{nullptr, TComponentGuard(nullptr)};
    for (TWindowHost* h : TWindowHost::All()) {
        TWinControl* w = h->Control();
        if (w == this || !h->WindowVisible())
            continue;
        if (h->Active())
            previous = {w, TComponentGuard(w)};
        // Windows that were disabled already are not recorded, so they stay disabled afterwards.
        // With two nested dialogs, the inner one disables and later enables only the outer one;
        // the main form waits until the outer one ends.
        if (w->Enabled()) {
            w->SetEnabled(false);
            disabled.push_back({w, TComponentGuard(w)});
        }
    }
    // Runs on each way out of the loop: normal end, exception, or the form being freed. Windows
    // are enabled before the earlier active one is activated.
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
    // Cleared before Show, not after it, so that a result set in OnShow is kept and a result left
    // from an earlier run does not end this one.
    FModalResult = mrNone;
    try {
        Show();
        // One message is handled per turn. A result set by its handler is put to CloseModal, which
        // sets it back to mrNone when the form is to stay open, and the loop then goes on.
        do {
            Application->HandleMessage();
            // The message may have freed the form. Leaving by break avoids the loop condition,
            // which would read a member.
            if (!alive.Alive())
                break;
            // When the application is ending the result is forced, and neither OnCloseQuery nor
            // OnClose is asked, so neither can hold up the end.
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
    // Copied before Hide, because an OnHide handler may change ModalResult.
    TModalResult result = FModalResult;
    FModal = false;
    Hide();
    restoreOthers();
    return result;
}

void TCustomForm::CloseModal()
{
    // Starting from caNone lets a refused CloseQuery take the same path as an OnClose that picks
    // caNone: the result is cleared and the form stays open.
    TCloseAction action = caNone;
    TComponentGuard alive(this);
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (!alive.Alive())
        return;
    // For caHide and caMinimize nothing is done here; the result stays set and ShowModal hides the
    // form itself. caFree only queues the release, so ShowModal can still finish with the form.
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
    // Only the result is set. The questions are asked later by CloseModal from within the loop, so
    // the user does not meet OnCloseQuery twice.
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
    // For the main form any action but caNone ends the application; the action itself is not
    // carried out.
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
// Keys and files

void TCustomForm::PreviewKeyDown(int& key, TShiftState shift)
{
    if (FKeyPreview)
        KeyDown(key, shift);
}

void TCustomForm::PreviewKeyUp(int& key, TShiftState shift)
{
    if (FKeyPreview)
        KeyUp(key, shift);
}

void TCustomForm::PreviewKeyPress(std::string& key)
{
    if (FKeyPreview)
        PressBytes(key, [this](char& byte) { KeyPress(byte); });
}

void TCustomForm::DropFiles(const std::vector<std::string>& fileNames)
{
    if (FAllowDropFiles && OnDropFiles && !fileNames.empty())
        OnDropFiles(this, fileNames);
}

// ---------------------------------------------------------------------------------------------
// Focus

void TCustomForm::SetActiveControl(TWinControl* control)
{
    if (control && (control == this || !ContainsControl(control)))
        throw EInvalidOperation("Invalid ActiveControl '" + control->Name() + "': it is not a control of form '" + Name() + "'");
    // While the form is hidden or being read, the control is only recorded, and FocusOnShow gives
    // it the focus later.
    if (control && Showing() && !ComponentState().Contains(csLoading))
        control->SetFocus();
    TrackActiveControl(control);
}

void TCustomForm::TrackActiveControl(TWinControl* control)
{
    if (control == FActiveControl)
        return;
    // The form asks for notice of one active control at a time, so the old request goes before the
    // new one is made. That notice is what lets Notification clear the pointer when the control is
    // freed.
    if (FActiveControl)
        RemoveFreeNotification(FActiveControl);
    FActiveControl = control;
    if (control)
        FreeNotification(control);
}

void TCustomForm::FocusOnShow()
{
    TWinControl* target = FActiveControl;
    // The recorded control may have been disabled or hidden since it was set. A search with no
    // starting point then looks for another, and if there is none the focus is left alone.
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
    // Goes through SetMenu, not just the pointer, because the bar has to go too and the window
    // must give back its height.
    if (Operation == opRemove && AComponent == FMenu)
        SetMenu(nullptr);
}

// ---------------------------------------------------------------------------------------------
// The menu bar

void TCustomForm::SetMenu(TMainMenu* value)
{
    if (value == FMenu)
        return;
    // Read before the bar changes, since the bar's height is part of the border and alters the
    // client size.
    const int clientWidth = ClientWidth(), clientHeight = ClientHeight();
    if (FMenu)
        RemoveFreeNotification(FMenu);
    FMenu = value;
    if (FMenu) {
        FreeNotification(FMenu);
        if (!FMenuBar)
            FMenuBar = std::make_unique<TMenuBar>(this);
    }
    // The bar is told that its menu is gone before it is destroyed. When one menu replaces
    // another, the same bar is kept.
    if (FMenuBar)
        FMenuBar->SetMenu(FMenu);
    if (!FMenu)
        FMenuBar.reset();
    if (ComponentState().Contains(csDestroying))
        return;
    // From the border itself: a window lower than a tall (wrapped) bar has no client area, so
    // Height less ClientHeight would not be the bar's height.
    const TRect b = BorderWidths();
    const bool loading = ComponentState().Contains(csLoading);
    // The size is built up from the client size kept above: a client height of 240 with a bar 20
    // high makes the form 260, and removing the menu brings it back to 240. While loading, a
    // client size of 0 means no usable size yet, so the whole size is kept.
    const int width = clientWidth == 0 && loading ? Width() : CoordAdd(clientWidth, CoordAdd(b.Left, b.Right));
    const int height = clientHeight == 0 && loading ? Height() : CoordAdd(clientHeight, CoordAdd(b.Top, b.Bottom));
    SetBounds(Left(), Top(), width, height);
    Invalidate();
}

TRect TCustomForm::BorderWidths() const
{
    return {0, FMenuBar ? FMenuBar->Height() : 0, 0, 0};
}

void TCustomForm::PaintNonClient(TCanvas* canvas)
{
    if (FMenuBar)
        FMenuBar->Paint(canvas, Width());
}

// The bar first, then the shortcuts of the form's menu, then those of the popup menus of the
// focused control and the controls around it.
bool TCustomForm::PreviewKey(int key, std::intptr_t keyData)
{
    if (FMenuBar && FMenuBar->PreviewKey(key, keyData))
        return true;
    // The bar above sees releases as well as presses, but a shortcut fires on the press only.
    if (keyData & KF_UP_BIT)
        return false;
    if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU)
        return false;
    TShortCut shortCut = ShortCut(key, KeyDataToShiftState(keyData));
    if (FMenu && FMenu->IsShortCut(shortCut))
        return true;
    // The walk starts at the active control and goes up through its parents, so the innermost
    // popup menu with a matching shortcut wins.
    for (TControl* c = FActiveControl; c; c = c->Parent())
        if (TPopupMenu* popup = c->PopupMenu(); popup && popup->IsShortCut(shortCut))
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Scaling

int TCustomForm::MeasuredTextHeight() const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextHeight("0");
}

namespace {
// Declared ahead because Loaded uses it; the definition is in the same unnamed namespace further
// down.
int ScaledFontHeight(TComponent* component, int height, int M, int D);
}

void TCustomForm::Loaded()
{
    TWinControl::Loaded();
    // A layout made at 120 is scaled by 96/120, so a width of 150 becomes 120. This comes before
    // the text is measured, because it can change the form's font and with it the measured height.
    if (FScaled && FPixelsPerInch > 0 && FPixelsPerInch != ScreenPixelsPerInch) {
        // Made at another density: with its text height, the form's font is taken to ours and
        // the text height scales the rest below; without one, everything scales by the densities.
        if (FTextHeightGiven)
            Font()->SetHeight(ScaledFontHeight(this, Font()->Height(), ScreenPixelsPerInch, FPixelsPerInch));
        else
            ScaleContents(ScreenPixelsPerInch, FPixelsPerInch, true);
        // From here the layout is at the program's density, so the same correction is not applied
        // again.
        FPixelsPerInch = ScreenPixelsPerInch;
    }
    int now = MeasuredTextHeight();
    // The form's own font is the one measured, so it stays; the layout and the fonts of
    // its controls follow it. A layout stored without its text height was made at the
    // metrics it finds, and is written with them from now on.
    if (FScaled && FTextHeightGiven && FTextHeight > 0 && now != FTextHeight)
        ScaleContents(now, FTextHeight, false);
    FTextHeight = now;
}

void TCustomForm::SetClientWidth(int value)
{
    if (value == 0 && ComponentState().Contains(csLoading))
        return;
    TWinControl::SetClientWidth(value);
}

void TCustomForm::SetClientHeight(int value)
{
    if (value == 0 && ComponentState().Contains(csLoading))
        return;
    TWinControl::SetClientHeight(value);
}

void TCustomForm::ScaleBy(int M, int D)
{
    ScaleContents(M, D, true);
}

namespace {

// One control's scaled bounds and font height.
struct TScaled {
    int Left, Top, Width, Height;
    // False for a control that follows its parent's font. FontHeight is then left at 0 and must
    // not be used.
    bool ScaleFont;
    int FontHeight;
};

// value * M / D, refused when it leaves low..high.
int Scaled(TComponent* component, const char* property, std::int64_t value, int M, int D, std::int64_t low, std::int64_t high)
{
    // The result is held in 64 bits and checked before it is narrowed, so one too large for an int
    // is reported and not wrapped.
    std::int64_t result = ScaleRounded(value, M, D);
    if (result < low || result > high)
        throw EScaleError(component, property, value, M, D, result, low, high);
    return int(result);
}

int ScaledFontHeight(TComponent* component, int height, int M, int D)
{
    // Font heights may be negative, so the limit applies on both sides of zero.
    return Scaled(component, "Font.Height", height, M, D, -TFontCache::MaxPixelHeight, TFontCache::MaxPixelHeight);
}

// A size scaled as the difference of its scaled edges, refused beyond the layout range.
int ScaledSize(TComponent* component, const char* property, int size, std::int64_t scaled, int M, int D)
{
    if (!InLayoutRange(scaled))
        throw EScaleError(component, property, size, M, D, scaled, MinLayoutCoord, MaxLayoutCoord);
    return int(scaled);
}

// Edges are scaled rather than sizes, so controls that touched still touch.
TScaled ScaledValues(TControl* control, int M, int D)
{
    std::int64_t left = Scaled(control, "Left", control->Left(), M, D, MinLayoutCoord, MaxLayoutCoord);
    std::int64_t top = Scaled(control, "Top", control->Top(), M, D, MinLayoutCoord, MaxLayoutCoord);
    // With a scale of 13/16, a control at 3 with width 19 has its edges 3 and 22 go to 2 and 18,
    // so its width becomes 16. A neighbour starting at 22 also moves to 18. Scaling the width
    // alone would give 15 and leave a gap. The sum is taken in 64 bits so that Left plus Width
    // cannot overflow.
    std::int64_t right = ScaleRounded(std::int64_t(control->Left()) + control->Width(), M, D);
    std::int64_t bottom = ScaleRounded(std::int64_t(control->Top()) + control->Height(), M, D);
    TScaled s{int(left), int(top), ScaledSize(control, "Width", control->Width(), right - left, M, D),
        ScaledSize(control, "Height", control->Height(), bottom - top, M, D), !control->ParentFont(), 0};
    if (s.ScaleFont)
        s.FontHeight = ScaledFontHeight(control, control->Font()->Height(), M, D);
    return s;
}

void CheckScaling(TControl* control, int M, int D)
{
    // The values are thrown away; the call is made for the EScaleError it may raise.
    ScaledValues(control, M, D);
    if (control->IsWindowed())
        for (TControl* c : static_cast<TWinControl*>(control)->ControlList())
            CheckScaling(c, M, D);
}

}

// The base class is initialised first, so the message is built while property still holds its
// text, and only then is the string moved into the member.
EScaleError::EScaleError(TComponent* component, std::string property, std::int64_t value, int M, int D, std::int64_t result,
    std::int64_t low, std::int64_t high)
    : EInvalidOperation(property + " " + std::to_string(value) + " scaled by " + std::to_string(M) + "/" + std::to_string(D) + " is "
          + std::to_string(result) + ", out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")")
    , FComponent(component)
    , FProperty(std::move(property))
{
}

// Every scaled value is checked first, so a scaling that fails changes nothing.
void TCustomForm::ScaleContents(int M, int D, bool ownFont)
{
    if (M <= 0 || D <= 0)
        throw EInvalidOperation("Cannot scale form '" + Name() + "' by " + std::to_string(M) + "/" + std::to_string(D) + ": both must be positive");
    if (M == D)
        return;
    int fontHeight = ownFont ? ScaledFontHeight(this, Font()->Height(), M, D) : 0;
    for (TControl* c : ControlList())
        CheckScaling(c, M, D);
    // The leading :: is needed because the form's own Scaled() hides the function of that name.
    // The client size is scaled, not the whole size, so the menu bar's height stays out of it.
    int clientWidth = ::Scaled(this, "ClientWidth", ClientWidth(), M, D, MinLayoutCoord, MaxLayoutCoord);
    int clientHeight = ::Scaled(this, "ClientHeight", ClientHeight(), M, D, MinLayoutCoord, MaxLayoutCoord);

    // Both objects last to the end of the function, so they cover the scaling of the controls and
    // the new client size set after it.
    TAnchorHold anchors(this);
    TAlignLock lock(this);
    if (ownFont)
        Font()->SetHeight(fontHeight);
    // Walks a copy, so a change to the control list while bounds and fonts are being set cannot
    // upset the loop.
    for (TControl* c : std::vector<TControl*>(ControlList()))
        ScaleControl(c, M, D);
    SetClientWidth(clientWidth);
    SetClientHeight(clientHeight);
}

void TCustomForm::ScaleControl(TControl* control, int M, int D)
{
    TScaled s = ScaledValues(control, M, D);
    auto* windowed = control->IsWindowed() ? static_cast<TWinControl*>(control) : nullptr;
    // Held while the control takes its new size and its children are scaled. The children's values
    // are read only in the recursive calls, so they must not have been laid out afresh before
    // then.
    TAlignLock lock(windowed);
    control->SetBounds(s.Left, s.Top, s.Width, s.Height);
    if (s.ScaleFont)
        control->Font()->SetHeight(s.FontHeight);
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
        // Focus on the form itself is not recorded, so ActiveControl goes on naming the last
        // control that had it.
        if (auto* focused = reinterpret_cast<TWinControl*>(Message.LParam); focused && focused != this)
            TrackActiveControl(focused);
        break;
    case CM_PREVIEWKEY:
        Message.Result = PreviewKey(int(Message.WParam), Message.LParam) ? 1 : 0;
        return;
    case CM_PREVIEWCHAR:
        Message.Result = FMenuBar && FMenuBar->PreviewChar(Message.WParam, (Message.LParam & KF_ALTDOWN_BIT) != 0) ? 1 : 0;
        return;
    case CM_DIALOGCHAR:
        // Alt+letter that no control took opens the bar's menu of that letter.
        TWinControl::Dispatch(Message);
        if (Message.Result == 0 && (Message.LParam & KF_ALTDOWN_BIT) && FMenuBar && FMenuBar->AltLetter(Message.WParam))
            Message.Result = 1;
        return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A press on the bar, above the client area.
        if (FMenuBar && MouseY(Message.LParam) < 0) {
            // Client y is negative over the bar, and adding the bar's height turns it into the
            // bar's own coordinates: with a height of 20, y -5 becomes 15.
            FMenuBar->MouseDown({MouseX(Message.LParam), MouseY(Message.LParam) + FMenuBar->Height()});
            return;
        }
        // A press in the client area takes the user out of the bar and is then handled as an
        // ordinary press.
        if (FMenuBar)
            FMenuBar->Leave();
        break;
    case WM_MOUSEMOVE:
        if (FMenuBar)
            FMenuBar->MouseMove({MouseX(Message.LParam), MouseY(Message.LParam) + FMenuBar->Height()});
        break;
    case CM_MOUSELEAVE:
        if (FMenuBar)
            FMenuBar->SetHot(-1);
        break;
    default:
        break;
    }
    TWinControl::Dispatch(Message);
}

TAccessibleRole TCustomForm::AccessibleRole() const
{
    return FBorderStyle == bsDialog ? arDialog : arFrame;
}

int TCustomForm::AccessibleItemCount() const
{
    // A bar without height is treated as no bar at all. The other item methods rely on this count
    // to know that FMenuBar exists.
    if (!FMenuBar || FMenuBar->Height() == 0)
        return 0;
    return 1 + int(FMenuBar->ShownItems().size());
}

TAccessibleItem TCustomForm::AccessibleItem(int index) const
{
    // The intersection passes on just these four states, so the form's other states, such as being
    // modal, do not show up on its menu items.
    TAccessibleStates shown = TWinControl::AccessibleStates() * TAccessibleStates{asEnabled, asSensitive, asVisible, asShowing};
    if (index == 0)
        return {arMenuBar, "", shown};
    int i = index - 1;
    // The index must be below AccessibleItemCount: there is no test for a missing bar here, and
    // at() throws when the index is past the shown items.
    const TMenuItem* item = FMenuBar->ShownItems().at(std::size_t(i));
    bool open = FMenuBar->OpenBarItem() == i;
    bool highlighted = open || (FMenuBar->Active() && FMenuBar->Highlight() == i);
    TAccessibleItem a = AccessibleMenuItem(item, true, highlighted, open, shown);
    a.Parent = 0;
    return a;
}

// The bar lies above the client area: its rows have negative client y.
TRect TCustomForm::AccessibleItemBounds(int index) const
{
    if (index < 0 || index >= AccessibleItemCount())
        return {};
    int h = FMenuBar->Height();
    TRect r = index == 0 ? TRect{0, 0, Width(), h} : FMenuBar->ItemRect(index - 1);
    // For a bar 20 high, item 0 covers rows -20 to 0.
    return r.Offset(0, -h);
}

std::vector<std::string> TCustomForm::AccessibleItemActions(int index) const
{
    if (index < 1 || index >= AccessibleItemCount())
        return {};
    return {std::string(AccessibleClick)};
}

bool TCustomForm::DoAccessibleItemAction(int index, std::string_view action)
{
    if (action != AccessibleClick || index < 1 || index >= AccessibleItemCount() || !IsShowing() ||
        !AccessibleStates().Contains(asEnabled))
        return false;
    const TMenuItem* item = FMenuBar->ShownItems().at(std::size_t(index - 1));
    if (!item->Enabled())
        return false;
    TRect r = FMenuBar->ItemRect(index - 1);
    // Presses the middle of the item through the same method as a real click. ItemRect is already
    // in the bar's coordinates, so the height is not added as it is in Dispatch.
    FMenuBar->MouseDown({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    return true;
}

TAccessibleStates TCustomForm::AccessibleStates() const
{
    TAccessibleStates s = TWinControl::AccessibleStates();
    if (TWindowHost* host = Host(); host && host->Active())
        s.Include(asActive);
    if (FModal)
        s.Include(asModal);
    return s;
}
