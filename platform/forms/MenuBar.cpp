// Sections: layout and painting; the keyboard; opening the menus.
#include "MenuBar.h"

#include "Form.h"
#include "platform/controls/Messages.h"
#include "platform/controls/WindowHost.h"
#include "platform/graphics/Edges.h"

#include <algorithm>

namespace {

constexpr int ItemPadding = 7; // left and right of a caption

}

TMenuBar::TMenuBar(TCustomForm* form)
    : FForm(form)
{
}

TMenuBar::~TMenuBar()
{
    if (FMenu)
        FMenu->OnChange = nullptr;
}

void TMenuBar::SetMenu(TMainMenu* menu)
{
    if (menu == FMenu)
        return;
    if (FMenu)
        FMenu->OnChange = nullptr;
    Leave();
    FMenu = menu;
    if (FMenu)
        FMenu->OnChange = [this] { Changed(); };
    FLayoutValid = false;
}

// Items that come, go or change their captions may take the bar onto more or fewer rows:
// the client area below it changes with it, as the window keeps its size.
void TMenuBar::Changed()
{
    const int before = FForm->ComponentState().Contains(csDestroying) ? 0 : Height();
    FLayoutValid = false;
    if (FForm->ComponentState().Contains(csDestroying))
        return;
    if (Height() != before) {
        FForm->Realign();
        FForm->Invalidate();
    }
    Invalidate();
}

void TMenuBar::Invalidate()
{
    if (TWindowHost* host = FForm->Host(); host && !FForm->Parent())
        host->Invalidate({0, 0, FForm->Width(), Height()});
    else
        FForm->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Layout and painting: the items side by side from the left, in the menu font, on as many rows
// as the window's width needs (an item that does not fit starts the next row); the item whose
// menu is open looks pressed, the one the keyboard holds in the selection colours, and the one
// under the pointer raised while no menu is open.

int TMenuBar::RowHeight()
{
    TCanvas measure;
    return measure.TextHeight("0") + 6;
}

int TMenuBar::Height() const
{
    if (!FMenu)
        return 0;
    Layout();
    return FRows * RowHeight();
}

void TMenuBar::Layout() const
{
    if (FLayoutValid && FLayoutWidth == FForm->Width())
        return;
    FItems.clear();
    FRects.clear();
    FRows = 1;
    FLayoutValid = true;
    FLayoutWidth = FForm->Width();
    if (!FMenu)
        return;
    TCanvas measure;
    int x = 0, y = 0;
    const int h = RowHeight();
    TMenuItem* root = FMenu->Items();
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (!item->Visible() || item->IsLine())
            continue;
        TRect r{};
        measure.DrawText(r, item->Caption(), DT_CALCRECT | DT_SINGLELINE);
        int w = r.Width() + 2 * ItemPadding;
        if (x > 0 && x + w > FLayoutWidth) {
            x = 0;
            y += h;
            ++FRows;
        }
        FItems.push_back(item);
        FRects.push_back({x, y, x + w, y + h});
        x += w;
    }
}

const std::vector<TMenuItem*>& TMenuBar::ShownItems() const
{
    Layout();
    return FItems;
}

TRect TMenuBar::ItemRect(int index) const
{
    Layout();
    if (index < 0 || index >= int(FRects.size()))
        return {};
    return FRects[std::size_t(index)];
}

int TMenuBar::ItemAt(TPoint p) const
{
    Layout();
    for (int i = 0; i < int(FRects.size()); ++i)
        if (FRects[std::size_t(i)].Contains(p))
            return i;
    return -1;
}

int TMenuBar::BarItemAt(TPoint screen) const
{
    TWindowHost* host = FForm->Host();
    if (!host || FForm->Parent())
        return -1;
    TPoint o = host->ScreenOrigin();
    return ItemAt({screen.X - o.X, screen.Y - o.Y});
}

