// A long run of random input on the demonstration's form, with a fixed seed: pointer moves
// (also off the window), presses and releases of every mouse button, double clicks, Tab and
// Shift+Tab, Enter, Space, Escape, arrows, letters with and without Alt. After every step:
//   - at most one navigation entry is down;
//   - the page and the title are those of the last entry clicked (left press and release on
//     the same entry; a press released off it puts it down without a click);
//   - no control is hot unless it is the one under the pointer;
//   - no push button is drawn pressed while no mouse button and no key is held.
// A click on Close ends the application; the run then goes on with a fresh one.
// WY_RANDOM_STEPS makes the run longer, WY_RANDOM_SEED picks another one.
#include "DemoFixture.h"

#include "pack/WyButtons.h"
#include "pack/WyRegistration.h"
#include "platform/controls/Keyboard.h"
#include "platform/controls/Menus.h"
#include "platform/controls/MouseState.h"
#include "platform/controls/WindowHost.h"
#include "platform/forms/BitBtn.h"
#include "platform/forms/MenuBar.h"
#include "platform/forms/PopupMenuWindow.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/PageControl.h"
#include "platform/stdctrls/ScrollBox.h"
#include "platform/stdctrls/SpinEdit.h"
#include "platform/stdctrls/StatusBar.h"
#include "platform/stdctrls/TrackBar.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/RadioGroup.h"
#include "platform/stdctrls/StdCtrlsRegistration.h"
#include "platform/streaming/PlatformRegistration.h"
#include "platform/streaming/Reader.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

