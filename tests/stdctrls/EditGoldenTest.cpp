// Golden images of the edit boxes in their states: normal, focused with a selection, disabled,
// the grey text hint, the password marks, a text scrolled sideways, the labeled edit's label
// above and left, and the spin edit normal, with its up arrow held and disabled.
#include "StdCtrlsFixture.h"

#include "tests/support/Golden.h"

#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/LabeledEdit.h"
#include "platform/stdctrls/SpinEdit.h"

#include <functional>

namespace {

constexpr TColor PageColor = 0x00E3E3E3;

// A desk of the case's size with one edit at (5, 5), set up by `state`, photographed.
std::function<void(TBitmap&)> OnEdit(std::function<void(TDesk&, TEdit*)> state)
{
    return [state](TBitmap& b) {
        TDesk desk(b.Width(), b.Height(), PageColor);
        auto* edit = desk.Add<TEdit>(nullptr, 5, 5, 121, 21);
        edit->SetText("Print settings");
        desk.Show();
        state(desk, edit);
        desk.Snapshot(b);
    };
}

std::function<void(TBitmap&)> OnDesk(std::function<void(TDesk&)> build)
{
    return [build](TBitmap& b) {
        TDesk desk(b.Width(), b.Height(), PageColor);
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

TSpinEdit* Spin(TDesk& d, bool enabled)
{
    auto* spin = d.Add<TSpinEdit>(nullptr, 5, 5, 60, 21);
    spin->SetMaxValue(99);
    spin->SetValue(2);
    spin->SetEnabled(enabled);
    return spin;
}

const TGoldenCase Cases[] = {
    {"edit_normal", 131, 31, OnEdit([](TDesk&, TEdit*) { })},
    {"edit_focused_selection", 131, 31, OnEdit([](TDesk&, TEdit* e) {
         e->SetFocus();
         e->SetSelStart(6);
         e->SetSelLength(8);
     })},
    {"edit_disabled", 131, 31, OnEdit([](TDesk&, TEdit* e) { e->SetEnabled(false); })},
    {"edit_text_hint", 131, 31, OnEdit([](TDesk&, TEdit* e) {
         e->SetText("");
         e->SetTextHint("Printer name");
     })},
    {"edit_password", 131, 31, OnEdit([](TDesk&, TEdit* e) {
         e->SetPasswordChar('*');
         e->SetFocus();
         e->SetSelStart(3);
     })},
    {"edit_scrolled_right_aligned", 131, 31, OnEdit([](TDesk&, TEdit* e) {
         e->SetAlignment(taRightJustify);
         e->SetText("A text longer than the box holds, scrolled");
         e->SetFocus();
         e->SetSelStart(1000);
     })},
    {"labelededit_above_and_left", 200, 70, OnDesk([](TDesk& d) {
         auto* above = d.Add<TLabeledEdit>(nullptr, 70, 20, 121, 21);
         above->EditLabel()->SetCaption("&Printer");
         above->SetText("Office");
         auto* left = d.Add<TLabeledEdit>(nullptr, 70, 45, 121, 21);
         left->EditLabel()->SetCaption("C&opies:");
         left->SetLabelPosition(lpLeft);
         left->SetText("2");
     })},
    {"spinedit_normal", 70, 31, OnDesk([](TDesk& d) { Spin(d, true); })},
    {"spinedit_up_held", 70, 31, OnDesk([](TDesk& d) {
         TSpinEdit* spin = Spin(d, true);
         d.Show();
         TRect up = spin->UpButtonRect();
         d.Press(d.At(spin, up.Left + 5, up.Top + 3));
     })},
    {"spinedit_disabled", 70, 31, OnDesk([](TDesk& d) { Spin(d, false); })},
};

WY_GOLDEN_TESTS(EditGolden, Cases);

}
