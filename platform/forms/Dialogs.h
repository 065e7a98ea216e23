// Message boxes: a modal dialog form with an icon, the text and a row of stock buttons.
#pragma once

#include "Form.h"
#include "platform/core/Set.h"

#include <cstdint>
#include <string>

// MessageBox flags: the buttons in the low four bits, the icon in the next four, the default
// button (first to fourth; one that is not there means the first) in the four above.
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_RETRYCANCEL = 0x05;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONERROR = MB_ICONSTOP;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON1 = 0x000;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFBUTTON4 = 0x300;

// What MessageBox returns: the same numbers as the modal results.
constexpr int IDOK = mrOk;
constexpr int IDCANCEL = mrCancel;
constexpr int IDABORT = mrAbort;
constexpr int IDRETRY = mrRetry;
constexpr int IDIGNORE = mrIgnore;
constexpr int IDYES = mrYes;
constexpr int IDNO = mrNo;

enum TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : std::uint8_t { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// Builds the dialog without showing it. The caller owns the form. The button at
// `defaultButton` (from 0, in the row's order; the first when there is none such) is the
// default one and has the focus; Cancel, else No, else a lone OK answers Escape. Buttons are named after their
// kind ("OK", "Cancel", "Yes", ...), the icon "Image" and the text "Message". An empty
// caption takes the type's ("Error", "Warning", ...; the application's title for mtCustom).
TCustomForm* CreateMessageDialog(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, const std::string& caption = {}, int defaultButton = 0);

// Shows the dialog modally and returns the modal result of the button that closed it
// (mrCancel for the close box). Without a back-end the text goes to stderr and the default
// button's result is returned.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);
void ShowMessage(const std::string& text);

// What the last message box showed and how it ended, and the box open right now (the
// innermost one; nullptr when none is open).
struct TMessageBoxReport {
    std::string Caption;
    std::string Text;
    TMsgDlgType Type = mtCustom;
    TModalResult Result = mrNone;
    int Count = 0; // message boxes shown so far
};
const TMessageBoxReport& LastMessageBox();
TCustomForm* ActiveMessageBox();
