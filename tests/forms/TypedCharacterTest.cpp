// Typed characters in Windows-1252, Windows-1251 and UTF-8 through the headless input: what a
// form's KeyPreview and a control's OnKeyPress see of each character, what the text boxes take
// of it, and Alt with a letter of the code page reaching every kind of accelerator in either case.
#include "FormsFixture.h"

#include "pack/WyButton.h"
#include "pack/WySpeedButton.h"
#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/GroupBox.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"
#include "platform/stdctrls/Memo.h"
#include "platform/stdctrls/PageControl.h"
#include "platform/stdctrls/RadioButton.h"
#include "platform/stdctrls/SpeedButton.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Hex(const std::string& bytes)
{
    std::string out;
    for (char b : bytes) {
        char part[4];
        std::snprintf(part, sizeof part, "%s%02X", out.empty() ? "" : " ", unsigned((unsigned char)b));
        out += part;
    }
    return out;
}

class TypedCharacterTest : public FormsTest {
protected:
    // UTF-8 typed on the desktop, as a desktop window gets it in the code page.
    void TypeUtf8(const std::string& utf8) { Backend->TypeText(Utf8ToCodePage(utf8)); }
};

}

// Each character the code page has arrives whole; OnKeyPress sees it byte by byte (one byte in
// a single-byte code page), and every text box inserts it whole.
TEST_F(TypedCharacterTest, TextBoxesTakeEachCharacterWholeAndOnKeyPressSeesItsBytes)
{
    struct TCase {
        int CodePage;
        const char* Typed; // UTF-8
        const char* Text;  // what the box then holds, as UTF-8
        const char* Seen;  // the bytes OnKeyPress saw
    };
    const TCase cases[] = {
        {1252, "a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9\xE2\x82\xAC", "61 E9 80"},
        {1252, "\xD0\x96" "a", "a", "61"}, // a character the code page lacks is not typed
        {1251, "\xD0\x96\xD0\xB6\xD1\x91", "\xD0\x96\xD0\xB6\xD1\x91", "C6 E6 B8"},
        {1251, "\xE4\xB8\xAD\xD1\x8F", "\xD1\x8F", "FF"},
        {cpUtf8, "\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80z", "\xD0\x96\xE4\xB8\xAD\xF0\x9F\x98\x80z",
            "D0 96 E4 B8 AD F0 9F 98 80 7A"},
    };
    struct TBox {
        const char* Name;
        std::function<TWinControl*(TForm*)> Make; // the control that takes the keys
        std::function<std::string(TWinControl*)> Text;
    };
    const TBox boxes[] = {
        {"edit", [this](TForm* f) { return Add<TEdit>(f, "Box", 10, 10, 200, 21); },
            [](TWinControl* c) { return static_cast<TEdit*>(c)->Text(); }},
        {"memo", [this](TForm* f) { return Add<TMemo>(f, "Box", 10, 10, 200, 60); },
            [](TWinControl* c) { return static_cast<TMemo*>(c)->Lines()->Strings(0); }},
        {"combo box", [this](TForm* f) { return Add<TComboBox>(f, "Box", 10, 10, 200, 21)->EditControl(); },
            [](TWinControl* c) { return static_cast<TComboBox*>(c->Parent())->Text(); }},
    };
    for (const TCase& c : cases)
        for (const TBox& b : boxes) {
            SCOPED_TRACE(CodePageTitle(c.CodePage) + ", " + b.Name + ": " + c.Typed);
            TScopedCodePage scope(c.CodePage);
            TForm* form = NewForm("Form");
            TWinControl* box = b.Make(form);
            std::string seen;
            box->OnKeyPress = [&](TObject*, char& key) { seen += key; };
            form->Show();
            box->SetFocus();
            TypeUtf8(c.Typed);
            EXPECT_EQ(CodePageToUtf8(b.Text(box)), c.Text);
            EXPECT_EQ(Hex(seen), c.Seen);
            delete form;
        }
}

