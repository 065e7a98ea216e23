// TCustomForm and TForm: top-level windows with a caption, a border style, a start position,
// the font metrics their layout was made at, modal showing and the close protocol.
#pragma once

#include "platform/controls/BorderStyle.h"
#include "platform/controls/WinControl.h"
#include "platform/core/Events.h"
#include "platform/graphics/Icon.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using TModalResult = std::int32_t;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;


// Where a form's window opens.
enum TPosition : std::uint8_t {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};

// The buttons of a form's frame.
enum TBorderIcon : std::uint8_t { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
inline constexpr std::array<std::pair<TBorderIcon, std::string_view>, 4> BorderIconNames = {{
    {biSystemMenu, "biSystemMenu"}, {biMinimize, "biMinimize"}, {biMaximize, "biMaximize"}, {biHelp, "biHelp"},
}};

// fsStayOnTop keeps the window above others; the two multiple-document styles are read and
// kept, and show as a normal window.
enum TFormStyle : std::uint8_t { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
inline constexpr std::array<std::pair<TFormStyle, std::string_view>, 4> FormStyleNames = {{
    {fsNormal, "fsNormal"}, {fsMDIChild, "fsMDIChild"}, {fsMDIForm, "fsMDIForm"}, {fsStayOnTop, "fsStayOnTop"},
}};

inline constexpr std::array<std::pair<TWindowState, std::string_view>, 3> WindowStateNames = {{
    {wsNormal, "wsNormal"}, {wsMinimized, "wsMinimized"}, {wsMaximized, "wsMaximized"},
}};

// What Close does with a form after OnClose.
enum TCloseAction : std::uint8_t { caNone, caHide, caFree, caMinimize };

inline constexpr std::array<std::pair<TPosition, std::string_view>, 8> PositionNames = {{
    {poDesigned, "poDesigned"}, {poDefault, "poDefault"}, {poDefaultPosOnly, "poDefaultPosOnly"},
    {poDefaultSizeOnly, "poDefaultSizeOnly"}, {poScreenCenter, "poScreenCenter"},
    {poDesktopCenter, "poDesktopCenter"}, {poMainFormCenter, "poMainFormCenter"},
    {poOwnerFormCenter, "poOwnerFormCenter"},
}};

// Raised by scaling, before anything has changed, when a scaled value would leave the range of
// its property: the component and the property (Font.Height for its font), the value, the
// scale M / D and the result.
class EScaleError : public EInvalidOperation {
public:
    EScaleError(TComponent* component, std::string property, std::int64_t value, int M, int D, std::int64_t result, std::int64_t low,
        std::int64_t high);
    TComponent* Component() const { return FComponent; }
    const std::string& Property() const { return FProperty; }

private:
    TComponent* FComponent;
    std::string FProperty;
};

class TMainMenu;
class TMenuBar;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TDropFilesEvent = TEvent<void(TObject* Sender, const std::vector<std::string>& FileNames)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;

// The density of the program's pixels; a desktop at a higher one enlarges the whole window.
constexpr int ScreenPixelsPerInch = 96;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;

    std::string ClassName() const override { return "TCustomForm"; }

    // A frame, or a dialog for bsDialog; active while its window is, modal while shown so.
    TAccessibleRole AccessibleRole() const override;
    TAccessibleStates AccessibleStates() const override;
    // With a menu bar: item 0 is the bar, items 1.. its menu items (Parent 0), each with
    // `click`, which opens its menu or chooses it as the pointer's press on it does.
    int AccessibleItemCount() const override;
    TAccessibleItem AccessibleItem(int index) const override;
    TRect AccessibleItemBounds(int index) const override;
    std::vector<std::string> AccessibleItemActions(int index) const override;
    bool DoAccessibleItemAction(int index, std::string_view action) override;

    // Fires OnCreate once for every form, however it was made: ReadComponentResource calls it
    // when the form's description is read, TApplication::CreateForm after construction, and
    // the form's first showing before OnShow, whichever comes first.
    virtual void AfterConstruction();

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }

    // The metrics the layout was made at. When a text height was given (a description that
    // stores none was made without one, and is not scaled) and the form font's text height
    // measured now differs from it, Loaded scales the layout and the fonts of the controls
    // (not the form's own font, the one measured) by that ratio.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value)
    {
        FTextHeight = value;
        FTextHeightGiven = true;
    }
    // Multiplies positions, sizes and font heights of the form and its controls by M / D.
    // Raises EScaleError, changing nothing, when a result would leave its property's range.
    void ScaleBy(int M, int D);
    // The text height of the form's font as measured now (the height of "0").
    int MeasuredTextHeight() const;