void TMenuBar::Paint(TCanvas* c, int width)
{
    Layout();
    int h = Height();
    TFont menuFont;
    c->Font()->Assign(&menuFont);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clMenu);
    c->FillRect({0, 0, width, h});
    for (int i = 0; i < int(FItems.size()); ++i) {
        TMenuItem* item = FItems[std::size_t(i)];
        TRect r = FRects[std::size_t(i)];
        bool open = i == FOpen;
        bool selected = FActive && i == FHighlight && !open;
        bool hot = i == FHot && FOpen < 0 && !selected && item->Enabled();
        if (selected) {
            c->Brush()->SetColor(clHighlight);
            c->FillRect(r);
        }
        if (open || hot) {
            TRect f = r;
            if (open)
                Frame3D(c, f, clBtnShadow, clBtnHighlight, 1);
            else
                Frame3D(c, f, clBtnHighlight, clBtnShadow, 1);
        }
        TRect text = r;
        if (open)
            text = text.Offset(1, 1);
        const unsigned format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        c->Brush()->SetStyle(bsClear);
        if (!item->Enabled()) {
            DrawDisabledText(c, item->Caption(), text, format);
        } else {
            c->Font()->SetColor(selected ? clHighlightText : clMenuText);
            c->DrawText(text, item->Caption(), format);
        }
        c->Brush()->SetStyle(bsSolid);
    }
}

// ---------------------------------------------------------------------------------------------
// The keyboard

void TMenuBar::Enter(int highlight)
{
    Layout();
    if (FItems.empty())
        return;
    FActive = true;
    FHighlight = std::clamp(highlight, 0, int(FItems.size()) - 1);
    Invalidate();
}

void TMenuBar::Leave()
{
    if (!FActive && FHighlight < 0 && FOpen < 0)
        return;
    FActive = false;
    FHighlight = -1;
    FAltDown = false;
    Invalidate();
}

void TMenuBar::SetHighlight(int index)
{
    if (index == FHighlight)
        return;
    FHighlight = index;
    Invalidate();
}

// On to the next enabled item, wrapping around.
void TMenuBar::Step(int step)
{
    int n = int(FItems.size());
    int i = FHighlight < 0 ? 0 : FHighlight;
    for (int tries = 0; tries < n; ++tries) {
        i = (i + step + n) % n;
        if (FItems[std::size_t(i)]->Enabled()) {
            SetHighlight(i);
            return;
        }
    }
}

int TMenuBar::ItemByAccelerator(std::intptr_t c) const
{
    Layout();
    for (int i = 0; i < int(FItems.size()); ++i)
        if (FItems[std::size_t(i)]->Enabled() && IsAccel(int(c), FItems[std::size_t(i)]->Caption()))
            return i;
    return -1;
}

// Alt alone enters the bar when it is released with no other key pressed in between; while
// the bar holds the keys, every key is its own.
bool TMenuBar::PreviewKey(int key, std::intptr_t keyData)
{
    if (!FMenu)
        return false;
    const bool up = (keyData & KF_UP_BIT) != 0;
    if (key == VK_MENU) {
        if (!up) {
            if (!(keyData & KF_REPEAT_BIT))
                FAltDown = true;
            return FActive;
        }
        if (!FAltDown)
            return FActive;
        FAltDown = false;
        if (FActive)
            Leave();
        else
            Enter(0);
        return true;
    }
    if (!up)
        FAltDown = false;
    if (!FActive) {
        TShiftState shift = KeyDataToShiftState(keyData);
        if (!up && key == VK_F10 && !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
            Enter(0);
            return true;
        }
        return false;
    }
    if (up)
        return true;
    switch (key) {
    case VK_LEFT:
        Step(-1);
        break;
    case VK_RIGHT:
        Step(1);
        break;
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
        if (FHighlight >= 0 && FItems[std::size_t(FHighlight)]->Enabled())
            OpenMenu(FHighlight, true);
        break;
    case VK_ESCAPE:
    case VK_F10:
        Leave();
        break;
    default:
        break;
    }
    return true;
}

