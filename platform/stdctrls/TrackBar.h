// TTrackBar: a thumb slid along a sunken channel to pick a value from Min to Max, with tick
// marks beside it; keys, the pointer and the wheel move it.
#pragma once

#include "platform/controls/CustomControl.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

enum TTrackBarOrientation : std::uint8_t { trHorizontal, trVertical };
enum TTickStyle : std::uint8_t { tsNone, tsAuto, tsManual };
enum TTickMark : std::uint8_t { tmBottomRight, tmTopLeft, tmBoth };

inline constexpr std::array<std::pair<TTrackBarOrientation, std::string_view>, 2> TrackBarOrientationNames = {{
    {trHorizontal, "trHorizontal"}, {trVertical, "trVertical"},
}};
inline constexpr std::array<std::pair<TTickStyle, std::string_view>, 3> TickStyleNames = {{
    {tsNone, "tsNone"}, {tsAuto, "tsAuto"}, {tsManual, "tsManual"},
}};
inline constexpr std::array<std::pair<TTickMark, std::string_view>, 3> TickMarkNames = {{
    {tmBottomRight, "tmBottomRight"}, {tmTopLeft, "tmTopLeft"}, {tmBoth, "tmBoth"},
}};

class TTrackBar : public TCustomControl {
public:
    explicit TTrackBar(TComponent* AOwner);
    ~TTrackBar() override;

    std::string ClassName() const override { return "TTrackBar"; }

    // A slider across or upright named by its label, its value Position within Min..Max;
    // setting the value moves the thumb as the keys would.
    TAccessibleRole AccessibleRole() const override { return arSlider; }
    std::string AccessibleName() const override { return AccessibleLabelledName(); }
    TAccessibleStates AccessibleStates() const override;
    bool AccessibleValue(TAccessibleValue& value) const override
    {
        value = {FMin, FMax, FPosition};
        return true;
    }
    bool SetAccessibleValue(int value) override;

    // Position stays within Min..Max; a Max below Min moves Min down with it (and the other
    // way round), as the last one set wins. A change of Position fires OnChange.
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Position() const { return FPosition; }
    void SetPosition(int value);
    // The step of the arrow keys and the wheel, and of PageUp / PageDown and a click beside
    // the thumb; at least 1.
    int LineSize() const { return FLineSize; }
    void SetLineSize(int value);
    int PageSize() const { return FPageSize; }
    void SetPageSize(int value);
    // tsAuto: a tick every Frequency from Min, and at Max; tsManual: at Min, Max and the
    // values given to SetTick; tsNone: none.
    int Frequency() const { return FFrequency; }
    void SetFrequency(int value);
    TTickStyle TickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle value);
    TTickMark TickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark value);
    void SetTick(int value);
    void ClearTicks();
    // Horizontal runs from Min at the left; vertical from Min at the top.
    TTrackBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation value);

    // Geometry in client coordinates.
    TRect ChannelRect() const;
    TRect ThumbRect() const;
    // The values that get a tick, in order.
    std::vector<int> TickValues() const;
    // Where along the channel (x when horizontal, y when vertical) a value sits.
    int ValueToPixel(int value) const;

    TNotifyEvent OnChange;

protected:
    int DialogCode() const override { return DLGC_WANTARROWS; }
    void Paint() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
    void Dispatch(TMessage& Message) override;

private:
    void Changed();
    void MoveBy(long long delta);
    int PixelToValue(int pixel) const;
    // Ends a drag of the thumb.
    void Release();

    int FMin = 0;
    int FMax = 10;
    int FPosition = 0;
    int FFrequency = 1;
    int FLineSize = 1;
    int FPageSize = 2;
    TTickStyle FTickStyle = tsAuto;
    TTickMark FTickMarks = tmBottomRight;
    TTrackBarOrientation FOrientation = trHorizontal;
    std::vector<int> FManualTicks;
    bool FDragging = false;
    int FDragOffset = 0; // from the thumb's centre to the pointer, along the channel
};
