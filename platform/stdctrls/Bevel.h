// TBevel: a windowless etched box, frame or line that groups or separates other controls.
#pragma once

#include "platform/controls/GraphicControl.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum TBevelShape : std::uint8_t { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle : std::uint8_t { bsLowered, bsRaised };

inline constexpr std::array<std::pair<TBevelShape, std::string_view>, 7> BevelShapeNames = {{
    {bsBox, "bsBox"}, {bsFrame, "bsFrame"}, {bsTopLine, "bsTopLine"}, {bsBottomLine, "bsBottomLine"},
    {bsLeftLine, "bsLeftLine"}, {bsRightLine, "bsRightLine"}, {bsSpacer, "bsSpacer"},
}};
inline constexpr std::array<std::pair<TBevelStyle, std::string_view>, 2> BevelStyleNames = {{
    {bsLowered, "bsLowered"}, {bsRaised, "bsRaised"},
}};

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);
    ~TBevel() override;

    std::string ClassName() const override { return "TBevel"; }

    // A line is a separator (across for a top or bottom line, upright for a left or right
    // one); a box, frame or spacer groups or spaces and is a filler.
    TAccessibleRole AccessibleRole() const override;
    TAccessibleStates AccessibleStates() const override;

    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape value);
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle value);

protected:
    void Paint() override;

private:
    TBevelShape FShape = bsBox;
    TBevelStyle FStyle = bsLowered;
};
