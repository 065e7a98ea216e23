// Sections: construction; children; hit testing; focus and tab order; keyboard; alignment;
// painting; top-level windows.
#include "WinControl.h"

#include "Help.h"
#include "MouseState.h"
#include "WindowHost.h"
#include "platform/core/Geometry.h"
#include "platform/core/ScopedChange.h"

#include <algorithm>
#include <iterator>

TWinControl* GetParentWindow(const TControl* control)
{
    return control ? control->TopLevel() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Construction

TWinControl::TWinControl(TComponent* AOwner)
    : TControl(AOwner)
{
    FIsWindowed = true;
}

TWinControl::~TWinControl()
{
    Destroying();
    // Owned components go first, while this control can still take their removal.
    DestroyComponents();
    // Focus and mouse state must not point into this control's subtree any more.
    if (TWindowHost* host = Host())
        host->ControlRemoved(this);
    MouseStateControlRemoved(this);
    // Children that outlive this control leave the window: their canvases unbind now.
    for (TControl* c : FControls) {
        c->FParent = nullptr;
        c->FreeCanvasHandles();
    }
    FControls.clear();
    ChildrenMoved();
    FTabList.clear();
    FHost.reset();
    // What is left of this control from here on is a plain control.
    FIsWindowed = false;
}

// ---------------------------------------------------------------------------------------------
// Children

void TWinControl::InsertControl(TControl* control)
{
    control->FParent = this;
    FControls.push_back(control);
    ChildrenMoved();
    if (auto* w = dynamic_cast<TWinControl*>(control))
        FTabList.push_back(w);
}

void TWinControl::RemoveControl(TControl* control)
{
    // From the end: children mostly go in reverse order of insertion.
    auto it = std::find(FControls.rbegin(), FControls.rend(), control);
    if (it == FControls.rend())
        return;
    if (TWindowHost* host = Host())
        host->ControlRemoved(control);
    MouseStateControlRemoved(control);
    FControls.erase(std::next(it).base());
    ChildrenMoved();
    if (auto tab = std::find(FTabList.rbegin(), FTabList.rend(), control); tab != FTabList.rend())
        FTabList.erase(std::next(tab).base());
    control->FParent = nullptr;
    // It leaves the window: a canvas of it kept meanwhile must not draw there any more.
    control->FreeCanvasHandles();
    if (control->Align() != alNone)
        Realign();
    ChildRemoved(control);
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Hit testing

namespace {

// Below this many children a hit test looks at each of them.
constexpr std::size_t ChildGridMinimum = 32;

}

template<typename F>
void TWinControl::VisitChildrenAt(TPoint p, F visit)
{
    if (FControls.size() < ChildGridMinimum) {
        for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
            if (visit(*it))
                return;
        return;
    }
    if (!FChildGridValid) {
        std::vector<TRect> bounds;
        bounds.reserve(FControls.size());
        for (const TControl* c : FControls)
            bounds.push_back(c->BoundsRect());
        FChildGrid.Build(bounds);
        FChildGridValid = true;
    }
    FChildGrid.VisitFromTop(p, [&](int index) { return visit(FControls[std::size_t(index)]); });
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled)
{
    auto under = [p](TControl* c) { return (c->Visible() || c->ComponentState().Contains(csDesigning)) && c->BoundsRect().Contains(p); };
    // Windowed children lie above windowless ones; later children above earlier ones.
    TWinControl* window = nullptr;
    VisitChildrenAt(p, [&](TControl* c) {
        if (c->IsWindowed() && under(c))
            window = static_cast<TWinControl*>(c);
        return window != nullptr;
    });
    if (window) {
        if (!window->InputEnabled() && !allowDisabled)
            return nullptr;
        TRect bw = window->BorderWidths();
        TPoint local{CoordSub(CoordSub(p.X, window->Left()), bw.Left), CoordSub(CoordSub(p.Y, window->Top()), bw.Top)};
        if (!window->ClientRect().Contains(local))
            return window;
        return window->ControlAtPos(local, allowDisabled);
    }
    // A disabled windowless control lets its parent have the mouse.
    TControl* found = this;
    VisitChildrenAt(p, [&](TControl* c) {
        if (c->IsWindowed() || !under(c) || (!c->InputEnabled() && !allowDisabled))
            return false;
        found = c;
        return true;
    });
    return found;
}

bool TWinControl::Showing() const
{
    if (!Parent())
        return Visible() && FHost && FHost->WindowVisible();
    return Visible() && Parent()->Showing();
}

// ---------------------------------------------------------------------------------------------
// Focus and tab order

int TWinControl::TabOrder() const
{
    if (!Parent())
        return -1;
    auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

void TWinControl::SetTabOrder(int value)
{
    // While reading, the value is only kept: Loaded places every child at once.
    if (ComponentState().Contains(csLoading)) {
        FReadTabOrder = value;
        return;
    }
    if (!Parent())
        return;
    auto& list = Parent()->FTabList;
    auto it = std::find(list.rbegin(), list.rend(), this);
    if (it != list.rend()) {
        int index = int(list.rend() - it) - 1;
        if (index == value || (index == int(list.size()) - 1 && (value < 0 || value >= int(list.size()))))
            return;
        list.erase(std::next(it).base());
    }
    if (value < 0 || value > int(list.size()))
        value = int(list.size());
    list.insert(list.begin() + value, this);
}

// Once a parent's children are read, each child whose stored tab order is in range takes that
// place (of two with the same value, the later read); the others fill the places left, in the
// order they joined. One pass, so a parent of many children reads in linear time.
void TWinControl::Loaded()
{
    TControl::Loaded();
    std::vector<TWinControl*> slots(FTabList.size(), nullptr);
    for (TWinControl* c : FTabList)
        if (c->FReadTabOrder >= 0 && std::size_t(c->FReadTabOrder) < slots.size())
            slots[std::size_t(c->FReadTabOrder)] = c;
    std::vector<TWinControl*> rest;
    for (TWinControl* c : FTabList)
        if (c->FReadTabOrder < 0 || std::size_t(c->FReadTabOrder) >= slots.size() || slots[std::size_t(c->FReadTabOrder)] != c)
            rest.push_back(c);
    auto next = rest.begin();
    for (TWinControl*& slot : slots)
        if (!slot)
            slot = *next++;
    FTabList = std::move(slots);
    for (TWinControl* c : FTabList)
        c->FReadTabOrder = -1;
    SizeToChildren();
}

bool TWinControl::CanFocus() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->InputEnabled())
            return false;
    return true;
}

void TWinControl::SetFocus()
{
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    TopLevel()->HandleNeeded()->SetFocusedControl(this);
}

bool TWinControl::Focused() const
{
    TWindowHost* host = Host();
    return host && host->FocusedControl() == this && host->ShowsFocus();
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const
{
    for (TWinControl* c : FTabList) {
        list.push_back(c);
        c->GetTabOrderList(list);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const
{
    std::vector<TWinControl*> list;
    GetTabOrderList(list);
    if (list.empty())
        return nullptr;
    int n = int(list.size());
    auto it = std::find(list.begin(), list.end(), current);
    int start = it == list.end() ? (goForward ? n - 1 : 0) : int(it - list.begin());
    for (int step = 1; step <= n; ++step) {
        int i = goForward ? (start + step) % n : (start - step + n) % n;
        TWinControl* c = list[std::size_t(i)];
        if (c == current)
            continue;
        if (c->CanFocus() && (!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this))
            return c;
    }
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    if (TWinControl* c = FindNextControl(current, goForward, checkTabStop, !checkTabStop))
        c->SetFocus();
}

void TWinControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

// ---------------------------------------------------------------------------------------------
// Messages and keyboard

void TWinControl::Broadcast(TMessage& Message)
{
    std::vector<TControl*> children = FControls;
    TComponentGuard self(this);
    for (TControl* c : children) {
        if (!self.Alive())
            return;
        if (std::find(FControls.begin(), FControls.end(), c) == FControls.end())
            continue;
        c->WndProc(Message);
        if (Message.Result != 0)
            return;
    }
}

void TWinControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CN_KEYDOWN:
        CNKeyDown(Message);
        return;
    case CN_KEYUP:
        Message.Result = 0;
        return;
    case CN_CHAR:
        CNChar(Message);
        return;
    case WM_KEYDOWN:
        WMKeyDown(Message);
        return;
    case WM_KEYUP:
        WMKeyUp(Message);
        return;
    case WM_CHAR:
        WMChar(Message);
        return;
    case WM_SETFOCUS:
        DoEnter();
        Invalidate();
        return;
    case WM_KILLFOCUS:
        DoExit();
        Invalidate();
        return;
    case WM_GETDLGCODE:
        Message.Result = DialogCode();
        return;
    case CM_DIALOGKEY:
        CMDialogKey(Message);
        return;
    case CM_DIALOGCHAR:
        CMDialogChar(Message);
        return;
    case CM_FOCUSCHANGED:
        CMFocusChanged(Message);
        return;
    case CM_COLORCHANGED: {
        TMessage m{CM_PARENTCOLORCHANGED, 0, 0, 0};
        for (TControl* c : std::vector<TControl*>(FControls))
            c->WndProc(m);
        break;
    }
    case CM_FONTCHANGED: {
        TMessage m{CM_PARENTFONTCHANGED, 0, 0, 0};
        for (TControl* c : std::vector<TControl*>(FControls))
            c->WndProc(m);
        break;
    }
    case CM_SHOWHINTCHANGED: {
        TMessage m{CM_PARENTSHOWHINTCHANGED, 0, 0, 0};
        for (TControl* c : std::vector<TControl*>(FControls))
            c->WndProc(m);
        break;
    }
    case CM_VISIBLECHANGED:
        UpdateShowing();
        break;
    case WM_CLOSE:
        if (!Parent() && FHost)
            FHost->ShowWindow(false);
        return;
    default:
        break;
    }
    TControl::Dispatch(Message);
}

// Enter, Escape, Tab and the arrows go to the window as dialog keys unless the control
// asks for them.
void TWinControl::CNKeyDown(TMessage& Message)
{
    int key = int(Message.WParam);
    int mask = 0;
    switch (key) {
    case VK_TAB:
        mask = DLGC_WANTTAB;
        break;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        mask = DLGC_WANTARROWS;
        break;
    case VK_RETURN:
    case VK_ESCAPE:
        mask = DLGC_WANTALLKEYS;
        break;
    default:
        break;
    }
    Message.Result = 0;
    if (mask == 0 || (DialogCode() & mask) || ComponentState().Contains(csDesigning))
        return;
    if (TWinControl* form = GetParentWindow(this))
        if (form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam) != 0)
            Message.Result = 1;
}

void TWinControl::CNChar(TMessage& Message)
{
    Message.Result = 0;
    if (DialogCode() & DLGC_WANTCHARS)
        return;
    if (TWinControl* form = GetParentWindow(this))
        if (form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0)
            Message.Result = 1;
}

// F1 that OnKeyDown left alone asks for help.
void TWinControl::WMKeyDown(TMessage& Message)
{
    int key = int(Message.WParam);
    const TShiftState shift = KeyDataToShiftState(Message.LParam);
    TComponentGuard alive(this);
    if (TWinControl* top = GetParentWindow(this); top && top != this) {
        top->PreviewKeyDown(key, shift);
        if (key == 0 || !alive.Alive())
            return;
    }
    KeyDown(key, shift);
    if (key == VK_F1 && alive.Alive())
        RequestHelp(this);
}

void TWinControl::WMKeyUp(TMessage& Message)
{
    int key = int(Message.WParam);
    const TShiftState shift = KeyDataToShiftState(Message.LParam);
    TComponentGuard alive(this);
    if (TWinControl* top = GetParentWindow(this); top && top != this) {
        top->PreviewKeyUp(key, shift);
        if (key == 0 || !alive.Alive())
            return;
    }
    KeyUp(key, shift);
}

// The form's preview sees every byte of the character before the control sees any.
void TWinControl::WMChar(TMessage& Message)
{
    std::string c = CharCodeText(Message.WParam);
    if (c.empty())
        return;
    TComponentGuard alive(this);
    if (TWinControl* top = GetParentWindow(this); top && top != this) {
        top->PreviewKeyPress(c);
        if (c.empty() || !alive.Alive())
            return;
    }
    KeyPressChar(c);
}

void TWinControl::KeyDown(int& Key, TShiftState Shift)
{
    if (OnKeyDown)
        OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(int& Key, TShiftState Shift)
{
    if (OnKeyUp)
        OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key)
{
    if (OnKeyPress)
        OnKeyPress(this, Key);
}

void TWinControl::PressBytes(std::string& key, const std::function<void(char&)>& press)
{
    TComponentGuard alive(this);
    for (char& byte : key) {
        press(byte);
        if (!alive.Alive() || byte == 0) {
            key.clear();
            return;
        }
    }
    if (!IsWholeText(key))
        key.clear();
}

void TWinControl::KeyPressChar(std::string& Key)
{
    PressBytes(Key, [this](char& byte) { KeyPress(byte); });
}

// The top-level window moves the focus with Tab, Shift+Tab and the arrows; every other
// dialog key goes to the controls in turn until one takes it.
void TWinControl::CMDialogKey(TMessage& Message)
{
    if (!Parent() && FHost) {
        int key = int(Message.WParam);
        TWinControl* focused = FHost->FocusedControl();
        TShiftState shift = KeyDataToShiftState(Message.LParam);
        if (key == VK_TAB && !shift.Contains(ssCtrl)) {
            SelectNext(focused, !shift.Contains(ssShift), true);
            Message.Result = 1;
            return;
        }
        if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
            if (focused && focused->Parent())
                focused->Parent()->SelectNext(focused, key == VK_RIGHT || key == VK_DOWN, false);
            Message.Result = 1;
            return;
        }
    }
    Broadcast(Message);
}

void TWinControl::CMDialogChar(TMessage& Message)
{
    Broadcast(Message);
}

void TWinControl::CMFocusChanged(TMessage& Message)
{
    Broadcast(Message);
}

// ---------------------------------------------------------------------------------------------
// Alignment

TSize TWinControl::WindowSize() const
{
    TRect c = ClientRect(), w = WindowBorder();
    return {CoordAdd(CoordAdd(c.Width(), w.Left), w.Right), CoordAdd(CoordAdd(c.Height(), w.Top), w.Bottom)};
}

TRect TWinControl::ClientRect() const
{
    TRect b = BorderWidths();
    return {0, 0, std::max(0, CoordSub(CoordSub(Width(), b.Left), b.Right)), std::max(0, CoordSub(CoordSub(Height(), b.Top), b.Bottom))};
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    bool resized = AWidth != Width() || AHeight != Height();
    TControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (!resized)
        return;
    if (FHost)
        FHost->ResizeSurface(WindowSize().cx, WindowSize().cy);
    if (FAnchorsHeld == 0) {
        const TSize client{ClientWidth(), ClientHeight()};
        for (TControl* c : std::vector<TControl*>(FControls))
            c->ApplyAnchors(client);
    }
    Realign();
}

TWinControl::TAnchorHold::TAnchorHold(TWinControl* root)
    : FRoot(root)
{
    ++FAnchorsHeld;
}

// What moved meanwhile is where the anchors keep it from now on.
TWinControl::TAnchorHold::~TAnchorHold()
{
    --FAnchorsHeld;
    UpdateAnchorRulesBelow(FRoot);
}

void TWinControl::UpdateAnchorRulesBelow(TWinControl* parent)
{
    for (TControl* c : parent->FControls) {
        c->UpdateAnchorRules();
        if (c->IsWindowed())
            UpdateAnchorRulesBelow(static_cast<TWinControl*>(c));
    }
}

// The controls inside leave the window with this one.
void TWinControl::FreeCanvasHandles()
{
    TControl::FreeCanvasHandles();
    for (TControl* c : FControls)
        c->FreeCanvasHandles();
}

void TWinControl::ChildChanged(TControl* child)
{
    (void)child;
    Realign();
    SizeToChildren();
}

void TWinControl::SetAutoSizeToChildren(bool value)
{
    FAutoSizeToChildren = value;
    SizeToChildren();
}

// Aligned children follow the client area, so they do not count; the others' far edges do.
void TWinControl::SizeToChildren()
{
    if (!FAutoSizeToChildren || FSizingToChildren || ComponentState().Contains(csLoading))
        return;
    int right = 0, bottom = 0;
    bool any = false;
    for (TControl* c : FControls) {
        if (!c->Visible() || c->Align() != alNone)
            continue;
        any = true;
        right = std::max(right, c->Left() + std::max(0, c->Width()));
        bottom = std::max(bottom, c->Top() + std::max(0, c->Height()));
    }
    if (!any)
        return;
    TScopedChange sizing(FSizingToChildren, true);
    SetClientWidth(right);
    SetClientHeight(bottom);
}

void TWinControl::EnableAlign()
{
    if (FAlignLevel > 0 && --FAlignLevel == 0)
        Realign();
}

void TWinControl::Realign()
{
    if (FAlignLevel > 0 || FAligning)
        return;
    bool any = std::any_of(FControls.begin(), FControls.end(), [](TControl* c) { return c->Align() != alNone; });
    if (!any)
        return;
    {
        TScopedChange aligning(FAligning, true);
        TRect r = ClientRect();
        AdjustClientRect(r);
        AlignControls(nullptr, r);
    }
    ControlsAligned();
}

// Aligned children take their place in this order: top, bottom, left, right, then client.
// Within one kind they stack inwards from their edge in the order of their stored top (left)
// coordinate: alTop and alLeft ascending, alBottom and alRight descending, and at equal ones by
// their other edge the same way, then in stored order. A control of negative size keeps its
// size but is empty: it takes no room. The coordinate a control keeps is the one that a long
// stack pushes against the layout bound, so positions made by alignment sort back into the
// order that made them, and a written form reads back unchanged.
void TWinControl::AlignControls(TControl*, TRect& rect)
{
    auto visible = [](TControl* c) { return c->Visible() || c->ComponentState().Contains(csDesigning); };
    auto extent = [](int size) { return std::max(0, size); };
    auto take = [&](TAlign align) {
        struct TEntry {
            std::int64_t Start, End; // along the direction of stacking
            TControl* Control;
        };
        std::vector<TEntry> entries;
        for (TControl* c : FControls) {
            if (c->Align() != align || !visible(c))
                continue;
            std::int64_t top = c->Top(), left = c->Left();
            switch (align) {
            case alTop:
                entries.push_back({top, top + extent(c->Height()), c});
                break;
            case alBottom:
                entries.push_back({-top, -(top + extent(c->Height())), c});
                break;
            case alLeft:
                entries.push_back({left, left + extent(c->Width()), c});
                break;
            case alRight:
                entries.push_back({-left, -(left + extent(c->Width())), c});
                break;
            default:
                entries.push_back({0, 0, c});
                break;
            }
        }
        std::stable_sort(entries.begin(), entries.end(),
            [](const TEntry& a, const TEntry& b) { return a.Start != b.Start ? a.Start < b.Start : a.End < b.End; });
        std::vector<TControl*> list;
        for (const TEntry& e : entries)
            list.push_back(e.Control);
        return list;
    };
    for (TControl* c : take(alTop)) {
        c->SetBounds(rect.Left, rect.Top, rect.Width(), c->Height());
        rect.Top = CoordAdd(rect.Top, extent(c->Height()));
    }
    for (TControl* c : take(alBottom)) {
        c->SetBounds(rect.Left, CoordSub(rect.Bottom, extent(c->Height())), rect.Width(), c->Height());
        rect.Bottom = CoordSub(rect.Bottom, extent(c->Height()));
    }
    for (TControl* c : take(alLeft)) {
        c->SetBounds(rect.Left, rect.Top, c->Width(), rect.Height());
        rect.Left = CoordAdd(rect.Left, extent(c->Width()));
    }
    for (TControl* c : take(alRight)) {
        c->SetBounds(CoordSub(rect.Right, extent(c->Width())), rect.Top, c->Width(), rect.Height());
        rect.Right = CoordSub(rect.Right, extent(c->Width()));
    }
    for (TControl* c : take(alClient))
        c->SetBounds(rect.Left, rect.Top, std::max(0, rect.Width()), std::max(0, rect.Height()));
}

// ---------------------------------------------------------------------------------------------
// Painting

namespace {

// The areas a canvas's fills leave out, for one scope.
class TCoveredScope {
public:
    TCoveredScope(TCanvas& canvas, std::vector<TRect> areas)
        : FCanvas(canvas)
        , FSaved(canvas.CoveredAreas())
    {
        canvas.SetCoveredAreas(std::move(areas));
    }
    ~TCoveredScope() { FCanvas.SetCoveredAreas(std::move(FSaved)); }
    TCoveredScope(const TCoveredScope&) = delete;
    TCoveredScope& operator=(const TCoveredScope&) = delete;

private:
    TCanvas& FCanvas;
    std::vector<TRect> FSaved;
};

// Past this many, only the largest covered areas are kept: leaving each one out costs a split
// of every fill that meets it.
constexpr std::size_t MaxCoveredAreas = 32;

}

// What opaque children paint over anyway is left out of this control's own fills.
void TWinControl::PaintTo(TCanvas* canvas)
{
    TCoveredScope covered(*canvas, OpaqueChildAreas(CanvasPlace(*canvas)));
    PaintWindow(canvas);
}

std::vector<TRect> TWinControl::OpaqueChildAreas(const TSurfacePlace& here) const
{
    std::vector<TRect> areas;
    for (const TControl* c : FControls) {
        if ((!c->Visible() && !c->ComponentState().Contains(csDesigning)) || !c->PaintsOpaque())
            continue;
        TRect frame = PlaceChild(here, *c).Frame.Clip;
        if (!frame.IsEmpty())
            areas.push_back(frame);
    }
    if (areas.size() > MaxCoveredAreas) {
        auto larger = [](const TRect& a, const TRect& b) { return (long long)a.Width() * a.Height() > (long long)b.Width() * b.Height(); };
        std::nth_element(areas.begin(), areas.begin() + MaxCoveredAreas, areas.end(), larger);
        areas.resize(MaxCoveredAreas);
    }
    return areas;
}

bool TWinControl::ChildCoversClient() const
{
    TRect client = ClientRect();
    for (const TControl* c : FControls)
        if ((c->Visible() || c->ComponentState().Contains(csDesigning)) && c->PaintsOpaque() && c->BoundsRect().Intersect(client) == client)
            return true;
    return false;
}

void TWinControl::EraseBackground(TCanvas* canvas)
{
    canvas->Brush()->SetColor(Color());
    canvas->Brush()->SetStyle(bsSolid);
    canvas->FillRect(ClientRect());
}

void TWinControl::PaintWindow(TCanvas* canvas)
{
    EraseBackground(canvas);
    PaintChildren(canvas);
}

// Each visible child at its place from this control's client place, where the canvas stands:
// a windowed child's border at its frame, then the child itself at its client place.
void TWinControl::PaintChildren(TCanvas* canvas)
{
    const TSurfacePlace here = CanvasPlace(*canvas);
    // Children, and whatever this control draws after them, leave nothing out.
    canvas->SetCoveredAreas({});
    auto paint = [&](TControl* c) {
        if (!c->Visible() && !c->ComponentState().Contains(csDesigning))
            return;
        TChildPlace place = PlaceChild(here, *c);
        if (place.Frame.Clip.IsEmpty())
            return;
        TCanvasStateSaver saver(canvas);
        if (c->IsWindowed()) {
            SetCanvasPlace(*canvas, place.Frame);
            static_cast<TWinControl*>(c)->PaintNonClient(canvas);
            if (place.Client.Clip.IsEmpty())
                return;
        }
        SetCanvasPlace(*canvas, place.Client);
        c->PaintTo(canvas);
    };
    std::vector<TControl*> children = FControls;
    for (TControl* c : children)
        if (!c->IsWindowed())
            paint(c);
    for (TControl* c : children)
        if (c->IsWindowed())
            paint(c);
}

// ---------------------------------------------------------------------------------------------
// Top-level windows

TWindowHost* TWinControl::HandleNeeded()
{
    if (Parent())
        return TopLevel()->HandleNeeded();
    if (!FHost)
        FHost = std::make_unique<TWindowHost>(this);
    return FHost.get();
}

// The surface goes with the host: no canvas may stay bound to it.
void TWinControl::DestroyHandle()
{
    FreeCanvasHandles();
    FHost.reset();
}

void TWinControl::CreateParams(TWindowParams& params) const
{
    params.Caption = Text();
    params.ClientBounds = Bounds(Left(), Top(), WindowSize().cx, WindowSize().cy);
    params.Decorated = true;
    params.Sizeable = false;
}

void TWinControl::UpdateShowing()
{
    if (Parent())
        return;
    if (Visible())
        HandleNeeded()->ShowWindow(true);
    else if (FHost)
        FHost->ShowWindow(false);
}

TAccessibleStates TWinControl::AccessibleStates() const
{
    TAccessibleStates s = TControl::AccessibleStates();
    if (FTabStop)
        s.Include(asFocusable);
    if (Focused())
        s.Include(asFocusable).Include(asFocused);
    return s;
}

std::vector<std::string> TWinControl::AccessibleActions() const
{
    std::vector<std::string> a = TControl::AccessibleActions();
    if (FTabStop)
        a.emplace_back(AccessibleGrabFocus);
    return a;
}

bool TWinControl::DoAccessibleAction(std::string_view action)
{
    if (action == AccessibleGrabFocus && FTabStop) {
        if (!CanFocus())
            return false;
        SetFocus();
        return true;
    }
    return TControl::DoAccessibleAction(action);
}
