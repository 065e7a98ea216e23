// TControl: the base of every visible control: bounds, alignment, colour and font with their
// parent-following rules, visibility, enabled state, mouse handling and message dispatch.
#pragma once

#include "Accessible.h"
#include "Component.h"
#include "ControlCanvas.h"
#include "Cursors.h"
#include "DragObject.h"
#include "Keyboard.h"
#include "Messages.h"
#include "SizeConstraints.h"
#include "platform/core/Events.h"
#include "platform/core/SysUtils.h"
#include "platform/core/Types.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Font.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TWinControl;
class TPopupMenu;
class TWindowHost;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

enum TControlStyleFlag : std::uint8_t {
    csAcceptsControls,
    csCaptureMouse,
    csClickEvents,
    csSetCaption,
    csOpaque,
    csDoubleClicks,
    csReplicatable,
};
using TControlStyle = TSet<TControlStyleFlag>;

enum TControlStateFlag : std::uint8_t { csClicked };
using TControlState = TSet<TControlStateFlag>;

using THelpContext = int;
enum THelpType : std::uint8_t { htKeyword, htContext };
inline constexpr std::array<std::pair<THelpType, std::string_view>, 2> HelpTypeNames = {{{htKeyword, "htKeyword"}, {htContext, "htContext"}}};

using TCaption = std::string;

// The parent's edges a control keeps its distance to as the parent resizes: both opposite
// edges stretch it, neither keeps its centre where it was relative to the parent's middle.
enum TAnchorKind : std::uint8_t { akLeft, akTop, akRight, akBottom };
using TAnchors = TSet<TAnchorKind>;
inline constexpr std::array<std::pair<TAnchorKind, std::string_view>, 4> AnchorKindNames = {{
    {akLeft, "akLeft"}, {akTop, "akTop"}, {akRight, "akRight"}, {akBottom, "akBottom"},
}};

