// TWinControl: a windowed control: it holds child controls, takes the keyboard focus, has a
// tab order and receives key messages. A parentless one is a top-level window.
#pragma once

#include "Backend.h"
#include "ChildGrid.h"
#include "Control.h"

#include <functional>
#include <string>
#include <vector>

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    std::string ClassName() const override { return "TWinControl"; }

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(std::size_t(index)); }
    const std::vector<TControl*>& ControlList() const { return FControls; }
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    bool ContainsControl(const TControl* control) const;

    // The deepest enabled, visible control at a client point (this one when no child is there).
    // Disabled windowless children are passed over so their parent gets the mouse.
    TControl* ControlAtPos(TPoint clientPoint, bool allowDisabled = false);

    bool Showing() const;
    bool IsShowing() const override { return Showing(); }

    int TabOrder() const;
    void SetTabOrder(int value);
    // After reading, each child takes the tab order its description gave, whatever order the
    // children were read in.
    void Loaded() override;
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    // A windowed control: a panel by default, focusable while a tab stop, "grab focus".
    TAccessibleRole AccessibleRole() const override { return arPanel; }
    TAccessibleStates AccessibleStates() const override;
    std::vector<std::string> AccessibleActions() const override;
    bool DoAccessibleAction(std::string_view action) override;
    virtual bool CanFocus() const;
    virtual void SetFocus();
    // The focused control of its window, while that window shows the focus (it is not
    // inactive behind another window).
    bool Focused() const;
    // Windowed descendants in tab order, depth first.
    void GetTabOrderList(std::vector<TWinControl*>& list) const;
    // The next (or previous) focusable control after `current` among this control's tab
    // order list; wraps around. Returns nullptr when there is none.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop, bool checkParent) const;
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    // Sends Message to each child in turn until one sets a non-zero result.
    void Broadcast(TMessage& Message);

    // Widths of the border between the bounds and the client area (Left, Top, Right, Bottom).
    virtual TRect BorderWidths() const { return {}; }
    // The part of the border that a top-level control keeps inside its own window (a form's
    // menu bar); the rest of a top-level control's border is the desktop's frame.
    virtual TRect WindowBorder() const { return {}; }
    // The size of a top-level control's window: its client area and WindowBorder.
    TSize WindowSize() const;
    TRect ClientRect() const override;
    // Draws the border area; the canvas stands at the control's frame (PlaceChild, or the
    // whole window for a top-level control).
    virtual void PaintNonClient(TCanvas* canvas) { (void)canvas; }
    // What a top-level control's desktop window looks like.
    virtual void CreateParams(TWindowParams& params) const;

    // The client area that aligned children share (borders and bevels taken off).
    virtual void AdjustClientRect(TRect& rect) const { (void)rect; }
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    void Realign();
    virtual void AlignControls(TControl* control, TRect& rect);

    // Top-level windows: the host that owns the surface and, when shown, the desktop window.
    bool HandleAllocated() const { return FHost != nullptr; }
    TWindowHost* HandleNeeded();
    void DestroyHandle();
    TWindowHost* OwnHost() const { return FHost.get(); }

    // Key and focus messages' standard handling also fires these.
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    void Dispatch(TMessage& Message) override;
    void FreeCanvasHandles() override;
    void PaintTo(TCanvas* canvas) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

    // Paints this control's background and then its children (windowless in list order, then
    // windowed ones), each at its place; `canvas` stands at this control's client place.
    virtual void PaintWindow(TCanvas* canvas);
    void PaintControls(TCanvas* canvas) { PaintChildren(canvas); }
    // Fills the background; csOpaque controls that paint everything may skip it. An override
    // that fills less answers PaintsOpaque again.
    virtual void EraseBackground(TCanvas* canvas);

    // Asks for Enter, Escape, Tab and arrows (DLGC_* bits).
    virtual int DialogCode() const { return 0; }

    virtual void DoEnter();
    virtual void DoExit();

    // The top-level window sees each key of its focused control first (a form's KeyPreview);
    // setting the key to 0 keeps it from the control.
    // While one lives, no parent's resize moves its children by their anchors (a layout scaled
    // as a whole); as it ends, the anchors below `root` take the places the controls then have.
    class TAnchorHold {
    public:
        explicit TAnchorHold(TWinControl* root);
        ~TAnchorHold();
        TAnchorHold(const TAnchorHold&) = delete;
        TAnchorHold& operator=(const TAnchorHold&) = delete;

    private:
        TWinControl* FRoot;
    };
    static void UpdateAnchorRulesBelow(TWinControl* parent);

    virtual void PreviewKeyDown(int& key, TShiftState shift) { (void)key, (void)shift; }
    virtual void PreviewKeyUp(int& key, TShiftState shift) { (void)key, (void)shift; }
    // The typed character, whole (see KeyPressChar); emptied, it reaches the control not.
    virtual void PreviewKeyPress(std::string& key) { (void)key; }
    // Files dropped on the top-level window from the desktop (full paths, UTF-8).
    virtual void DropFiles(const std::vector<std::string>& fileNames) { (void)fileNames; }

