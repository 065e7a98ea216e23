// Sections: TTabSheet; the pages; changing the page; the tab row and painting; mouse and keys.
#include "PageControl.h"

#include "platform/controls/Keyboard.h"
#include "platform/controls/WindowHost.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

namespace {

constexpr int TabPadding = 6;  // left and right of a tab's caption
constexpr int Lift = 2;        // the active tab stands this much higher and wider
constexpr int Frame = 2;       // the raised frame around the pages
constexpr int Margin = 2;      // between the frame and a page
constexpr int ArrowSize = 16;  // each scroll arrow's width

}

// ---------------------------------------------------------------------------------------------
// TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks});
    SetVisible(false);
    SetAlign(alClient);
    SetBounds(0, 0, 150, 150);
}

TTabSheet::~TTabSheet()
{
    if (FPageControl)
        FPageControl->PageRemoved(this);
}

void TTabSheet::SetPageControl(TPageControl* value)
{
    SetParent(value);
}

void TTabSheet::SetParent(TWinControl* value)
{
    TPageControl* old = FPageControl;
    TCustomControl::SetParent(value);
    auto* pages = dynamic_cast<TPageControl*>(Parent());
    if (old && old != pages)
        old->PageRemoved(this);
    if (pages && pages != old)
        pages->PageAdded(this);
}

int TTabSheet::PageIndex() const
{
    if (!FPageControl)
        return -1;
    auto& pages = FPageControl->FPages;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int value)
{
    if (FPageControl)
        FPageControl->MovePage(this, value);
}

void TTabSheet::SetTabVisible(bool value)
{
    if (value == FTabVisible)
        return;
    FTabVisible = value;
    if (!FPageControl)
        return;
    // A hidden tab's page does not stay showing.
    if (!value && FPageControl->FActivePage == this && !ComponentState().Contains(csLoading))
        FPageControl->SetActivePage(FPageControl->FindNextPage(this, true, true));
    FPageControl->TabsChanged();
}

int TTabSheet::TabIndex() const
{
    if (!FPageControl || !FTabVisible)
        return -1;
    std::vector<TTabSheet*> tabs = FPageControl->VisibleTabs();
    return int(std::find(tabs.begin(), tabs.end(), this) - tabs.begin());
}

TAccessibleStates TTabSheet::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates();
    s.Include(asSelectable);
    if (FPageControl && FPageControl->ActivePage() == this)
        s.Include(asSelected);
    return s;
}

std::vector<std::string> TTabSheet::AccessibleActions() const
{
    std::vector<std::string> a = TCustomControl::AccessibleActions();
    a.insert(a.begin(), std::string(AccessibleClick));
    return a;
}

// As the pointer on the tab: the page control takes the focus, then the page changes. A hidden
// tab or a disabled page control cannot be clicked.
bool TTabSheet::DoAccessibleAction(std::string_view action)
{
    if (action != AccessibleClick)
        return TCustomControl::DoAccessibleAction(action);
    if (!FPageControl || !FTabVisible || !FPageControl->AccessibleStates().Contains(asEnabled) || !FPageControl->IsShowing())
        return false;
    TComponentGuard alive(FPageControl);
    if (FPageControl->CanFocus() && !FPageControl->Focused())
        FPageControl->SetFocus();
    return alive.Alive() && FPageControl->ChangeActivePage(this);
}

void TTabSheet::Dispatch(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    if (Message.Msg == CM_TEXTCHANGED && FPageControl)
        FPageControl->TabsChanged();
}

// ---------------------------------------------------------------------------------------------
// The pages