// A small generator of our own, so that a seed gives the same run with every library.
class TRandom {
public:
    explicit TRandom(std::uint64_t seed)
        : FState(seed * 2654435769u + 1)
    {
    }
    std::uint32_t Next()
    {
        FState ^= FState << 13;
        FState ^= FState >> 7;
        FState ^= FState << 17;
        return std::uint32_t(FState >> 16);
    }
    int Below(int n) { return int(Next() % std::uint32_t(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t FState;
};

const char* ButtonName(TMouseButton b)
{
    return b == mbLeft ? "left" : b == mbRight ? "right" : "middle";
}

class RandomInput : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        Begin();
    }

    // A fresh application's form on the screen, and what the run knows about it.
    void Begin()
    {
        AnswerMessageBoxes();
        Show();
        // A menu that opens (the memo's context menu) would wait for input that the run sends
        // only between steps: it closes at once, with one of its enabled items or none.
        TPopupMenu::SetPresenter([this](TPopupMenu* menu, int, int) -> TMenuItem* {
            std::vector<TMenuItem*> items;
            for (int i = 0; i < menu->Items()->Count(); ++i) {
                TMenuItem* item = menu->Items()->Items(i);
                if (item->Enabled() && item->Visible() && !item->IsLine() && item->Count() == 0)
                    items.push_back(item);
            }
            int pick = FRandom.Below(int(items.size()) + 1);
            return pick < int(items.size()) ? items[std::size_t(pick)] : nullptr;
        });
        FClicked = Form2->WySpeedButton2;
        FCursor = Backend->CursorPos();
        FHeld.clear();
        FKeysHeld.clear();
        FLeftPressedOn = nullptr;
        FHot.clear();
        FFaces.clear();
        FPushButtons.clear();
        FStockButtons.clear();
        FMessageBoxes = LastMessageBox().Count;
        for (int i = 0; i < Form2->ComponentCount(); ++i) {
            TComponent* c = Form2->Components(i);
            if (auto* b = dynamic_cast<TWySpeedButton*>(c)) {
                b->OnMouseEnter = [this, b](TObject*) { FHot.insert(b); };
                b->OnMouseExit = [this, b](TObject*) { FHot.erase(b); };
            } else if (auto* b = dynamic_cast<TWyButton*>(c)) {
                b->OnMouseEnter = [this, b](TObject*) { FHot.insert(b); };
                b->OnMouseExit = [this, b](TObject*) { FHot.erase(b); };
                FPushButtons.push_back(b);
            } else if (auto* s = dynamic_cast<TSpeedButton*>(c)) {
                FStockButtons.push_back(s);
            }
        }
    }
    void Restart()
    {
        TearDown();
        DemoTest::SetUp();
        Begin();
        ++FRestarts;
    }

    // ---- where the pointer goes

    TRect WindowBounds() const
    {
        TPoint origin = At(Form2, 0, 0);
        return Bounds(origin.X, origin.Y, Form2->ClientWidth(), Form2->ClientHeight());
    }
    std::vector<TControl*> ShowingControls() const
    {
        std::vector<TControl*> list;
        for (int i = 0; i < Form2->ComponentCount(); ++i)
            if (auto* c = dynamic_cast<TControl*>(Form2->Components(i)); c && c->IsShowing())
                list.push_back(c);
        return list;
    }
    TPoint SomePoint()
    {
        const TRect window = WindowBounds();
        const int kind = FRandom.Below(100);
        if (kind < 50) {
            // The entries now and then, so that every page gets its turn.
            std::vector<TControl*> controls = ShowingControls();
            if (kind < 10) {
                const std::vector<TWySpeedButton*> entries = Entries();
                controls.assign(entries.begin(), entries.end());
            }
            TControl* c = controls[std::size_t(FRandom.Below(int(controls.size())))];
            // Now and then an edge pixel, where inside and outside meet.
            int x = FRandom.Chance(15) ? (FRandom.Chance(50) ? 0 : c->Width() - 1) : FRandom.Below(std::max(1, c->Width()));
            int y = FRandom.Chance(15) ? (FRandom.Chance(50) ? 0 : c->Height() - 1) : FRandom.Below(std::max(1, c->Height()));
            return At(c, x, y);
        }
        if (kind < 80)
            return {window.Left + FRandom.Below(window.Width()), window.Top + FRandom.Below(window.Height())};
        if (kind < 90) {
            TSize screen = Backend->ScreenSize();
            return {FRandom.Below(screen.cx), FRandom.Below(screen.cy)};
        }
        return {FCursor.X + FRandom.Between(-4, 4), FCursor.Y + FRandom.Between(-4, 4)};
    }

    // The control the pointer is over: nothing off the form's window.
    TControl* UnderPointer() const
    {
        if (!WindowBounds().Contains(FCursor) || Backend->TopWindow() != Form2->Host()->Window())
            return nullptr;
        return Form2->ControlAtPos(Form2->ScreenToClient(FCursor));
    }
    TWySpeedButton* EntryUnderPointer() const
    {
        TControl* c = UnderPointer();
        for (TWySpeedButton* e : Entries())
            if (c == e)
                return e;
        return nullptr;
    }

    // ---- the steps

    void Move(TPoint p)
    {
        FCursor = p;
        Backend->MoveMouse(p.X, p.Y);
    }
    void Press(TMouseButton b)
    {
        // A control that holds the capture (a windowed one takes it for every button) gets the
        // press wherever the pointer is.
        if (b == mbLeft)
            FLeftPressedOn = CaptureControl() ? nullptr : EntryUnderPointer();
        FHeld.insert(b);
        Backend->PressMouse(b);
    }
    void Release(TMouseButton b)
    {
        if (b == mbLeft) {
            if (FLeftPressedOn && EntryUnderPointer() == FLeftPressedOn)
                FClicked = FLeftPressedOn;
            FLeftPressedOn = nullptr;
        }
        FHeld.erase(b);
        Backend->ReleaseMouse(b);
    }

    std::string Step()
    {
        std::ostringstream what;
        const int kind = FRandom.Below(100);
        const TMouseButton buttons[] = {mbLeft, mbRight, mbMiddle};
        if (kind < 27) {
            TPoint p = SomePoint();
            what << "move to " << p.X << "," << p.Y;
            Move(p);
        } else if (kind < 37 && FHeld.size() < 3) {
            TMouseButton b;
            do
                b = buttons[FRandom.Below(3)];
            while (FHeld.count(b));
            what << "press " << ButtonName(b) << " at " << FCursor.X << "," << FCursor.Y;
            Press(b);
        } else if (kind < 53 && !FHeld.empty()) {
            auto it = FHeld.begin();
            std::advance(it, FRandom.Below(int(FHeld.size())));
            TMouseButton b = *it;
            what << "release " << ButtonName(b) << " at " << FCursor.X << "," << FCursor.Y;
            Release(b);
        } else if (kind < 63 && FHeld.empty()) {
            TPoint p = SomePoint();
            TMouseButton b = FRandom.Chance(70) ? mbLeft : buttons[FRandom.Between(1, 2)];
            what << "click " << ButtonName(b) << " at " << p.X << "," << p.Y;
            Move(p);
            Press(b);
            Release(b);
        } else if (kind < 67 && FHeld.empty()) {
            TPoint p = FRandom.Chance(50) ? FCursor : SomePoint();
            TMouseButton b = FRandom.Chance(70) ? mbLeft : buttons[FRandom.Between(1, 2)];
            what << "double click " << ButtonName(b) << " at " << p.X << "," << p.Y;
            FCursor = p;
            // The first click counts as one; the second press brings no click of its own.
            if (b == mbLeft) {
                FLeftPressedOn = EntryUnderPointer();
                if (FLeftPressedOn)
                    FClicked = FLeftPressedOn;
                FLeftPressedOn = nullptr;
            }
            Backend->DoubleClick(p.X, p.Y, b);
        } else if (kind < 69 && FKeysHeld.size() < 2) {
            int key = FRandom.Chance(50) ? VK_SPACE : VK_RETURN;
            if (FKeysHeld.count(key))
                key = key == VK_SPACE ? VK_RETURN : VK_SPACE;
            what << "hold " << (key == VK_SPACE ? "Space" : "Enter");
            FKeysHeld.insert(key);
            Backend->KeyDown(key);
        } else if (kind < 75 && !FKeysHeld.empty()) {
            int key = *FKeysHeld.begin();
            what << "let go of " << (key == VK_SPACE ? "Space" : "Enter");
            FKeysHeld.erase(key);
            Backend->KeyUp(key);
        } else {
            struct TKey {
                const char* Name;
                int Key;
                TShiftState Shift;
            };
            const TKey keys[] = {
                {"Tab", VK_TAB, {}},
                {"Tab", VK_TAB, {}},
                {"Shift+Tab", VK_TAB, TShiftState{ssShift}},
                {"Enter", VK_RETURN, {}},
                {"Space", VK_SPACE, {}},
                {"Escape", VK_ESCAPE, {}},
                {"Left", VK_LEFT, {}},
                {"Right", VK_RIGHT, {}},
                {"Up", VK_UP, {}},
                {"Down", VK_DOWN, {}},
                {"letter", 0, {}},
                {"Alt+letter", 0, TShiftState{ssAlt}},
            };
            const TKey& k = keys[FRandom.Below(int(std::size(keys)))];
            int key = k.Key ? k.Key : 'A' + FRandom.Below(26);
            if (k.Key)
                what << k.Name;
            else
                what << (k.Shift.Contains(ssAlt) ? "Alt+" : "") << char(key);
            Backend->PressKey(key, k.Shift);
        }
        return what.str();
    }

    // ---- what must hold after every step

    // What `b` shows on the screen is its face for `down` (hot as given); the focus rectangle
    // goes on top as the button draws it. The outer two pixels, where the modern face leaves
    // the background, are not compared.
    bool ShowsFace(TWyButton* b, bool down, bool hot)
    {
        const bool focused = b->Focused() && b->Enabled();
        auto key = std::make_tuple(b, down, hot, focused);
        auto found = FFaces.find(key);
        if (found == FFaces.end()) {
            auto face = std::make_unique<TBitmap>(b->Width(), b->Height());
            DrawButtonFace(face->Canvas(), b->Width(), b->Height(), b->NumGlyphs(), b->Glyph(), down, hot, false, b->Enabled(),
                b->Flat(), b->PopupMenu() != nullptr, b->Style(), b->Color(), b->ColorWhenDown(), b->HotTrackColor(),
                b->LightColor(), b->ShadowColor(), b->Font(), b->Layout(), b->Caption(), b->Alignment());
            if (focused)
                face->Canvas()->DrawFocusRect({4, 4, b->Width() - 4, b->Height() - 4});
            found = FFaces.emplace(key, std::move(face)).first;
        }
        const TSurface& face = found->second->Surface();
        const TPoint origin = At(b, 0, 0);
        const TSurface& screen = Backend->Screen();
        for (int y = 2; y < b->Height() - 2; ++y) {
            const std::uint32_t* shown = screen.Row(origin.Y + y) + origin.X;
            const std::uint32_t* drawn = face.Row(y);
            for (int x = 2; x < b->Width() - 2; ++x)
                if (shown[x] != drawn[x])
                    return false;
        }
        return true;
    }

    std::vector<std::string> Faults()
    {
        std::vector<std::string> faults;
        std::vector<std::string> down = EntriesDown();
        if (down.size() > 1)
            faults.push_back(std::to_string(down.size()) + " navigation entries are down");
        const int page = int(FClicked->Tag());
        const std::string title = (page == 3 ? "  WyButton - " : "  WySpeedButton - ") + FClicked->Caption();
        if (ShownPage() != page || Form2->Notebook1->PageIndex() != page || Title() != title)
            faults.push_back("page " + std::to_string(ShownPage()) + " and title '" + Title() + "' shown, but the last entry clicked is '" +
                FClicked->Caption() + "'");
        TControl* under = UnderPointer();
        for (TControl* c : FHot)
            if (c != under)
                faults.push_back(c->Name() + " is hot, but the pointer is over " + (under ? under->Name() : std::string("no control")));
        for (TSpeedButton* s : FStockButtons)
            if (s->MouseInControl() && s != under)
                faults.push_back(s->Name() + " is hot, but the pointer is over " + (under ? under->Name() : std::string("no control")));
        if (FHeld.empty() && FKeysHeld.empty())
            for (TWyButton* b : FPushButtons) {
                if (!b->IsShowing() || Backend->TopWindow() != Form2->Host()->Window())
                    continue;
                const bool hot = FHot.count(b) || b->Focused();
                if (ShowsFace(b, false, hot))
                    continue;
                faults.push_back(b->Name() + (ShowsFace(b, true, hot) ? " is drawn pressed, but nothing holds it" : " shows neither its pressed nor its released face"));
            }
        if (LastMessageBox().Count != FMessageBoxes) {
            faults.push_back("a message box opened: '" + LastMessageBox().Text + "'");
            FMessageBoxes = LastMessageBox().Count;
        }
        return faults;
    }

    TRandom FRandom{EnvNumber("WY_RANDOM_SEED", 20240611)};
    TPoint FCursor{-1, -1};
    TWySpeedButton* FClicked = nullptr;
    TWySpeedButton* FLeftPressedOn = nullptr;
    std::set<TMouseButton> FHeld;
    std::set<int> FKeysHeld;
    std::set<TControl*> FHot;
    std::vector<TWyButton*> FPushButtons;
    std::vector<TSpeedButton*> FStockButtons;
    std::map<std::tuple<TWyButton*, bool, bool, bool>, std::unique_ptr<TBitmap>> FFaces;
    int FMessageBoxes = 0;
    int FRestarts = 0;
};

}

