// Golden images of the list controls: the list box normal, focused, disabled, with a
// multi-selection and owner-drawn; the combo box normal, focused, disabled and dropped down.
#include "StdCtrlsFixture.h"

#include "tests/support/Golden.h"

#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/ListBox.h"

#include <functional>

namespace {

// Each case pairs a name and a size in pixels with a function that paints a bitmap of that size,
// and the table goes to the golden test macro. OnDesk makes such a function from a build step: a
// new desk as large as the bitmap, the build, then Show and Snapshot. The build is captured by
// value because the table calls it long after OnDesk has returned. Builds that focus a control
// call Show themselves first. DroppedDown goes round OnDesk and copies screen pixels.
std::function<void(TBitmap&)> OnDesk(std::function<void(TDesk&)> build)
{
    return [build](TBitmap& b) {
        TDesk desk(b.Width(), b.Height(), clBtnFace);
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

TListBox* Fruit(TDesk& d)
{
    auto* l = d.Add<TListBox>(nullptr, 4, 4, 112, 82);
    l->Items()->SetVector({"Apple", "Apricot", "Banana", "Blueberry", "Cherry", "Date", "Elderberry", "Fig"});
    return l;
}

TComboBox* Paper(TDesk& d, TComboBoxStyle style)
{
    auto* c = d.Add<TComboBox>(nullptr, 4, 4, 145, 21);
    c->SetStyle(style);
    c->Items()->SetVector({"Letter", "Legal", "A3", "A4", "A5", "B5", "Executive", "Tabloid", "Envelope #10", "Postcard"});
    c->SetItemIndex(3);
    return c;
}

// The screen around the box, so that the open list's own window shows too.
void DroppedDown(TBitmap& b)
{
    // The desk is 40 pixels high and the bitmap 140. The box ends at 4 + 21 = 25, so the open list
    // runs past the desk's bottom edge.
    TDesk d(b.Width(), 40, clBtnFace);
    auto* c = Paper(d, csDropDownList);
    d.Show();
    c->SetFocus();
    d.Backend->PressKey(VK_F4);
    d.Backend->PressKey(VK_DOWN);
    d.Backend->Idle();
    TPoint o = d.At(0, 0);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.Surface().At(x, y) = d.Backend->ScreenPixel(o.X + x, o.Y + y);
}

const TGoldenCase Cases[] = {
    {"combobox_normal", 153, 29, OnDesk([](TDesk& d) { Paper(d, csDropDownList); })},
    {"combobox_focused", 153, 29, OnDesk([](TDesk& d) {
         auto* c = Paper(d, csDropDownList);
         d.Show();
         c->SetFocus();
     })},
    {"combobox_disabled", 153, 29, OnDesk([](TDesk& d) { Paper(d, csDropDownList)->SetEnabled(false); })},
    {"combobox_dropdown_style", 153, 29, OnDesk([](TDesk& d) {
         auto* c = Paper(d, csDropDown);
         c->SetText("Custom");
         d.Show();
         c->SetFocus();
     })},
    {"combobox_dropped_down", 153, 140, DroppedDown},
    {"listbox_normal", 120, 90, OnDesk([](TDesk& d) { Fruit(d)->SetItemIndex(2); })},
    {"listbox_focused", 120, 90, OnDesk([](TDesk& d) {
         auto* l = Fruit(d);
         l->SetItemIndex(6);
         d.Show();
         l->SetFocus();
     })},
    {"listbox_disabled", 120, 90, OnDesk([](TDesk& d) {
         auto* l = Fruit(d);
         l->SetItemIndex(1);
         l->SetEnabled(false);
     })},
    {"listbox_selected", 120, 90, OnDesk([](TDesk& d) {
         auto* l = Fruit(d);
         l->SetMultiSelect(true);
         // Setting the choice selects it alone, so it comes before the SetSelected calls; after
         // them it would drop rows 2 and 4.
         l->SetItemIndex(1);
         l->SetSelected(2, true);
         l->SetSelected(4, true);
         // Moves only the focus: rows 1, 2 and 4 stay selected.
         l->Model()->SetCaretIndex(4);
         d.Show();
         l->SetFocus();
     })},
    {"listbox_ownerdraw", 120, 90, OnDesk([](TDesk& d) {
         auto* l = Fruit(d);
         l->SetStyle(lbOwnerDrawFixed);
         l->SetItemHeight(18);
         l->SetItemIndex(1);
         // The handler runs at painting time, when this build step has returned, so it holds a
         // copy of the pointer.
         l->OnDrawItem = [l](TWinControl*, int index, TRect r, TOwnerDrawState) {
             TCanvas* c = l->Canvas();
             TColor swatch[] = {clRed, clOlive, clYellow, clBlue, clRed, clGray, clAqua, clBlack};
             c->Brush()->SetColor(swatch[index % 8]);
             // In a row 18 high the swatch is 14 by 14, and the text starts 4 pixels to its right.
             c->FillRect({r.Left + 2, r.Top + 2, r.Left + 16, r.Bottom - 2});
             c->Brush()->SetStyle(bsClear);
             c->TextOut(r.Left + 20, r.Top + 2, l->Items()->Strings(index));
         };
     })},
};

WY_GOLDEN_TESTS(ListGolden, Cases);

}
