// TScrollBoxBar: the published settings of one of a scroll box's two bars (HorzScrollBar,
// VertScrollBar): its range, position and step, whether it may show, and the looks that
// descriptions store. Its scroller decides when it shows and moves the children.
#pragma once

#include "platform/core/Persistent.h"
#include "platform/graphics/Colors.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

class TScroller;

enum TScrollBarKind : std::uint8_t { sbHorizontal, sbVertical };
enum TScrollBarStyle : std::uint8_t { ssRegular, ssFlat, ssHotTrack };

inline constexpr std::array<std::pair<TScrollBarStyle, std::string_view>, 3> ScrollBarStyleNames = {{
    {ssRegular, "ssRegular"}, {ssFlat, "ssFlat"}, {ssHotTrack, "ssHotTrack"},
}};

class TScrollBoxBar : public TPersistent {
public:
    TScrollBoxBar(TScroller* scroller, TScrollBarKind kind);

    std::string ClassName() const override { return "TControlScrollBar"; }
    void Assign(const TPersistent* Source) override;

    TScrollBarKind Kind() const { return FKind; }
    // Pixels a click on an arrow scrolls (at least 1).
    int Increment() const { return FIncrement; }
    void SetIncrement(int value);
    // Room kept after the children when the box works out its range (AutoScroll).
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    // The scroll offset in pixels; the box keeps it within its range.
    int Position() const { return FPosition; }
    void SetPosition(int value);
    // The extent to scroll through as given; with AutoScroll the box reaches at least as far as
    // its children (see TScroller::ScrollRange).
    int Range() const { return FRange; }
    void SetRange(int value);
    // Whether the children follow the thumb while it is dragged, or only where it is let go.
    bool Tracking() const { return FTracking; }
    void SetTracking(bool value) { FTracking = value; }
    // False: the bar never shows, and the box does not scroll that way.
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    // Shown now (Visible, and the range does not fit).
    bool IsScrollBarVisible() const;

    // Read and kept; the bar is drawn in the classic look whatever they say.
    int ButtonSize() const { return FButtonSize; }
    void SetButtonSize(int value) { FButtonSize = value; }
    TColor Color() const { return FColor; }
    void SetColor(TColor value) { FColor = value; }
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value) { FParentColor = value; }
    int Size() const { return FSize; }
    void SetSize(int value) { FSize = value; }
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool value) { FSmooth = value; }
    TScrollBarStyle Style() const { return FStyle; }
    void SetStyle(TScrollBarStyle value) { FStyle = value; }
    int ThumbSize() const { return FThumbSize; }
    void SetThumbSize(int value) { FThumbSize = value; }

private:
    friend class TScroller;
    TScroller* FBox;
    TScrollBarKind FKind;
    int FIncrement = 8;
    int FMargin = 0;
    int FPosition = 0;
    int FRange = 0;
    bool FTracking = false;
    bool FVisible = true;
    int FButtonSize = 0;
    TColor FColor = clBtnHighlight;
    bool FParentColor = true;
    int FSize = 0;
    bool FSmooth = false;
    TScrollBarStyle FStyle = ssRegular;
    int FThumbSize = 0;
};
