// Descriptions written by other programs: the form's own properties, the design-time stamps
// their designers leave, and the sizes they store. Each case is read strictly, checked for its
// effect, and written back to a text that reads to the same text again.
#include "StreamingFixture.h"

#include "platform/forms/Form.h"
#include "platform/stdctrls/Panel.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"

#include "platform/controls/IdleProcessing.h"
#include "platform/controls/WindowHost.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// Takes descriptions as other programs store them through reading, checking, writing and reading
// again. A TFormCase gives the property lines and a Check; ForeignFormTest::Run wraps the lines in
// a form, applies Check to the form read from them and to the one read from the written text, and
// compares the two written texts. Check therefore runs twice, and the first time before the form
// is written, so one that resizes something must put it back. Controls are found by class name,
// which needs the registration in SetUp. The last test reads whole description files and leaves
// pictures of the resized windows.
struct TFormCase {
    const char* Name;
    std::string Properties; // lines inside `object F: TForm ... end`
    std::function<void(TForm&)> Check;
};

// The properties must end in a line break, since "end" follows directly; an empty string gives a
// form with no properties.
std::string FormText(const std::string& properties)
{
    return "object F: TForm\n" + properties + "end\n";
}

class ForeignFormTest : public StreamingTest {
protected:
    // The base set-up comes first; the standard controls are registered after it, because the
    // cases contain panels and check boxes.
    void SetUp() override
    {
        StreamingTest::SetUp();
        RegisterStdControls();
    }

