// TSplitter: a thin aligned bar between two aligned controls; dragged, it resizes the control on
// its side (the one it is aligned against) within MinSize.
#pragma once

#include "platform/controls/GraphicControl.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum TResizeStyle : std::uint8_t { rsNone, rsLine, rsUpdate, rsPattern };

inline constexpr std::array<std::pair<TResizeStyle, std::string_view>, 4> ResizeStyleNames = {{
    {rsNone, "rsNone"}, {rsLine, "rsLine"}, {rsUpdate, "rsUpdate"}, {rsPattern, "rsPattern"},
}};

class TSplitterGhost;

class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* AOwner);
    ~TSplitter() override;

    std::string ClassName() const override { return "TSplitter"; }

    // A separator, horizontal when aligned to the top or bottom (it moves up and down).
    TAccessibleRole AccessibleRole() const override { return arSeparator; }
    TAccessibleStates AccessibleStates() const override
    {
        return TGraphicControl::AccessibleStates().Include(Vertical() ? asHorizontal : asVertical);
    }

    bool Beveled() const { return FBeveled; }
    void SetBeveled(bool value);
    // The least size the resized control and the room on the splitter's other side keep.
    int MinSize() const { return FMinSize; }
    void SetMinSize(int value);
    // rsUpdate resizes while dragging; rsLine and rsPattern show where the splitter would go
    // (a solid or a dotted inverted bar) and resize on release; rsNone shows nothing and
    // resizes on release.
    TResizeStyle ResizeStyle() const { return FResizeStyle; }
    void SetResizeStyle(TResizeStyle value) { FResizeStyle = value; }

    // The split cursor across the splitter's axis while Cursor is crDefault or one of the two.
    TCursor CursorAt(TPoint p) const override;

    // The control the splitter resizes: the visible one of the same alignment that it touches
    // on the side it is aligned against; null when there is none.
    TControl* ResizedControl() const;
    // While dragging, the size the control will get; otherwise -1.
    int PendingSize() const { return FDragging ? FNewSize : -1; }

    // After a drag changed the size.
    TNotifyEvent OnMoved;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Dispatch(TMessage& Message) override;

private:
    bool Vertical() const { return Align() == alTop || Align() == alBottom; }
    // Along the axis the splitter moves, in its parent's client coordinates.
    int Along(int X, int Y) const { return Vertical() ? Y + Top() : X + Left(); }
    int MaxSize(const TControl* control) const;
    void Apply();
    void ShowGhost();
    void EndDrag(bool apply);

    bool FBeveled = false;
    int FMinSize = 30;
    TResizeStyle FResizeStyle = rsPattern;
    bool FDragging = false;
    TControl* FControl = nullptr;
    int FStart = 0; // where the pointer went down, along the axis
    int FStartSize = 0;
    int FNewSize = 0;
    int FMaxSize = 0;
    TSplitterGhost* FGhost = nullptr;
};