TEST_F(RandomInput, KeepsTheFormConsistentAfterEveryStep)
{
    const std::uint64_t steps = EnvNumber("WY_RANDOM_STEPS", 10000);
    std::deque<std::string> recent;
    for (std::uint64_t n = 1; n <= steps; ++n) {
        std::string what = Step();
        recent.push_back("  " + std::to_string(n) + ": " + what);
        if (App->Terminated())
            recent.back() += " (the application ends; a new one starts)";
        if (recent.size() > 25)
            recent.pop_front();
        if (App->Terminated()) {
            Restart();
            continue;
        }
        std::vector<std::string> faults = Faults();
        if (!faults.empty()) {
            std::ostringstream report;
            report << "after step " << n << " (" << what << "), seed " << EnvNumber("WY_RANDOM_SEED", 20240611) << ":\n";
            for (const std::string& f : faults)
                report << "  " << f << "\n";
            report << "the last steps:\n";
            for (const std::string& r : recent)
                report << r << "\n";
            ADD_FAILURE() << report.str();
            return;
        }
    }
    RecordProperty("restarts", FRestarts);
}

// ---------------------------------------------------------------------------------------------
// A long run of random input on a dialog of the input controls: check boxes (one that may be
// grayed), radio buttons in a group box and straight on the form, a radio group, a list box of
// one choice and one of many, push buttons, a memo, an edit box and a spin edit, a page control
// (a check box and a track bar on one page, an edit box on another, a hidden third), a scroll
// box holding controls beyond its view, a status bar naming the page, and a menu bar whose
// menus (opened by the pointer, Alt, F10 or Alt+letter) take further random steps inside their
// own loop until they close. After every step:
//   - every check box is unchecked, checked or grayed, and grayed only where AllowGrayed is on
//     (or it started grayed);
//   - in each group of radio buttons at most one is checked, and once one was, exactly one;
//     a radio group's index lies within its items and names its checked button;
//   - a list's choice and selection lie within its items, one of one choice at most;
//   - the memo's and the edit box's text change only on a step that types or uses the clipboard
//     (by keys or the context menu);
//   - the spin edit's value lies in its range, and without the focus its text is that value;
//   - no menu of the bar is open; one page shows, never the hidden one, and the status bar names
//     it; the focused control shows;
//   - the scroll box's children keep their places relative to each other, its positions lie
//     within its ranges; the track bar's position lies within its range.

