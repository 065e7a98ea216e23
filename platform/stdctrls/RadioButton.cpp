// TRadioButton: the group rule (one walk over the parent's children), the arrows that move
// and check within the group, and the round mark.
#include "RadioButton.h"

#include "platform/graphics/Edges.h"

#include <algorithm>

TRadioButton::TRadioButton(TComponent* AOwner)
    : TButtonControl(AOwner)
{
    SetTabStop(false);
    SetBounds(0, 0, 113, 17);
}

std::vector<TRadioButton*> TRadioButton::Group() const
{
    std::vector<TRadioButton*> group;
    TWinControl* parent = Parent();
    if (!parent)
        return {const_cast<TRadioButton*>(this)};
    std::vector<TWinControl*> order;
    parent->GetTabOrderList(order);
    for (TWinControl* c : order)
        if (auto* r = dynamic_cast<TRadioButton*>(c); r && r->Parent() == parent)
            group.push_back(r);
    if (std::find(group.begin(), group.end(), this) == group.end())
        group.push_back(const_cast<TRadioButton*>(this));
    return group;
}

void TRadioButton::SetChecked(bool value)
{
    if (value == FChecked)
        return;
    FChecked = value;
    SetTabStop(value);
    Invalidate();
    if (!value)
        return;
    UncheckOthers();
    if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csReading))
        Click();
}

// A checked button placed among others keeps the group's rule: it wins, as if checked there.
void TRadioButton::SetParent(TWinControl* value)
{
    TButtonControl::SetParent(value);
    if (FChecked)
        UncheckOthers();
}

void TRadioButton::UncheckOthers()
{
    for (TRadioButton* other : Group())
        if (other != this && other->FChecked) {
            other->FChecked = false;
            other->SetTabStop(false);
            other->Invalidate();
        }
}

// Up and Left go to the previous button of the group, Down and Right to the next, around the
// end; the button reached takes the focus and is checked. Disabled and hidden ones are passed.
void TRadioButton::KeyDown(int& Key, TShiftState Shift)
{
    TComponentGuard alive(this);
    TButtonControl::KeyDown(Key, Shift);
    if (!alive.Alive())
        return;
    if (Key != VK_UP && Key != VK_DOWN && Key != VK_LEFT && Key != VK_RIGHT)
        return;
    bool forward = Key == VK_DOWN || Key == VK_RIGHT;
    std::vector<TRadioButton*> group = Group();
    int n = int(group.size());
    int at = int(std::find(group.begin(), group.end(), this) - group.begin());
    for (int step = 1; step < n; ++step) {
        TRadioButton* next = group[std::size_t(forward ? (at + step) % n : (at - step + n) % n)];
        if (!next->CanFocus())
            continue;
        TComponentGuard nextAlive(next);
        next->SetFocus();
        if (nextAlive.Alive())
            next->SetChecked(true);
        break;
    }
    Key = 0;
}

void TRadioButton::DrawMark(TCanvas* canvas, TPoint topLeft)
{
    DrawRadioMark(canvas, topLeft, FChecked, Enabled(), Pressed());
}

std::vector<TControl*> TRadioButton::AccessibleGroupMembers() const
{
    std::vector<TRadioButton*> group = Group();
    return {group.begin(), group.end()};
}

TAccessibleStates TRadioButton::AccessibleStates() const
{
    TAccessibleStates s = TButtonControl::AccessibleStates();
    s.Include(asCheckable);
    if (FChecked)
        s.Include(asChecked);
    return s;
}