// What the handlers do to the bytes of a character decides what is typed: a byte set to 0
// drops the whole character, changed bytes are typed while they still make whole characters.
TEST_F(TypedCharacterTest, AHandlerDropsOrChangesWholeCharacters)
{
    struct TCase {
        int CodePage;
        const char* Name;
        bool InPreview; // the form's KeyPreview handler acts, not the edit's
        std::function<void(char&)> Handler;
        const char* Text; // after typing "aЖb", as UTF-8
        const char* Seen; // the bytes the edit's OnKeyPress saw
    };
    auto dropHigh = [](char& k) {
        if ((unsigned char)k >= 0x80)
            k = 0;
    };
    const TCase cases[] = {
        {1251, "a byte set to 0", false, dropHigh, "ab", "61 C6 62"},
        {cpUtf8, "the first byte set to 0", false, dropHigh, "ab", "61 D0 62"},
        {cpUtf8, "only the last byte set to 0", false, [](char& k) { if (k == '\x96') k = 0; }, "ab", "61 D0 96 62"},
        {1251, "a byte made another letter", false, [](char& k) { if (k == '\xC6') k = '\xE6'; }, "a\xD0\xB6" "b", "61 C6 62"},
        {cpUtf8, "a byte made another letter", false, [](char& k) { if (k == '\x96') k = '\xB6'; }, "a\xD0\xB6" "b", "61 D0 96 62"},
        {cpUtf8, "bytes left as no whole character", false, [](char& k) { if (k == '\xD0') k = 'x'; }, "ab", "61 D0 96 62"},
        {cpUtf8, "each byte made '?'", false, [](char& k) { if ((unsigned char)k >= 0x80) k = '?'; }, "a??b", "61 D0 96 62"},
        {1251, "the form's preview drops it", true, dropHigh, "ab", "61 62"},
        {cpUtf8, "the form's preview drops it", true, dropHigh, "ab", "61 62"},
        {cpUtf8, "the form's preview makes it another", true, [](char& k) { if (k == '\x96') k = '\xB6'; }, "a\xD0\xB6" "b", "61 D0 B6 62"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CodePageTitle(c.CodePage) + ": " + c.Name);
        TScopedCodePage scope(c.CodePage);
        TForm* form = NewForm("Form");
        auto* edit = Add<TEdit>(form, "Edit", 10, 10, 200, 21);
        std::string seen;
        edit->OnKeyPress = [&](TObject*, char& key) {
            seen += key;
            if (!c.InPreview)
                c.Handler(key);
        };
        if (c.InPreview) {
            form->SetKeyPreview(true);
            form->OnKeyPress = [&](TObject*, char& key) { c.Handler(key); };
        }
        form->Show();
        edit->SetFocus();
        TypeUtf8("a\xD0\x96" "b");
        EXPECT_EQ(CodePageToUtf8(edit->Text()), c.Text);
        EXPECT_EQ(Hex(seen), c.Seen);
        delete form;
    }
}

// A character of several bytes never goes in half: with room for fewer bytes than it has, the
// edit box refuses it.
TEST_F(TypedCharacterTest, MaxLengthTakesOnlyWholeCharacters)
{
    TScopedCodePage scope(cpUtf8);
    TForm* form = NewForm("Form");
    auto* edit = Add<TEdit>(form, "Edit", 10, 10, 200, 21);
    edit->SetMaxLength(5);
    form->Show();
    edit->SetFocus();
    TypeUtf8("a\xE4\xB8\xAD\xE4\xB8\xAD");
    EXPECT_EQ(edit->Text(), "a\xE4\xB8\xAD");
    Backend->TypeText("z");
    EXPECT_EQ(edit->Text(), "a\xE4\xB8\xADz");
    edit->SetText("");
    Backend->SetClipboardText("\xD0\x96\xD0\x96\xD0\x96");
    Backend->PressKey('V', {ssCtrl});
    EXPECT_EQ(edit->Text(), "\xD0\x96\xD0\x96") << "a paste keeps the whole characters that fit";
}