namespace {

const char* const ControlsForm = R"(object ControlsDialog: TForm
  BorderStyle = bsDialog
  Caption = 'Controls'
  ClientHeight = 434
  ClientWidth = 420
  Menu = MainMenu1
  object Duplex: TCheckBox
    Left = 8
    Top = 8
    Width = 120
    Height = 17
    Caption = '&Duplex'
    TabOrder = 0
  end
  object Colour: TCheckBox
    Left = 8
    Top = 30
    Width = 120
    Height = 17
    AllowGrayed = True
    Caption = '&Colour'
    TabOrder = 1
  end
  object Fixed: TCheckBox
    Left = 8
    Top = 52
    Width = 120
    Height = 17
    Caption = 'Fi&xed'
    State = cbGrayed
    TabOrder = 2
  end
  object Pages: TGroupBox
    Left = 8
    Top = 76
    Width = 130
    Height = 90
    Caption = '&Pages'
    TabOrder = 3
    object AllPages: TRadioButton
      Left = 8
      Top = 18
      Width = 110
      Height = 17
      Caption = '&All'
      TabOrder = 0
    end
    object CurrentPage: TRadioButton
      Left = 8
      Top = 40
      Width = 110
      Height = 17
      Caption = 'C&urrent'
      TabOrder = 1
    end
    object Selection: TRadioButton
      Left = 8
      Top = 62
      Width = 110
      Height = 17
      Caption = '&Selection'
      TabOrder = 2
    end
  end
  object Portrait: TRadioButton
    Left = 150
    Top = 8
    Width = 110
    Height = 17
    Caption = 'P&ortrait'
    Checked = True
    TabOrder = 4
    TabStop = True
  end
  object Landscape: TRadioButton
    Left = 150
    Top = 30
    Width = 110
    Height = 17
    Caption = '&Landscape'
    TabOrder = 5
  end
  object Quality: TRadioGroup
    Left = 150
    Top = 56
    Width = 260
    Height = 70
    Caption = '&Quality'
    Columns = 2
    Items.Strings = (
      'Draft'
      '&Normal'
      '&Fine'
      '&Best')
    TabOrder = 6
  end
  object Printers: TListBox
    Left = 8
    Top = 176
    Width = 130
    Height = 80
    Items.Strings = (
      'Office laser'
      'Colour inkjet'
      'Plotter'
      'Save as picture'
      'Fax'
      'Label printer'
      'Photo printer')
    TabOrder = 7
  end
  object Trays: TListBox
    Left = 150
    Top = 136
    Width = 120
    Height = 80
    ExtendedSelect = True
    MultiSelect = True
    Items.Strings = (
      'Upper'
      'Lower'
      'Manual'
      'Envelope'
      'Large capacity')
    TabOrder = 8
  end
  object Note: TMemo
    Left = 280
    Top = 136
    Width = 130
    Height = 80
    TabOrder = 9
  end
  object Copies: TEdit
    Left = 8
    Top = 266
    Width = 130
    Height = 21
    Text = '1'
    TabOrder = 13
  end
  object Apply: TButton
    Left = 150
    Top = 264
    Width = 75
    Height = 25
    Caption = 'A&pply'
    TabOrder = 10
  end
  object Ok: TBitBtn
    Left = 240
    Top = 264
    Width = 80
    Height = 25
    Default = True
    Kind = bkOK
    TabOrder = 11
  end
  object Cancel: TBitBtn
    Left = 330
    Top = 264
    Width = 80
    Height = 25
    Cancel = True
    Kind = bkCancel
    TabOrder = 12
  end
  object Count: TSpinEdit
    Left = 280
    Top = 226
    Width = 60
    Height = 21
    MaxValue = 4
    MinValue = 1
    TabOrder = 14
    Value = 1
  end
  object Sheets: TPageControl
    Left = 8
    Top = 296
    Width = 200
    Height = 110
    ActivePage = FirstSheet
    TabOrder = 15
    object FirstSheet: TTabSheet
      Caption = 'Fi&rst'
      object Extra: TCheckBox
        Left = 8
        Top = 8
        Width = 120
        Height = 17
        Caption = '&Extra'
        TabOrder = 0
      end
      object Level: TTrackBar
        Left = 8
        Top = 30
        Width = 150
        Height = 40
        TabOrder = 1
      end
    end
    object SecondSheet: TTabSheet
      Caption = 'Secon&d'
      object Title: TEdit
        Left = 8
        Top = 8
        Width = 150
        Height = 21
        TabOrder = 0
        Text = 'Report'
      end
    end
    object HiddenSheet: TTabSheet
      Caption = 'Hidden'
      TabVisible = False
    end
  end
  object Box: TScrollBox
    Left = 216
    Top = 296
    Width = 194
    Height = 110
    TabOrder = 16
    object Near: TCheckBox
      Left = 8
      Top = 8
      Width = 100
      Height = 17
      Caption = 'Near'
      TabOrder = 0
    end
    object FarRight: TEdit
      Left = 240
      Top = 30
      Width = 100
      Height = 21
      TabOrder = 1
      Text = 'far right'
    end
    object FarDown: TCheckBox
      Left = 8
      Top = 200
      Width = 100
      Height = 17
      Caption = 'Far down'
      TabOrder = 2
    end
  end
  object StatusBar1: TStatusBar
    Left = 0
    Top = 415
    Width = 420
    Height = 19
    SimplePanel = True
  end
  object MainMenu1: TMainMenu
    object ViewMenu: TMenuItem
      Caption = '&View'
      object FirstItem: TMenuItem
        Caption = '&First page'
        ShortCut = 16433
      end
      object SecondItem: TMenuItem
        Caption = '&Second page'
        ShortCut = 16434
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object WrapItem: TMenuItem
        AutoCheck = True
        Caption = '&Wrap'
        Checked = True
      end
      object MoreItem: TMenuItem
        Caption = '&More'
        object DeepItem: TMenuItem
          AutoCheck = True
          Caption = '&Deep'
        end
        object GoneItem: TMenuItem
          Caption = '&Gone'
          Enabled = False
        end
      end
    end
    object ToolsMenu: TMenuItem
      Caption = '&Tools'
      object SmallItem: TMenuItem
        AutoCheck = True
        Caption = 'S&mall'
        GroupIndex = 1
        RadioItem = True
        Checked = True
      end
      object LargeItem: TMenuItem
        AutoCheck = True
        Caption = '&Large'
        GroupIndex = 1
        RadioItem = True
      end
    end
    object HelpMenu: TMenuItem
      Caption = '&Help'
    end
  end
end
)";