using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// MousePos in screen coordinates; Handled starts false, and true keeps the turn from the
// control's own handling and from its parent.
using TMouseWheelEvent = TEvent<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;
using TMouseWheelUpDownEvent = TEvent<void(TObject* Sender, TShiftState Shift, TPoint MousePos, bool& Handled)>;
using TKeyEvent = TEvent<void(TObject* Sender, int& Key, TShiftState Shift)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    std::string ClassName() const override { return "TControl"; }

    TWinControl* Parent() const { return FParent; }
    TComponent* ParentComponent() const override;
    // True for windowed controls (TWinControl and below).
    bool IsWindowed() const { return FIsWindowed; }
    virtual void SetParent(TWinControl* value);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int value) { SetBounds(value, FTop, FWidth, FHeight); }
    void SetTop(int value) { SetBounds(FLeft, value, FWidth, FHeight); }
    void SetWidth(int value) { SetBounds(FLeft, FTop, value, FHeight); }
    void SetHeight(int value) { SetBounds(FLeft, FTop, FWidth, value); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // The client area in the control's own coordinates.
    virtual TRect ClientRect() const { return {0, 0, FWidth, FHeight}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    virtual void SetClientWidth(int value);
    virtual void SetClientHeight(int value);

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors value);
    // Every size the control takes lies within these; a change takes a size within at once.
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    // Takes the place the control has now, and its parent's client size, as the one its
    // anchors keep from here on. Setting the bounds does this; anchoring does not.
    void UpdateAnchorRules();
    // Moves the control as its anchors ask for a parent client area of this size.
    void ApplyAnchors(TSize parentClientSize);

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    virtual bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool value);
    // The platform-level state that hit testing and focusing go by. A control that keeps an
    // enabled flag of its own overrides Enabled and SetEnabled and leaves this one true.
    bool InputEnabled() const { return FEnabled; }
    // Visible and every parent showing; for a top-level control, its window is shown.
    virtual bool IsShowing() const;

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    void SetFont(const TFont* value) { FFont.Assign(value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& value) { FHint = value; }
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }
    // The shape this control shows at a point of its client area (which may lie in its
    // border); crDefault leaves it to the parent. By default, Cursor everywhere.
    virtual TCursor CursorAt(TPoint) const { return FCursor; }
    // Non-zero: F1 on this control, or on a focused control inside it that has none of its
    // own, asks the application's help for this context.
    THelpContext HelpContext() const { return FHelpContext; }
    void SetHelpContext(THelpContext value) { FHelpContext = value; }
    // htKeyword asks for the topic of HelpKeyword instead, when there is one.
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType value) { FHelpType = value; }
    const std::string& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const std::string& value) { FHelpKeyword = value; }

    // Dragging. dmAutomatic begins a drag on a left press once the pointer has moved past the
    // threshold; dmManual leaves BeginDrag to the program. DragCursor shows over a target that
    // accepts. DragKind is kept; there is no docking, so dkDock drags as dkDrag.
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode value) { FDragMode = value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind value) { FDragKind = value; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor value) { FDragCursor = value; }
    // Begins a drag of this control now, or once the pointer has moved more than `Threshold`
    // pixels (negative: the default of 5) from where it is. Nothing happens while a drag runs.
    void BeginDrag(bool Immediate, int Threshold = -1);
    // Ends this control's drag: with `Drop` on the accepting control under the pointer.
    void EndDrag(bool Drop);
    // The drag of this control has begun and not ended.
    bool Dragging() const;
    // A drop of `Source` (the dragged control, or the drag object its OnStartDrag supplied).
    virtual void DragDrop(TObject* Source, int X, int Y);

    // The window text; Caption and Text are two names for it.
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    const TCaption& Caption() const { return FText; }
    void SetCaption(const TCaption& value) { SetText(value); }
    void SetName(const std::string& value) override;

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState value) { FControlState = value; }

    // Asks for a repaint of the control's area at the next paint pass.
    virtual void Invalidate();
    // Paints the pending invalid areas of the window now.
    virtual void Update();
    // Invalidate, then Update.
    virtual void Repaint();
    void Refresh() { Repaint(); }

    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    // The offset of this control's (0, 0) in its top-level window's client area (PlaceInWindow).
    TPoint ClientOriginInWindow() const;
    // The top-level window control (a form, or a parentless windowed control), if any.
    TWinControl* TopLevel() const;
    TWindowHost* Host() const;

    std::intptr_t Perform(unsigned Msg, std::intptr_t WParam = 0, std::intptr_t LParam = 0);
    // Entry of every message; dispatches to the class's handlers.
    virtual void WndProc(TMessage& Message);
    // Per-class message handlers: an override handles its messages and passes every other
    // message to its base class's Dispatch. Unhandled messages end at DefaultHandler.
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    void BringToFront();
    void SendToBack();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TDragDropEvent OnDragDrop;
    // A control without a handler takes no drop; with one, Accept starts true.
    TDragOverEvent OnDragOver;
    TEndDragEvent OnEndDrag;
    TStartDragEvent OnStartDrag;

    // Drops the canvas bindings of this control and of every control inside it, as it leaves
    // its window (see TControlCanvas for when else a binding goes).
    virtual void FreeCanvasHandles();
    // Paints the control in a paint pass; `canvas` is the pass's canvas, standing at this
    // control's client place (PlaceChild). It may move the canvas; the caller restores it.
    virtual void PaintTo(TCanvas* canvas);
    // True when a paint pass's painting of the visible control (its border included, for a
    // windowed one) sets every pixel of its bounds, whatever lay there: its parent then leaves
    // its own fills out under it. A class that paints less than its base answers again.
    virtual bool PaintsOpaque() const { return false; }

    virtual void Click();
    virtual void DblClick();

    // What the control tells assistive technology (Accessible.h). By default: no role of its
    // own (a filler), the caption without '&' as the name, else the hint's short part; the
    // hint's long part as the description; enabled, visible and showing as they are.
    virtual TAccessibleRole AccessibleRole() const { return arFiller; }
    virtual std::string AccessibleName() const;
    // The caption the name and key binding come from: the window text, unless the class keeps one of its own.
    virtual const std::string& AccessibleCaption() const { return FText; }
    virtual std::string AccessibleDescription() const;
    // The caption's accelerator as a key ("Alt+C"), or empty.
    virtual std::string AccessibleKeyBinding() const;
    virtual TAccessibleStates AccessibleStates() const;
    virtual std::vector<std::string> AccessibleActions() const { return {}; }
    // Performs one of AccessibleActions as the user would; false for any other.
    virtual bool DoAccessibleAction(std::string_view action);
    // The text a control shows to be read (an edit's, a label's); false for none.
    virtual bool AccessibleText(TAccessibleText&) const { return false; }
    // Editing the text as the user would (offsets as AccessibleText's): insert at an offset,
    // delete [from, to) (to -1: the end), through the control's own editing so that OnChange
    // fires and Undo takes the step back. Refused (false) by a read-only or disabled control,
    // for offsets outside the text, and by controls without editable text.
    virtual bool AccessibleInsertText(int, const std::string&) { return false; }
    virtual bool AccessibleDeleteText(int, int) { return false; }
    // Selects [anchor, caret) by offsets; equal offsets put the caret there with nothing
    // selected. Read-only text may be selected. False for offsets outside the text.
    virtual bool AccessibleSetSelection(int, int) { return false; }
    bool AccessibleSetCaret(int offset) { return AccessibleSetSelection(offset, offset); }
    // The value within a range (a progress bar's, a spin edit's); false for none.
    virtual bool AccessibleValue(TAccessibleValue&) const { return false; }
    // Sets the value as the user would (within the range, through the control's own change
    // handling, so OnChange fires); false where it cannot be set or the control is disabled.
    virtual bool SetAccessibleValue(int) { return false; }
    virtual int AccessibleItemCount() const { return 0; }
    virtual TAccessibleItem AccessibleItem(int) const { return {}; }
    // Where item `index` lies, in client coordinates; empty where it is not drawn now.
    virtual TRect AccessibleItemBounds(int) const { return {}; }
    // An item's actions ("click" on a menu item) and doing one as the pointer would.
    virtual std::vector<std::string> AccessibleItemActions(int) const { return {}; }
    virtual bool DoAccessibleItemAction(int, std::string_view) { return false; }
    // The control this one names (a label's FocusControl), or null.
    virtual TControl* AccessibleLabelFor() const { return nullptr; }
    // The label of the same window that names this control, or null.
    TControl* AccessibleLabelledBy() const;
    // The controls of the group this one belongs to, itself included (grouped speed buttons in
    // their parent's order, the radio buttons of one parent in tab order); empty outside a group.
    virtual std::vector<TControl*> AccessibleGroupMembers() const { return {}; }

