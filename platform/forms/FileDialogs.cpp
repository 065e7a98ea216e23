/*
 * Runs the modal form for an open or save dialog and copies the user's answer back into the
 * component. Execute builds the form, points FForm at it, starts it and shows it. The outcome is
 * read before the form is destroyed, and the answer is stored after OnClose has run. The
 * destructor and a guard deal with a dialog freed while its form still shows.
 */
#include "FileDialogs.h"

#include "FileDialogForm.h"
#include "platform/controls/Backend.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

TOpenDialog::TOpenDialog(TComponent* AOwner)
    : TCommonDialog(AOwner)
    , FFiles(std::make_unique<TStringList>())
{
}

TOpenDialog::~TOpenDialog()
{
    if (FForm)
        FForm->DialogFreed();
}

std::string TOpenDialog::EffectiveTitle() const
{
    if (!FTitle.empty())
        return FTitle;
    return SaveDialog() ? "Save As" : "Open";
}

// On a choice: FileName, Files, ofReadOnly and ofExtensionDifferent follow it, and the current
// directory moves to the chosen folder unless ofNoChangeDir. Cancelled, everything stays.
bool TOpenDialog::Execute()
{
    if (!CurrentBackend()) {
        std::fprintf(stderr, "%s: there is no screen to show the file dialog on\n", EffectiveTitle().c_str());
        return false;
    }
    const int filterIndex = FFilterIndex;
    auto form = std::make_unique<TFileDialogForm>(this);
    // A handler or a timer may free this dialog while its form shows: then nothing of it is
    // touched again.
    TComponentGuard alive(this);
    // Clears FForm on an early return or an exception too. Declared after form and alive, it is
    // destroyed before both, so the guard can still be asked and the form still exists.
    struct TShowing {
        TOpenDialog* Dialog;
        const TComponentGuard& Alive;
        ~TShowing()
        {
            if (Alive.Alive())
                Dialog->FForm = nullptr;
        }
    } showing{this, alive};
    FForm = form.get();
    form->Start();
    const TModalResult result = alive.Alive() ? form->ShowModal() : mrCancel;
    if (!alive.Alive())
        return false;
    FForm = nullptr;
    // Copied, because Chosen() returns a reference into the form that reset() destroys.
    const std::vector<fs::path> chosen = form->Chosen();
    const bool readOnly = form->ReadOnlyChecked();
    form.reset();
    if (OnClose)
        OnClose(this);
    if (result != mrOk || chosen.empty()) {
        FFilterIndex = filterIndex;
        return false;
    }
    std::vector<std::string> files;
    for (const fs::path& p : chosen)
        files.push_back(FileSystemToText(p.string()));
    FFileName = files.front();
    FFiles->SetVector(files);
    if (readOnly)
        FOptions.Include(ofReadOnly);
    else
        FOptions.Exclude(ofReadOnly);
    std::string ext = FDefaultExt;
    while (!ext.empty() && ext.front() == '.')
        ext.erase(0, 1);
    const std::string chosenExt = chosen.front().extension().string();
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return s;
    };
    // With a default extension "txt", "NOTES.TXT" clears the option, while "notes.md" or a bare
    // "notes" sets it. Only the first chosen file counts.
    if (!ext.empty() && lower(chosenExt) != lower("." + TextToFileSystem(ext)))
        FOptions.Include(ofExtensionDifferent);
    else
        FOptions.Exclude(ofExtensionDifferent);
    if (!FOptions.Contains(ofNoChangeDir)) {
        std::error_code ec;
        // This overload reports failure through ec instead of throwing; a failed move is ignored
        // and the choice still stands.
        fs::current_path(chosen.front().parent_path(), ec);
    }
    return true;
}
