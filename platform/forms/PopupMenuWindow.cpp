// Sections: layout; the menu loop; sub-menus; painting; mouse and keys.
#include "PopupMenuWindow.h"

#include "AccessibleMenuItem.h"
#include "Application.h"
#include "platform/controls/MouseState.h"
#include "platform/controls/WindowHost.h"
#include "platform/graphics/Accelerator.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

namespace {

constexpr int Border = 3;      // the raised frame and one pixel of menu colour
constexpr int CheckColumn = 18; // room for the check mark left of the captions
constexpr int ArrowColumn = 18; // room for a sub-menu arrow right of the captions
constexpr int SeparatorHeight = 9;
constexpr int ShortCutGap = 16; // between a caption and its shortcut

std::vector<TPopupMenuWindow*>& OpenMenus()
{
    static std::vector<TPopupMenuWindow*> menus;
    return menus;
}

}

TPopupMenuWindow::TPopupMenuWindow(TPopupMenu* menu)
    : TCustomControl(nullptr)
    , FMenu(menu)
    , FSource(menu ? menu->Items() : nullptr)
{
    SetVisible(false);
    SetColor(clMenu);
    SetParentFont(false);
}

TPopupMenuWindow::TPopupMenuWindow(TMenuItem* source, TMenuBarLink* bar)
    : TCustomControl(nullptr)
    , FSource(source)
    , FBar(bar)
{
    SetVisible(false);
    SetColor(clMenu);
    SetParentFont(false);
}

TPopupMenuWindow::TPopupMenuWindow(TPopupMenuWindow* parentMenu)
    : TCustomControl(nullptr)
    , FMenu(parentMenu->FMenu)
    , FParentMenu(parentMenu)
    , FBar(parentMenu->FBar)
{
    SetVisible(false);
    SetColor(clMenu);
    SetParentFont(false);
    Font()->Assign(parentMenu->Font());
}

