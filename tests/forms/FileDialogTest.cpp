// The file dialogs on the headless screen, in a scratch folder of fixed names: what the list
// shows, the choices by keys and pointer, each option acting, folders that cannot be read, and
// how the dialog looks.
#include "FormsFixture.h"

#include "platform/core/CodePage.h"
#include "platform/forms/FileDialogForm.h"
#include "platform/forms/FileDialogs.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/ListBox.h"
#include "tests/support/Golden.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using TStep = std::function<void()>;

// Gives each test a scratch folder, an owner form and a set of step makers. Execute does not
// return while the dialog shows, so a test first hands its steps to Script, and they run one after
// another inside Execute. A step maker only builds a closure: nothing is typed or clicked until
// the step's turn comes, and the dialog's form is looked up then, because it does not exist
// earlier.
class FileDialogTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the suite and the test, such as FileDialogTest.TheOptionsAct,
        // so that no two tests share files.
        Scratch = fs::path(WY_TEST_OUTPUT_DIR) / "file-dialog" / (std::string(info->test_suite_name()) + "." + info->name());
        // What an earlier run left behind would show up as extra rows in the list, so the folder
        // starts empty.
        fs::remove_all(Scratch);
        fs::create_directories(Scratch);
        // Folders are later compared with Scratch as paths. A symbolic link on the way to the
        // output folder would make the same folder look like another one, so links are resolved
        // once here.
        Scratch = fs::canonical(Scratch);
        // Choosing a file may change the current directory of the whole process, so it is
        // remembered here for TearDown and for the loops that go through several dialogs.
        SavedDir = fs::current_path();
        Owner = NewForm("Owner");
        Owner->Show();
    }
    void TearDown() override
    {
        fs::current_path(SavedDir);
        FormsTest::TearDown();
    }

    // Files hold their own names, so a test can tell them apart.
    void MakeFiles(const fs::path& dir, std::initializer_list<const char*> names)
    {
        // The folder is made if it is missing, which lets a test name a new subfolder and its
        // files in one call. A name that ends in a slash becomes a folder, the others become
        // files.
        fs::create_directories(dir);
        for (const char* n : names) {
            std::string name = n;
            if (name.ends_with('/'))
                fs::create_directories(dir / name);
            else
                std::ofstream(dir / name) << name;
        }
    }
    void MakeStandardFolder()
    {
        // The names mix upper and lower case and include dot names, so that sorting, filtering and
        // hiding each have something to get wrong: Archive must come between alpha and docs, and
        // b.TXT must match *.txt.
        MakeFiles(Scratch, {"notes.txt", "Readme.md", "b.TXT", "report.dfm", "Main.dfm", ".hidden.txt", "docs/", "Archive/", "alpha/", ".git/"});
        MakeFiles(Scratch / "docs", {"inner.txt"});
    }

    TOpenDialog* NewDialog(bool save)
    {
        // The owner form frees the dialog unless the test does so first. Tests that hold it in a
        // unique_ptr or delete it themselves do that while Owner still exists.
        TOpenDialog* d = save ? new TSaveDialog(Owner) : new TOpenDialog(Owner);
        d->SetInitialDir(Scratch.string());
        return d;
    }
    TFileDialogForm* Shown(TOpenDialog* d)
    {
        // The form is there only while Execute runs. A null is reported here but still returned,
        // so a step that uses the result at once does not survive it; a step that can go on
        // without the form should check it first.
        TFileDialogForm* f = d->Form();
        EXPECT_NE(f, nullptr) << "the dialog is not showing";
        return f;
    }
    // Works on the text of the paths alone, so it also serves names that do not exist, such as
    // nowhere/x.txt.
    std::string Rel(const std::string& path) const { return fs::path(path).lexically_relative(Scratch).string(); }

    // Steps for a dialog that Execute shows.
    TStep Type(TOpenDialog* d, const std::string& text, int key = VK_RETURN)
    {
        // The dialog, the text and the key are captured by value, since the step runs long after
        // this call has returned.
        return [=, this] {
            TEdit* edit = Shown(d)->FileNameEdit();
            edit->SetFocus();
            // Selecting everything makes the typed text replace what a click or an earlier step
            // left in the edit.
            edit->SelectAll();
            for (char c : text)
                Backend->TypeChar(c);
            // A key of 0 leaves the text standing without confirming it, for steps that go on with
            // a button.
            if (key)
                Backend->PressKey(key);
        };
    }
    TStep Key(int key, TShiftState shift = {})
    {
        return [=, this] { Backend->PressKey(key, shift); };
    }
    int RowOf(TOpenDialog* d, const std::string& row)
    {
        // The rows are kept in a local so that both iterators belong to the same vector; Rows is
        // not asked twice. A missing row is reported and gives -1, and the caller goes on with
        // that index.
        std::vector<std::string> rows = Shown(d)->Rows();
        auto it = std::find(rows.begin(), rows.end(), row);
        EXPECT_NE(it, rows.end()) << row << " is not in the list";
        return it == rows.end() ? -1 : int(it - rows.begin());
    }
    TPoint RowPoint(TOpenDialog* d, const std::string& row)
    {
        TListBox* list = Shown(d)->FileList();
        TRect r = list->ItemRect(RowOf(d, row));
        // Aims 10 pixels in from the left edge and at half the height of the row, then turns the
        // point into screen coordinates, which the pointer calls of the back-end take.
        return ScreenPoint(list, r.Left + 10, (r.Top + r.Bottom) / 2);
    }
    TStep ClickRow(TOpenDialog* d, const std::string& row, TShiftState shift = {})
    {
        return [=, this] {
            TPoint p = RowPoint(d, row);
            // Click is given no shift state, so the modifier keys are pressed before it and let go
            // after it, as a user would. Left down, they would still be held in the steps that
            // follow.
            for (TShiftStateFlag f : {ssShift, ssCtrl})
                if (shift.Contains(f))
                    Backend->KeyDown(f == ssShift ? VK_SHIFT : VK_CONTROL, shift);
            Backend->Click(p.X, p.Y);
            for (TShiftStateFlag f : {ssShift, ssCtrl})
                if (shift.Contains(f))
                    Backend->KeyUp(f == ssShift ? VK_SHIFT : VK_CONTROL, {});
        };
    }
    TStep ClickButton(TOpenDialog* d, const std::string& name)
    {
        return [=, this] {
            // The button is found by its component name, not by its caption, so "OkButton" is
            // right whatever the button says.
            auto* b = dynamic_cast<TButton*>(Shown(d)->FindComponent(name));
            ASSERT_NE(b, nullptr) << name;
            ClickMiddle(b);
        };
    }
    // The folder shown and the row selected in it.
    TStep FolderIs(TOpenDialog* d, const fs::path& rel, const std::string& selectedRow = "")
    {
        return [=, this] {
            // "." stands for the scratch folder itself. It is mapped by hand because Scratch / "."
            // is a different path in a comparison, although it leads to the same folder.
            EXPECT_EQ(Shown(d)->Folder(), rel == "." ? Scratch : Scratch / rel);
            const int index = Shown(d)->FileList()->ItemIndex();
            // With no row selected the index is negative and the empty string is compared, so
            // leaving out the last argument checks that nothing is selected.
            EXPECT_EQ(index >= 0 ? Shown(d)->Rows()[std::size_t(index)] : "", selectedRow);
        };
    }
    TStep DoubleClickRow(TOpenDialog* d, const std::string& row)
    {
        return [=, this] {
            TPoint p = RowPoint(d, row);
            Backend->DoubleClick(p.X, p.Y);
        };
    }
    // Answers the message box on top, which must say `says`.
    TStep Answer(const std::string& says, int key)
    {
        return [=, this] {
            TCustomForm* box = ActiveMessageBox();
            ASSERT_NE(box, nullptr) << "no message box saying " << says;
            // Only a part of the message has to match, so a test can leave out the rest of the
            // wording.
            EXPECT_NE(LastMessageBox().Text.find(says), std::string::npos) << LastMessageBox().Text;
            Backend->PressKey(key);
        };
    }
    // Answers the message box on top, which must say `says`, with a click on the button `name`.
    TStep AnswerWith(const std::string& says, const std::string& name)
    {
        // Needed where no key gives the wanted answer: in the overwrite question both Enter and
        // Escape mean No, so Yes has to be clicked.
        return [=, this] {
            TCustomForm* box = ActiveMessageBox();
            ASSERT_NE(box, nullptr) << "no message box saying " << says;
            EXPECT_NE(LastMessageBox().Text.find(says), std::string::npos) << LastMessageBox().Text;
            auto* b = dynamic_cast<TButton*>(box->FindComponent(name));
            ASSERT_NE(b, nullptr) << name;
            ClickMiddle(b);
        };
    }
    // Returns the check unchanged but gives it the type TStep. The step lists are written as
    // std::vector{...}, which deduces its element type, and a bare lambda among the steps would
    // not fit.
    static TStep Expect(std::function<void()> check) { return check; }

    fs::path Scratch;
    fs::path SavedDir;
    // Owns the dialogs that NewDialog makes.
    TForm* Owner = nullptr;
};

}

