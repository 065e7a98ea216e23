// Sections: building the form; the folder and its list; the user's choices; checking and
// returning a choice.
#include "FileDialogForm.h"

#include "Button.h"
#include "Dialogs.h"
#include "FileFilter.h"
#include "platform/controls/Keyboard.h"
#include "platform/core/CaseMap.h"
#include "platform/core/CodePage.h"
#include "platform/stdctrls/CheckBox.h"
#include "platform/stdctrls/ComboBox.h"
#include "platform/stdctrls/Edit.h"
#include "platform/stdctrls/Label.h"
#include "platform/stdctrls/ListBox.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Lets the user walk through folders and pick files on behalf of an open or save dialog component.
// Build wires the controls to the handlers, Start finds the first folder, and a change of folder
// goes through Navigate to Fill, which rebuilds FEntries and the list's rows in step. A choice
// passes through Accept, Validate and Finish, which sets mrOk. Paths keep the file system's own
// bytes, while the controls and the dialog component get text in the code page. FDialog turns null
// when DialogFreed is called during the modal run, so the handlers test it first.
std::string PathText(const fs::path& p) { return FileSystemToText(p.string()); }

// Strips spaces and tabs alone. A blank text gives an empty string; past that test a last
// character is sure to be found.
std::string Trimmed(const std::string& s)
{
    std::size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
        return {};
    std::size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// `"a.txt" "b.txt"`, as the name edit shows several files; an unclosed quote runs to the end.
std::vector<std::string> QuotedNames(const std::string& s)
{
    std::vector<std::string> names;
    std::size_t i = 0;
    // Each round starts behind the last closing quote, so text between two quoted names is
    // skipped. Blank names are dropped, and the others keep their inner spaces.
    while ((i = s.find('"', i)) != std::string::npos) {
        std::size_t end = s.find('"', i + 1);
        std::string name = s.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
        if (!Trimmed(name).empty())
            names.push_back(name);
        if (end == std::string::npos)
            break;
        i = end + 1;
    }
    return names;
}

// Without a trailing separator, except the root's.
fs::path NormalFolder(const fs::path& p)
{
    // Works on the text of the path without asking the file system: "/a/b/" and "/a/x/../b" both
    // become "/a/b", and "/" stays. Folders can then be compared with == in Navigate and Accept.
    fs::path n = p.lexically_normal();
    if (n.has_relative_path() && n.filename().empty())
        n = n.parent_path();
    return n;
}

bool IsFolder(const fs::path& p)
{
    // The error code keeps a folder that may not be read, or a broken path, from throwing; such a
    // path counts as no folder. Exists does the same.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool Exists(const fs::path& p)
{
    std::error_code ec;
    return fs::exists(p, ec);
}

constexpr int DialogWidth = 464;
constexpr int EditLeft = 96;
constexpr int ButtonLeft = 376;

}

// ---------------------------------------------------------------------------------------------
// Building the form

TFileDialogForm::TFileDialogForm(TOpenDialog* dialog)
    : TForm(nullptr)
    , FDialog(dialog)
{
    // The filters go into the combo box that Build makes, so the order is fixed.
    Build();
    FillFilters();
}

void TFileDialogForm::Build()
{
    SetName("FileDialog");
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    SetCaption(FDialog->EffectiveTitle());
    const TOpenOptions options = FDialog->Options();

    // A label with a focus control passes its accelerator on to that control, so the control must
    // be made before its label.
    auto label = [this](const char* name, const std::string& caption, int left, int top, TWinControl* focus) {
        auto* l = new TLabel(this);
        l->SetName(name);
        l->SetParent(this);
        l->SetLeft(left);
        l->SetTop(top);
        l->SetCaption(caption);
        l->SetFocusControl(focus);
        return l;
    };

    FFileList = new TListBox(this);
    FFileList->SetName("FileList");
    FFileList->SetParent(this);
    FFileList->SetBounds(8, 28, DialogWidth - 16, 176);
    FFileList->SetMultiSelect(options.Contains(ofAllowMultiSelect));
    FFileList->OnClick = [this](TObject*) { ListClick(); };
    FFileList->OnDblClick = [this](TObject*) { ListDblClick(); };
    FFileList->OnKeyDown = [this](TObject*, int& key, TShiftState) { ListKeyDown(key); };
    label("LookInLabel", "&Look in:", 8, 10, FFileList);
    FFolderName = label("FolderName", "", 64, 10, nullptr);
    FFolderName->SetAutoSize(false);
    // A folder's name may hold an ampersand, which must be shown and not taken for an accelerator.
    FFolderName->SetShowAccelChar(false);
    FFolderName->SetWidth(DialogWidth - 72);
    FFolderName->SetShowHint(true);

    FStatus = label("StatusLine", "", 8, 208, nullptr);
    FStatus->SetAutoSize(false);
    FStatus->SetShowAccelChar(false);
    FStatus->SetWidth(DialogWidth - 16);

    FFileNameEdit = new TEdit(this);
    FFileNameEdit->SetName("FileNameEdit");
    FFileNameEdit->SetParent(this);
    FFileNameEdit->SetBounds(EditLeft, 229, ButtonLeft - EditLeft - 8, 21);
    label("FileNameLabel", "File &name:", 8, 233, FFileNameEdit);

    FOk = new TButton(this);
    FOk->SetName("OkButton");
    FOk->SetParent(this);
    FOk->SetBounds(ButtonLeft, 227, 80, 25);
    FOk->SetCaption(FDialog->SaveDialog() ? "&Save" : "&Open");
    FOk->SetDefault(true);
    // This button has no modal result, so a click does not close the form by itself: the name must
    // first get through Accept. Cancel has mrCancel and needs no handler.
    FOk->OnClick = [this](TObject*) { OkClick(); };

    FFilterCombo = new TComboBox(this);
    FFilterCombo->SetName("FilterCombo");
    FFilterCombo->SetParent(this);
    FFilterCombo->SetStyle(csDropDownList);
    FFilterCombo->SetBounds(EditLeft, 257, ButtonLeft - EditLeft - 8, 21);
    FFilterCombo->OnChange = [this](TObject*) { FilterChange(); };
    label("FilterLabel", "Files of &type:", 8, 261, FFilterCombo);

    FCancel = new TButton(this);
    FCancel->SetName("CancelButton");
    FCancel->SetParent(this);
    FCancel->SetBounds(ButtonLeft, 255, 80, 25);
    FCancel->SetCaption("Cancel");
    FCancel->SetCancel(true);
    FCancel->SetModalResult(mrCancel);

    FReadOnly = new TCheckBox(this);
    FReadOnly->SetName("ReadOnlyCheck");
    FReadOnly->SetParent(this);
    FReadOnly->SetBounds(EditLeft, 285, 200, 17);
    FReadOnly->SetCaption("Open as &read-only");
    FReadOnly->SetChecked(options.Contains(ofReadOnly));
    FReadOnly->SetVisible(!options.Contains(ofHideReadOnly));

    // Tab goes down the dialog, then to the buttons.
    FFileList->SetTabOrder(0);
    FFileNameEdit->SetTabOrder(1);
    FFilterCombo->SetTabOrder(2);
    FReadOnly->SetTabOrder(3);
    FOk->SetTabOrder(4);
    FCancel->SetTabOrder(5);
    SetClientWidth(DialogWidth);
    // The check box ends at 285 + 17 = 302. Without it the lowest control is Cancel, which ends at
    // 280, so the form is 20 pixels shorter.
    SetClientHeight(FReadOnly->Visible() ? 310 : 290);
    // After the client size is set, as MakeSizeable takes the form's size at that moment as the
    // smallest one.
    if (options.Contains(ofEnableSizing))
        MakeSizeable();
    SetActiveControl(FFileNameEdit);
    OnShow = [this](TObject*) {
        if (FDialog && FDialog->OnShow)
            FDialog->OnShow(FDialog);
    };
}

// The list takes what the window grows by; the rows below it keep to the bottom, their edit
// and choice stretching, the buttons to the corner. It never gets smaller than it was made.
void TFileDialogForm::MakeSizeable()
{
    SetBorderStyle(bsSizeable);
    SetBorderIcons({biSystemMenu, biMaximize});
    const TAnchors below{akLeft, akBottom};
    const TAnchors stretchedBelow{akLeft, akRight, akBottom};
    FFileList->SetAnchors({akLeft, akTop, akRight, akBottom});
    FFolderName->SetAnchors({akLeft, akTop, akRight});
    FStatus->SetAnchors(stretchedBelow);
    FFileNameEdit->SetAnchors(stretchedBelow);
    FFilterCombo->SetAnchors(stretchedBelow);
    FReadOnly->SetAnchors(below);
    // Build keeps no pointers to these two labels, so they are found by the names it gave them; a
    // changed name there has to be changed here too.
    for (const char* name : {"FileNameLabel", "FilterLabel"})
        if (auto* label = dynamic_cast<TControl*>(FindComponent(name)))
            label->SetAnchors(below);
    FOk->SetAnchors({akRight, akBottom});
    FCancel->SetAnchors({akRight, akBottom});
    Constraints()->SetMinWidth(Width());
    Constraints()->SetMinHeight(Height());
}

void TFileDialogForm::FillFilters()
{
    std::vector<TFileFilterItem> items = ParseFileFilter(FDialog->Filter());
    TStrings* list = FFilterCombo->Items();
    list->BeginUpdate();
    for (const TFileFilterItem& item : items)
        list->Add(item.Description);
    list->EndUpdate();
    // FilterIndex counts from 1 and the combo box from 0, so 2 picks row 1. An index out of range
    // picks the first filter; without filters nothing is picked and the box is disabled.
    const int index = FDialog->FilterIndex() - 1;
    FFilterCombo->SetItemIndex(items.empty() ? -1 : index >= 0 && index < int(items.size()) ? index : 0);
    FFilterCombo->SetEnabled(!items.empty());
}

void TFileDialogForm::DialogFreed()
{
    // The handlers do nothing from now on, and the modal loop ends as if the user had cancelled,
    // with no files chosen.
    FDialog = nullptr;
    FChosen.clear();
    SetModalResult(mrCancel);
}

// An initial folder that is not there is said on the status line.
void TFileDialogForm::Start()
{
    std::error_code ec;
    // Set first, because Resolve takes a relative initial folder from FFolder.
    FFolder = NormalFolder(fs::current_path(ec));
    fs::path start = FFolder;
    std::string note;
    if (!FDialog->InitialDir().empty()) {
        fs::path dir = Resolve(FDialog->InitialDir());
        if (IsFolder(dir))
            start = dir;
        else
            note = Exists(dir) ? PathText(dir) + " is not a folder." : "The folder " + PathText(dir) + " does not exist.";
    }
    const std::string& fileName = FDialog->FileName();
    if (!fileName.empty()) {
        // A relative file name counts from the initial folder, so FFolder moves there before
        // Resolve is called.
        FFolder = start;
        fs::path p = Resolve(fileName);
        // With the initial folder /home and the name "docs/a.txt" the list starts in /home/docs
        // and the edit shows "a.txt". A name without a slash, or in a folder that is not there,
        // stays in the edit as it was given.
        if (fileName.find('/') != std::string::npos && IsFolder(p.parent_path())) {
            start = p.parent_path();
            FFileNameEdit->SetText(FileSystemToText(p.filename().string()));
        } else {
            FFileNameEdit->SetText(fileName);
        }
    }
    Navigate(start);
    // After Navigate, since Fill clears the status line.
    if (!note.empty())
        SetStatus(note);
}

// ---------------------------------------------------------------------------------------------
// The folder and its list

std::string TFileDialogForm::Status() const { return FStatus->Caption(); }

void TFileDialogForm::SetStatus(const std::string& text) { FStatus->SetCaption(text); }

std::vector<std::string> TFileDialogForm::Rows() const { return FFileList->Items()->ToVector(); }

bool TFileDialogForm::ReadOnlyChecked() const { return FReadOnly->Checked(); }

std::vector<std::string> TFileDialogForm::CurrentMasks() const
{
    // A pattern typed into the name edit outranks the chosen filter until FilterChange drops it.
    if (!FTypedMasks.empty())
        return FTypedMasks;
    std::vector<TFileFilterItem> items = ParseFileFilter(FDialog->Filter());
    const int index = FFilterCombo->ItemIndex();
    if (index < 0 || index >= int(items.size()))
        return {};
    std::vector<std::string> masks;
    // Fill compares the masks with names in the file system's bytes, so they are converted; typed
    // masks come out of Resolve already converted.
    for (const std::string& m : items[std::size_t(index)].Masks)
        masks.push_back(TextToFileSystem(m));
    return masks;
}

void TFileDialogForm::Navigate(const fs::path& folder)
{
    fs::path target = NormalFolder(folder.is_absolute() ? folder : FFolder / folder);
    // Coming up out of a folder selects it, so the keys carry on from there.
    std::string cameFrom = target == FFolder.parent_path() && FFolder.has_relative_path() ? FFolder.filename().string() : "";
    // The old folder was needed until here, for a relative target and for the row to select.
    FFolder = target;
    ShowFolderName();
    Fill(cameFrom);
    // Called last, when the list already shows the new folder.
    if (FDialog->OnFolderChange)
        FDialog->OnFolderChange(FDialog);
}

void TFileDialogForm::Refresh() { Fill(""); }

void TFileDialogForm::ShowFolderName()
{
    // The root has no last part to show, so it is shown whole. The hint has the full path in both
    // cases.
    FFolderName->SetCaption(FFolder.has_relative_path() ? PathText(FFolder.filename()) : PathText(FFolder));
    FFolderName->SetHint(PathText(FFolder));
}

void TFileDialogForm::Fill(const std::string& selectName)
{
    SetStatus("");
    // The remembered click belongs to the old rows; kept, it could make Accept return files of
    // another folder.
    FClickedText.clear();
    FClickedPaths.clear();
    FEntries.clear();
    // The root gets no ".." row, as Up has nowhere to go from there.
    if (FFolder.has_relative_path())
        FEntries.push_back({"..", "..", true, true});
    const bool showHidden = FDialog->Options().Contains(ofForceShowHidden);
    const std::vector<std::string> masks = CurrentMasks();
    std::vector<TEntry> folders, files;
    std::error_code ec;
    fs::directory_iterator it(FFolder, ec);
    // An error ends the loop, on opening the folder or on a later step. What was read so far is
    // still listed, and the status line says what went wrong.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!showHidden && name.starts_with('.'))
            continue;
        // An entry whose kind cannot be told (a link to nowhere, a loop) counts as a file.
        std::error_code kind;
        if (it->is_directory(kind))
            folders.push_back({name, FileSystemToText(name), true, false});
        else if (MatchesFileMasks(name, masks))
            files.push_back({name, FileSystemToText(name), false, false});
    }
    if (ec)
        SetStatus("Cannot read " + PathText(FFolder) + ": " + ec.message() + ".");
    // As the list box sorts, case-blind in the code page; names that differ in case alone
    // keep one order.
    auto byName = [](const TEntry& a, const TEntry& b) {
        const int order = CompareTextNoCase(a.Text, b.Text);
        return order != 0 ? order < 0 : a.Name < b.Name;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    // Row i of the list is FEntries[i]: first "..", then the folders, then the files. The handlers
    // rely on this to get from a row to its entry.
    FEntries.insert(FEntries.end(), folders.begin(), folders.end());
    FEntries.insert(FEntries.end(), files.begin(), files.end());

    std::vector<std::string> rows;
    int select = -1;
    for (const TEntry& e : FEntries) {
        // Compared by the real name, not by the text. An empty selectName matches no entry, so
        // select stays -1 and no row is chosen.
        if (e.Folder && !e.Up && e.Name == selectName)
            select = int(rows.size());
        rows.push_back(e.Up ? e.Text : e.Text + (e.Folder ? "/" : ""));
    }
    FFileList->Items()->SetVector(rows);
    FFileList->SetItemIndex(select);
}

// ---------------------------------------------------------------------------------------------
// The user's choices

bool TFileDialogForm::EnterRow(int index)
{
    // False means that there is no such row or that it is a file; the callers then treat it as a
    // choice of a file.
    if (index < 0 || index >= int(FEntries.size()) || !FEntries[std::size_t(index)].Folder)
        return false;
    // A copy, because Navigate refills FEntries and would leave a reference dangling.
    const TEntry entry = FEntries[std::size_t(index)];
    if (entry.Up)
        Up();
    else
        Navigate(FFolder / entry.Name);
    return true;
}

void TFileDialogForm::Up()
{
    if (FFolder.has_relative_path())
        Navigate(FFolder.parent_path());
}

void TFileDialogForm::ListClick()
{
    if (!FDialog)
        return;
    // Folder rows are left out. When no file is selected, the name edit and the remembered click
    // stay as they were.
    std::vector<std::string> names;
    std::vector<fs::path> paths;
    for (int i = 0; i < int(FEntries.size()); ++i)
        if (!FEntries[std::size_t(i)].Folder && (FFileList->MultiSelect() ? FFileList->Selected(i) : i == FFileList->ItemIndex())) {
            names.push_back(FEntries[std::size_t(i)].Text);
            paths.push_back(FFolder / FEntries[std::size_t(i)].Name);
        }
    // One name is shown plain, several in quotes with a space between, the form that QuotedNames
    // takes apart again.
    if (names.size() == 1) {
        FFileNameEdit->SetText(names.front());
    } else if (names.size() > 1) {
        std::string text;
        for (const std::string& n : names)
            text += (text.empty() ? "\"" : " \"") + n + "\"";
        FFileNameEdit->SetText(text);
    }
    if (!names.empty()) {
        // Read back from the edit, so that Accept compares like with like when it checks whether
        // the user has changed the text since.
        FClickedText = FFileNameEdit->Text();
        FClickedPaths = std::move(paths);
    }
    if (FDialog->OnSelectionChange)
        FDialog->OnSelectionChange(FDialog);
}

void TFileDialogForm::ListDblClick()
{
    if (!FDialog)
        return;
    // A folder is entered; on a file row the edit's text is accepted, and a double click with no
    // row chosen does nothing.
    if (!EnterRow(FFileList->ItemIndex()) && FFileList->ItemIndex() >= 0)
        Accept(FFileNameEdit->Text());
}

void TFileDialogForm::ListKeyDown(int& key)
{
    if (key == VK_BACK && FDialog) {
        // The key is used up, so it goes no further.
        key = 0;
        Up();
    }
}

// Enter comes here too, as the Open button is the default one.
void TFileDialogForm::OkClick()
{
    if (!FDialog)
        return;
    // Enter in the list leaves the focus there, so a single chosen folder is opened. A mouse press
    // on the button moves the focus to it first, and then the name edit decides. With several rows
    // selected the names in the edit are taken.
    if (ActiveControl() == FFileList) {
        const int index = FFileList->ItemIndex();
        if (index >= 0 && (!FFileList->MultiSelect() || FFileList->SelCount() <= 1) && EnterRow(index))
            return;
    }
    Accept(FFileNameEdit->Text());
}

void TFileDialogForm::FilterChange()
{
    if (!FDialog)
        return;
    // Before Fill, as typed masks would hide the new filter.
    FTypedMasks.clear();
    FDialog->SetFilterIndex(FFilterCombo->ItemIndex() + 1);
    Fill("");
    if (FDialog->OnTypeChange)
        FDialog->OnTypeChange(FDialog);
}

fs::path TFileDialogForm::Resolve(const std::string& typed) const
{
    std::string s = TextToFileSystem(typed);
    // With HOME set to /home/x, "~/docs" becomes "/home/x/docs" and "~" becomes "/home/x". "~name"
    // is taken as an ordinary name, and so is the tilde when HOME is unset or empty.
    if (s == "~" || s.starts_with("~/"))
        if (const char* home = std::getenv("HOME"); home && *home)
            s = std::string(home) + s.substr(1);
    fs::path p(s);
    // The result is absolute as long as FFolder is, and has no trailing separator, so "docs/" and
    // "docs" are the same path.
    return NormalFolder(p.is_absolute() ? p : FFolder / p);
}

// ---------------------------------------------------------------------------------------------
// Checking and returning a choice

void TFileDialogForm::Accept(const std::string& text)
{
    const std::string typed = Trimmed(text);
    if (typed.empty())
        return;
    // The files clicked, by their own names: their text may have lost characters.
    if (!FClickedPaths.empty() && text == FClickedText) {
        // A copy, as Validate may add an extension to the paths; after a refusal the clicked ones
        // are still there for another try.
        std::vector<fs::path> paths = FClickedPaths;
        if (Validate(paths))
            Finish(paths);
        return;
    }
    // Without a leading quote the whole text is one name, so a name with spaces needs no quotes.
    std::vector<std::string> names = typed.front() == '"' ? QuotedNames(typed) : std::vector<std::string>{typed};
    if (names.empty())
        return;
    if (names.size() == 1) {
        // A pattern filters the list, in the folder it names.
        if (HasFileMaskChars(names[0])) {
            fs::path p = Resolve(names[0]);
            FTypedMasks = SplitFileMasks(p.filename().string());
            if (p.parent_path() != FFolder && IsFolder(p.parent_path()))
                Navigate(p.parent_path());
            else
                Fill("");
            FFileNameEdit->SetText(FileSystemToText(p.filename().string()));
            // Selected, so that the next name typed replaces the pattern.
            FFileNameEdit->SelectAll();
            return;
        }
        fs::path p = Resolve(names[0]);
        // A folder's name opens the folder instead of being returned. Among several names a folder
        // is not opened; Validate refuses it.
        if (IsFolder(p)) {
            FFileNameEdit->SetText("");
            Navigate(p);
            return;
        }
    } else if (!FDialog->Options().Contains(ofAllowMultiSelect)) {
        Ask("Choose one file only.", MB_OK | MB_ICONWARNING);
        return;
    }
    std::vector<fs::path> paths;
    for (const std::string& n : names)
        paths.push_back(Resolve(n));
    if (Validate(paths))
        Finish(paths);
}

// Adds the default extension and says, in a message box, what keeps a name from being taken.
bool TFileDialogForm::Validate(std::vector<fs::path>& paths)
{
    const TOpenOptions options = FDialog->Options();
    const bool save = FDialog->SaveDialog();
    // The first path refused ends the check, so either all the paths are returned or none. Paths
    // are changed in place, and the tests below see the name with its extension.
    for (fs::path& p : paths) {
        // An existing file opens as typed ("Makefile"); any other name gets the extension.
        if (!FDialog->DefaultExt().empty() && (save || !Exists(p)))
            p = WithDefaultExt(p.string(), TextToFileSystem(FDialog->DefaultExt()));
        const std::string name = PathText(p.filename());
        // The program gets the name as text in the code page; one that does not come back to the
        // same bytes would name another file.
        if (!TextHoldsFileName(p.string())) {
            const std::string why = CodePage() == cpUtf8 ? "it is not UTF-8 text"
                                                         : "code page " + std::to_string(CodePage()) + " lacks some of its characters";
            Ask(PathText(p) + "\nThis name cannot be used here: " + why + ".\nChoose another file or folder, or rename it.", MB_OK | MB_ICONWARNING);
            return false;
        }
        // A file that must exist needs its folder too, so either option brings this check, and the
        // message names the folder rather than the file.
        if ((options.Contains(ofPathMustExist) || options.Contains(ofFileMustExist)) && !IsFolder(p.parent_path())) {
            Ask(PathText(p.parent_path()) + "\nThe folder does not exist.\nCheck the path and try again.", MB_OK | MB_ICONWARNING);
            return false;
        }
        // Asked again here because the extension may have turned the path into another one: "a"
        // may be missing while "a.txt" is there.
        const bool exists = Exists(p);
        if (exists && IsFolder(p)) {
            Ask(name + " is a folder.\nChoose files only.", MB_OK | MB_ICONWARNING);
            return false;
        }
        if (!exists && options.Contains(ofFileMustExist)) {
            Ask(name + "\nFile not found.\nCheck the file name and try again.", MB_OK | MB_ICONWARNING);
            return false;
        }
        // Comes after the test for ofFileMustExist, so with both options set the file is refused
        // without a question. The loop goes on after IDYES alone, which Ask does not return once
        // FDialog is null; the next round can therefore use FDialog.
        if (!exists && !save && options.Contains(ofCreatePrompt)
            && Ask(name + " does not exist.\nDo you want to create it?", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        // No is the default button, so a hasty Enter does not replace the file.
        if (exists && save && options.Contains(ofOverwritePrompt)
            && Ask(name + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return false;
    }
    return true;
}

// OnCanClose sees the candidate in FileName and Files; a refusal puts the old ones back.
void TFileDialogForm::Finish(const std::vector<fs::path>& paths)
{
    // Copies, to be put back if the handler refuses.
    const std::string oldName = FDialog->FileName();
    const std::vector<std::string> oldFiles = FDialog->Files()->ToVector();
    std::vector<std::string> files;
    for (const fs::path& p : paths)
        files.push_back(PathText(p));
    // The first path becomes FileName, so the list of paths must not be empty; Accept passes at
    // least one.
    FDialog->SetFileName(files.front());
    FDialog->Files()->SetVector(files);
    bool canClose = true;
    TComponentGuard alive(this);
    if (FDialog->OnCanClose)
        FDialog->OnCanClose(FDialog, canClose);
    // The handler may have destroyed this form or ended the dialog. The guard is asked first, as
    // FDialog is a member and cannot be read once the form is gone.
    if (!alive.Alive() || !FDialog)
        return;
    if (!canClose) {
        FDialog->SetFileName(oldName);
        FDialog->Files()->SetVector(oldFiles);
        // No modal result is set, so the form stays open for another choice.
        return;
    }
    // Keeps the paths themselves, in the file system's bytes, beside the text given to the dialog
    // component.
    FChosen = paths;
    SetModalResult(mrOk);
}

int TFileDialogForm::Ask(const std::string& text, unsigned flags)
{
    // Other code can run while the box is open, and FDialog may be null afterwards. The answer is
    // then IDCANCEL whatever was clicked, so the callers stop.
    const int answer = MessageBox(text, FDialog->EffectiveTitle(), flags);
    if (!FDialog)
        return IDCANCEL;
    // The user most likely has to correct the name, so the focus goes back to it.
    if (FFileNameEdit->CanFocus())
        FFileNameEdit->SetFocus();
    return answer;
}
