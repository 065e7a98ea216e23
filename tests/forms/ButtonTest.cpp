// The stock push button: every way it is clicked (and the ways it is not), what a click hands
// to the form, and its classic face in each state.
#include "FormsFixture.h"

namespace {

// A focusable control that is no button, as an edit box would be.
class TFocusable : public TCustomControl {
public:
    explicit TFocusable(TComponent* owner)
        : TCustomControl(owner)
    {
        SetTabStop(true);
    }
};

}

class ButtonTest : public FormsTest {
protected:
    // The base class goes first, since the back-end and the application come from it. The form
    // gets fixed bounds because tests below work with exact positions: Target sits at (100, 10)
    // and Other at (200, 10) on the form. Show comes last, when the controls and the handler are
    // in place.
    void SetUp() override
    {
        FormsTest::SetUp();
        Form = NewForm("Main", 300, 100);
        Form->SetBounds(10, 10, 300, 100);
        Edit = Add<TFocusable>(Form, "Edit", 10, 10, 80, 20);
        Target = AddButton(Form, "Target", 100, 10);
        Target->SetCaption("&Hello");
        Other = AddButton(Form, "Other", 200, 10);
        Target->OnClick = [this](TObject*) { ++Clicks; };
        Form->Show();
    }
    // Moves the pointer to a point in the control's own coordinates and presses there without
    // letting go. The caller has to release the mouse, or the next case begins with the button
    // held.
    void Press(const TControl* c, int x, int y)
    {
        TPoint p = ScreenPoint(c, x, y);
        Backend->MoveMouse(p.X, p.Y);
        Backend->PressMouse();
    }
    void MoveTo(const TControl* c, int x, int y)
    {
        TPoint p = ScreenPoint(c, x, y);
        Backend->MoveMouse(p.X, p.Y);
    }

    TForm* Form = nullptr;
    TFocusable* Edit = nullptr;
    TButton* Target = nullptr;
    TButton* Other = nullptr;
    // Counts clicks of Target alone; Other has no handler.
    int Clicks = 0;
};