class RandomInputOnControls : public ScriptedAppTest {
protected:
    RandomInputOnControls()
        : ScriptedAppTest(800, 600)
    {
    }
    void SetUp() override
    {
        ScriptedAppTest::SetUp();
        RegisterPlatformClasses();
        RegisterStdControls();
        RegisterPackClasses();
        App->CreateForm(Form);
        ReadComponent(Form, ControlsForm);
        for (int i = 0; i < Form->ComponentCount(); ++i) {
            TComponent* c = Form->Components(i);
            if (auto* b = dynamic_cast<TCheckBox*>(c))
                CheckBoxes.push_back({b, b->AllowGrayed() || b->State() == cbGrayed});
            else if (auto* r = dynamic_cast<TRadioButton*>(c))
                RadioGroups[r->Parent()].push_back(r);
            else if (auto* g = dynamic_cast<TRadioGroup*>(c))
                Groups.push_back(g);
            else if (auto* l = dynamic_cast<TListBox*>(c))
                Lists.push_back(l);
            else if (auto* m = dynamic_cast<TMemo*>(c))
                Texts.push_back({m, [m] { return m->Lines()->Text(); }, m->Lines()->Text()});
            else if (auto* s = dynamic_cast<TSpinEdit*>(c))
                Spins.push_back(s);
            else if (auto* e = dynamic_cast<TEdit*>(c))
                Texts.push_back({e, [e] { return e->Text(); }, e->Text()});
            if (auto* control = dynamic_cast<TControl*>(c))
                Controls.push_back(control);
            if (auto* item = dynamic_cast<TMenuItem*>(c))
                item->OnClick = [this, item](TObject*) {
                    FBarChoice = item->Caption();
                    ++Seen["bar menu command"];
                };
        }
        Pages = static_cast<TPageControl*>(Form->FindComponent("Sheets"));
        Status = static_cast<TStatusBar*>(Form->FindComponent("StatusBar1"));
        Box = static_cast<TScrollBox*>(Form->FindComponent("Box"));
        Level = static_cast<TTrackBar*>(Form->FindComponent("Level"));
        for (int i = 0; i < Box->ControlCount(); ++i)
            BoxChildren.push_back({Box->Controls(i), Box->Controls(i)->BoundsRect()});
        // The status bar names the page shown; View's first two items turn the pages.
        Pages->OnChange = [this](TObject*) { Status->SetSimpleText("Page: " + Pages->ActivePage()->Caption()); };
        Pages->OnChange(Pages);
        for (auto [name, index] : {std::pair{"FirstItem", 0}, std::pair{"SecondItem", 1}}) {
            auto* item = static_cast<TMenuItem*>(Form->FindComponent(name));
            item->OnClick = [this, item, index = index](TObject*) {
                FBarChoice = item->Caption();
                ++Seen["bar menu command"];
                // Set in code, the page changes without OnChange, as classic page controls do.
                Pages->SetActivePageIndex(index);
                Pages->OnChange(Pages);
            };
        }
        // A menu opened on the bar runs its own loop: the run's steps go on inside it, a few
        // at a time, until the menu closes.
        App->OnIdle = [this](TObject*, bool& done) {
            done = false;
            MenuStep();
        };
        for (auto& [parent, buttons] : RadioGroups)
            for (TRadioButton* r : buttons)
                if (r->Checked())
                    GroupsWithAChoice.insert(parent);
        // A right click's context menu closes at once with one of its enabled items or none;
        // a command chosen there is the user's edit as much as a key is.
        TPopupMenu::SetPresenter([this](TPopupMenu* menu, int, int) -> TMenuItem* {
            std::vector<TMenuItem*> items;
            for (int i = 0; i < menu->Items()->Count(); ++i) {
                TMenuItem* item = menu->Items()->Items(i);
                if (item->Enabled() && item->Visible() && !item->IsLine() && item->Count() == 0)
                    items.push_back(item);
            }
            int pick = FRandom.Below(int(items.size()) + 1);
            if (pick == int(items.size()))
                return nullptr;
            FMenuChoice = items[std::size_t(pick)]->Caption();
            return items[std::size_t(pick)];
        });
        Form->Show();
        Backend->Idle();
    }