TPopupMenuWindow::~TPopupMenuWindow()
{
    FSubMenu.reset();
    Destroying();
    auto& open = OpenMenus();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

TPopupMenuWindow* TPopupMenuWindow::Current()
{
    return OpenMenus().empty() ? nullptr : OpenMenus().back();
}

TPopupMenuWindow* TPopupMenuWindow::Root()
{
    TPopupMenuWindow* m = this;
    while (m->FParentMenu)
        m = m->FParentMenu;
    return m;
}

const TPopupMenuWindow* TPopupMenuWindow::Root() const
{
    return const_cast<TPopupMenuWindow*>(this)->Root();
}

// Sub-menus lie above their parents, so the innermost menu under the point wins.
TPopupMenuWindow* TPopupMenuWindow::MenuAt(TPoint screenPoint)
{
    auto& open = OpenMenus();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if ((*it)->BoundsRect().Contains(screenPoint))
            return *it;
    return nullptr;
}

void TPopupMenuWindow::CreateParams(TWindowParams& params) const
{
    TCustomControl::CreateParams(params);
    params.Popup = true;
    params.Decorated = false;
    params.Sizeable = false;
    params.CenterOnScreen = false;
}

// ---------------------------------------------------------------------------------------------
// Layout

bool TPopupMenuWindow::Selectable(const TMenuItem* item)
{
    return !item->IsLine() && item->Enabled();
}

void TPopupMenuWindow::Layout()
{
    FItems.clear();
    FTops.clear();
    for (int i = 0; FSource && i < FSource->Count(); ++i)
        if (FSource->Items(i)->Visible())
            FItems.push_back(FSource->Items(i));
    TCanvas measure;
    measure.Font()->Assign(Font());
    int itemHeight = measure.TextHeight("0") + 5;
    int textWidth = 0;
    int shortCutWidth = 0;
    int y = Border;
    for (TMenuItem* item : FItems) {
        FTops.push_back(y);
        if (item->IsLine()) {
            y += SeparatorHeight;
            continue;
        }
        // The default item's bold caption takes more room.
        measure.Font()->SetStyle(item->Default() ? TFontStyles{fsBold} : TFontStyles{});
        TRect r{};
        measure.DrawText(r, item->Caption(), DT_CALCRECT | DT_SINGLELINE);
        textWidth = std::max(textWidth, r.Width());
        if (std::string keys = ShortCutToText(item->ShortCut()); !keys.empty())
            shortCutWidth = std::max(shortCutWidth, measure.TextWidth(keys) + ShortCutGap);
        y += itemHeight;
    }
    FTops.push_back(y);
    SetBounds(Left(), Top(), std::max(80, 2 * Border + CheckColumn + textWidth + shortCutWidth + ArrowColumn + 8), y + Border);
}

TRect TPopupMenuWindow::ItemRect(int index) const
{
    if (index < 0 || index >= int(FItems.size()))
        return {};
    return {Border, FTops[std::size_t(index)], Width() - Border, FTops[std::size_t(index) + 1]};
}

int TPopupMenuWindow::ItemAt(int X, int Y) const
{
    for (int i = 0; i < int(FItems.size()); ++i)
        if (ItemRect(i).Contains({X, Y}))
            return i;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// The menu loop
//
// The innermost open menu holds the mouse capture, so a click anywhere reaches it: inside any
// menu of the chain it highlights and chooses, outside all of them it dismisses them all. Only
// the top menu runs this loop; its sub-menus open and close inside it.

TMenuItem* TPopupMenuWindow::Execute(int X, int Y)
{
    Layout();
    if (FItems.empty() || !CurrentBackend())
        return nullptr;
    TSize screen = CurrentBackend()->ScreenSize();
    X = std::clamp(X, 0, std::max(0, screen.cx - Width()));
    Y = std::clamp(Y, 0, std::max(0, screen.cy - Height()));
    SetBounds(X, Y, Width(), Height());

    TWinControl* before = nullptr;
    for (TWindowHost* h : TWindowHost::All())
        if (h->Active() && h->Control() != this)
            before = h->Control();
    TComponentGuard beforeAlive(before);

    FClosed = false;
    FChosen = nullptr;
    FBarExit = {};
    FHighlight = -1;
    OpenMenus().push_back(this);
    struct TCleanup {
        TPopupMenuWindow* Menu;
        ~TCleanup()
        {
            Menu->CloseSubMenu(false);
            auto& open = OpenMenus();
            open.erase(std::remove(open.begin(), open.end(), Menu), open.end());
            if (CaptureControl() == Menu)
                SetCaptureControl(nullptr);
            Menu->Hide();
            // The hint of the last highlighted item goes with the menu.
            if (Application && !Application->Hint().empty())
                Application->SetHint("");
        }
    };
    {
        TCleanup cleanup{this};
        Show();
        if (FHighlightFirst)
            MoveHighlight(1);
        // Some desktops hand the focus over later; only a focus once held can be lost. The
        // focus moves along the chain as sub-menus open and close.
        auto chainActive = [] {
            for (TPopupMenuWindow* m : OpenMenus())
                if (m->OwnHost() && m->OwnHost()->Active())
                    return true;
            return false;
        };
        bool wasActive = chainActive();
        while (!FClosed) {
            if (CaptureControl() != Current())
                SetCaptureControl(Current());
            Application->HandleMessage();
            if (FClosed || Application->Terminated())
                break;
            if (chainActive())
                wasActive = true;
            else if (wasActive || !OwnHost()->WindowVisible())
                break; // another window took the focus
        }
    }
    if (beforeAlive.Alive())
        if (TWindowHost* h = before->OwnHost())
            if (h->WindowVisible() && h->Window())
                h->Window()->Activate();
    return FChosen;
}

void TPopupMenuWindow::CloseMenu(TMenuItem* chosen)
{
    if (FParentMenu) {
        Root()->CloseMenu(chosen);
        return;
    }
    FChosen = chosen;
    FClosed = true;
    if (TBackend* b = CurrentBackend())
        b->Wake();
}

TMenuItem* ShowPopupMenu(TPopupMenu* menu, int X, int Y)
{
    TPopupMenuWindow window(menu);
    return window.Execute(X, Y);
}

// ---------------------------------------------------------------------------------------------
// Sub-menus
//
// A sub-menu opens with its first item level with its parent item, beside the parent menu:
// to the right, or to the left where the right would leave the screen; below a menu that
// went left, to the left unless that leaves the screen. Then it is kept on the screen. It
// takes the focus and the capture; closing it hands both back to its parent.

void TPopupMenuWindow::OpenSubMenu(int index, bool highlightFirst)
{
    TMenuItem* item = FItems[std::size_t(index)];
    SetHighlight(index);
    if (index != FSubMenuIndex) {
        CloseSubMenu(false);
        if (!FSubMenu)
            FSubMenu.reset(new TPopupMenuWindow(this));
        TPopupMenuWindow* sub = FSubMenu.get();
        sub->FSource = item;
        sub->Layout();
        if (sub->FItems.empty() || !CurrentBackend())
            return;
        TSize screen = CurrentBackend()->ScreenSize();
        int right = Left() + Width();
        int left = Left() - sub->Width();
        sub->FOpenedLeft = FOpenedLeft ? left >= 0 : right + sub->Width() > screen.cx;
        int x = sub->FOpenedLeft ? left : right;
        x = std::clamp(x, 0, std::max(0, screen.cx - sub->Width()));
        int y = std::clamp(Top() + ItemRect(index).Top - Border, 0, std::max(0, screen.cy - sub->Height()));
        sub->SetBounds(x, y, sub->Width(), sub->Height());
        sub->FHighlight = -1;
        FSubMenuIndex = index;
        OpenMenus().push_back(sub);
        sub->Show();
        SetCaptureControl(sub);
    }
    if (highlightFirst && FSubMenu->FHighlight < 0)
        FSubMenu->MoveHighlight(1);
}

void TPopupMenuWindow::CloseSubMenu(bool takeBackInput)
{
    if (FSubMenuIndex < 0)
        return;
    TPopupMenuWindow* sub = FSubMenu.get();
    sub->CloseSubMenu(false);
    FSubMenuIndex = -1;
    auto& open = OpenMenus();
    open.erase(std::remove(open.begin(), open.end(), sub), open.end());
    if (CaptureControl() == sub)
        SetCaptureControl(nullptr);
    sub->Hide();
    if (!takeBackInput)
        return;
    if (TWindowHost* h = OwnHost())
        if (h->Window())
            h->Window()->Activate();
    SetCaptureControl(this);
}

// ---------------------------------------------------------------------------------------------
// Painting: a raised frame; separators as an etched line; the highlight bar in the selection
// colours; disabled captions embossed; a tick for checked items, an arrow for sub-menus.

void TPopupMenuWindow::Paint()
{
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    Frame3D(c, r, cl3DLight, cl3DDkShadow, 1);
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
    c->Brush()->SetColor(clMenu);
    c->FillRect(r);
    c->Font()->Assign(Font());
    for (int i = 0; i < int(FItems.size()); ++i) {
        TMenuItem* item = FItems[std::size_t(i)];
        TRect ir = ItemRect(i);
        int middle = (ir.Top + ir.Bottom) / 2;
        if (item->IsLine()) {
            c->Brush()->SetColor(clBtnShadow);
            c->FillRect({ir.Left + 1, middle - 1, ir.Right - 1, middle});
            c->Brush()->SetColor(clBtnHighlight);
            c->FillRect({ir.Left + 1, middle, ir.Right - 1, middle + 1});
            continue;
        }
        bool highlighted = i == FHighlight;
        if (highlighted) {
            c->Brush()->SetColor(clHighlight);
            c->FillRect(ir);
        }
        TColor ink = !item->Enabled() ? clGrayText : highlighted ? clHighlightText : clMenuText;
        TRect text{ir.Left + CheckColumn, ir.Top, ir.Right - ArrowColumn, ir.Bottom};
        const std::string& caption = item->Caption();
        const std::string keys = ShortCutToText(item->ShortCut());
        const unsigned format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
        const unsigned keysFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
        c->Font()->SetStyle(item->Default() ? TFontStyles{fsBold} : TFontStyles{});
        c->Brush()->SetStyle(bsClear);
        if (!item->Enabled() && !highlighted) {
            DrawDisabledText(c, caption, text, format);
            if (!keys.empty())
                DrawDisabledText(c, keys, text, keysFormat);
        } else {
            c->Font()->SetColor(ink);
            c->DrawText(text, caption, format);
            if (!keys.empty())
                c->DrawText(text, keys, keysFormat);
        }
        c->Font()->SetStyle({});
        c->Brush()->SetStyle(bsSolid);
        c->Pen()->SetColor(item->Enabled() ? ink : clBtnShadow);
        if (item->Checked() && item->RadioItem()) {
            c->Brush()->SetColor(item->Enabled() ? ink : clBtnShadow);
            int x = ir.Left + 6;
            c->FillRect({x + 1, middle - 3, x + 5, middle + 3});
            c->FillRect({x, middle - 2, x + 6, middle + 2});
        } else if (item->Checked()) {
            int x = ir.Left + 5;
            for (int d = 0; d < 3; ++d) {
                c->MoveTo(x, middle - 2 + d);
                c->LineTo(x + 2, middle + d);
                c->LineTo(x + 7, middle - 5 + d);
            }
        }
        if (item->Count() > 0) {
            c->Brush()->SetColor(item->Enabled() ? ink : clBtnShadow);
            int x = ir.Right - 11;
            c->Polygon({{x, middle - 4}, {x + 4, middle}, {x, middle + 4}});
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

// The highlighted item's hint (its long part) reaches Application->OnHint.
void TPopupMenuWindow::SetHighlight(int index)
{
    if (index == FHighlight)
        return;
    Invalidate();
    FHighlight = index;
    if (Application && index >= 0)
        Application->SetHint(GetLongHint(FItems[std::size_t(index)]->Hint()));
}

void TPopupMenuWindow::MoveHighlight(int step)
{
    int n = int(FItems.size());
    int i = FHighlight;
    for (int tries = 0; tries < n; ++tries) {
        i = i < 0 ? (step > 0 ? 0 : n - 1) : (i + step + n) % n;
        if (Selectable(FItems[std::size_t(i)])) {
            SetHighlight(i);
            return;
        }
    }
}

// The pointer over an item highlights it and opens its sub-menu, closing any other sub-menu
// of the same menu; over a menu's frame nothing changes unless it is the innermost menu.
void TPopupMenuWindow::Hover(TPoint p)
{
    int i = ItemAt(p.X, p.Y);
    if (i >= 0 && i == FSubMenuIndex)
        return;
    if (i < 0) {
        if (FSubMenuIndex < 0)
            SetHighlight(-1);
        return;
    }
    CloseSubMenu(true);
    TMenuItem* item = FItems[std::size_t(i)];
    if (!Selectable(item)) {
        SetHighlight(-1);
        return;
    }
    if (item->Count() > 0)
        OpenSubMenu(i, false);
    else
        SetHighlight(i);
}

// Whichever menu of the chain gets the pointer, the menu under it handles it.
void TPopupMenuWindow::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    if (Closed())
        return;
    TPoint screen = ClientToScreen({X, Y});
    if (TPopupMenuWindow* m = MenuAt(screen)) {
        m->Hover(m->ScreenToClient(screen));
        return;
    }
    // Over another item of the bar the menus open there instead.
    if (FBar) {
        int target = FBar->BarItemAt(screen);
        if (target >= 0 && target != FBar->OpenBarItem()) {
            LeaveForBar(0, target);
            return;
        }
    }
    if (TPopupMenuWindow* innermost = Current())
        innermost->SetHighlight(-1);
}

void TPopupMenuWindow::LeaveForBar(int step, int target)
{
    TPopupMenuWindow* root = Root();
    root->FBarExit.Step = step;
    root->FBarExit.Target = target;
    root->CloseMenu(nullptr);
}

void TPopupMenuWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!Closed() && !MenuAt(ClientToScreen({X, Y})))
        CloseMenu(nullptr);
}

void TPopupMenuWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (Closed() || Button == mbMiddle)
        return;
    TPoint screen = ClientToScreen({X, Y});
    if (TPopupMenuWindow* m = MenuAt(screen)) {
        TPoint p = m->ScreenToClient(screen);
        int i = m->ItemAt(p.X, p.Y);
        if (i >= 0 && Selectable(m->FItems[std::size_t(i)])) {
            if (m->FItems[std::size_t(i)]->Count() > 0)
                m->OpenSubMenu(i, false);
            else
                CloseMenu(m->FItems[std::size_t(i)]);
        }
    }
    // The button's release gave up the capture; the innermost menu takes it again.
    if (!Closed() && !CaptureControl())
        SetCaptureControl(Current());
}

// Keys act on the innermost menu, whichever window of the chain has the focus.
void TPopupMenuWindow::KeyDown(int& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Key && !Closed())
        (Current() ? Current() : this)->MenuKey(Key);
}