TEST_F(FileDialogTest, TheListShowsFoldersFirstThenTheFilteredFilesWithoutDotFiles)
{
    MakeStandardFolder();
    struct TCase {
        const char* Name;
        const char* Filter;
        int FilterIndex;
        TOpenOptions Options;
        std::vector<std::string> Rows;
    };
    // The rows that come first whatever the filter: the way up, then the folders, ordered without
    // regard to case and marked by a slash. Filters apply to files only.
    const std::vector<std::string> folders = {"..", "alpha/", "Archive/", "docs/"};
    auto with = [&](std::vector<std::string> files) {
        std::vector<std::string> rows = folders;
        rows.insert(rows.end(), files.begin(), files.end());
        return rows;
    };
    // An index of 7 with two filters shows the list of the first one. In the last row the hidden
    // files still pass through the filter, while .git/ appears as a folder does, unfiltered.
    const TCase cases[] = {
        {"no filter", "", 1, {}, with({"b.TXT", "Main.dfm", "notes.txt", "Readme.md", "report.dfm"})},
        {"the first filter, in either case", "Text (*.txt)|*.txt|Forms|*.dfm", 1, {}, with({"b.TXT", "notes.txt"})},
        {"FilterIndex is 1-based", "Text (*.txt)|*.txt|Forms|*.dfm", 2, {}, with({"Main.dfm", "report.dfm"})},
        {"an index past the end shows the first", "Text (*.txt)|*.txt|Forms|*.dfm", 7, {}, with({"b.TXT", "notes.txt"})},
        {"patterns joined by ;", "Docs|*.md;*.dfm", 1, {}, with({"Main.dfm", "Readme.md", "report.dfm"})},
        {"ofForceShowHidden", "Text|*.txt", 1, {ofForceShowHidden},
            {"..", ".git/", "alpha/", "Archive/", "docs/", ".hidden.txt", "b.TXT", "notes.txt"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenDialog* d = NewDialog(false);
        d->SetFilter(c.Filter);
        d->SetFilterIndex(c.FilterIndex);
        d->SetOptions(c.Options);
        // Looks at the form and then presses Escape; without the key Execute would not come back.
        Script({[&] {
            TFileDialogForm* f = Shown(d);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Rows(), c.Rows);
            EXPECT_EQ(f->Status(), "");
            EXPECT_EQ(f->Folder(), Scratch);
            EXPECT_EQ(f->Caption(), "Open");
            Backend->PressKey(VK_ESCAPE);
        }});
        EXPECT_FALSE(d->Execute());
        // The form is gone as soon as Execute has returned, so the dialog must not be asked for it
        // any more.
        EXPECT_EQ(d->Form(), nullptr);
        // This holds for the index past the end as well: 7 stays 7, although the list showed the
        // first filter.
        EXPECT_EQ(d->FilterIndex(), c.FilterIndex) << "a cancelled dialog changes nothing";
    }
}

TEST_F(FileDialogTest, ChoicesByKeysAndPointer)
{
    MakeStandardFolder();
    struct TCase {
        const char* Name;
        bool Save;
        TOpenOptions Options;
        std::string DefaultExt;
        // A function of the dialog, because the steps need a dialog that the loop makes only when
        // it reaches the row.
        std::function<std::vector<TStep>(TOpenDialog*)> Steps;
        bool Chosen;
        std::vector<std::string> Files; // relative to the scratch folder
    };
    const TOpenOptions defaults{ofHideReadOnly, ofEnableSizing};
    // Rows that expect a choice end with the step that makes it. Rows that expect none end with
    // Escape or the Cancel button, since a refused name leaves the dialog open.
    const TCase cases[] = {
        {"a typed name", false, defaults, "", [&](TOpenDialog* d) { return std::vector{Type(d, "notes.txt")}; }, true, {"notes.txt"}},
        {"a typed name that is not there", false, defaults, "", [&](TOpenDialog* d) { return std::vector{Type(d, "new.txt")}; }, true, {"new.txt"}},
        {"a click on a file, then Enter", false, defaults, "",
            [&](TOpenDialog* d) { return std::vector{ClickRow(d, "Readme.md"), Key(VK_RETURN)}; }, true, {"Readme.md"}},
        {"a double click on a file", false, defaults, "", [&](TOpenDialog* d) { return std::vector{DoubleClickRow(d, "b.TXT")}; }, true, {"b.TXT"}},
        {"a double click enters a folder", false, defaults, "",
            [&](TOpenDialog* d) { return std::vector{DoubleClickRow(d, "docs/"), FolderIs(d, "docs"), DoubleClickRow(d, "inner.txt")}; }, true,
            {"docs/inner.txt"}},
        {"Enter on a folder enters it, Backspace goes up to it", false, defaults, "",
            [&](TOpenDialog* d) {
                // Backspace comes back to the parent with docs/ selected, the folder just left.
                // Down then moves to the next row, b.TXT, and Enter takes it, so the result also
                // proves where the selection was.
                return std::vector{ClickRow(d, "docs/"), Key(VK_RETURN), FolderIs(d, "docs"), Key(VK_BACK), FolderIs(d, ".", "docs/"),
                    Key(VK_DOWN), Key(VK_RETURN)};
            },
            true, {"b.TXT"}},
        {"Enter on .. goes up", false, defaults, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "docs"), ClickRow(d, ".."), Key(VK_RETURN), FolderIs(d, ".", "docs/"), Type(d, "Main.dfm")}; },
            true, {"Main.dfm"}},
        {"a relative path", false, defaults, "", [&](TOpenDialog* d) { return std::vector{Type(d, "docs/inner.txt")}; }, true, {"docs/inner.txt"}},
        {"an absolute path", false, defaults, "", [&](TOpenDialog* d) { return std::vector{Type(d, (Scratch / "docs" / "inner.txt").string())}; },
            true, {"docs/inner.txt"}},
        {"a typed folder is entered", false, defaults, "",
            [&](TOpenDialog* d) {
                // Entering a folder by name empties the edit for the next name. That name is
                // relative to the folder now shown, so ../notes.txt, typed in docs, is the
                // notes.txt of the scratch folder.
                return std::vector{Type(d, "docs"), FolderIs(d, "docs"), Expect([=, this] { EXPECT_EQ(Shown(d)->FileNameEdit()->Text(), ""); }),
                    Type(d, "../notes.txt")};
            },
            true, {"notes.txt"}},
        {"a typed pattern filters the list", false, defaults, "",
            [&](TOpenDialog* d) {
                return std::vector{Type(d, "*.dfm"),
                    Expect([=, this] { EXPECT_EQ(Shown(d)->Rows(), (std::vector<std::string>{"..", "alpha/", "Archive/", "docs/", "Main.dfm", "report.dfm"})); }),
                    Type(d, "docs/*.txt"), FolderIs(d, "docs"),
                    Expect([=, this] { EXPECT_EQ(Shown(d)->Rows(), (std::vector<std::string>{"..", "inner.txt"})); }), Key(VK_ESCAPE)};
            },
            false, {}},
        {"Escape cancels", false, defaults, "", [&](TOpenDialog* d) { return std::vector{ClickRow(d, "notes.txt"), Key(VK_ESCAPE)}; }, false, {}},
        {"the Cancel button", false, defaults, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "notes.txt", 0), ClickButton(d, "CancelButton")}; },
            false, {}},
        {"the Open button", false, defaults, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "Readme.md", 0), ClickButton(d, "OkButton")}; },
            true, {"Readme.md"}},
        {"an empty name chooses nothing", false, defaults, "", [&](TOpenDialog* d) { return std::vector{Type(d, "  "), Key(VK_ESCAPE)}; }, false, {}},
        {"DefaultExt on a new name", false, defaults, "txt", [&](TOpenDialog* d) { return std::vector{Type(d, "letter")}; }, true, {"letter.txt"}},
        {"DefaultExt finds the file", false, defaults, "dfm", [&](TOpenDialog* d) { return std::vector{Type(d, "report")}; }, true, {"report.dfm"}},
        {"DefaultExt leaves an extension", false, defaults, "txt", [&](TOpenDialog* d) { return std::vector{Type(d, "Readme.md")}; }, true, {"Readme.md"}},
        {"DefaultExt leaves an existing file as typed", false, defaults, "txt",
            [&](TOpenDialog* d) { return std::vector{Type(d, "docs/../Main.dfm")}; }, true, {"Main.dfm"}},
        {"a save dialog always adds DefaultExt", true, defaults, ".txt", [&](TOpenDialog* d) { return std::vector{Type(d, "Readme")}; }, true,
            {"Readme.txt"}},
        {"ofFileMustExist refuses a missing file, then takes one", false, {ofFileMustExist}, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "missing.txt"), Answer("File not found", VK_RETURN), Type(d, "notes.txt")}; }, true,
            {"notes.txt"}},
        {"ofFileMustExist with DefaultExt", false, {ofFileMustExist}, "md", [&](TOpenDialog* d) { return std::vector{Type(d, "Readme")}; }, true,
            {"Readme.md"}},
        {"ofPathMustExist refuses a missing folder", false, {ofPathMustExist}, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "nowhere/x.txt"), Answer("The folder does not exist", VK_RETURN), Key(VK_ESCAPE)}; },
            false, {}},
        {"without ofPathMustExist a missing folder is taken", false, {}, "", [&](TOpenDialog* d) { return std::vector{Type(d, "nowhere/x.txt")}; },
            true, {"nowhere/x.txt"}},
        {"ofOverwritePrompt: Escape and Enter (No is the default) keep the dialog, Yes replaces", true, {ofOverwritePrompt}, "",
            [&](TOpenDialog* d) {
                // The name is typed three times because each No returns to the dialog. Only the
                // third round, with a click on Yes, lets the file be chosen.
                return std::vector{Type(d, "notes.txt"), Answer("notes.txt already exists", VK_ESCAPE), Type(d, "notes.txt"),
                    Answer("already exists", VK_RETURN), Type(d, "notes.txt"), AnswerWith("already exists", "Yes")};
            },
            true, {"notes.txt"}},
        {"ofOverwritePrompt asks nothing of a new name", true, {ofOverwritePrompt}, "txt", [&](TOpenDialog* d) { return std::vector{Type(d, "fresh")}; },
            true, {"fresh.txt"}},
        {"without ofOverwritePrompt a save replaces silently", true, {}, "", [&](TOpenDialog* d) { return std::vector{Type(d, "notes.txt")}; }, true,
            {"notes.txt"}},
        {"ofCreatePrompt: No keeps the dialog", false, {ofCreatePrompt}, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "new.txt"), Answer("new.txt does not exist", VK_ESCAPE), Key(VK_ESCAPE)}; }, false, {}},
        {"ofAllowMultiSelect: Ctrl+click adds a file", false, {ofAllowMultiSelect}, "",
            [&](TOpenDialog* d) {
                // The edit lists the names in the order of the list and not of the clicks:
                // notes.txt was clicked first, yet b.TXT stands before it. The files chosen come
                // out in the same order.
                return std::vector{ClickRow(d, "notes.txt"), ClickRow(d, "b.TXT", {ssCtrl}),
                    Expect([=, this] { EXPECT_EQ(Shown(d)->FileNameEdit()->Text(), "\"b.TXT\" \"notes.txt\""); }), Key(VK_RETURN)};
            },
            true, {"b.TXT", "notes.txt"}},
        {"ofAllowMultiSelect: Shift+click takes a range, folders left out", false, {ofAllowMultiSelect}, "",
            [&](TOpenDialog* d) { return std::vector{ClickRow(d, "docs/"), ClickRow(d, "Main.dfm", {ssShift}), Key(VK_RETURN)}; }, true,
            {"b.TXT", "Main.dfm"}},
        {"ofAllowMultiSelect: typed names", false, {ofAllowMultiSelect, ofFileMustExist}, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "\"Readme.md\" \"docs/inner.txt\"")}; }, true, {"Readme.md", "docs/inner.txt"}},
        {"several typed names need ofAllowMultiSelect", false, defaults, "",
            [&](TOpenDialog* d) { return std::vector{Type(d, "\"Readme.md\" \"notes.txt\""), Answer("one file", VK_RETURN), Key(VK_ESCAPE)}; }, false,
            {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenDialog* d = NewDialog(c.Save);
        d->SetOptions(c.Options);
        d->SetDefaultExt(c.DefaultExt);
        // A marker that tells the two outcomes apart: a choice replaces it, a cancelled dialog
        // must leave it as it is.
        d->SetFileName("before");
        std::vector<TStep> steps = c.Steps(d);
        // The steps are kept in a variable so that their number can be compared afterwards.
        Script(steps);
        EXPECT_EQ(d->Execute(), c.Chosen);
        // Execute could give the expected answer too early, with steps left over. Comparing the
        // counts makes sure the dialog ended at the last step and not before.
        EXPECT_EQ(StepsRun(), steps.size());
        if (c.Chosen) {
            std::vector<std::string> files;
            for (const std::string& f : d->Files()->ToVector())
                files.push_back(Rel(f));
            EXPECT_EQ(files, c.Files);
            // With several files chosen, FileName is the first of them.
            EXPECT_EQ(d->FileName(), d->Files()->Strings(0));
        } else {
            EXPECT_EQ(d->FileName(), "before");
        }
        delete d;
        // Most of these rows choose a file without ofNoChangeDir, which moves the current
        // directory. It is put back so that each row starts from the same place.
        fs::current_path(SavedDir);
    }
}