TEST_F(ButtonTest, WaysToClickIt)
{
    struct TCase {
        const char* Name;
        std::function<void()> Setup; // focus, Default, Cancel, Enabled
        std::function<void()> Act;
        int Clicks;
    };
    // Gives back a function instead of setting the focus at once, because the table is built
    // before any case runs. The control's pointer is copied into it, so it stays valid after this
    // call returns.
    auto focus = [](TWinControl* c) { return [c] { c->SetFocus(); }; };
    // The rows come in near pairs that differ in one thing. Pressing and releasing outside gives
    // 0, but coming back before the release gives 1. Space held through two repeats is one click,
    // as it counts on release; once another key has cancelled it, neither its repeats nor its
    // release click. Enter reaches the Default button from the edit control, but not while another
    // button has the focus, which then takes the key itself.
    const TCase cases[] = {
        {"mouse click", [] {}, [&] { ClickMiddle(Target); }, 1},
        {"double click gives two", [] {}, [&] { TPoint p = ScreenPoint(Target, 5, 5); Backend->DoubleClick(p.X, p.Y); }, 2},
        {"press, out, release", [] {}, [&] { Press(Target, 5, 5); MoveTo(Target, 5, 40); Backend->ReleaseMouse(); }, 0},
        {"press, out, back, release", [] {}, [&] { Press(Target, 5, 5); MoveTo(Target, 5, 40); MoveTo(Target, 6, 6); Backend->ReleaseMouse(); }, 1},
        {"right button", [] {}, [&] { TPoint p = ScreenPoint(Target, 5, 5); Backend->Click(p.X, p.Y, mbRight); }, 0},
        {"Space while focused", focus(Target), [&] { Backend->PressKey(VK_SPACE); }, 1},
        {"Space cancelled by another key", focus(Target), [&] { Backend->KeyDown(VK_SPACE); Backend->KeyDown(VK_SHIFT, {ssShift}); Backend->KeyUp(VK_SHIFT); Backend->KeyUp(VK_SPACE); }, 0},
        {"Space held, auto-repeating", focus(Target), [&] { Backend->KeyDown(VK_SPACE); Backend->RepeatKey(VK_SPACE); Backend->RepeatKey(VK_SPACE); Backend->KeyUp(VK_SPACE); }, 1},
        {"Space cancelled, its auto-repeat goes on", focus(Target), [&] { Backend->KeyDown(VK_SPACE); Backend->KeyDown(VK_SHIFT, {ssShift}); Backend->KeyUp(VK_SHIFT); Backend->RepeatKey(VK_SPACE); Backend->KeyUp(VK_SPACE); }, 0},
        {"Enter while focused", focus(Target), [&] { Backend->PressKey(VK_RETURN); }, 1},
        {"Enter on Default, focus on no button", [&] { Target->SetDefault(true); Edit->SetFocus(); }, [&] { Backend->PressKey(VK_RETURN); }, 1},
        {"Enter on Default, focus on another button", [&] { Target->SetDefault(true); Other->SetFocus(); }, [&] { Backend->PressKey(VK_RETURN); }, 0},
        {"Shift+Enter on Default", [&] { Target->SetDefault(true); Edit->SetFocus(); }, [&] { Backend->PressKey(VK_RETURN, {ssShift}); }, 0},
        {"Escape on Cancel", [&] { Target->SetCancel(true); Edit->SetFocus(); }, [&] { Backend->PressKey(VK_ESCAPE); }, 1},
        {"Escape without Cancel", focus(Edit), [&] { Backend->PressKey(VK_ESCAPE); }, 0},
        {"accelerator", focus(Edit), [&] { Backend->TypeChar('h'); }, 1},
        {"Alt+accelerator", focus(Other), [&] { Backend->TypeAltChar('H'); }, 1},
        {"disabled: click", [&] { Target->SetEnabled(false); }, [&] { ClickMiddle(Target); }, 0},
        {"disabled: Default and Enter", [&] { Target->SetDefault(true); Target->SetEnabled(false); Edit->SetFocus(); }, [&] { Backend->PressKey(VK_RETURN); }, 0},
        {"disabled: accelerator", [&] { Target->SetEnabled(false); Edit->SetFocus(); }, [&] { Backend->TypeChar('h'); }, 0},
        {"invisible: Cancel and Escape", [&] { Target->SetCancel(true); Target->Hide(); Edit->SetFocus(); }, [&] { Backend->PressKey(VK_ESCAPE); }, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one button, so whatever an earlier Setup changed is undone here:
        // Default, Cancel, Enabled and visibility. The focus goes to Edit, which is where rows
        // with an empty Setup start. This has to come before Setup, which would otherwise be
        // overwritten.
        Target->SetDefault(false);
        Target->SetCancel(false);
        Target->SetEnabled(true);
        Target->Show();
        Edit->SetFocus();
        Clicks = 0;
        c.Setup();
        c.Act();
        EXPECT_EQ(Clicks, c.Clicks);
        // However the case ended, the button must not stay down. This matters most for the
        // cancelled presses, where no click marks the end.
        EXPECT_FALSE(Target->Pressed());
    }
}

// The focus rectangle's dots are anchored at the button's own top-left corner: two equal
// buttons show the same pixels wherever they sit on the form.
TEST_F(ButtonTest, EqualButtonsShowTheSameFocusDotsAnywhere)
{
    // With equal captions, and the size copied below, position is the one thing left that could
    // make the pictures differ.
    Other->SetCaption(Target->Caption());
    // Takes the focus, lets the pending painting happen in Idle, then reads the button row by row
    // from its top left corner. Without Idle the pixels could still show the state before the
    // focus moved.
    auto picture = [&](TButton* b) {
        b->SetFocus();
        Backend->Idle();
        std::vector<TColor> pixels;
        for (int y = 0; y < b->Height(); ++y)
            for (int x = 0; x < b->Width(); ++x)
                pixels.push_back(ScreenColor(b, x, y));
        return pixels;
    };
    const std::vector<TColor> reference = picture(Target);
    // Target's corner is at 100 + 10 = 110, an even sum, while these give 211, 211 and 219, all
    // odd. Dots laid out by the form's coordinates would swap places with the gaps between them
    // and fail the comparison.
    for (TPoint at : {TPoint{201, 10}, TPoint{200, 11}, TPoint{203, 16}}) {
        SCOPED_TRACE(std::to_string(at.X) + "," + std::to_string(at.Y));
        Other->SetBounds(at.X, at.Y, Target->Width(), Target->Height());
        EXPECT_EQ(picture(Other), reference);
    }
}

TEST_F(ButtonTest, AClickHandsItsModalResultToTheForm)
{
    Target->SetModalResult(mrYes);
    ClickMiddle(Target);
    EXPECT_EQ(Form->ModalResult(), mrYes);
    // A value other than mrYes, so that a result left over from the first click cannot pass for
    // one that was kept.
    Form->SetModalResult(mrIgnore);
    ClickMiddle(Other); // mrNone: the form's result stays
    EXPECT_EQ(Form->ModalResult(), mrIgnore);
}

TEST_F(ButtonTest, TheFocusedButtonIsActiveAndTheDefaultOneOtherwise)
{
    // Active follows the focus among buttons. While a control that is no button has the focus, the
    // Default button is active; as soon as Other is focused it takes over, and it gives the role
    // back when Edit is focused again.
    Target->SetDefault(true);
    Edit->SetFocus();
    EXPECT_TRUE(Target->Active());
    EXPECT_FALSE(Other->Active());
    Other->SetFocus();
    EXPECT_FALSE(Target->Active());
    EXPECT_TRUE(Other->Active());
    Edit->SetFocus();
    EXPECT_TRUE(Target->Active());
    EXPECT_FALSE(Other->Active());
}

// Pixels of the face: (0, 0) is the outer frame, (1, 1) the inner one, (4, 4) the focus rect.
TEST_F(ButtonTest, ClassicFaceInEachState)
{
    const TColor face = ColorToRGB(clBtnFace);
    // A focus dot is the face colour inverted channel by channel, so a channel of 192 would become
    // 63. ColorToRGB comes first because the clBtn colours are system colour numbers, not values
    // that could be compared with a pixel.
    const TColor focusDot = RGB(255 - GetRValue(face), 255 - GetGValue(face), 255 - GetBValue(face));
    struct TCase {
        const char* Name;
        std::function<void()> Setup;
        TColor Outer, Inner, FocusDot; // FocusDot: the focus rectangle's first dot, at (5, 4)
    };
    // In the last row nothing sets the focus explicitly: the press itself gives it to Target,
    // hence the black frame and the focus dot. Its inner line is the shadow colour instead of the
    // highlight.
    const TCase cases[] = {
        {"idle", [&] { Edit->SetFocus(); }, ColorToRGB(clBtnHighlight), ColorToRGB(cl3DLight), face},
        {"default, not focused", [&] { Target->SetDefault(true); Edit->SetFocus(); }, clBlack, ColorToRGB(clBtnHighlight), face},
        {"focused", [&] { Target->SetFocus(); }, clBlack, ColorToRGB(clBtnHighlight), focusDot},
        {"held down", [&] { Press(Target, 10, 10); }, clBlack, ColorToRGB(clBtnShadow), focusDot},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Target->SetDefault(false);
        c.Setup();
        // The changes made by Setup are painted here, so the pixels must not be read earlier.
        Backend->Idle();
        EXPECT_EQ(ScreenColor(Target, 0, 0), c.Outer);
        EXPECT_EQ(ScreenColor(Target, 1, 1), c.Inner);
        // 5 + 4 = 9 is odd, so this pixel is a dot when the focus rectangle is drawn and plain
        // face when it is not.
        EXPECT_EQ(ScreenColor(Target, 5, 4), c.FocusDot);
        EXPECT_EQ(ScreenColor(Target, 4, 4), face); // x + y even: never a dot
        SaveScreen(std::string("button_") + c.Name);
        // Lets go of the button held down by the last row. It comes after the pixels are read,
        // since the pressed face has to be on screen until then.
        Backend->ReleaseMouse();
    }
}