    // One step while a menu of the bar is open: the keys of menus, the pointer on the open
    // menus, on the bar or elsewhere. After a number of steps in one menu the user clicks
    // beside it, which closes every menu.
    void MenuStep()
    {
        TPopupMenuWindow* menu = TPopupMenuWindow::Current();
        if (!menu)
            return;
        ++Seen["bar menu open"];
        std::ostringstream what;
        if (++FMenuSteps > 12) {
            TPoint p = Form->ClientToScreen({Form->ClientWidth() - 5, Form->ClientHeight() - 30});
            what << "click beside the menu";
            Backend->Click(p.X, p.Y);
            if (FMenuSteps > 20) {
                ADD_FAILURE() << "a menu of the bar does not close";
                menu->CloseMenu(nullptr);
            }
        } else if (const int kind = FRandom.Below(100); kind < 40) {
            struct TKey {
                const char* Name;
                int Key;
            };
            const TKey keys[] = {{"Up", VK_UP}, {"Down", VK_DOWN}, {"Left", VK_LEFT}, {"Right", VK_RIGHT}, {"Enter", VK_RETURN},
                {"Escape", VK_ESCAPE}, {"Home", VK_HOME}, {"End", VK_END}, {"F10", VK_F10}, {"Alt", VK_MENU}};
            const TKey& k = keys[FRandom.Below(int(std::size(keys)))];
            what << k.Name;
            Backend->PressKey(k.Key);
        } else if (kind < 50) {
            char c = char('a' + FRandom.Below(26));
            what << c;
            Backend->TypeChar(c);
        } else {
            // Somewhere on the innermost menu, on the bar, or anywhere.
            TPoint p;
            if (kind < 85) {
                p = {menu->Left() + FRandom.Below(std::max(1, menu->Width())), menu->Top() + FRandom.Below(std::max(1, menu->Height()))};
            } else if (kind < 95) {
                TPoint o = Form->Host()->ScreenOrigin();
                p = {o.X + FRandom.Below(Form->Width()), o.Y + FRandom.Below(std::max(1, Form->MenuBar()->Height()))};
            } else {
                p = SomePoint();
            }
            if (FRandom.Chance(50)) {
                what << "move to " << p.X << "," << p.Y;
                Backend->MoveMouse(p.X, p.Y);
            } else {
                what << "click at " << p.X << "," << p.Y;
                Backend->Click(p.X, p.Y, FRandom.Chance(90) ? mbLeft : mbRight);
            }
        }
        FInMenu += (FInMenu.empty() ? "" : ", ") + what.str();
    }

    TPoint SomePoint()
    {
        if (FRandom.Chance(5)) {
            // The menu bar above the client area.
            TPoint o = Form->Host()->ScreenOrigin();
            return {o.X + FRandom.Below(Form->Width()), o.Y + FRandom.Below(std::max(1, Form->MenuBar()->Height()))};
        }
        if (FRandom.Chance(70)) {
            TControl* c = Controls[std::size_t(FRandom.Below(int(Controls.size())))];
            return c->ClientToScreen({FRandom.Below(std::max(1, c->Width())), FRandom.Below(std::max(1, c->Height()))});
        }
        TPoint o = Form->ClientToScreen({0, 0});
        return {o.X + FRandom.Below(Form->ClientWidth() + 20) - 10, o.Y + FRandom.Below(Form->ClientHeight() + 20) - 10};
    }

