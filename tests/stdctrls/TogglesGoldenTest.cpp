// Golden images of the check box, the radio button and the radio group in their states.
#include "StdCtrlsFixture.h"

#include "tests/support/Golden.h"

#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/RadioGroup.h"

#include <functional>

namespace {

// Turns a function that fills a desk into the drawing function a golden case holds. The bitmap's
// own size becomes the desk's, so the width and height in the case table decide how much room the
// controls have. The builder is captured by value because the returned function is called long
// after the table was set up.
std::function<void(TBitmap&)> OnDesk(std::function<void(TDesk&)> build)
{
    return [build](TBitmap& b) {
        TDesk desk(b.Width(), b.Height());
        build(desk);
        desk.Show();
        desk.Snapshot(b);
    };
}

// A column of check boxes, one state each: unchecked, checked, grayed, pressed, focused,
// disabled unchecked, disabled checked, caption left of the box.
void CheckBoxes(TDesk& d)
{
    struct TRow {
        const char* Caption;
        std::function<void(TCheckBox*)> Set;
    };
    // The pressed row needs the desk to reach the pointer, so it captures it by reference; the
    // rows do not outlive this call. Its press has no release after it, which leaves the box held
    // down when the picture is taken.
    const TRow rows[] = {
        {"&Unchecked", [](TCheckBox*) {}},
        {"&Checked", [](TCheckBox* b) { b->SetChecked(true); }},
        {"&Grayed", [](TCheckBox* b) { b->SetState(cbGrayed); }},
        {"&Pressed", [&d](TCheckBox* b) { d.Press(d.At(b, 4, 8)); }},
        {"&Focused", [](TCheckBox* b) { b->SetChecked(true); b->SetFocus(); }},
        {"&Disabled", [](TCheckBox* b) { b->SetEnabled(false); }},
        {"Disabled c&hecked", [](TCheckBox* b) { b->SetChecked(true); b->SetEnabled(false); }},
        {"&Left caption", [](TCheckBox* b) { b->SetAlignment(taLeftJustify); b->SetChecked(true); }},
    };
    d.Show();
    int y = 4;
    for (const TRow& row : rows) {
        auto* b = d.Add<TCheckBox>(nullptr, 4, y, 122, 17);
        b->SetCaption(row.Caption);
        // Each box is added and shown before its state is set, so that a press or a focus change
        // meets a control already on the desk.
        d.Show();
        row.Set(b);
        // Boxes 17 high every 20 pixels: the eighth starts at 4 + 7 * 20 = 144 and ends at 161,
        // inside the 164 of its golden case. A new row needs a taller case.
        y += 20;
    }
}

// The rows share one parent, so just one of them is checked: checking a second would take the dot
// from the first. After five rows y is 104, and the separate box below them ends at 121 of 124.
void RadioButtons(TDesk& d)
{
    struct TRow {
        const char* Caption;
        std::function<void(TRadioButton*)> Set;
    };
    const TRow rows[] = {
        {"&Unchecked", [](TRadioButton*) {}},
        {"&Pressed", [&d](TRadioButton* b) { d.Press(d.At(b, 4, 8)); }},
        {"&Checked", [](TRadioButton* b) { b->SetChecked(true); b->SetFocus(); }},
        {"&Disabled", [](TRadioButton* b) { b->SetEnabled(false); }},
        {"&Left caption", [](TRadioButton* b) { b->SetAlignment(taLeftJustify); }},
    };
    d.Show();
    int y = 4;
    for (const TRow& row : rows) {
        auto* b = d.Add<TRadioButton>(nullptr, 4, y, 122, 17);
        b->SetCaption(row.Caption);
        d.Show();
        row.Set(b);
        y += 20;
    }
    // A disabled checked button has a parent of its own, so that it keeps its dot.
    auto* box = d.Add<TWinControl>(nullptr, 4, y, 122, 17);
    box->SetColor(clBtnFace);
    auto* b = d.Add<TRadioButton>(box, 0, 0, 122, 17);
    b->SetCaption("Disabled c&hecked");
    b->SetChecked(true);
    b->SetEnabled(false);
}

const TGoldenCase Cases[] = {
    {"checkbox_states", 130, 164, OnDesk(CheckBoxes)},
    {"radiobutton_states", 130, 124, OnDesk(RadioButtons)},
    {"radiogroup_columns", 220, 100, OnDesk([](TDesk& d) {
         auto* g = d.Add<TRadioGroup>(nullptr, 5, 3, 210, 92);
         g->SetCaption("&Paper size");
         g->Items()->SetVector({"A&4", "A&5", "&Letter", "Le&gal", "&Tabloid"});
         g->SetColumns(2);
         // Counted from zero, so 2 selects "&Letter"; it comes after the items, which must exist
         // to be selected.
         g->SetItemIndex(2);
     })},
};

WY_GOLDEN_TESTS(TogglesGolden, Cases);

}