    // An ASSERT here leaves only Run, so the caller's loop goes on with its next case. Writing
    // comes after Check and sees whatever Check left: a width changed and not restored would be
    // written, and the second Check would start from the wrong size.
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
    // In the first case Font.Height and Font.Name differ from the defaults, but with no TextHeight
    // there is nothing to scale by, so 700 by 400 and the panel's bounds must come through
    // unchanged. In the second the client size of 0 is stored after Width and Height and must not
    // overwrite them.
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

namespace {

// Asks the form for the parameters its window would be made with, so border icons, window state
// and the like can be checked without showing a window.
TWindowParams ParamsOf(const TForm& form)
{
    TWindowParams params;
    form.CreateParams(params);
    return params;
}

}

// The form's own properties as other programs store them: read strictly, in effect, written
// back.
TEST_F(ForeignFormTest, TheFormsOwnProperties)
{
    // Each number divides evenly by 1.5, the ratio of 144 to 96, so the scaled case below gives
    // whole numbers with no rounding to allow for.
    const std::string panel = "  object P: TPanel\n    Left = 30\n    Top = 60\n    Width = 90\n    Height = 30\n  end\n";
    // ActiveControl is stored ahead of the panel it names, so the reference can be settled only
    // once the form's controls have been read.
    const TFormCase cases[] = {
        {"ActiveControl", "  ActiveControl = P\n" + panel, [](TForm& f) { EXPECT_EQ(f.ActiveControl(), f.FindComponent("P")); }},
        {"BorderIcons without maximise", "  BorderIcons = [biSystemMenu, biMinimize]\n",
            [](TForm& f) {
                const TWindowParams p = ParamsOf(f);
                EXPECT_TRUE(p.CloseBox);
                EXPECT_TRUE(p.MinimizeBox);
                EXPECT_FALSE(p.MaximizeBox);
            }},
        {"BorderIcons empty", "  BorderIcons = []\n",
            [](TForm& f) {
                const TWindowParams p = ParamsOf(f);
                EXPECT_FALSE(p.CloseBox || p.MinimizeBox || p.MaximizeBox);
            }},
        {"BorderIcons of a dialog", "  BorderIcons = [biSystemMenu, biMinimize, biMaximize, biHelp]\n  BorderStyle = bsDialog\n",
            [](TForm& f) {
                const TWindowParams p = ParamsOf(f);
                EXPECT_TRUE(p.CloseBox);
                // All four icons are in the set, yet the dialog border decides: of these boxes
                // only the close box is left.
                EXPECT_FALSE(p.MinimizeBox || p.MaximizeBox) << "a dialog's frame has the close box only";
            }},
        {"FormStyle stays on top", "  FormStyle = fsStayOnTop\n", [](TForm& f) { EXPECT_TRUE(ParamsOf(f).StayOnTop); }},
        {"FormStyle of several documents", "  FormStyle = fsMDIForm\n",
            [](TForm& f) {
                EXPECT_EQ(f.FormStyle(), fsMDIForm);
                EXPECT_FALSE(ParamsOf(f).StayOnTop);
            }},
        {"WindowState", "  WindowState = wsMaximized\n", [](TForm& f) { EXPECT_EQ(ParamsOf(f).WindowState, wsMaximized); }},
        {"KeyPreview", "  KeyPreview = True\n", [](TForm& f) { EXPECT_TRUE(f.KeyPreview()); }},
        {"AllowDropFiles", "  AllowDropFiles = True\n", [](TForm& f) { EXPECT_TRUE(ParamsOf(f).AcceptFiles); }},
        {"Visible", "  Visible = True\n",
            [](TForm& f) {
                // The stored value is kept as a wish for later, since showing the form during
                // reading would show it before its controls are complete.
                EXPECT_TRUE(f.VisibleOnCreate());
                EXPECT_FALSE(f.Visible()) << "not while it is read";
            }},
        {"AutoScroll", "  AutoScroll = False\n", [](TForm& f) { EXPECT_FALSE(f.AutoScroll()); }},
        {"help by keyword", "  HelpFile = 'manual.chm'\n  HelpKeyword = 'settings'\n  HelpType = htKeyword\n",
            [](TForm& f) {
                EXPECT_EQ(f.HelpFile(), "manual.chm");
                EXPECT_EQ(f.HelpKeyword(), "settings");
                EXPECT_EQ(f.HelpType(), htKeyword);
            }},
        {"Scaled off keeps a layout made at other metrics",
            "  ClientWidth = 400\n  ClientHeight = 200\n  Scaled = False\n  PixelsPerInch = 144\n  TextHeight = 26\n" + panel,
            [](TForm& f) {
                // With scaling on, a text height of 26 against the 13 of the dialog font would
                // halve these numbers; 400 and the panel's stored bounds show that it was left
                // alone.
                EXPECT_EQ(f.ClientWidth(), 400);
                EXPECT_EQ(f.Controls(0)->BoundsRect(), Bounds(30, 60, 90, 30));
            }},
        {"a density without a text height", "  ClientWidth = 300\n  ClientHeight = 150\n  PixelsPerInch = 144\n" + panel,
            [](TForm& f) {
                // The densities alone give the scale here: 300 * 96 / 144 = 200, and the panel's
                // 30, 60, 90, 30 become 20, 40, 60, 20.
                EXPECT_EQ(f.ClientWidth(), 200);
                EXPECT_EQ(f.Controls(0)->BoundsRect(), Bounds(20, 40, 60, 20));
                // After scaling the form counts as one of 96. Were 144 kept and written, the
                // second reading in Run would shrink the form again.
                EXPECT_EQ(f.PixelsPerInch(), 96);
            }},
    };
    for (const TFormCase& c : cases)
        Run(c);
}

// What designers leave in a description for themselves is read without a word and not
// written back; a newer designer's density stands for PixelsPerInch.
TEST_F(ForeignFormTest, DesignTimeStampsAreReadAndDropped)
{
    // The first Check is empty because a strict reading without an exception is the whole test.
    // DesignSize is a list over several lines and has to be passed over as a whole. In the last
    // case DesignTimePPI = 144 overrides PixelsPerInch = 96, so the width becomes 300 * 96 / 144 =
    // 200.
    const TFormCase cases[] = {
        {"stamps of the form", "  OldCreateOrder = False\n  LCLVersion = '2.2.0.4'\n", [](TForm&) { }},
        {"stamps of a control",
            "  object P: TPanel\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 50\n    ExplicitLeft = 2\n    ExplicitTop = 3\n"
            "    ExplicitWidth = 90\n    ExplicitHeight = 40\n    DesignSize = (\n      100\n      50)\n  end\n",
            [](TForm& f) { EXPECT_EQ(f.Controls(0)->BoundsRect(), Bounds(8, 8, 100, 50)); }},
        {"a newer designer's density", "  ClientWidth = 300\n  ClientHeight = 150\n  PixelsPerInch = 96\n  DesignTimePPI = 144\n",
            [](TForm& f) { EXPECT_EQ(f.ClientWidth(), 200); }},
    };
    for (const TFormCase& c : cases) {
        Run(c);
        TForm form(nullptr);
        TReader reader(&form, {.Lenient = true});
        reader.Read(FormText(c.Properties));
        // The streamed message is evaluated only when the expectation fails, and then the list has
        // an entry, so front() is never called on an empty one.
        EXPECT_TRUE(reader.Warnings().empty()) << c.Name << ": " << reader.Warnings().front().Message;
        const std::string written = WriteComponent(&form);
        // "Explicit" is a common beginning and covers ExplicitLeft, ExplicitTop, ExplicitWidth and
        // ExplicitHeight in one search.
        for (const char* stamp : {"OldCreateOrder", "LCLVersion", "Explicit", "DesignSize", "DesignTimePPI"})
            EXPECT_EQ(written.find(stamp), std::string::npos) << c.Name << ": " << stamp;
    }
}

// Anchors and constraints as descriptions store them; a form scaled on reading keeps its
// anchored controls where the scaling put them, and anchors them from there.
TEST_F(ForeignFormTest, AnchorsAndConstraintsRead)
{
    // Its right edge is at 215 + 75 = 290 and its lower edge at 165 + 25 = 190, which leaves 10 to
    // each side of a client area of 300 by 200. The anchors must keep those distances.
    const std::string ok = "  object OK: TPanel\n    Left = 215\n    Top = 165\n    Width = 75\n    Height = 25\n    Anchors = [akRight, akBottom]\n  end\n";
    const TFormCase cases[] = {
        {"an OK button in the corner", "  ClientWidth = 300\n  ClientHeight = 200\n" + ok,
            [](TForm& f) {
                EXPECT_EQ(f.Controls(0)->Anchors(), (TAnchors{akRight, akBottom}));
                f.SetClientWidth(500);
                f.SetClientHeight(400);
                // The distances of 10 are kept: 500 - 10 - 75 = 415 and 400 - 10 - 25 = 365, with
                // the size unchanged.
                EXPECT_EQ(f.Controls(0)->BoundsRect(), Bounds(415, 365, 75, 25));
                // Back to the stored size, because Run writes the form after this and the second
                // Check expects the button where it began.
                f.SetClientWidth(300);
                f.SetClientHeight(200);
            }},
        {"scaled on reading", "  ClientWidth = 600\n  ClientHeight = 400\n  TextHeight = 26\n"
                              "  object OK: TPanel\n    Left = 430\n    Top = 330\n    Width = 150\n    Height = 50\n    Anchors = [akRight, akBottom]\n  end\n",
            [](TForm& f) {
                // The stored text height is 26, so everything is scaled by 13 / 26: the width of
                // 600 becomes 300 and the button's 430, 330, 150, 50 become 215, 165, 75, 25.
                ASSERT_EQ(f.ClientWidth(), 300) << "the dialog font measures 13";
                EXPECT_EQ(f.Controls(0)->BoundsRect(), Bounds(215, 165, 75, 25));
                f.SetClientWidth(400);
                // Measured from the scaled layout: 400 - 10 - 75 = 315. Had the anchor kept the
                // stored, unscaled distance of 20, this would be 305.
                EXPECT_EQ(f.Controls(0)->Left(), 315);
                f.SetClientWidth(300);
            }},
        {"constraints of a form and a control",
            "  ClientWidth = 300\n  ClientHeight = 200\n  Constraints.MinWidth = 320\n  Constraints.MaxHeight = 150\n"
            "  object P: TPanel\n    Width = 10\n    Constraints.MinWidth = 40\n  end\n",
            [](TForm& f) {
                // The limits win over the stored client size and apply to the outer one: a client
                // width of 300 is raised to a Width of 320, and a client height of 200 is cut to a
                // Height of 150.
                EXPECT_EQ(f.Width(), 320);
                EXPECT_EQ(f.Height(), 150);
                // The stored width of 10 is below the panel's own minimum of 40.
                EXPECT_EQ(f.Controls(0)->Width(), 40);
                EXPECT_EQ(f.Constraints()->MinWidth(), 320);
            }},
    };
    for (const TFormCase& c : cases)
        Run(c);
}

// AutoSize where the classic controls have it: a container holds its controls, an edit box
// and a check box fit their text.
TEST_F(ForeignFormTest, AutoSizeTakesTheSizeTheContentNeeds)
{
    const TFormCase cases[] = {
        {"a panel", "  object P: TPanel\n    Width = 300\n    Height = 300\n    AutoSize = True\n"
                    "    object A: TPanel\n      Left = 10\n      Top = 5\n      Width = 50\n      Height = 20\n    end\n"
                    "    object B: TPanel\n      Left = 40\n      Top = 30\n      Width = 100\n      Height = 25\n    end\n  end\n",
            [](TForm& f) {
                auto* p = static_cast<TWinControl*>(f.FindComponent("P"));
                // The furthest edges of the children decide, with no margin added: B ends at 40 +
                // 100 = 140 across and 30 + 25 = 55 down, beyond A's 60 and 25. The stored 300 by
                // 300 gives way.
                EXPECT_EQ(p->ClientWidth(), 140);
                EXPECT_EQ(p->ClientHeight(), 55);
                static_cast<TControl*>(f.FindComponent("B"))->SetWidth(200);
                // B now ends at 40 + 200 = 240. Its width is set back on the next line so that Run
                // writes the original layout.
                EXPECT_EQ(p->ClientWidth(), 240) << "it follows its controls";
                static_cast<TControl*>(f.FindComponent("B"))->SetWidth(100);
            }},
        {"a form", "  ClientWidth = 500\n  ClientHeight = 400\n  AutoSize = True\n"
                   "  object A: TPanel\n    Left = 8\n    Top = 8\n    Width = 200\n    Height = 100\n  end\n",
            [](TForm& f) {
                // The same rule on a form: 8 + 200 = 208 and 8 + 100 = 108 replace the stored 500
                // by 400.
                EXPECT_EQ(f.ClientWidth(), 208);
                EXPECT_EQ(f.ClientHeight(), 108);
            }},
        {"a check box", "  object C: TCheckBox\n    Width = 300\n    Height = 40\n    AutoSize = True\n    Caption = 'Duplex'\n  end\n",
            [](TForm& f) {
                auto* c = static_cast<TControl*>(f.FindComponent("C"));
                // Measures with the check box's own font, so the expected width follows whatever
                // font is in force instead of a fixed number of pixels.
                TCanvas measure;
                measure.Font()->Assign(c->Font());
                EXPECT_EQ(c->Width(), 13 + 4 + measure.TextWidth("Duplex") + 1);
                EXPECT_EQ(c->Height(), 17);
            }},
    };
    for (const TFormCase& c : cases)
        Run(c);
}

// A form's icon is its ICO file, read and written as stored, and shown as the window's icon.
TEST_F(ForeignFormTest, TheFormsIconIsItsIcoFile)
{
    TSurface picture(16, 16, 0xFF2040A0u);
    const std::vector<std::uint8_t> file = EncodeIco(picture);
    std::string hex;
    for (std::uint8_t b : file) {
        static const char* digits = "0123456789ABCDEF";
        // The high half of the byte goes first: 0xA0 gives digit 10, 'A', and then digit 0, '0'.
        // Swapped halves would make a different file.
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    // The lambda holds file by reference, which is fine because Run calls it before returning.
    Run({"Icon", "  Icon.Data = {" + hex + "}\n",
        [&](TForm& f) {
            // Compares the file's bytes and not just its picture, so an icon decoded and encoded
            // anew must not differ from what was stored. The pixel below shows that it was decoded
            // as well.
            EXPECT_EQ(f.Icon()->SaveToBytes(), file);
            const TWindowParams p = ParamsOf(f);
            EXPECT_EQ(p.Icon.Width(), 16);
            EXPECT_EQ(p.Icon.At(3, 3), 0xFF2040A0u);
        }});
}

// A dialog of our own as each dialect's designer stores it reads strictly: the classic one
// with its design-time stamps, and the one that stores no text height but its own version.
// Made larger, its OK and Cancel buttons keep to the corner and the edit box stretches.
TEST_F(ForeignFormTest, ADialogInEachDialectReadsStrictlyAndKeepsItsLayoutWhenResized)
{
    for (const char* file : {"settings-classic.dfm", "settings-newer-dialect.dfm"}) {
        SCOPED_TRACE(file);
        std::ifstream in(std::string(WY_SOURCE_DIR) + "/tests/streaming/forms/" + file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that cannot be opened gives an empty text, so a wrong path is reported here and
        // not as a reading error.
        ASSERT_FALSE(text.empty());
        TForm form(nullptr);
        ASSERT_NO_THROW(ReadComponent(&form, text));
        EXPECT_EQ(form.ActiveControl(), form.FindComponent("NameEdit"));
        EXPECT_EQ(form.ClientWidth(), 320);
        form.SetBorderStyle(bsSizeable);
        form.Show();
        // The client area grows from 320 to 480, by 160. A control anchored to the right moves by
        // that much and one anchored to both sides widens by it, so the Cancel button's 393
        // corresponds to 233 before and the edit box's 388 to 228.
        form.SetClientWidth(480);
        form.SetClientHeight(200);
        EXPECT_EQ(static_cast<TControl*>(form.FindComponent("OkButton"))->BoundsRect(), Bounds(312, 166, 75, 25));
        EXPECT_EQ(static_cast<TControl*>(form.FindComponent("CancelButton"))->Left(), 393);
        EXPECT_EQ(static_cast<TControl*>(form.FindComponent("NameEdit"))->Width(), 388);
        // The window, to look at.
        ProcessIdle();
        // The presented picture is reached through the headless window class, so under another
        // kind of window the cast gives nullptr and the test stops here.
        auto* window = dynamic_cast<THeadlessWindow*>(form.OwnHost()->Window());
        ASSERT_NE(window, nullptr);
        TBitmap picture(window->Presented().Width(), window->Presented().Height());
        picture.Surface() = window->Presented();
        std::filesystem::create_directories(WY_TEST_OUTPUT_DIR);
        // The description's file name is part of the picture's name, so the second dialect does
        // not overwrite the first.
        picture.SaveToPngFile(std::string(WY_TEST_OUTPUT_DIR) + "/resized-" + file + ".png");
    }
}