TPageControl::TPageControl(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks});
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl()
{
    for (TTabSheet* sheet : FPages)
        sheet->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

void TPageControl::PageAdded(TTabSheet* sheet)
{
    sheet->FPageControl = this;
    FPages.push_back(sheet);
    sheet->SetVisible(false);
    if (!FActivePage && !ComponentState().Contains(csLoading))
        SetActivePage(sheet);
    TabsChanged();
}

void TPageControl::PageRemoved(TTabSheet* sheet)
{
    auto it = std::find(FPages.begin(), FPages.end(), sheet);
    if (it == FPages.end())
        return;
    TTabSheet* next = FActivePage == sheet ? FindNextPage(sheet, true, true) : FActivePage;
    FPages.erase(it);
    sheet->FPageControl = nullptr;
    if (FLoadedActive == sheet)
        FLoadedActive = nullptr;
    if (next == sheet)
        next = nullptr;
    FActivePage = nullptr;
    SetActivePage(next);
    TabsChanged();
}

void TPageControl::MovePage(TTabSheet* sheet, int index)
{
    auto it = std::find(FPages.begin(), FPages.end(), sheet);
    if (it == FPages.end())
        return;
    FPages.erase(it);
    index = std::clamp(index, 0, int(FPages.size()));
    FPages.insert(FPages.begin() + index, sheet);
    TabsChanged();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const
{
    int n = PageCount();
    if (n == 0)
        return nullptr;
    auto it = std::find(FPages.begin(), FPages.end(), current);
    int start = it == FPages.end() ? (goForward ? n - 1 : 0) : int(it - FPages.begin());
    int i = start;
    for (int tries = 0; tries < n; ++tries) {
        i = (i + (goForward ? 1 : -1) + n) % n;
        TTabSheet* sheet = FPages[std::size_t(i)];
        if (!checkTabVisible || sheet->TabVisible())
            return sheet;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward)
{
    TTabSheet* next = FindNextPage(FActivePage, goForward, true);
    if (next && next != FActivePage)
        ChangeActivePage(next);
}

// ---------------------------------------------------------------------------------------------
// Changing the page

void TPageControl::SetActivePage(TTabSheet* value)
{
    if (value && value->FPageControl != this)
        return;
    if (ComponentState().Contains(csLoading)) {
        FLoadedActive = value;
        FActivePage = value;
        return;
    }
    if (value == FActivePage)
        return;
    FActivePage = value;
    ShowActive();
    if (FActivePage)
        MakeTabVisible(FActivePage->TabIndex());
    Invalidate();
}

int TPageControl::ActivePageIndex() const
{
    return FActivePage ? FActivePage->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int value)
{
    if (ComponentState().Contains(csLoading)) {
        FLoadedIndex = value;
        return;
    }
    SetActivePage(value >= 0 && value < PageCount() ? Pages(value) : nullptr);
}

bool TPageControl::ChangeActivePage(TTabSheet* sheet)
{
    if (sheet == FActivePage)
        return true;
    TComponentGuard alive(this);
    bool allow = true;
    if (OnChanging)
        OnChanging(this, allow);
    if (!alive.Alive() || !allow)
        return false;
    SetActivePage(sheet);
    if (alive.Alive() && OnChange)
        OnChange(this);
    return true;
}

// Only the active page is visible. A focus on a page that hides goes to the first tab stop of
// the new page, or to the page control.
void TPageControl::ShowActive()
{
    TWindowHost* host = Host();
    TWinControl* focused = host ? host->FocusedControl() : nullptr;
    bool focusInside = false;
    for (TTabSheet* sheet : FPages)
        if (sheet != FActivePage && focused && sheet->ContainsControl(focused))
            focusInside = true;
    if (FActivePage)
        FActivePage->SetVisible(true);
    for (TTabSheet* sheet : FPages)
        if (sheet != FActivePage)
            sheet->SetVisible(false);
    if (!focusInside || !host)
        return;
    TWinControl* next = FActivePage ? FActivePage->FindNextControl(nullptr, true, true, false) : nullptr;
    if (next && next->CanFocus())
        next->SetFocus();
    else if (CanFocus())
        SetFocus();
    else
        host->SetFocusedControl(nullptr);
}

void TPageControl::Loaded()
{
    TCustomControl::Loaded();
    TTabSheet* active = FLoadedActive;
    if (FLoadedIndex >= 0 && FLoadedIndex < PageCount())
        active = Pages(FLoadedIndex);
    if (!active || !active->TabVisible())
        active = FindNextPage(nullptr, true, true);
    FLoadedActive = nullptr;
    FLoadedIndex = -1;
    FActivePage = nullptr;
    SetActivePage(active);
    ShowActive();
}

// ---------------------------------------------------------------------------------------------
// The tab row: the visible tabs from the left, from FFirstTab on when they do not fit, then
// the frame of the pages below. The active tab stands higher and wider and joins the frame.

std::vector<TTabSheet*> TPageControl::VisibleTabs() const
{
    std::vector<TTabSheet*> tabs;
    for (TTabSheet* sheet : FPages)
        if (sheet->TabVisible())
            tabs.push_back(sheet);
    return tabs;
}

int TPageControl::TabHeight() const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    return measure.TextHeight("0") + 6 + Lift;
}

int TPageControl::TabWidth(const TTabSheet* sheet) const
{
    TCanvas measure;
    measure.Font()->Assign(Font());
    TRect r{};
    measure.DrawText(r, sheet->Caption(), DT_CALCRECT | DT_SINGLELINE);
    return std::max(r.Width(), 8) + 2 * TabPadding;
}

bool TPageControl::ScrollArrowsShown() const
{
    int x = Lift;
    for (TTabSheet* sheet : VisibleTabs())
        x += TabWidth(sheet);
    return x + Lift > Width();
}

TRect TPageControl::ScrollArrowRect(bool right) const
{
    int top = std::max(0, TabHeight() - Lift - ArrowSize);
    int left = Width() - 2 * ArrowSize + (right ? ArrowSize : 0);
    return {left, top, left + ArrowSize, top + ArrowSize};
}

TRect TPageControl::TabRect(int tabIndex) const
{
    std::vector<TTabSheet*> tabs = VisibleTabs();
    if (tabIndex < 0 || tabIndex >= int(tabs.size()) || tabIndex < FFirstTab)
        return {};
    int x = Lift;
    for (int i = FFirstTab; i < tabIndex; ++i)
        x += TabWidth(tabs[std::size_t(i)]);
    return {x, Lift, x + TabWidth(tabs[std::size_t(tabIndex)]), TabHeight()};
}

int TPageControl::IndexOfTabAt(int X, int Y) const
{
    std::vector<TTabSheet*> tabs = VisibleTabs();
    int limit = ScrollArrowsShown() ? ScrollArrowRect(false).Left : Width();
    if (X >= limit)
        return -1;
    int active = FActivePage ? FActivePage->TabIndex() : -1;
    // The raised active tab overlaps its neighbours.
    if (active >= FFirstTab) {
        TRect r = TabRect(active);
        if (TRect{r.Left - Lift, 0, r.Right + Lift, r.Bottom}.Contains({X, Y}))
            return active;
    }
    for (int i = FFirstTab; i < int(tabs.size()); ++i)
        if (TabRect(i).Contains({X, Y}))
            return i;
    return -1;
}

// The last tab still reaches past the arrows.
bool TPageControl::CanScrollRight() const
{
    int n = int(VisibleTabs().size());
    return ScrollArrowsShown() && FFirstTab + 1 < n && TabRect(n - 1).Right + Lift > ScrollArrowRect(false).Left;
}

void TPageControl::AdjustClientRect(TRect& rect) const
{
    int inset = Frame + Margin;
    rect = {rect.Left + inset, rect.Top + TabHeight() + inset, std::max(rect.Left + inset, rect.Right - inset),
        std::max(rect.Top + TabHeight() + inset, rect.Bottom - inset)};
}

void TPageControl::TabsChanged()
{
    int n = int(VisibleTabs().size());
    FFirstTab = std::clamp(FFirstTab, 0, std::max(0, n - 1));
    if (!ScrollArrowsShown())
        FFirstTab = 0;
    Invalidate();
}

// Scrolls the row until the tab lies wholly left of the arrows.
void TPageControl::MakeTabVisible(int tabIndex)
{
    if (tabIndex < 0)
        return;
    if (tabIndex < FFirstTab)
        FFirstTab = tabIndex;
    if (!ScrollArrowsShown()) {
        FFirstTab = 0;
        return;
    }
    int limit = ScrollArrowRect(false).Left;
    while (FFirstTab < tabIndex && TabRect(tabIndex).Right + Lift > limit)
        ++FFirstTab;
}

void TPageControl::Paint()
{
    TCanvas* c = Canvas();
    TRect client = ClientRect();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(client);
    int th = TabHeight();
    TRect frame{0, th, client.Right, client.Bottom};
    Frame3D(c, frame, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(c, frame, cl3DLight, clBtnShadow, 1);

    std::vector<TTabSheet*> tabs = VisibleTabs();
    int active = FActivePage ? FActivePage->TabIndex() : -1;
    int limit = ScrollArrowsShown() ? ScrollArrowRect(false).Left : client.Right;
    auto drawTab = [&](int i) {
        TRect r = TabRect(i);
        bool isActive = i == active;
        if (isActive)
            r = {r.Left - Lift, 0, r.Right + Lift, th + 1};
        // Face, then the edges: light left and top with cut corners, shadow on the right.
        c->Brush()->SetColor(Color());
        c->FillRect({r.Left, r.Top, r.Right, r.Bottom});
        c->Brush()->SetColor(clBtnHighlight);
        c->FillRect({r.Left, r.Top + 2, r.Left + 1, r.Bottom - (isActive ? 1 : 0)});
        c->FillRect({r.Left + 1, r.Top + 1, r.Left + 2, r.Top + 2});
        c->FillRect({r.Left + 2, r.Top, r.Right - 2, r.Top + 1});
        c->Brush()->SetColor(cl3DDkShadow);
        c->FillRect({r.Right - 1, r.Top + 2, r.Right, r.Bottom - (isActive ? 1 : 0)});
        c->FillRect({r.Right - 2, r.Top + 1, r.Right - 1, r.Top + 2});
        c->Brush()->SetColor(clBtnShadow);
        c->FillRect({r.Right - 2, r.Top + 2, r.Right - 1, r.Bottom - (isActive ? 1 : 0)});
        TTabSheet* sheet = tabs[std::size_t(i)];
        TRect text{r.Left, r.Top + (isActive ? 0 : 1), r.Right, th - Lift + (isActive ? 0 : 1)};
        const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        c->Brush()->SetStyle(bsClear);
        c->Font()->Assign(Font());
        if (!sheet->Enabled() || !Enabled()) {
            DrawDisabledText(c, sheet->Caption(), text, format);
        } else {
            c->DrawText(text, sheet->Caption(), format);
            if (isActive && Focused()) {
                TRect focus{r.Left + 3, r.Top + 3, r.Right - 3, th - 2};
                c->DrawFocusRect(focus);
            }
        }
        c->Brush()->SetStyle(bsSolid);
    };
    {
        TCanvasStateSaver saver(c);
        c->IntersectClip({0, 0, limit, client.Bottom});
        for (int i = FFirstTab; i < int(tabs.size()); ++i)
            if (i != active)
                drawTab(i);
        if (active >= FFirstTab)
            drawTab(active);
    }

    if (ScrollArrowsShown()) {
        for (bool right : {false, true}) {
            TRect r = ScrollArrowRect(right);
            c->Brush()->SetColor(clBtnFace);
            c->FillRect(r);
            TRect edge = r;
            DrawRaisedEdge(c, edge);
            bool enabled = right ? CanScrollRight() : FFirstTab > 0;
            c->Brush()->SetColor(enabled ? clBtnText : clBtnShadow);
            int mx = (r.Left + r.Right) / 2, my = (r.Top + r.Bottom) / 2;
            if (right)
                c->Polygon({{mx - 2, my - 4}, {mx + 2, my}, {mx - 2, my + 4}});
            else
                c->Polygon({{mx + 2, my - 4}, {mx - 2, my}, {mx + 2, my + 4}});
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

void TPageControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TComponentGuard alive(this);
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!alive.Alive() || Button != mbLeft)
        return;
    if (ScrollArrowsShown()) {
        if (ScrollArrowRect(false).Contains({X, Y})) {
            if (FFirstTab > 0) {
                --FFirstTab;
                Invalidate();
            }
            return;
        }
        if (ScrollArrowRect(true).Contains({X, Y})) {
            if (CanScrollRight()) {
                ++FFirstTab;
                Invalidate();
            }
            return;
        }
    }
    int i = IndexOfTabAt(X, Y);
    if (i < 0)
        return;
    if (CanFocus() && !Focused())
        SetFocus();
    if (!alive.Alive())
        return;
    ChangeActivePage(VisibleTabs()[std::size_t(i)]);
}

// Left and Up go to the tab before, Right and Down to the one after, without wrapping.
void TPageControl::KeyDown(int& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
    if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt))
        return;
    int step = Key == VK_LEFT || Key == VK_UP ? -1 : Key == VK_RIGHT || Key == VK_DOWN ? 1 : 0;
    if (step == 0)
        return;
    Key = 0;
    std::vector<TTabSheet*> tabs = VisibleTabs();
    int i = FActivePage ? FActivePage->TabIndex() : -1;
    int next = i + step;
    if (next >= 0 && next < int(tabs.size()))
        ChangeActivePage(tabs[std::size_t(next)]);
}

void TPageControl::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_CHILDKEY: {
        // Ctrl+Tab and Ctrl+Shift+Tab from the control or any control on its pages.
        TShiftState shift = KeyDataToShiftState(Message.LParam);
        if (int(Message.WParam) == VK_TAB && shift.Contains(ssCtrl) && IsShowing() && Enabled()) {
            SelectNextPage(!shift.Contains(ssShift));
            Message.Result = 1;
            return;
        }
        break;
    }
    case CM_DIALOGCHAR:
        // Alt+letter of a tab's caption selects its page.
        if (IsShowing() && Enabled() && (Message.LParam & KF_ALTDOWN_BIT))
            for (TTabSheet* sheet : VisibleTabs())
                if (IsAccel(int(Message.WParam), sheet->Caption())) {
                    if (ChangeActivePage(sheet) && CanFocus() && !FActivePage->ContainsControl(Host() ? Host()->FocusedControl() : nullptr))
                        SetFocus();
                    Message.Result = 1;
                    return;
                }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        Invalidate();
        break;
    case CM_FONTCHANGED:
        TabsChanged();
        Realign();
        break;
    default:
        break;
    }
    TCustomControl::Dispatch(Message);
}