void TPopupMenuWindow::MenuKey(int& Key)
{
    TMenuItem* item = FHighlight >= 0 ? FItems[std::size_t(FHighlight)] : nullptr;
    bool opens = item && Selectable(item) && item->Count() > 0;
    switch (Key) {
    case VK_DOWN:
        MoveHighlight(1);
        break;
    case VK_UP:
        MoveHighlight(-1);
        break;
    case VK_HOME:
        FHighlight = -1;
        MoveHighlight(1);
        Invalidate();
        break;
    case VK_END:
        FHighlight = -1;
        MoveHighlight(-1);
        Invalidate();
        break;
    case VK_RIGHT:
        if (opens)
            OpenSubMenu(FHighlight, true);
        else if (FBar)
            LeaveForBar(1, -1);
        else
            return;
        break;
    case VK_LEFT:
        if (FParentMenu)
            FParentMenu->CloseSubMenu(true);
        else if (FBar)
            LeaveForBar(-1, -1);
        else
            return;
        break;
    case VK_RETURN:
        if (opens)
            OpenSubMenu(FHighlight, true);
        else if (item && Selectable(item))
            CloseMenu(item);
        break;
    case VK_ESCAPE:
        if (FParentMenu) {
            FParentMenu->CloseSubMenu(true);
        } else {
            FBarExit.Escaped = true;
            CloseMenu(nullptr);
        }
        break;
    case VK_MENU:
        CloseMenu(nullptr);
        break;
    default:
        return;
    }
    Key = 0;
}