// The letters of a pressed key come after it: on the bar they open the lettered menu.
bool TMenuBar::PreviewChar(std::intptr_t c, bool alt)
{
    if (!FActive)
        return false;
    if (int i = ItemByAccelerator(c); i >= 0)
        OpenMenu(i, true);
    (void)alt;
    return true;
}

bool TMenuBar::AltLetter(std::intptr_t c)
{
    if (!FMenu)
        return false;
    int i = ItemByAccelerator(c);
    if (i < 0)
        return false;
    FAltDown = false;
    OpenMenu(i, true);
    return true;
}

// The pointer over the bar (window coordinates; -1 when it is not over the bar).
void TMenuBar::MouseMove(TPoint p)
{
    SetHot(p.Y >= 0 && p.Y < Height() ? ItemAt(p) : -1);
}

// While the bar holds the keys, the keyboard highlight follows the pointer onto another enabled
// item (and stays where it was when the pointer leaves the bar), so Enter or a click opens it.
void TMenuBar::SetHot(int index)
{
    if (FActive && FOpen < 0 && index >= 0 && index < int(FItems.size()) && FItems[std::size_t(index)]->Enabled())
        SetHighlight(index);
    if (index == FHot)
        return;
    FHot = index;
    Invalidate();
}

void TMenuBar::MouseDown(TPoint p)
{
    int i = ItemAt(p);
    if (i < 0 || !FItems[std::size_t(i)]->Enabled()) {
        Leave();
        return;
    }
    OpenMenu(i, false);
}

// ---------------------------------------------------------------------------------------------
// Opening the menus

void TMenuBar::OpenMenu(int index, bool byKeyboard)
{
    TComponentGuard alive(FForm);
    // The pointer is the menu's while it is open; it hot-tracks again once it moves.
    FHot = -1;
    TMenuItem* chosen = nullptr;
    bool arrived = false;
    for (;;) {
        Layout();
        if (index < 0 || index >= int(FItems.size()))
            break;
        TMenuItem* item = FItems[std::size_t(index)];
        TComponentGuard itemAlive(item);
        FHighlight = index;
        FOpen = index;
        Invalidate();
        bool shows = false;
        for (int i = 0; i < item->Count(); ++i)
            shows = shows || item->Items(i)->Visible();
        if (!shows) {
            // Chosen when opened directly; come to along the bar, it is only highlighted.
            if (!arrived) {
                chosen = item;
                break;
            }
            FOpen = -1;
            FActive = true;
            Invalidate();
            return;
        }
        TWindowHost* host = FForm->Host();
        if (!host)
            break;
        host->PaintPending();
        host->Present();
        TRect r = ItemRect(index);
        TPoint o = host->ScreenOrigin();
        TBarExit exit;
        {
            TPopupMenuWindow window(item, this);
            window.SetHighlightFirst(byKeyboard);
            chosen = window.Execute(o.X + r.Left, o.Y + r.Bottom);
            exit = window.BarExit();
        }
        if (!alive.Alive())
            return;
        FOpen = -1;
        Invalidate();
        if (chosen)
            break;
        int n = int(FItems.size());
        arrived = true;
        if (exit.Target >= 0) {
            index = exit.Target;
            byKeyboard = false;
        } else if (exit.Step != 0 && n > 0) {
            // On to the next enabled item beside it.
            int next = index;
            for (int tries = 0; tries < n; ++tries) {
                next = (next + exit.Step + n) % n;
                if (FItems[std::size_t(next)]->Enabled())
                    break;
            }
            index = next;
            byKeyboard = true;
        } else if (exit.Escaped) {
            FActive = true;
            FHighlight = index;
            Invalidate();
            return;
        } else {
            break;
        }
    }
    FOpen = -1;
    Leave();
    if (chosen && alive.Alive())
        chosen->Click();
}