    // The frame's buttons, told to the desktop when the window is made (a dialog's frame
    // has the close box only, without biSystemMenu none).
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value) { FBorderIcons = value; }
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle value) { FFormStyle = value; }
    // Minimised or maximised by the desktop; follows the window's state as the user changes it.
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState value);
    // With KeyPreview, the form's OnKeyDown, OnKeyPress and OnKeyUp see every key before the
    // focused control does; a handler that sets the key to 0 keeps it from the control.
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool value) { FKeyPreview = value; }
    void PreviewKeyDown(int& key, TShiftState shift) override;
    void PreviewKeyUp(int& key, TShiftState shift) override;
    void PreviewKeyPress(std::string& key) override;
    // Files dropped on the window from the desktop reach OnDropFiles while AllowDropFiles.
    bool AllowDropFiles() const { return FAllowDropFiles; }
    void SetAllowDropFiles(bool value) { FAllowDropFiles = value; }
    TDropFilesEvent OnDropFiles;
    void DropFiles(const std::vector<std::string>& fileNames) override;
    // Off: the layout is used as stored, at any density or font metrics.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool value) { FScaled = value; }
    // The form shows as soon as Application->CreateForm has made it.
    bool VisibleOnCreate() const { return FVisibleOnCreate || Visible(); }
    void SetVisibleOnCreate(bool value);
    // The client area takes the size that holds the form's controls.
    bool AutoSize() const { return AutoSizeToChildren(); }
    void SetAutoSize(bool value) { SetAutoSizeToChildren(value); }
    // Kept for descriptions; a form does not scroll its controls.
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool value) { FAutoScroll = value; }
    // The window's icon on the desktop; empty for the desktop's own.
    TIcon* Icon() const { return FIcon.get(); }
    // The help a form's controls ask for with F1 comes from this file.
    const std::string& HelpFile() const { return FHelpFile; }
    void SetHelpFile(const std::string& value) { FHelpFile = value; }

    // The focused control of the form; setting it focuses the control when the form is
    // showing, or when it is shown next.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);

    // Setting it non-zero ends ShowModal.
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    bool Modal() const { return FModal; }

    // The main menu, shown as a bar across the top of the window above the client area:
    // setting it keeps the client size, so the window grows by the bar. Its shortcuts fire
    // from anywhere in the form before the focused control sees the key.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* value);
    // The bar showing the menu (nullptr without one).
    TMenuBar* MenuBar() const { return FMenuBar.get(); }
    TRect BorderWidths() const override;
    TRect WindowBorder() const override { return BorderWidths(); }
    void PaintNonClient(TCanvas* canvas) override;

    // Show and ShowModal need a back-end to show on: before Application->Initialize() (no
    // back-end set) they raise EInvalidOperation saying so.
    void Show();
    void Hide() { SetVisible(false); }
    // Shows the form, runs the message loop until ModalResult is set (no other window gets
    // input meanwhile), hides it and returns the result.
    TModalResult ShowModal();
    // A modal form: ModalResult := mrCancel. Otherwise OnCloseQuery may refuse; OnClose picks
    // the action (caHide by default; the main form's close ends the application).
    void Close();
    bool CloseQuery();
    // Frees the form once the current event has been handled.
    void Release();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;

    void Dispatch(TMessage& Message) override;
    void Loaded() override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    // A client size of 0 read from a description (a maximised form may store one) leaves the
    // size to Width and Height.
    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;
    void CreateParams(TWindowParams& params) const override;

protected:
    void UpdateShowing() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void DoClose(TCloseAction& Action);
    virtual void DoShow();
    virtual void DoHide();

private:
    void FocusOnShow();
    TSurface WindowIcon() const;
    // Ends a modal loop once ModalResult is set: CloseQuery and OnClose may keep it open.
    void CloseModal();
    void ScaleContents(int M, int D, bool ownFont);
    void ScaleControl(TControl* control, int M, int D);
    void TrackActiveControl(TWinControl* control);
    bool PreviewKey(int key, std::intptr_t keyData);

    TMainMenu* FMenu = nullptr;
    std::unique_ptr<TMenuBar> FMenuBar;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FFormStyle = fsNormal;
    TWindowState FWindowState = wsNormal;
    bool FKeyPreview = false;
    bool FAllowDropFiles = false;
    bool FScaled = true;
    bool FVisibleOnCreate = false;
    bool FAutoScroll = true;
    std::string FHelpFile;
    std::unique_ptr<TIcon> FIcon;
    TPosition FPosition = poDesigned;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FTextHeightGiven = false;
    TWinControl* FActiveControl = nullptr;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FCreated = false;
    bool FShown = false;
};

class TForm : public TCustomForm {
public:
    explicit TForm(TComponent* AOwner)
        : TCustomForm(AOwner)
    {
    }

    std::string ClassName() const override { return "TForm"; }
};

// The form a control is on: its top-most parent, when that is a form.
TCustomForm* GetParentForm(const TControl* control);