void TPopupMenuWindow::KeyPressChar(std::string& Key)
{
    TComponentGuard alive(this);
    TCustomControl::KeyPressChar(Key);
    if (alive.Alive() && !Key.empty() && !Closed())
        (Current() ? Current() : this)->ChooseByAccelerator(CharCode(Key));
}

// One item with the accelerator is chosen (or its sub-menu opened); among several the
// highlight moves to the next.
void TPopupMenuWindow::ChooseByAccelerator(std::intptr_t key)
{
    std::vector<int> matches;
    for (int i = 0; i < int(FItems.size()); ++i)
        if (Selectable(FItems[std::size_t(i)]) && IsAccel(int(key), FItems[std::size_t(i)]->Caption()))
            matches.push_back(i);
    if (matches.size() == 1) {
        if (FItems[std::size_t(matches[0])]->Count() > 0)
            OpenSubMenu(matches[0], true);
        else
            CloseMenu(FItems[std::size_t(matches[0])]);
        return;
    }
    if (matches.empty())
        return;
    auto next = std::find_if(matches.begin(), matches.end(), [&](int i) { return i > FHighlight; });
    SetHighlight(next == matches.end() ? matches.front() : *next);
}

void TPopupMenuWindow::Dispatch(TMessage& Message)
{
    if (Message.Msg == CM_DIALOGCHAR) {
        if (!Closed())
            (Current() ? Current() : this)->ChooseByAccelerator(Message.WParam);
        Message.Result = 1;
        return;
    }
    TCustomControl::Dispatch(Message);
}

TAccessibleItem TPopupMenuWindow::AccessibleItem(int index) const
{
    return AccessibleMenuItem(FItems.at(std::size_t(index)), false, index == FHighlight, index == FSubMenuIndex, AccessibleStates());
}

std::vector<std::string> TPopupMenuWindow::AccessibleItemActions(int index) const
{
    if (index < 0 || index >= int(FItems.size()) || !Selectable(FItems[std::size_t(index)]))
        return {};
    return {std::string(AccessibleClick)};
}

// As the pointer's release on the item (see MouseUp).
bool TPopupMenuWindow::DoAccessibleItemAction(int index, std::string_view action)
{
    if (action != AccessibleClick || Closed() || index < 0 || index >= int(FItems.size()) || !Selectable(FItems[std::size_t(index)]))
        return false;
    if (FItems[std::size_t(index)]->Count() > 0)
        OpenSubMenu(index, false);
    else
        CloseMenu(FItems[std::size_t(index)]);
    return true;
}