TEST_F(FileDialogTest, TheOptionsAct)
{
    MakeStandardFolder();
    // ofHideReadOnly hides the box; ofReadOnly is its state, and what the user left it at.
    struct TReadOnlyCase {
        const char* Name;
        TOpenOptions Options;
        bool Shown;
        bool Click;
        bool ReadOnlyAfter;
    };
    // Only the second and third rows click, and each click turns the state around. In the last row
    // the box cannot be seen, so the option comes out as it went in.
    const TReadOnlyCase readOnlyCases[] = {
        {"hidden by default", {ofHideReadOnly, ofEnableSizing}, false, false, false},
        {"shown, unchecked, checked by a click", {}, true, true, true},
        {"shown checked, a click clears it", {ofReadOnly}, true, true, false},
        {"hidden keeps ofReadOnly", {ofHideReadOnly, ofReadOnly}, false, false, true},
    };
    for (const TReadOnlyCase& c : readOnlyCases) {
        SCOPED_TRACE(c.Name);
        std::unique_ptr<TOpenDialog> d(NewDialog(false));
        d->SetOptions(c.Options);
        Script({[&] {
            // The box is on the form even when it is hidden, so its checked state can be compared
            // in all the rows.
            auto* box = dynamic_cast<TCheckBox*>(Shown(d.get())->FindComponent("ReadOnlyCheck"));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->Visible(), c.Shown);
            EXPECT_EQ(box->Checked(), c.Options.Contains(ofReadOnly));
            if (c.Click)
                ClickMiddle(box);
        },
            Type(d.get(), "notes.txt")});
        EXPECT_TRUE(d->Execute());
        // Accepting the dialog writes the state of the box back into Options, where the caller
        // reads it.
        EXPECT_EQ(d->Options().Contains(ofReadOnly), c.ReadOnlyAfter);
    }

    // Without ofNoChangeDir the current directory follows the chosen folder.
    for (bool noChangeDir : {false, true}) {
        SCOPED_TRACE(noChangeDir ? "ofNoChangeDir" : "changing the directory");
        // The start is alpha, which is neither the folder the dialog opens in nor the one the file
        // is chosen from. Ending in alpha or in docs therefore leaves no doubt whether the
        // directory changed.
        fs::current_path(Scratch / "alpha");
        std::unique_ptr<TOpenDialog> d(NewDialog(true));
        d->SetOptions(noChangeDir ? TOpenOptions{ofNoChangeDir} : TOpenOptions{});
        // The file exists already, but the options hold no ofOverwritePrompt, so the save dialog
        // takes it without a question.
        Script({Type(d.get(), "docs/inner.txt")});
        EXPECT_TRUE(d->Execute());
        EXPECT_EQ(fs::current_path(), noChangeDir ? Scratch / "alpha" : Scratch / "docs");
    }

    // ofExtensionDifferent tells whether the chosen name has another extension than DefaultExt.
    struct TExtCase {
        const char* Typed;
        bool Different;
    };
    // MAIN.DFM shows that case does not count in the comparison. "fresh" has no extension when
    // typed, gets .dfm from DefaultExt and so does not differ.
    for (const TExtCase& c : {TExtCase{"Main.dfm", false}, TExtCase{"MAIN.DFM", false}, TExtCase{"notes.txt", true}, TExtCase{"fresh", false}}) {
        SCOPED_TRACE(c.Typed);
        std::unique_ptr<TOpenDialog> d(NewDialog(false));
        d->SetDefaultExt("dfm");
        // The option is set beforehand, so the rows that expect it to be off show that the dialog
        // clears it, and does not merely leave it unset.
        d->SetOptions({ofExtensionDifferent});
        Script({Type(d.get(), c.Typed)});
        EXPECT_TRUE(d->Execute());
        EXPECT_EQ(d->Options().Contains(ofExtensionDifferent), c.Different);
    }
}