    // One step; `types` tells whether it may change a text.
    std::string Step(bool& types)
    {
        std::ostringstream what;
        types = false;
        FMenuSteps = 0;
        FInMenu.clear();
        const int kind = FRandom.Below(100);
        if (kind < 20) {
            TPoint p = SomePoint();
            what << "move to " << p.X << "," << p.Y;
            Backend->MoveMouse(p.X, p.Y);
        } else if (kind < 45) {
            TPoint p = SomePoint();
            TShiftState shift;
            if (FRandom.Chance(15))
                shift.Include(ssShift);
            if (FRandom.Chance(15))
                shift.Include(ssCtrl);
            what << (shift.Contains(ssShift) ? "Shift+" : "") << (shift.Contains(ssCtrl) ? "Ctrl+" : "") << "click at " << p.X << ","
                 << p.Y;
            SetKeyboardShiftState(shift);
            Backend->Click(p.X, p.Y, FRandom.Chance(85) ? mbLeft : mbRight);
            SetKeyboardShiftState({});
            if (!FMenuChoice.empty()) {
                what << ", then " << FMenuChoice << " from the menu";
                types = true;
                FMenuChoice.clear();
                ++Seen["menu command"];
            }
        } else if (kind < 50) {
            TPoint p = SomePoint();
            what << "double click at " << p.X << "," << p.Y;
            Backend->DoubleClick(p.X, p.Y);
        } else if (kind < 58) {
            TPoint from = SomePoint(), to = SomePoint();
            what << "drag from " << from.X << "," << from.Y << " to " << to.X << "," << to.Y;
            Backend->MoveMouse(from.X, from.Y);
            Backend->PressMouse();
            Backend->MoveMouse(to.X, to.Y);
            Backend->ReleaseMouse();
        } else if (kind < 62) {
            int delta = FRandom.Chance(50) ? 120 : -120;
            what << "wheel " << delta;
            Backend->Wheel(delta);
        } else {
            struct TKey {
                const char* Name;
                int Key;
                TShiftState Shift;
                bool Types;
            };
            const TKey keys[] = {
                {"Tab", VK_TAB, {}, false}, {"Shift+Tab", VK_TAB, TShiftState{ssShift}, false}, {"Space", VK_SPACE, {}, true},
                {"Enter", VK_RETURN, {}, true}, {"Escape", VK_ESCAPE, {}, false}, {"Left", VK_LEFT, {}, false},
                {"Right", VK_RIGHT, {}, false}, {"Up", VK_UP, {}, false}, {"Down", VK_DOWN, {}, false},
                {"Shift+Down", VK_DOWN, TShiftState{ssShift}, false}, {"Ctrl+Up", VK_UP, TShiftState{ssCtrl}, false},
                {"Home", VK_HOME, {}, false}, {"End", VK_END, {}, false}, {"PageUp", VK_PRIOR, {}, false},
                {"PageDown", VK_NEXT, {}, false}, {"Backspace", VK_BACK, {}, true}, {"Delete", VK_DELETE, {}, true},
                {"Ctrl+A", 'A', TShiftState{ssCtrl}, false}, {"Ctrl+C", 'C', TShiftState{ssCtrl}, false},
                {"Ctrl+X", 'X', TShiftState{ssCtrl}, true}, {"Ctrl+V", 'V', TShiftState{ssCtrl}, true},
                {"Ctrl+Z", 'Z', TShiftState{ssCtrl}, true}, {"letter", 0, {}, true}, {"letter", 0, {}, true},
                {"Alt+letter", 0, TShiftState{ssAlt}, false}, {"F10", VK_F10, {}, false}, {"Alt", VK_MENU, {}, false},
                {"Ctrl+Tab", VK_TAB, TShiftState{ssCtrl}, false}, {"Ctrl+Shift+Tab", VK_TAB, TShiftState{ssCtrl, ssShift}, false},
                {"Ctrl+1", '1', TShiftState{ssCtrl}, false}, {"Ctrl+2", '2', TShiftState{ssCtrl}, false},
            };
            const TKey& k = keys[FRandom.Below(int(std::size(keys)))];
            int key = k.Key ? k.Key : 'A' + FRandom.Below(26);
            if (k.Key)
                what << k.Name;
            else
                what << (k.Shift.Contains(ssAlt) ? "Alt+" : "") << char(key);
            types = k.Types;
            if (FRandom.Chance(5)) {
                // Held and auto-repeated now and then.
                Backend->KeyDown(key, k.Shift);
                Backend->RepeatKey(key, k.Shift);
                Backend->KeyUp(key, k.Shift);
                what << " (held)";
            } else {
                Backend->PressKey(key, k.Shift);
            }
        }
        Backend->Idle();
        if (!FInMenu.empty())
            what << ", then in the bar's menu: " << FInMenu;
        if (!FBarChoice.empty()) {
            what << ", chose " << FBarChoice;
            FBarChoice.clear();
        }
        // A context menu's command chosen by a click inside the bar's menu loop edits as a key does.
        if (!FMenuChoice.empty()) {
            what << ", then " << FMenuChoice << " from the context menu";
            types = true;
            FMenuChoice.clear();
            ++Seen["menu command"];
        }
        return what.str();
    }

    std::vector<std::string> Faults(bool typed)
    {
        std::vector<std::string> faults;
        for (const auto& [box, mayGray] : CheckBoxes) {
            if (box->State() > cbGrayed)
                faults.push_back(box->Name() + " has the state " + std::to_string(int(box->State())));
            if (box->State() == cbGrayed && !mayGray)
                faults.push_back(box->Name() + " is grayed without AllowGrayed");
        }
        for (auto& [parent, buttons] : RadioGroups) {
            int checked = 0;
            for (TRadioButton* r : buttons)
                checked += r->Checked() ? 1 : 0;
            if (checked > 0)
                GroupsWithAChoice.insert(parent);
            if (checked > 1 || (checked == 0 && GroupsWithAChoice.count(parent)))
                faults.push_back(std::to_string(checked) + " radio buttons of " + parent->Name() + " are checked");
        }
        for (TRadioGroup* g : Groups) {
            const int index = g->ItemIndex();
            if (index < -1 || index >= g->ButtonCount())
                faults.push_back(g->Name() + " has the index " + std::to_string(index) + " of " + std::to_string(g->ButtonCount()));
            for (int i = 0; i < g->ButtonCount(); ++i)
                if (g->Buttons(i)->Checked() != (i == index))
                    faults.push_back(g->Name() + "'s button " + std::to_string(i) + " disagrees with the index " + std::to_string(index));
        }
        for (TListBox* l : Lists) {
            const int count = l->Items()->Count();
            if (l->ItemIndex() < -1 || l->ItemIndex() >= count)
                faults.push_back(l->Name() + " chose " + std::to_string(l->ItemIndex()) + " of " + std::to_string(count));
            int selected = 0;
            for (int i = 0; i < count; ++i)
                selected += l->Selected(i) ? 1 : 0;
            if (!l->MultiSelect() && selected > 1)
                faults.push_back(l->Name() + " has " + std::to_string(selected) + " items selected without MultiSelect");
            if (l->TopIndex() < 0 || (count > 0 && l->TopIndex() >= count))
                faults.push_back(l->Name() + " shows item " + std::to_string(l->TopIndex()) + " first of " + std::to_string(count));
        }
        for (TText& t : Texts) {
            std::string now = t.Read();
            if (now != t.Last && !typed)
                faults.push_back(t.Control->Name() + "'s text changed without typing");
            if (now != t.Last)
                ++Seen[t.Control->Name() + " text"];
            t.Last = now;
        }
        for (TSpinEdit* spin : Spins) {
            if (spin->Value() < spin->MinValue() || spin->Value() > spin->MaxValue())
                faults.push_back(spin->Name() + " holds " + std::to_string(spin->Value()) + ", out of its range");
            if (!spin->Focused() && spin->Text() != std::to_string(spin->Value()))
                faults.push_back(spin->Name() + " shows '" + spin->Text() + "' for " + std::to_string(spin->Value()) + " without the focus");
            ++Seen["spin value " + std::string(spin->Value() == spin->MinValue() ? "min" : spin->Value() == spin->MaxValue() ? "max" : "between")];
        }
        for (const auto& [box, mayGray] : CheckBoxes)
            Seen[std::string("check box ") + (box->State() == cbGrayed ? "grayed" : box->Checked() ? "checked" : "unchecked")]++;
        for (auto& [parent, buttons] : RadioGroups)
            for (TRadioButton* r : buttons)
                if (r->Checked())
                    Seen["radio " + r->Name()]++;
        for (TRadioGroup* g : Groups)
            Seen["group index " + std::to_string(g->ItemIndex())]++;
        for (TListBox* l : Lists)
            Seen[l->Name() + " index " + std::to_string(l->ItemIndex())]++;
        if (TPopupMenuWindow::Current())
            faults.push_back("a menu of the bar is still open after the step");
        if (Form->MenuBar()->Active() || Form->MenuBar()->Highlight() >= 0)
            ++Seen["bar holds the keys"];
        if (TTabSheet* page = Pages->ActivePage()) {
            if (!page->TabVisible())
                faults.push_back("the page control shows the hidden page " + page->Name());
            if (Status->SimpleText() != "Page: " + page->Caption())
                faults.push_back("the status bar says '" + Status->SimpleText() + "' on page " + page->Name());
            for (int i = 0; i < Pages->PageCount(); ++i)
                if (Pages->Pages(i) != page && Pages->Pages(i)->Visible())
                    faults.push_back("the page " + Pages->Pages(i)->Name() + " shows beside " + page->Name());
            ++Seen["page " + page->Name()];
        } else {
            faults.push_back("the page control shows no page");
        }
        if (TWinControl* focused = Form->ActiveControl(); focused && !focused->IsShowing())
            faults.push_back("the focus is on " + focused->Name() + ", which does not show");
        // The box's children keep their places relative to one another as it scrolls, and the
        // positions stay within the bars' ranges.
        const int dx = Box->HorzScrollBar()->Position(), dy = Box->VertScrollBar()->Position();
        for (const auto& [child, start] : BoxChildren)
            if (child->Left() != start.Left - dx || child->Top() != start.Top - dy)
                faults.push_back(child->Name() + " lies at " + std::to_string(child->Left()) + "," + std::to_string(child->Top())
                    + " in the box scrolled to " + std::to_string(dx) + "," + std::to_string(dy));
        for (TScrollBarKind kind : {sbHorizontal, sbVertical}) {
            const int view = kind == sbHorizontal ? Box->ClientWidth() : Box->ClientHeight();
            const int at = Box->ScrollBar(kind)->Position();
            if (at < 0 || at > std::max(0, Box->ScrollRange(kind) - view))
                faults.push_back("the box is scrolled to " + std::to_string(at) + " past its range");
        }
        if (dx > 0 || dy > 0)
            ++Seen["box scrolled"];
        if (Level->Position() < Level->Min() || Level->Position() > Level->Max())
            faults.push_back("the track bar is at " + std::to_string(Level->Position()));
        if (!Form->Visible())
            faults.push_back("the form closed");
        return faults;
    }

