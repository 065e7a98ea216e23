// Where the aligned controls stand once the description is read, before the form shows: the
// stored bounds are the designed result, but alignment is what must produce them.
#include "DemoFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

struct TBoundsCase {
    std::string Name;
    std::function<const TControl*()> Control;
    TRect Expected;
};

TEST_F(DemoTest, AlignedControlsTakeTheirDesignedBounds)
{
    const std::vector<TBoundsCase> cases = {
        {"Panel1", [] { return Form2->Panel1; }, Bounds(0, 0, 120, 423)},
        {"WySpeedButton1", [] { return Form2->WySpeedButton1; }, Bounds(0, 0, 116, 23)},
        {"WySpeedButton2", [] { return Form2->WySpeedButton2; }, Bounds(0, 23, 116, 23)},
        {"WySpeedButton3", [] { return Form2->WySpeedButton3; }, Bounds(0, 46, 116, 23)},
        {"WySpeedButton4", [] { return Form2->WySpeedButton4; }, Bounds(0, 69, 116, 23)},
        {"WySpeedButton5", [] { return Form2->WySpeedButton5; }, Bounds(0, 92, 116, 23)},
        {"WySpeedButton6", [] { return Form2->WySpeedButton6; }, Bounds(0, 115, 116, 23)},
        {"Panel2", [] { return Form2->Panel2; }, Bounds(120, 0, 512, 423)},
        {"Panel3", [] { return Form2->Panel3; }, Bounds(0, 0, 512, 30)},
        {"Notebook1", [] { return Form2->Notebook1; }, Bounds(0, 30, 512, 393)},
        // Hidden pages are aligned when they show (see the navigation tests).
        {"page 0", [] { return Form2->Notebook1->Page(0); }, Bounds(0, 0, 512, 393)},
        {"Panel6", [] { return Form2->Panel6; }, Bounds(392, 0, 120, 393)},
        {"Panel4", [] { return Form2->Panel4; }, Bounds(272, 0, 120, 393)},
        {"Panel8", [] { return Form2->Panel8; }, Bounds(0, 0, 272, 393)},
        {"Panel5", [] { return Form2->Panel5; }, Bounds(6, 6, 108, 381)},
        {"Panel7", [] { return Form2->Panel7; }, Bounds(6, 6, 108, 381)},
        {"Memo1", [] { return Form2->Memo1; }, Bounds(6, 6, 260, 381)},
        {"WySpeedButton7", [] { return Form2->WySpeedButton7; }, Bounds(0, 0, 104, 24)},
        {"WySpeedButton8", [] { return Form2->WySpeedButton8; }, Bounds(0, 0, 104, 24)},
        {"Image2", [] { return Form2->Image2; }, Bounds(2, 15, 125, 76)},
    };
    for (const TBoundsCase& c : cases)
        EXPECT_EQ(c.Control()->BoundsRect(), c.Expected) << c.Name;
    // The sunken edge of the navigation column takes two pixels on each side.
    EXPECT_EQ(Form2->Panel1->ClientWidth(), 116);
}

// The pack's column is created out of order (Button 5 first); the top coordinates stack it.
TEST_F(DemoTest, GroupedButtonsStackFromButton1ToButton10UnderTheirHeader)
{
    for (const TWinControl* column : {static_cast<const TWinControl*>(Form2->Panel5), static_cast<const TWinControl*>(Form2->Panel7)}) {
        SCOPED_TRACE(column->Name());
        std::vector<const TControl*> buttons(column->ControlList().begin(), column->ControlList().end());
        std::sort(buttons.begin(), buttons.end(), [](const TControl* a, const TControl* b) { return a->Top() < b->Top(); });
        ASSERT_EQ(buttons.size(), 11u);
        for (std::size_t n = 1; n <= 10; ++n) {
            const TControl* b = buttons[n];
            const std::string caption = dynamic_cast<const TWySpeedButton*>(b) ? static_cast<const TWySpeedButton*>(b)->Caption() : b->Caption();
            EXPECT_EQ(caption, "Button " + std::to_string(n));
            EXPECT_EQ(b->BoundsRect(), Bounds(0, 24 * int(n), 104, 24)) << caption;
        }
    }
}

}
