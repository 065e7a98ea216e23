// TFileDialogForm: the modal form TOpenDialog and TSaveDialog show. One list holds the way up
// (".."), the sub-folders ("name/") and the files of the folder that the chosen filter lets
// through, folders first, each group sorted without regard to case; dot files are hidden.
//
//   Enter, Open, a double click   on a folder in the list: enters it; otherwise chooses what
//                                 the name edit holds (or the files selected in the list)
//   Backspace in the list         goes up
//   a typed folder                enters it; a typed pattern ("*.dfm") filters the list
//   Escape, Cancel, the close box ends without a choice
//
// A folder that cannot be read is said on the line below the list; the dialog reads, it never
// writes, creates or removes anything.
#pragma once

#include "FileDialogs.h"
#include "platform/core/CodePage.h"

#include <filesystem>
#include <string>
#include <vector>

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;

class TFileDialogForm : public TForm {
public:
    explicit TFileDialogForm(TOpenDialog* dialog);

    // Shows the folder the dialog starts in: the file name's, else the initial folder, else
    // the current directory (OnFolderChange fires, so the dialog's Form() should be this one).
    void Start();

    std::string ClassName() const override { return "TFileDialogForm"; }

    // The folder shown, absolute and in normal form.
    const std::filesystem::path& Folder() const { return FFolder; }
    // What the line below the list says (empty when all went well).
    std::string Status() const;
    // The list's rows as shown ("..", "sub/", "notes.txt").
    std::vector<std::string> Rows() const;

    // Shows `folder` (relative ones from the folder shown); fires OnFolderChange.
    void Navigate(const std::filesystem::path& folder);
    // Reads the folder again.
    void Refresh();

    // The chosen files once the form closed with mrOk, full paths in the file system's bytes.
    const std::vector<std::filesystem::path>& Chosen() const { return FChosen; }
    bool ReadOnlyChecked() const;

    TListBox* FileList() const { return FFileList; }
    TEdit* FileNameEdit() const { return FFileNameEdit; }
    TComboBox* FilterCombo() const { return FFilterCombo; }
    // The dialog is being freed while this shows: the form ends without a choice and asks
    // nothing more of it.
    void DialogFreed();

private:
    struct TEntry {
        std::string Name; // the file system's bytes
        std::string Text; // as the list shows it, in the code page
        bool Folder = false;
        bool Up = false;
    };

    void Build();
    void MakeSizeable();
    void FillFilters();
    void Fill(const std::string& selectName);
    void ShowFolderName();
    void SetStatus(const std::string& text);
    std::vector<std::string> CurrentMasks() const;

    void OkClick();
    void ListClick();
    void ListDblClick();
    void ListKeyDown(int& key);
    void FilterChange();
    // Enters the folder of row `index`; true when the row was one.
    bool EnterRow(int index);
    void Up();
    void Accept(const std::string& text);
    bool Validate(std::vector<std::filesystem::path>& paths);
    void Finish(const std::vector<std::filesystem::path>& paths);
    std::filesystem::path Resolve(const std::string& typed) const;
    int Ask(const std::string& text, unsigned flags);

    TOpenDialog* FDialog;
    std::filesystem::path FFolder;
    std::vector<TEntry> FEntries;
    std::vector<std::string> FTypedMasks; // a pattern typed into the name edit, until the filter changes
    std::vector<std::filesystem::path> FChosen;
    // What a click on files put into the name edit, and those files: a name the code page cannot
    // hold shows with '?', so while the edit still says so the files are taken as they are.
    std::string FClickedText;
    std::vector<std::filesystem::path> FClickedPaths;

    TLabel* FFolderName = nullptr;
    TListBox* FFileList = nullptr;
    TLabel* FStatus = nullptr;
    TEdit* FFileNameEdit = nullptr;
    TComboBox* FFilterCombo = nullptr;
    TCheckBox* FReadOnly = nullptr;
    TButton* FOk = nullptr;
    TButton* FCancel = nullptr;
};
