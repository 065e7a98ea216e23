// TOpenDialog and TSaveDialog: components that ask the user for a file name in a modal dialog
// of the platform's own controls (FileDialogForm.h) and keep the answer.
#pragma once

#include "Form.h"
#include "platform/controls/Component.h"
#include "platform/core/Events.h"
#include "platform/core/Set.h"
#include "platform/core/StringList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// Every member of the classic options set reads and is kept; the dialog acts on ofReadOnly,
// ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofAllowMultiSelect, ofExtensionDifferent
// (set on return), ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofEnableSizing (a window
// the user can make larger) and ofForceShowHidden.
enum TOpenOption : std::uint8_t {
    ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
    ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
    ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
    ofEnableIncludeNotify, ofEnableSizing, ofDontAddToRecent, ofForceShowHidden,
};
using TOpenOptions = TSet<TOpenOption>;
inline constexpr std::array<std::pair<TOpenOption, std::string_view>, 22> OpenOptionNames = {{
    {ofReadOnly, "ofReadOnly"}, {ofOverwritePrompt, "ofOverwritePrompt"}, {ofHideReadOnly, "ofHideReadOnly"},
    {ofNoChangeDir, "ofNoChangeDir"}, {ofShowHelp, "ofShowHelp"}, {ofNoValidate, "ofNoValidate"},
    {ofAllowMultiSelect, "ofAllowMultiSelect"}, {ofExtensionDifferent, "ofExtensionDifferent"},
    {ofPathMustExist, "ofPathMustExist"}, {ofFileMustExist, "ofFileMustExist"}, {ofCreatePrompt, "ofCreatePrompt"},
    {ofShareAware, "ofShareAware"}, {ofNoReadOnlyReturn, "ofNoReadOnlyReturn"}, {ofNoTestFileCreate, "ofNoTestFileCreate"},
    {ofNoNetworkButton, "ofNoNetworkButton"}, {ofNoLongNames, "ofNoLongNames"}, {ofOldStyleDialog, "ofOldStyleDialog"},
    {ofNoDereferenceLinks, "ofNoDereferenceLinks"}, {ofEnableIncludeNotify, "ofEnableIncludeNotify"},
    {ofEnableSizing, "ofEnableSizing"}, {ofDontAddToRecent, "ofDontAddToRecent"}, {ofForceShowHidden, "ofForceShowHidden"},
}};
// Kept for descriptions; there is no places bar to leave out.
enum TOpenOptionEx : std::uint8_t { ofExNoPlacesBar };
using TOpenOptionsEx = TSet<TOpenOptionEx>;
inline constexpr std::array<std::pair<TOpenOptionEx, std::string_view>, 1> OpenOptionExNames = {{{ofExNoPlacesBar, "ofExNoPlacesBar"}}};

class TFileDialogForm;

// What every dialog component has: a help context and events around its showing.
class TCommonDialog : public TComponent {
public:
    explicit TCommonDialog(TComponent* AOwner)
        : TComponent(AOwner)
    {
    }
    std::string ClassName() const override { return "TCommonDialog"; }

    // Shows the dialog modally; true when the user chose.
    virtual bool Execute() = 0;

    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int value) { FHelpContext = value; }

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;

private:
    int FHelpContext = 0;
};

class TOpenDialog : public TCommonDialog {
public:
    explicit TOpenDialog(TComponent* AOwner);
    ~TOpenDialog() override;

    std::string ClassName() const override { return "TOpenDialog"; }

    // Without a back-end to show on, says so on stderr and returns false.
    bool Execute() override;

    // The chosen file as a full path (before Execute, the name the dialog starts with; a
    // relative one is taken from the initial folder).
    const std::string& FileName() const { return FFileName; }
    void SetFileName(const std::string& value) { FFileName = value; }
    // Every chosen file, full paths; one unless ofAllowMultiSelect let the user pick several.
    TStrings* Files() const { return FFiles.get(); }
    // The folder shown first; empty for the current directory.
    const std::string& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const std::string& value) { FInitialDir = value; }
    const std::string& Filter() const { return FFilter; }
    void SetFilter(const std::string& value) { FFilter = value; }
    // 1-based, as classic; one outside the filter's items shows the first. Follows the user's choice.
    int FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(int value) { FFilterIndex = value; }
    // Added (without its dot) to a chosen name that has no extension.
    const std::string& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const std::string& value) { FDefaultExt = value; }
    // The dialog's caption; empty for "Open" ("Save As" for the save dialog).
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions value) { FOptions = value; }
    TOpenOptionsEx OptionsEx() const { return FOptionsEx; }
    void SetOptionsEx(TOpenOptionsEx value) { FOptionsEx = value; }

    // The dialog while Execute shows it, else nullptr.
    TFileDialogForm* Form() const { return FForm; }
    // A save dialog asks before replacing a file and says "Save".
    virtual bool SaveDialog() const { return false; }
    std::string EffectiveTitle() const;

    // CanClose false keeps the dialog open; FileName and Files hold the candidate.
    TCloseQueryEvent OnCanClose;
    TNotifyEvent OnFolderChange;
    TNotifyEvent OnSelectionChange;
    TNotifyEvent OnTypeChange;

private:
    std::string FFileName;
    std::unique_ptr<TStringList> FFiles;
    std::string FInitialDir;
    std::string FFilter;
    int FFilterIndex = 1;
    std::string FDefaultExt;
    std::string FTitle;
    TOpenOptions FOptions{ofHideReadOnly, ofEnableSizing};
    TOpenOptionsEx FOptionsEx;
    TFileDialogForm* FForm = nullptr;
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* AOwner)
        : TOpenDialog(AOwner)
    {
    }
    std::string ClassName() const override { return "TSaveDialog"; }
    bool SaveDialog() const override { return true; }
};
