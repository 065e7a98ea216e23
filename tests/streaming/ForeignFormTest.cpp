// Descriptions written by other programs: the form's own properties, the design-time stamps
// their designers leave, and the sizes they store. Each case is read strictly, checked for its
// effect, and written back to a text that reads to the same text again.
#include "StreamingFixture.h"

#include "platform/forms/Form.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include <functional>

namespace {

struct TFormCase {
    const char* Name;
    std::string Properties; // lines inside `object F: TForm ... end`
    std::function<void(TForm&)> Check;
};

std::string FormText(const std::string& properties)
{
    return "object F: TForm\n" + properties + "end\n";
}

class ForeignFormTest : public StreamingTest {
protected:
    void SetUp() override
    {
        StreamingTest::SetUp();
        RegisterStdControls();
    }

    void Run(const TFormCase& c)
    {
        SCOPED_TRACE(c.Name);
        TForm form(nullptr);
        ASSERT_NO_THROW(ReadComponent(&form, FormText(c.Properties)));
        c.Check(form);
        const std::string written = WriteComponent(&form);
        TForm again(nullptr);
        ASSERT_NO_THROW(ReadComponent(&again, written)) << written;
        c.Check(again);
        EXPECT_EQ(WriteComponent(&again), written);
    }
};

}

// A description that stores no text height was made without one and keeps its size; a client
// size of 0 (a maximised form may store one) leaves the size to Width and Height.
TEST_F(ForeignFormTest, SizesAreTakenAsStored)
{
    const TFormCase cases[] = {
        {"no text height, another font",
            "  Width = 700\n  Height = 400\n  ClientWidth = 700\n  ClientHeight = 400\n"
            "  Font.Height = -16\n  Font.Name = 'Times New Roman'\n"
            "  object P: TPanel\n    Left = 10\n    Top = 20\n    Width = 100\n    Height = 50\n  end\n",
            [](TForm& f) {
                EXPECT_EQ(f.ClientWidth(), 700);
                EXPECT_EQ(f.ClientHeight(), 400);
                EXPECT_EQ(f.Controls(0)->BoundsRect(), Bounds(10, 20, 100, 50));
            }},
        {"client size 0", "  Left = 0\n  Top = 0\n  Width = 1262\n  Height = 744\n  ClientHeight = 0\n  ClientWidth = 0\n",
            [](TForm& f) {
                EXPECT_EQ(f.Width(), 1262);
                EXPECT_EQ(f.Height(), 744);
            }},
    };
    for (const TFormCase& c : cases)
        Run(c);
}