protected:
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyUp(int& Key, TShiftState Shift);
    virtual void KeyPress(char& Key);
    // A typed character, whole, in the code page: one byte, or under UTF-8 one to four. The
    // standard handling hands it to KeyPress (and so OnKeyPress) byte by byte: once for a
    // character of one byte (every single-byte code page), once per byte for a longer one, as
    // double-byte programs always saw their characters. A byte set to 0 drops the whole
    // character (Key comes back empty); bytes changed otherwise are taken as the handlers left
    // them while they are still whole characters, and drop the character when they are not.
    // Controls that take typed text override this, call it first and use what it leaves.
    virtual void KeyPressChar(std::string& Key);
    // KeyPress of each byte of `key` as KeyPressChar describes; `press` may free this control.
    void PressBytes(std::string& key, const std::function<void(char&)>& press);
    virtual void ControlsAligned() { }
    // A visible child that paints opaquely covers the whole client area.
    bool ChildCoversClient() const;
    // A child's Visible, Align or bounds changed.
    virtual void ChildChanged(TControl* child);
    // A child was taken out (it has no parent any more).
    virtual void ChildRemoved(TControl* child) { (void)child; }
    // AutoSize of a container (a panel, a form): the client area takes the size that holds
    // every visible child, from its left and top edges to the right and bottom-most child.
    bool AutoSizeToChildren() const { return FAutoSizeToChildren; }
    void SetAutoSizeToChildren(bool value);
    void SizeToChildren();
    // Shows or hides the desktop window of a top-level control.
    virtual void UpdateShowing();

private:
    friend class TControl;
    friend class TWindowHost;
    void CNKeyDown(TMessage& Message);
    void CNChar(TMessage& Message);
    void WMKeyDown(TMessage& Message);
    void WMKeyUp(TMessage& Message);
    void WMChar(TMessage& Message);
    void CMDialogKey(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    void CMFocusChanged(TMessage& Message);
    void AlignChildren();
    void PaintChildren(TCanvas* canvas);
    // The frames on the surface of the visible children that paint opaquely, from this
    // control's client place `here`.
    std::vector<TRect> OpaqueChildAreas(const TSurfacePlace& here) const;
    // Calls `visit` for the children that may lie at `p`, topmost in the list first, until it
    // returns true.
    template<typename F>
    void VisitChildrenAt(TPoint p, F visit);
    // The children's bounds or their order changed: the grid is built again when next asked.
    void ChildrenMoved() { FChildGridValid = false; }

    std::vector<TControl*> FControls;
    // Hit testing among many children looks them up here (see VisitChildrenAt).
    TChildGrid FChildGrid;
    bool FChildGridValid = false;
    std::vector<TWinControl*> FTabList;
    static inline int FAnchorsHeld = 0;
    bool FAutoSizeToChildren = false;
    bool FSizingToChildren = false;
    // The TabOrder a form description gave, kept until the parent has all its children.
    int FReadTabOrder = -1;
    bool FTabStop = false;
    int FAlignLevel = 0;
    bool FAligning = false;
    std::unique_ptr<TWindowHost> FHost;
};

// The focus-owning top-level window of a control (the form, in a program).
TWinControl* GetParentWindow(const TControl* control);