// Alt with a letter, as a key of the keyboard's layout gives it: every kind of control with an
// accelerator answers it in either case, and no other letter.
TEST_F(TypedCharacterTest, AltWithALetterOfTheCodePageReachesEveryAccelerator)
{
    struct TCase {
        int CodePage;
        const char* Accel; // the caption's accelerator character, UTF-8
        const char* Typed; // Alt with this, UTF-8
        bool Hits;
    };
    const TCase cases[] = {
        {1252, "\xC3\x9C", "\xC3\xBC", true}, // U with diaeresis
        {1252, "\xC3\x9C", "\xC3\x9C", true},
        {1251, "\xD0\x96", "\xD0\xB6", true}, // Cyrillic zhe
        {1251, "\xD0\xB6", "\xD0\x96", true},
        {1251, "\xD0\x96", "\xD0\xA4", false},
        {cpUtf8, "\xD0\x96", "\xD0\xB6", true},
        {cpUtf8, "\xD0\xB6", "\xD0\x96", true},
        {cpUtf8, "\xD0\x96", "\xD0\x97", false}, // ze: the same first byte
        {cpUtf8, "\xCE\xA9", "\xCF\x89", true},  // omega
        {cpUtf8, "\xE4\xB8\xAD", "\xE4\xB8\xAD", true},
    };
    struct TKind {
        const char* Name;
        // Makes the control on the form with the caption; the returned check says whether the
        // accelerator acted.
        std::function<std::function<bool()>(TForm*, const std::string&)> Make;
    };
    auto clicks = std::make_shared<int>(0);
    auto clicked = [clicks] { return [clicks] { return *clicks > 0; }; };
    auto count = [clicks](TObject*) { ++*clicks; };
    const TKind kinds[] = {
        {"TButton", [&](TForm* f, const std::string& caption) {
             auto* b = Add<TButton>(f, "Target", 10, 50, 90, 25);
             b->SetCaption(caption);
             b->OnClick = count;
             return clicked();
         }},
        {"TWyButton", [&](TForm* f, const std::string& caption) {
             auto* b = Add<TWyButton>(f, "Target", 10, 50, 90, 25);
             b->SetCaption(caption);
             b->OnClick = count;
             return clicked();
         }},
        {"TWySpeedButton", [&](TForm* f, const std::string& caption) {
             auto* b = new TWySpeedButton(f);
             b->SetParent(f);
             b->SetBounds(10, 50, 90, 25);
             b->SetCaption(caption);
             b->OnClick = count;
             return clicked();
         }},
        {"TSpeedButton", [&](TForm* f, const std::string& caption) {
             auto* b = new TSpeedButton(f);
             b->SetParent(f);
             b->SetBounds(10, 50, 90, 25);
             b->SetCaption(caption);
             b->OnClick = count;
             return clicked();
         }},
        {"TCheckBox", [&](TForm* f, const std::string& caption) {
             auto* b = Add<TCheckBox>(f, "Target", 10, 50, 90, 20);
             b->SetCaption(caption);
             return std::function<bool()>([b] { return b->Checked(); });
         }},
        {"TRadioButton", [&](TForm* f, const std::string& caption) {
             auto* b = Add<TRadioButton>(f, "Target", 10, 50, 90, 20);
             b->SetCaption(caption);
             return std::function<bool()>([b] { return b->Checked(); });
         }},
        {"TLabel", [&](TForm* f, const std::string& caption) {
             auto* edit = Add<TEdit>(f, "Named", 110, 50, 90, 21);
             auto* l = new TLabel(f);
             l->SetParent(f);
             l->SetBounds(10, 50, 90, 15);
             l->SetCaption(caption);
             l->SetFocusControl(edit);
             return std::function<bool()>([edit] { return edit->Focused(); });
         }},
        {"TPageControl", [&](TForm* f, const std::string& caption) {
             auto* pages = Add<TPageControl>(f, "Pages", 10, 50, 200, 80);
             for (const std::string& title : {std::string("One"), caption}) {
                 auto* sheet = new TTabSheet(f);
                 sheet->SetCaption(title);
                 sheet->SetPageControl(pages);
             }
             pages->SetActivePageIndex(0);
             return std::function<bool()>([pages] { return pages->ActivePageIndex() == 1; });
         }},
        {"TGroupBox", [&](TForm* f, const std::string& caption) {
             auto* g = Add<TGroupBox>(f, "Group", 10, 50, 200, 60);
             g->SetCaption(caption);
             auto* inside = Add<TEdit>(g, "Inside", 10, 20, 90, 21);
             inside->SetTabStop(true);
             return std::function<bool()>([inside] { return inside->Focused(); });
         }},
    };
    for (const TCase& c : cases)
        for (const TKind& k : kinds) {
            SCOPED_TRACE(CodePageTitle(c.CodePage) + ", " + k.Name + ": &" + c.Accel + " with Alt+" + c.Typed);
            TScopedCodePage scope(c.CodePage);
            *clicks = 0;
            TForm* form = NewForm("Form");
            auto* start = Add<TEdit>(form, "Start", 10, 10, 90, 21);
            const auto acted = k.Make(form, "&" + Utf8ToCodePage(c.Accel) + "x");
            form->Show();
            start->SetFocus();
            Backend->TypeAltText(Utf8ToCodePage(c.Typed));
            EXPECT_EQ(acted(), c.Hits);
            EXPECT_EQ(start->Text(), "") << "Alt+letter types nothing";
            delete form;
        }
}