TEST_F(FileDialogTest, TheDialogStartsWhereItsFileNameOrInitialDirSays)
{
    MakeStandardFolder();
    struct TCase {
        const char* Name;
        std::string InitialDir;
        std::string FileName;
        fs::path Folder;
        std::string Edit;
        std::string Status;
    };
    std::error_code ec;
    // Gives the relative InitialDir something to start from: ../docs seen from alpha is the docs
    // folder. It is also where the dialog goes when InitialDir cannot be used.
    fs::current_path(Scratch / "alpha");
    // A folder in FileName wins over InitialDir, and only the bare name goes into the edit. The
    // last two rows fall back to the current directory and say in the status why.
    const TCase cases[] = {
        {"the current directory", "", "", Scratch / "alpha", "", ""},
        {"InitialDir", Scratch.string(), "", Scratch, "", ""},
        {"a relative InitialDir", "../docs", "", Scratch / "docs", "", ""},
        {"a FileName with its folder", Scratch.string(), (Scratch / "docs" / "inner.txt").string(), Scratch / "docs", "inner.txt", ""},
        {"a bare FileName", Scratch.string(), "notes.txt", Scratch, "notes.txt", ""},
        {"an InitialDir that is not there", (Scratch / "gone").string(), "", Scratch / "alpha", "",
            "The folder " + (Scratch / "gone").string() + " does not exist."},
        {"an InitialDir that is a file", (Scratch / "notes.txt").string(), "", Scratch / "alpha", "", (Scratch / "notes.txt").string() + " is not a folder."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Has no owner and lives on the stack, so it is freed at the end of each round.
        TOpenDialog d(nullptr);
        d.SetInitialDir(c.InitialDir);
        d.SetFileName(c.FileName);
        Script({[&] {
            EXPECT_EQ(Shown(&d)->Folder(), c.Folder);
            EXPECT_EQ(Shown(&d)->FileNameEdit()->Text(), c.Edit);
            EXPECT_EQ(Shown(&d)->Status(), c.Status);
            Backend->PressKey(VK_ESCAPE);
        }});
        EXPECT_FALSE(d.Execute());
        // Cancelling keeps FileName as it was set, with its folder, even where the edit showed
        // only the last part.
        EXPECT_EQ(d.FileName(), c.FileName);
    }
}

TEST_F(FileDialogTest, AFolderThatCannotBeReadIsSaidSo)
{
    MakeStandardFolder();
    MakeFiles(Scratch / "doomed", {"a.txt"});
    MakeFiles(Scratch / "links", {"real.txt"});
    // The target is looked up from the folder that holds the link, and links has no entry
    // "nowhere". In the same way "loop" leads back to itself, and "../docs" to the docs folder of
    // the scratch folder.
    fs::create_symlink("nowhere", Scratch / "links" / "broken");
    fs::create_symlink("loop", Scratch / "links" / "loop");
    fs::create_directory_symlink("../docs", Scratch / "links" / "to-docs");
    std::unique_ptr<TOpenDialog> d(NewDialog(false));
    // With this option, choosing a link that leads nowhere brings up the message that the steps
    // answer; without it the name would be taken.
    d->SetOptions({ofFileMustExist});
    Script({
        // The folder goes away while the dialog shows it: entering it says why the list is empty.
        [&] { fs::remove_all(Scratch / "doomed"); },
        DoubleClickRow(d.get(), "doomed/"),
        Expect([&] {
            // The row doomed/ was still there to double-click, because the list had been read
            // before the folder was removed. After the failed read only the way up is left, so the
            // user can still get out.
            EXPECT_EQ(Shown(d.get())->Rows(), (std::vector<std::string>{".."}));
            // The status ends with the reason the system gave, and it is cleared once a folder can
            // be read again, as the step after Backspace checks.
            EXPECT_EQ(Shown(d.get())->Status(), "Cannot read " + (Scratch / "doomed").string() + ": No such file or directory.");
        }),
        Key(VK_BACK),
        Expect([&] { EXPECT_EQ(Shown(d.get())->Status(), ""); }),
        // Links to nowhere and loops are files that are not there; a link to a folder is one.
        Type(d.get(), "links"),
        Expect([&] { EXPECT_EQ(Shown(d.get())->Rows(), (std::vector<std::string>{"..", "to-docs/", "broken", "loop", "real.txt"})); }),
        DoubleClickRow(d.get(), "broken"),
        Answer("File not found", VK_RETURN),
        DoubleClickRow(d.get(), "to-docs/"),
        Expect([&] { EXPECT_EQ(Shown(d.get())->Rows(), (std::vector<std::string>{"..", "inner.txt"})); }),
        Key(VK_ESCAPE),
    });
    EXPECT_FALSE(d->Execute());

    // A folder without the right to read it (root may read any, so only for others).
    if (geteuid() != 0) {
        MakeFiles(Scratch / "locked", {"secret.txt"});
        // Takes away all rights, the owner's too, so that reading the folder fails while the
        // folder itself still exists.
        fs::permissions(Scratch / "locked", fs::perms::none);
        std::unique_ptr<TOpenDialog> l(NewDialog(false));
        l->SetInitialDir((Scratch / "locked").string());
        Script({[&] {
            EXPECT_EQ(Shown(l.get())->Rows(), (std::vector<std::string>{".."}));
            EXPECT_EQ(Shown(l.get())->Status(), "Cannot read " + (Scratch / "locked").string() + ": Permission denied.");
            Backend->PressKey(VK_ESCAPE);
        }});
        EXPECT_FALSE(l->Execute());
        // The rights are given back, or the remove_all in the next run's SetUp could not look into
        // the folder to clear it.
        fs::permissions(Scratch / "locked", fs::perms::owner_all);
    }
}

// File names are bytes, usually UTF-8; the dialog shows them in the code page. A name the code
// page cannot hold shows with '?' and is refused by name rather than turned into another file;
// names the edit cannot quote back are taken as clicked.
TEST_F(FileDialogTest, NamesAreTakenAsTheFileSystemHoldsThemOrRefused)
{
    // Five names that put the conversion to the test: two in UTF-8 of which code page 1252 can
    // hold only the first, one with a lone byte E9 that is not UTF-8, one with quotes in it, and a
    // folder that 1252 cannot name.
    MakeFiles(Scratch, {"\xc3\xa9t\xc3\xa9.txt", "\xe4\xb8\xad\xe6\x96\x87.txt", "caf\xe9.txt", "say \"hi\".txt", "\xe4\xb8\xad/"});
    struct TCase {
        const char* Name;
        int CodePage;
        bool Save;
        TOpenOptions Options;
        std::function<std::vector<TStep>(TOpenDialog*)> Steps;
        std::vector<std::string> Files; // bytes, relative to the scratch folder; none: nothing chosen
    };
    const TCase cases[] = {
        {"a 1252 name of a UTF-8 file", 1252, false, {},
            [&](TOpenDialog* d) { return std::vector{ClickRow(d, "\xe9t\xe9.txt"), Key(VK_RETURN)}; }, {"\xc3\xa9t\xc3\xa9.txt"}},
        {"Chinese under 1252 is refused", 1252, false, {},
            [&](TOpenDialog* d) { return std::vector{ClickRow(d, "??.txt"), Key(VK_RETURN), Answer("code page 1252 lacks", VK_RETURN), Key(VK_ESCAPE)}; },
            {}},
        {"a save into a folder 1252 cannot name is refused", 1252, true, {},
            [&](TOpenDialog* d) { return std::vector{DoubleClickRow(d, "?/"), Type(d, "report"), Answer("code page 1252 lacks", VK_RETURN), Key(VK_ESCAPE)}; },
            {}},
        {"Chinese under UTF-8", cpUtf8, false, {},
            [&](TOpenDialog* d) { return std::vector{DoubleClickRow(d, "\xe4\xb8\xad\xe6\x96\x87.txt")}; }, {"\xe4\xb8\xad\xe6\x96\x87.txt"}},
        {"a name that is not UTF-8 under UTF-8 is refused", cpUtf8, false, {},
            [&](TOpenDialog* d) { return std::vector{ClickRow(d, "caf?.txt"), Key(VK_RETURN), Answer("not UTF-8 text", VK_RETURN), Key(VK_ESCAPE)}; }, {}},
        {"a clicked name with quotes among several", 1252, false, {ofAllowMultiSelect},
            [&](TOpenDialog* d) { return std::vector{ClickRow(d, "say \"hi\".txt"), ClickRow(d, "\xe9t\xe9.txt", {ssCtrl}), Key(VK_RETURN)}; },
            {"say \"hi\".txt", "\xc3\xa9t\xc3\xa9.txt"}},
        {"a name typed over a click is the typed one", 1252, false, {},
            [&](TOpenDialog* d) { return std::vector{ClickRow(d, "??.txt"), Type(d, "new.txt")}; }, {"new.txt"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Declared before the dialog and therefore destroyed after it, so the dialog lives under
        // this code page from its making to its end.
        TScopedCodePage page(c.CodePage);
        std::unique_ptr<TOpenDialog> d(NewDialog(c.Save));
        d->SetOptions(c.Options);
        std::vector<TStep> steps = c.Steps(d.get());
        Script(steps);
        // A row without files expects a dialog that was cancelled.
        EXPECT_EQ(d->Execute(), !c.Files.empty());
        EXPECT_EQ(StepsRun(), steps.size());
        std::vector<std::string> files;
        // The dialog gives names in the code page, while the table holds the bytes on disk, so the
        // names are converted back before they are compared.
        for (const std::string& f : d->Files()->ToVector())
            files.push_back(Rel(TextToFileSystem(f)));
        EXPECT_EQ(files, c.Files);
    }
}

// A dialog freed while it shows (its owner released by a timer, a handler freeing it) ends the
// form without a choice and touches nothing of it afterwards.
TEST_F(FileDialogTest, ADialogFreedWhileItShowsEndsWithoutAChoice)
{
    MakeStandardFolder();
    struct TCase {
        const char* Name;
        TOpenOptions Options;
        bool FreedOnCanClose;
        // The steps take the pointer by reference, so that the step which frees the dialog can
        // also clear the test's own variable.
        std::function<std::vector<TStep>(TOpenDialog*&)> Steps;
    };
    const TCase cases[] = {
        {"freed while it shows", {}, false,
            [&](TOpenDialog*& d) { return std::vector{Type(d, "notes.txt", 0), TStep([&d] { delete d; d = nullptr; })}; }},
        {"freed by OnCanClose", {}, true, [&](TOpenDialog*& d) { return std::vector{Type(d, "notes.txt")}; }},
        {"freed while its message box asks", {ofFileMustExist}, false,
            [&](TOpenDialog*& d) {
                // The message box is still open when the dialog is freed, and it has to be
                // answered all the same. The last step uses only the box and the back-end, nothing
                // of the dialog.
                return std::vector{Type(d, "missing.txt"), TStep([&d] { delete d; d = nullptr; }), Answer("File not found", VK_RETURN)};
            }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TOpenDialog* d = NewDialog(false);
        // Execute is called through this copy, while d is set to null in the middle of the call.
        // Once Execute has returned the copy points to a freed object, so only d is looked at from
        // there on.
        TOpenDialog* dialog = d;
        d->SetOptions(c.Options);
        if (c.FreedOnCanClose)
            d->OnCanClose = [&d](TObject*, bool&) {
                TOpenDialog** slot = &d; // this handler goes with the dialog
                // Deleting the dialog destroys this closure and the reference it captured. The
                // address was copied into a local first, so that d can still be cleared through it
                // afterwards.
                delete *slot;
                *slot = nullptr;
            };
        std::vector<TStep> steps = c.Steps(d);
        Script(steps);
        EXPECT_FALSE(dialog->Execute());
        // The steps after the deletion have to run as well, which shows that the form and the
        // message box were wound up in order.
        EXPECT_EQ(StepsRun(), steps.size());
        EXPECT_EQ(d, nullptr);
        // Neither the dialog nor anything made for it may stay behind in the owner's list, where
        // it would be freed a second time.
        EXPECT_EQ(Owner->ComponentCount(), 0);
        EXPECT_EQ(ActiveMessageBox(), nullptr);
    }
}

TEST_F(FileDialogTest, EventsLabelsAndTheFilterChoice)
{
    MakeStandardFolder();
    std::unique_ptr<TOpenDialog> d(NewDialog(false));
    d->SetFilter("Text files (*.txt)|*.txt|Forms (*.dfm)|*.dfm|All files|*.*");
    d->SetTitle("Pick one");
    std::vector<std::string> log;
    // Makes a handler that writes one fixed word. The word is captured by value because the
    // handler outlives the call that made it; the log is shared by reference.
    auto note = [&](const char* what) { return [&log, what](TObject*) { log.push_back(what); }; };
    d->OnShow = note("show");
    d->OnClose = note("close");
    // The scratch folder relative to itself is ".", which is why the log below has entries that
    // read "folder .".
    d->OnFolderChange = [&](TObject*) { log.push_back("folder " + Rel(Shown(d.get())->Folder().string())); };
    d->OnSelectionChange = note("selection");
    // The handler reads the index from the dialog, so the log also shows that FilterIndex has its
    // new value by the time the event comes.
    d->OnTypeChange = [&](TObject*) { log.push_back("type " + std::to_string(d->FilterIndex())); };
    // Lets the first attempt fail: 1 is not <= 0, so report.dfm is refused and the count drops to
    // 0. The second attempt finds 0 <= 0 and Main.dfm is accepted.
    int refusals = 1;
    d->OnCanClose = [&](TObject*, bool& canClose) {
        // FileName already holds the name being tried, although the dialog may still refuse to
        // close.
        log.push_back("can close " + Rel(d->FileName()));
        canClose = refusals-- <= 0;
    };
    Script({
        Expect([&] {
            EXPECT_EQ(Shown(d.get())->Caption(), "Pick one");
            EXPECT_TRUE(Shown(d.get())->FileNameEdit()->Focused());
            // The last row tells which filter is in force: notes.txt under the text filter,
            // report.dfm once the arrow key has moved on to the forms.
            EXPECT_EQ(Shown(d.get())->Rows().back(), "notes.txt");
        }),
        // Alt+T reaches the filter choice, whose arrows change it.
        [&] { Backend->TypeAltChar('t'); },
        Expect([&] { EXPECT_TRUE(Shown(d.get())->FilterCombo()->Focused()); }),
        Key(VK_DOWN),
        Expect([&] { EXPECT_EQ(Shown(d.get())->Rows().back(), "report.dfm"); }),
        // Alt+L reaches the list; Tab goes on down the dialog.
        [&] { Backend->TypeAltChar('l'); },
        Expect([&] { EXPECT_TRUE(Shown(d.get())->FileList()->Focused()); }),
        Key(VK_TAB),
        Expect([&] { EXPECT_TRUE(Shown(d.get())->FileNameEdit()->Focused()); }),
        Key(VK_TAB),
        Expect([&] { EXPECT_TRUE(Shown(d.get())->FilterCombo()->HasFocus()); }),
        ClickRow(d.get(), "Main.dfm"),
        DoubleClickRow(d.get(), "docs/"),
        Key(VK_BACK),
        [&] { Backend->TypeAltChar('n'); },
        Expect([&] { EXPECT_TRUE(Shown(d.get())->FileNameEdit()->Focused()); }),
        Type(d.get(), "report.dfm"),
        Type(d.get(), "Main.dfm"),
    });
    EXPECT_TRUE(d->Execute());
    EXPECT_EQ(Rel(d->FileName()), "Main.dfm");
    // The filter picked with the arrow key is kept because the dialog was accepted; a cancelled
    // one would leave the index alone.
    EXPECT_EQ(d->FilterIndex(), 2);
    // The order counts: the first folder is reported before the dialog shows. The two selections
    // belong to the click on Main.dfm and the double click on docs/; coming back with Backspace
    // selects docs/ without such an event.
    EXPECT_EQ(log, (std::vector<std::string>{"folder .", "show", "type 2", "selection", "selection", "folder docs", "folder .", "can close report.dfm",
                       "can close Main.dfm", "close"}));
}

TEST_F(FileDialogTest, WithoutABackEndExecuteSaysSoAndChoosesNothing)
{
    SetBackend(nullptr);
    Backend = nullptr;
    // Made without an owner, since it is only asked to execute and needs no form around it.
    TSaveDialog d(nullptr);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(d.Execute());
    // With no title set, the message starts with the save dialog's own caption.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Save As: there is no screen to show the file dialog on\n");
}

TEST_F(FileDialogTest, TheDialogLooksClassic)
{
    const fs::path folder = Scratch / "Documents";
    MakeFiles(folder, {"Budget.txt", "letter.txt", "notes.txt", "Photos/", "Projects/", "todo.md", "Zebra.txt"});
    std::unique_ptr<TOpenDialog> d(new TOpenDialog(Owner));
    d->SetInitialDir(folder.string());
    d->SetFilter("Text files (*.txt)|*.txt|All files|*.*");
    // ofHideReadOnly is left out, so the read-only box is part of the picture.
    d->SetOptions({ofEnableSizing});
    Script({
        ClickRow(d.get(), "letter.txt"),
        [&] { Backend->TypeAltChar('n'); },
        [&] {
            TFileDialogForm* f = Shown(d.get());
            // The picture is cut out of the screen at the place of the form's window, instead of
            // painting the form once more, so it holds what a user would see there.
            TPoint o = f->OwnHost()->ScreenOrigin();
            TRect r = f->BoundsRect();
            TBitmap shot(r.Width(), r.Height());
            for (int y = 0; y < r.Height(); ++y)
                for (int x = 0; x < r.Width(); ++x)
                    shot.Surface().At(x, y) = Backend->ScreenPixel(o.X + x, o.Y + y);
            // Compared before the Escape that follows, which ends the dialog.
            EXPECT_TRUE(Golden::MatchesGolden("file_dialog", shot));
            Backend->PressKey(VK_ESCAPE);
        },
    });
    EXPECT_FALSE(d->Execute());
}

TEST_F(FileDialogTest, TheSaveDialogAsksBeforeReplacingAFile)
{
    const fs::path folder = Scratch / "Documents";
    MakeFiles(folder, {"Budget.txt", "notes.txt", "Photos/"});
    std::unique_ptr<TOpenDialog> d(NewDialog(true));
    d->SetInitialDir(folder.string());
    d->SetFilter("Text files (*.txt)|*.txt|All files|*.*");
    // ofHideReadOnly is given here, so this picture shows the dialog without the read-only box.
    d->SetOptions({ofOverwritePrompt, ofHideReadOnly});
    Script({
        Type(d.get(), "notes.txt"),
        [&] {
            // The box must be up before the picture is taken, otherwise the comparison would be
            // made with a dialog that asks nothing.
            ASSERT_NE(ActiveMessageBox(), nullptr);
            TFileDialogForm* f = Shown(d.get());
            TPoint o = f->OwnHost()->ScreenOrigin();
            TRect r = f->BoundsRect();
            TBitmap shot(r.Width(), r.Height());
            // Reading the pixels from the screen brings in whatever part of the message box lies
            // over the dialog; painting the form alone would miss it.
            for (int y = 0; y < r.Height(); ++y)
                for (int x = 0; x < r.Width(); ++x)
                    shot.Surface().At(x, y) = Backend->ScreenPixel(o.X + x, o.Y + y);
            EXPECT_TRUE(Golden::MatchesGolden("file_dialog_overwrite", shot));
            // Answers only the message box and returns to the dialog, which needs the second
            // Escape of the next step to close.
            Backend->PressKey(VK_ESCAPE);
        },
        Key(VK_ESCAPE),
    });
    EXPECT_FALSE(d->Execute());
    EXPECT_EQ(LastMessageBox().Caption, "Save As");
    // The box has no Cancel button, so Escape counts as No. The record still holds this answer
    // after both windows are gone.
    EXPECT_EQ(LastMessageBox().Result, mrNo);
}

TEST_F(FileDialogTest, WithOfEnableSizingTheListTakesWhatTheWindowGrowsBy)
{
    MakeStandardFolder();
    for (bool sizing : {true, false}) {
        SCOPED_TRACE(sizing ? "ofEnableSizing" : "fixed");
        std::unique_ptr<TOpenDialog> d(NewDialog(false));
        d->SetOptions(sizing ? TOpenOptions{ofEnableSizing, ofHideReadOnly} : TOpenOptions{ofHideReadOnly});
        Script({[&] {
            TFileDialogForm* f = Shown(d.get());
            EXPECT_EQ(f->BorderStyle(), sizing ? bsSizeable : bsDialog);
            // Reads the bounds afresh on each call, so the same helper gives the places before and
            // after a change of size.
            auto bounds = [&](const char* name) { return static_cast<TControl*>(f->FindComponent(name))->BoundsRect(); };
            // These copies are taken before the window grows; everything below is measured against
            // them.
            const TRect list = bounds("FileList"), edit = bounds("FileNameEdit"), ok = bounds("OkButton"), label = bounds("FilterLabel");
            const int w = f->ClientWidth(), h = f->ClientHeight();
            f->SetClientWidth(w + 100);
            f->SetClientHeight(h + 80);
            // What each control should gain. Without ofEnableSizing both are 0: the client area is
            // still made larger, but the controls must stay where they are.
            const int dx = sizing ? 100 : 0, dy = sizing ? 80 : 0;
            // The list takes all the growth, to the right and downwards: its right edge moves by
            // 100 and its bottom edge by 80.
            EXPECT_EQ(bounds("FileList"), (TRect{list.Left, list.Top, list.Right + dx, list.Bottom + dy}));
            // The edit keeps its height, moves down with the bottom edge and stretches to the
            // right.
            EXPECT_EQ(bounds("FileNameEdit"), (TRect{edit.Left, edit.Top + dy, edit.Right + dx, edit.Bottom + dy}));
            // The button keeps its size and follows the lower right corner, while the label below
            // only moves down.
            EXPECT_EQ(bounds("OkButton"), (TRect{ok.Left + dx, ok.Top + dy, ok.Right + dx, ok.Bottom + dy}));
            EXPECT_EQ(bounds("FilterLabel"), (TRect{label.Left, label.Top + dy, label.Right, label.Bottom + dy}));
            if (sizing) {
                // Never smaller than it was made.
                f->SetClientWidth(w - 150);
                // The window stands at w + 100 by h + 80 here and is asked to go below its first
                // size. It stops at w by h instead of at w - 150 by h - 100.
                f->SetClientHeight(h - 100);
                EXPECT_EQ(f->ClientWidth(), w);
                EXPECT_EQ(f->ClientHeight(), h);
                // Back at its first size, the button must be exactly where it began; growing and
                // shrinking may not leave it shifted.
                EXPECT_EQ(bounds("OkButton"), ok);
            }
            Backend->PressKey(VK_ESCAPE);
        }});
        EXPECT_FALSE(d->Execute());
    }
}