    TForm* Form = nullptr;
    std::vector<TControl*> Controls;
    std::vector<std::pair<TCheckBox*, bool>> CheckBoxes; // with: may be grayed
    std::map<TWinControl*, std::vector<TRadioButton*>> RadioGroups;
    std::set<TWinControl*> GroupsWithAChoice;
    std::vector<TRadioGroup*> Groups;
    std::vector<TListBox*> Lists;
    // The memo's and the edit box's text, as last seen.
    struct TText {
        TControl* Control;
        std::function<std::string()> Read;
        std::string Last;
    };
    std::vector<TText> Texts;
    std::vector<TSpinEdit*> Spins;
    std::map<std::string, int> Seen; // states met after steps, to show the run reaches them
    TPageControl* Pages = nullptr;
    TStatusBar* Status = nullptr;
    TScrollBox* Box = nullptr;
    TTrackBar* Level = nullptr;
    // The scroll box's children with the places they had unscrolled.
    std::vector<std::pair<TControl*, TRect>> BoxChildren;
    // The item the last menu that opened closed with.
    std::string FMenuChoice;
    // The bar's menu item chosen during the present step.
    std::string FBarChoice;
    // Steps taken inside the bar's menus during the present step, and what they were.
    int FMenuSteps = 0;
    std::string FInMenu;
    TRandom FRandom{EnvNumber("WY_RANDOM_SEED", 20240611)};
};

}

TEST_F(RandomInputOnControls, KeepsEveryControlConsistentAfterEveryStep)
{
    const std::uint64_t steps = EnvNumber("WY_RANDOM_STEPS", 10000);
    std::deque<std::string> recent;
    for (std::uint64_t n = 1; n <= steps; ++n) {
        bool typed = false;
        std::string what = Step(typed);
        recent.push_back("  " + std::to_string(n) + ": " + what);
        if (recent.size() > 25)
            recent.pop_front();
        std::vector<std::string> faults = Faults(typed);
        if (!faults.empty()) {
            std::ostringstream report;
            report << "after step " << n << " (" << what << "), seed " << EnvNumber("WY_RANDOM_SEED", 20240611) << ":\n";
            for (const std::string& f : faults)
                report << "  " << f << "\n";
            report << "the last steps:\n";
            for (const std::string& r : recent)
                report << r << "\n";
            ADD_FAILURE() << report.str();
            return;
        }
    }
    // The run reached every state of the controls, not only their first.
    for (const char* state : {"check box grayed", "check box checked", "check box unchecked", "radio AllPages", "radio Selection",
             "radio Landscape", "group index 3", "Printers index 6", "Trays index 4", "Note text", "Copies text",
             "spin value max", "spin value between", "menu command", "bar menu open", "bar menu command", "bar holds the keys",
             "page SecondSheet", "box scrolled"})
        EXPECT_GT(Seen[state], 0) << state;
}