// CharCase changes what is typed and what code sets, in the code page's letters.
TEST_F(TypedCharacterTest, CharCaseFollowsTheCodePage)
{
    struct TCase {
        int CodePage;
        TEditCharCase Case;
        const char* Typed; // UTF-8, typed after the text "Ёж" ("é" in 1252) was set
        const char* Text;  // UTF-8
    };
    const TCase cases[] = {
        {1252, ecUpperCase, "a\xC3\xA9\xC3\xBF", "\xC3\x89" "A\xC3\x89\xC5\xB8"}, // the text set before: e acute
        {1251, ecUpperCase, "\xD0\xB6\xD1\x8F", "\xD0\x81\xD0\x96\xD0\x96\xD0\xAF"},
        {1251, ecLowerCase, "\xD0\x96\xD0\xAF", "\xD1\x91\xD0\xB6\xD0\xB6\xD1\x8F"},
        {cpUtf8, ecUpperCase, "\xD0\xB6\xCF\x89\xC5\x82", "\xD0\x81\xD0\x96\xD0\x96\xCE\xA9\xC5\x81"},
        {cpUtf8, ecLowerCase, "\xD0\x96\xCE\xA9\xC5\x81", "\xD1\x91\xD0\xB6\xD0\xB6\xCF\x89\xC5\x82"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(CodePageTitle(c.CodePage) + ": " + c.Typed);
        TScopedCodePage scope(c.CodePage);
        TForm* form = NewForm("Form");
        auto* edit = Add<TEdit>(form, "Edit", 10, 10, 200, 21);
        form->Show();
        edit->SetText(c.CodePage == 1252 ? Utf8ToCodePage("\xC3\xA9") : Utf8ToCodePage("\xD0\x81\xD0\xB6"));
        edit->SetCharCase(c.Case);
        edit->SetFocus();
        Backend->PressKey(VK_END);
        TypeUtf8(c.Typed);
        EXPECT_EQ(CodePageToUtf8(edit->Text()), c.Text);
        delete form;
    }
}

// A sorted list orders its items case-blind by the code page's letters, and type-ahead finds
// them in either case; so does the combo box, from its list and from the text typed in its edit.
TEST_F(TypedCharacterTest, ListsSortAndFindCaseBlindByTheCodePage)
{
    // Items in UTF-8: zhe, ya, a; then what is typed and the item it finds.
    const char* items[] = {"\xD0\xB6\xD1\x83\xD0\xBA", "\xD0\xAF\xD0\xBA", "\xD0\x90\xD0\xB8\xD1\x81\xD1\x82"};
    const char* sorted[] = {"\xD0\x90\xD0\xB8\xD1\x81\xD1\x82", "\xD0\xB6\xD1\x83\xD0\xBA", "\xD0\xAF\xD0\xBA"};
    struct TFind {
        const char* Typed;
        int Found; // in sorted order
    };
    const TFind finds[] = {{"\xD1\x8F", 2}, {"\xD0\x96", 1}, {"\xD0\xB0", 0}};
    for (int codePage : {1251, cpUtf8}) {
        SCOPED_TRACE(CodePageTitle(codePage));
        TScopedCodePage scope(codePage);
        TForm* form = NewForm("Form");
        auto* list = Add<TListBox>(form, "List", 10, 10, 150, 80);
        auto* combo = Add<TComboBox>(form, "Combo", 170, 10, 120, 21);
        list->SetSorted(true);
        combo->SetSorted(true);
        for (const char* item : items) {
            list->Items()->Add(Utf8ToCodePage(item));
            combo->Items()->Add(Utf8ToCodePage(item));
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(CodePageToUtf8(list->Items()->Strings(i)), sorted[i]);
            EXPECT_EQ(CodePageToUtf8(combo->Items()->Strings(i)), sorted[i]);
        }
        form->Show();
        for (const TFind& f : finds) {
            SCOPED_TRACE(f.Typed);
            Backend->AdvanceTime(2000);
            list->SetFocus();
            TypeUtf8(f.Typed);
            EXPECT_EQ(list->ItemIndex(), f.Found) << "the list box's type-ahead";
            combo->SetStyle(csDropDownList);
            combo->SetFocus();
            TypeUtf8(f.Typed);
            EXPECT_EQ(combo->ItemIndex(), f.Found) << "the list's type-ahead";
            combo->SetStyle(csDropDown);
            combo->SetText("");
            combo->EditControl()->SetFocus();
            Backend->TypeText(UpperCaseText(Utf8ToCodePage(sorted[f.Found]))); // each item has a small letter
            EXPECT_EQ(combo->ItemIndex(), f.Found) << "the item the edit's text names, in the other case";
        }
        delete form;
    }
}
