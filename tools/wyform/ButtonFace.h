// ButtonFace: the face of one of the pack's buttons, painted by DrawButtonFace from the
// button's own face value in a chosen state, for measuring what the painter does with it:
// how its caption stands out in each state, and whether caption or glyph leave the face.
#pragma once

#include "pack/WyButtons.h"
#include "platform/controls/Control.h"
#include "platform/graphics/Font.h"
#include "platform/graphics/Graphics.h"

#include <optional>
#include <string>

struct TFaceState {
    const char* Name; // normal, hot, pressed
    bool Hot = false;
    bool Pressed = false;
    bool Enabled = true;
};

class TButtonFace {
public:
    // Nothing for a control that is not one of the pack's buttons.
    static std::optional<TButtonFace> Of(TControl* control);

    // The state the control is in as described: its Down, its Enabled, the pointer away.
    TFaceState Described() const;
    // The colour the painter gives the caption in that state.
    TColor CaptionColor(const TFaceState& state) const;

    // The face in `state` over `backdrop` (the control's size), its caption in `caption`, or
    // without a caption. The glyph is replaced by a clear one of the same size, so the caption
    // stays in place.
    TBitmap Paint(const TFaceState& state, const TBitmap& backdrop, std::optional<TColor> caption) const;

    // Pixels the painter would draw beyond the face (and so the canvas cuts away), for the
    // caption and for the glyph, in the described state.
    struct TOverflow {
        int Caption = 0;
        int Glyph = 0;
    };
    TOverflow Overflow() const;

private:
    TButtonFace() = default;
    void Draw(TCanvas* canvas, const TFaceState& state, TBitmap* glyph, const std::string& caption, TColor color) const;
    // A glyph of the same size whose every pixel is its transparent colour.
    TBitmap ClearGlyph() const;

    TWyButtonFace FFace; // the button's own; the state comes from TFaceState
};
