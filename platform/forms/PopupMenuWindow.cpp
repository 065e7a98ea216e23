// Sections: layout; the menu loop; painting; mouse and keys.
#include "PopupMenuWindow.h"

#include "Application.h"
#include "platform/controls/WindowHost.h"
#include "platform/stdctrls/ExtCtrlsTypes.h"
#include "platform/graphics/WinApi.h"

#include <algorithm>

namespace {

constexpr int Border = 3;      // the raised frame and one pixel of menu colour
constexpr int CheckColumn = 18; // room for the check mark left of the captions
constexpr int ArrowColumn = 18; // room for a sub-menu arrow right of the captions
constexpr int SeparatorHeight = 9;

std::vector<TPopupMenuWindow*>& OpenMenus()
{
    static std::vector<TPopupMenuWindow*> menus;
    return menus;
}

}

TPopupMenuWindow::TPopupMenuWindow(TPopupMenu* menu)
    : TCustomControl(nullptr)
    , FMenu(menu)
{
    SetVisible(false);
    SetColor(clMenu);
    SetParentFont(false);
}

TPopupMenuWindow::~TPopupMenuWindow()
{
    Destroying();
    auto& open = OpenMenus();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

TPopupMenuWindow* TPopupMenuWindow::Current()
{
    return OpenMenus().empty() ? nullptr : OpenMenus().back();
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
    TMenuItem* root = FMenu ? FMenu->Items() : nullptr;
    for (int i = 0; root && i < root->Count(); ++i)
        if (root->Items(i)->Visible())
            FItems.push_back(root->Items(i));
    TCanvas measure;
    measure.Font()->Assign(Font());
    int itemHeight = measure.TextHeight("0") + 5;
    int textWidth = 0;
    int y = Border;
    for (TMenuItem* item : FItems) {
        FTops.push_back(y);
        if (item->IsLine()) {
            y += SeparatorHeight;
            continue;
        }
        TRect r{};
        const std::string& caption = item->Caption();
        DrawTextA(&measure, caption.c_str(), int(caption.size()), &r, DT_CALCRECT | DT_SINGLELINE);
        textWidth = std::max(textWidth, r.Width());
        y += itemHeight;
    }
    FTops.push_back(y);
    SetBounds(Left(), Top(), std::max(80, 2 * Border + CheckColumn + textWidth + ArrowColumn + 8), y + Border);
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
// The menu holds the mouse capture while it is open, so a click anywhere reaches it: inside
// it highlights and chooses, outside it dismisses the menu.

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
    FHighlight = -1;
    OpenMenus().push_back(this);
    struct TCleanup {
        TPopupMenuWindow* Menu;
        ~TCleanup()
        {
            auto& open = OpenMenus();
            open.erase(std::remove(open.begin(), open.end(), Menu), open.end());
            if (CaptureControl() == Menu)
                SetCaptureControl(nullptr);
            Menu->Hide();
        }
    };
    {
        TCleanup cleanup{this};
        Show();
        // Some desktops hand the focus over later; only a focus once held can be lost.
        bool wasActive = OwnHost()->Active();
        while (!FClosed) {
            if (CaptureControl() != this)
                SetCaptureControl(this);
            Application->HandleMessage();
            if (FClosed || Application->Terminated())
                break;
            TWindowHost* host = OwnHost();
            if (host->Active())
                wasActive = true;
            else if (wasActive || !host->WindowVisible())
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
        const unsigned format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
        c->Brush()->SetStyle(bsClear);
        if (!item->Enabled() && !highlighted) {
            DrawDisabledText(c, caption, text, format);
        } else {
            c->Font()->SetColor(ink);
            DrawTextA(c->Handle(), caption.c_str(), int(caption.size()), &text, format);
        }
        c->Brush()->SetStyle(bsSolid);
        c->Pen()->SetColor(item->Enabled() ? ink : clBtnShadow);
        if (item->Checked()) {
            int x = ir.Left + 5;
            for (int d = 0; d < 3; ++d) {
                c->MoveTo(x, middle - 2 + d);
                c->LineTo(x + 2, middle + d);
                c->LineTo(x + 7, middle - 5 + d);
            }
        }
        if (item->Count() > 0) {
            // FIXME: sub-menus show their arrow but do not open yet.
            c->Brush()->SetColor(item->Enabled() ? ink : clBtnShadow);
            int x = ir.Right - 11;
            c->Polygon({{x, middle - 4}, {x + 4, middle}, {x, middle + 4}});
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse and keys

void TPopupMenuWindow::SetHighlight(int index)
{
    if (index == FHighlight)
        return;
    Invalidate();
    FHighlight = index;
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

void TPopupMenuWindow::MouseMove(TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseMove(Shift, X, Y);
    int i = ItemAt(X, Y);
    SetHighlight(i >= 0 && Selectable(FItems[std::size_t(i)]) ? i : -1);
}

void TPopupMenuWindow::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (!ClientRect().Contains({X, Y}))
        CloseMenu(nullptr);
}

void TPopupMenuWindow::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    TCustomControl::MouseUp(Button, Shift, X, Y);
    if (FClosed || Button == mbMiddle)
        return;
    int i = ItemAt(X, Y);
    if (i >= 0 && Selectable(FItems[std::size_t(i)]))
        CloseMenu(FItems[std::size_t(i)]);
}

void TPopupMenuWindow::KeyDown(int& Key, TShiftState Shift)
{
    TCustomControl::KeyDown(Key, Shift);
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
    case VK_RETURN:
        if (FHighlight >= 0 && Selectable(FItems[std::size_t(FHighlight)]))
            CloseMenu(FItems[std::size_t(FHighlight)]);
        break;
    case VK_ESCAPE:
    case VK_MENU:
        CloseMenu(nullptr);
        break;
    default:
        return;
    }
    Key = 0;
}

void TPopupMenuWindow::KeyPress(char& Key)
{
    TCustomControl::KeyPress(Key);
    if (Key)
        ChooseByAccelerator(Key);
}

// One item with the accelerator is chosen; among several the highlight moves to the next.
void TPopupMenuWindow::ChooseByAccelerator(char key)
{
    std::vector<int> matches;
    for (int i = 0; i < int(FItems.size()); ++i)
        if (Selectable(FItems[std::size_t(i)]) && IsAccel((unsigned char)key, FItems[std::size_t(i)]->Caption()))
            matches.push_back(i);
    if (matches.size() == 1) {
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
        ChooseByAccelerator(char(Message.WParam));
        Message.Result = 1;
        return;
    }
    TCustomControl::Dispatch(Message);
}
