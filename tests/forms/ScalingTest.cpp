// Forms made at other font metrics: Loaded scales positions, sizes and the controls' font
// heights by the ratio of the text height measured now to the stored one.
#include "FormsFixture.h"

#include "platform/stdctrls/Label.h"

namespace {

// Scales small forms through Loaded or ScaleBy and compares bounds and font heights with figures
// worked out beforehand. Load builds a form in the loading state, lets Loaded scale it and returns
// the outcome as a TLayout, the type the table uses for its expectations too. The other tests call
// ScaleBy directly and check that a refused ratio or an overflowing value leaves the form as it
// was.
struct TLayout {
    TRect Panel, Button, Label;
    int FormFont, LabelFont, ClientWidth, ClientHeight;
};

}

class ScalingTest : public FormsTest {
protected:
    // A form as a form description builds it: everything set while loading, then Loaded.
    TLayout Load(int formFontHeight, int storedTextHeight)
    {
        TForm* form = NewForm("Scaled", 400, 200);
        form->SetLoading(true);
        form->Font()->SetHeight(formFontHeight);
        form->SetTextHeight(storedTextHeight);
        auto* panel = Add<TCustomControl>(form, "Panel", 10, 20, 200, 100);
        auto* button = AddButton(panel, "Button", 10, 10);
        auto* label = Add<TLabel>(form, "Label", 220, 20, 100, 17);
        // With AutoSize on, the label could take its size from its text, and the scaled bounds
        // could not be compared.
        label->SetAutoSize(false);
        label->Font()->SetHeight(-16);
        form->Loaded();
        TLayout l{panel->BoundsRect(), button->BoundsRect(), label->BoundsRect(), form->Font()->Height(),
            label->Font()->Height(), form->ClientWidth(), form->ClientHeight()};
        EXPECT_EQ(button->Font()->Height(), form->Font()->Height()) << "a parent font is followed, not scaled twice";
        // Loaded replaces the stored text height by the measured one, so the two agree once
        // scaling is done.
        EXPECT_EQ(form->TextHeight(), form->MeasuredTextHeight());
        delete form;
        return l;
    }
};

TEST_F(ScalingTest, ScalesByMeasuredOverStoredTextHeight)
{
    struct TCase {
        const char* Name;
        int FormFont, Stored;
        TLayout Expected;
    };
    // -11 measures 13 and -22 measures 25 in the dialog font. Edges are scaled, so widths
    // come from rounded right edges: 10..210 at 1/2 is 5..105.
    const TCase cases[] = {
        {"same metrics", -11, 13, {Bounds(10, 20, 200, 100), Bounds(10, 10, 75, 25), Bounds(220, 20, 100, 17), -11, -16, 400, 200}},
        {"made at double size", -11, 26, {Rect(5, 10, 105, 60), Rect(5, 5, 43, 18), Rect(110, 10, 160, 19), -11, -8, 200, 100}},
        {"shown at a larger font", -22, 13, {Rect(19, 38, 404, 231), Rect(19, 19, 163, 67), Rect(423, 38, 615, 71), -22, -31, 769, 385}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TLayout l = Load(c.FormFont, c.Stored);
        EXPECT_EQ(l.Panel, c.Expected.Panel);
        EXPECT_EQ(l.Button, c.Expected.Button);
        EXPECT_EQ(l.Label, c.Expected.Label);
        EXPECT_EQ(l.FormFont, c.Expected.FormFont);
        EXPECT_EQ(l.LabelFont, c.Expected.LabelFont);
        EXPECT_EQ(l.ClientWidth, c.Expected.ClientWidth);
        EXPECT_EQ(l.ClientHeight, c.Expected.ClientHeight);
    }
}

TEST_F(ScalingTest, ScaleByTakesTheFormsFontAlongAndRejectsRatiosThatAreNotPositive)
{
    TForm* form = NewForm("Scaled");
    form->ScaleBy(2, 1);
    // The form starts at font height -11 and NewForm's default width of 300, both doubled here.
    EXPECT_EQ(form->Font()->Height(), -22);
    EXPECT_EQ(form->ClientWidth(), 600);
    EXPECT_THROW(form->ScaleBy(0, 13), EInvalidOperation);
    EXPECT_THROW(form->ScaleBy(13, -1), EInvalidOperation);
    EXPECT_EQ(form->ClientWidth(), 600);
}

TEST_F(ScalingTest, AScaleThatWouldTakeAValueOutOfRangeChangesNothing)
{
    TForm* form = NewForm("Scaled");
    auto* panel = Add<TCustomControl>(form, "Panel", 10, 20, 200, 100);
    auto* wide = Add<TCustomControl>(panel, "Wide", 0, 0, 20000, 10);
    auto* label = Add<TLabel>(form, "Label", 0, 0, 50, 17);
    label->Font()->SetHeight(-900);
    // At 2/1 both the width and the label's font would overflow, and the width is the one
    // reported. At 6/5 the width becomes 24000, which fits, so the font is what fails.
    struct TCase {
        int M, D;
        const char* Message;
    } cases[] = {
        {2, 1, "Width 20000 scaled by 2/1 is 40000, out of range (-32768 to 32767)"},
        {6, 5, "Font.Height -900 scaled by 6/5 is -1080, out of range (-1024 to 1024)"},
    };
    for (const TCase& c : cases) {
        try {
            form->ScaleBy(c.M, c.D);
            ADD_FAILURE() << "scaled by " << c.M << "/" << c.D;
        } catch (const EScaleError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // These values are all within range themselves, so they would show a scaling that had
        // begun before the bad value was found.
        EXPECT_EQ(form->Font()->Height(), -11);
        EXPECT_EQ(form->ClientWidth(), 300);
        EXPECT_EQ(panel->BoundsRect(), Bounds(10, 20, 200, 100));
        EXPECT_EQ(wide->Width(), 20000);
        EXPECT_EQ(label->Font()->Height(), -900);
    }
}