protected:
    // What a mouse click does: a left press and release at the middle of the control, or
    // nothing while it is disabled or hidden. Returns whether the click was given.
    bool AccessibleMouseClick();
    // The same at a point of the client area.
    bool AccessibleMouseClick(TPoint at);
    // The name of a control whose caption is its content (an edit, a list): the label's, else
    // the hint's short part.
    std::string AccessibleLabelledName() const;

    virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    virtual void MouseMove(TShiftState Shift, int X, int Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
    // The wheel turned over the control (MousePos on the screen): OnMouseWheel first; left
    // unhandled, the turn adds up to whole notches, each going to DoMouseWheelDown or
    // DoMouseWheelUp (OnMouseWheelDown / OnMouseWheelUp). Returns whether the control took the
    // turn; if not, its parent is offered it. A control that scrolls overrides the two.
    virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
    // The wheel tilted or swept sideways (WheelDelta positive to the right): whole notches go to
    // DoMouseWheelRight or DoMouseWheelLeft; as for the wheel, a control that does not take
    // them hands the turn to its parent. A control that scrolls across overrides the two.
    virtual bool DoMouseHWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
    virtual bool DoMouseWheelRight(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelLeft(TShiftState Shift, TPoint MousePos);
    virtual void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    virtual void DoStartDrag(TDragObject*& DragObject);
    virtual void DoEndDrag(TObject* Target, int X, int Y);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // Called after bounds changed (the control is already moved).
    virtual void Resize() { }
    virtual void VisibleChanging() { }

    // The canvas of windowless and custom-drawn controls, its binding checked (TControlCanvas).
    TControlCanvas* ControlCanvas();

    void InvalidateRectInWindow(const TRect& windowRect);
    // Tells the parent to align its children again.
    void RequestAlign();
    bool DesignOrVisible() const { return FVisible || ComponentState().Contains(csDesigning); }

private:
    friend class TWinControl;
    friend class TWindowHost;
    friend class TDragManager;
    void DispatchMouse(TMessage& Message, TMouseButton button, bool down, bool dbl);
    bool CapturesFor(TMouseButton button) const;
    void CancelMode();
    void ParentColorChanged();
    void ParentFontChanged();
    void ParentShowHintChanged();
    void FontChanged();

    TWinControl* FParent = nullptr;
    bool FIsWindowed = false;
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 0;
    int FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = true;
    TFont FFont;
    bool FParentFont = true;
    bool FShowHint = false;
    bool FParentShowHint = true;
    bool FUpdatingFontFromParent = false;
    std::string FHint;
    TPopupMenu* FPopupMenu = nullptr;
    TCursor FCursor = crDefault;
    // The wheel's turn short of a whole notch.
    int FWheelAccumulator = 0;
    int FHWheelAccumulator = 0;
    THelpContext FHelpContext = 0;
    TAnchors FAnchors{akLeft, akTop};
    // The bounds and the parent's client size the anchors go by.
    TRect FAnchorBounds;
    TSize FAnchorParentSize{-1, -1};
    bool FAnchoring = false;
    std::unique_ptr<TSizeConstraints> FConstraints;
    THelpType FHelpType = htContext;
    std::string FHelpKeyword;
    TDragMode FDragMode = dmManual;
    TDragKind FDragKind = dkDrag;
    TCursor FDragCursor = crDrag;
    std::string FText;
    TControlStyle FControlStyle;
    TControlState FControlState;
    std::unique_ptr<TControlCanvas> FCanvas;
};

// The parts of a hint "short|long": the short one shows in the hint window, the long one
// goes to the application's OnHint (for a status line). Without '|' both are the whole.
std::string GetShortHint(const std::string& hint);
std::string GetLongHint(const std::string& hint);

// Casts with a check: raises EInvalidCast when `object` is not a T.
template<typename T, typename U>
T* CheckedCast(U* object)
{
    if (!object)
        return nullptr;
    if (auto* t = dynamic_cast<T*>(object))
        return t;
    throw EInvalidCast("Invalid class typecast");
}
