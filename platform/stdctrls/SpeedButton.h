// TSpeedButton: the platform's stock windowless tool button: momentary, or one of a group of
// siblings of which one stays down; glyph strip, flat look with hot edge, classic 3D faces.
#pragma once

#include "platform/controls/GraphicControl.h"
#include "platform/graphics/Graphics.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

// Where the glyph stands relative to the caption. Scoped, so that it cannot meet the pack's
// members of the same names.
enum class TButtonLayout : std::uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

inline constexpr std::array<std::pair<TButtonLayout, std::string_view>, 4> ButtonLayoutNames = {{
    {TButtonLayout::blGlyphLeft, "blGlyphLeft"},
    {TButtonLayout::blGlyphRight, "blGlyphRight"},
    {TButtonLayout::blGlyphTop, "blGlyphTop"},
    {TButtonLayout::blGlyphBottom, "blGlyphBottom"},
}};

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    ~TSpeedButton() override;

    std::string ClassName() const override { return "TSpeedButton"; }

    // A momentary button is a push button, pressed while down; a grouped one or one that
    // may go all up is a toggle button, checked while down.
    TAccessibleRole AccessibleRole() const override;
    TAccessibleStates AccessibleStates() const override;
    // The speed buttons of its parent with its GroupIndex, when that is not 0.
    std::vector<TControl*> AccessibleGroupMembers() const override;
    std::vector<std::string> AccessibleActions() const override { return {std::string(AccessibleClick)}; }

    // Copied to every other member of the group, so the group shares one rule.
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    // Down only means something in a group: a button with GroupIndex 0 is never down. Setting
    // it releases the other members; a down member stays down unless AllowAllUp.
    bool Down() const { return FDown; }
    void SetDown(bool value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool value);
    // The button's own strip of NumGlyphs cells: up, disabled, pressed, down in the group.
    TBitmap* Glyph() const { return FGlyph.get(); }
    // Copies the picture (nullptr empties it); NumGlyphs becomes width div height when that
    // is a whole number from 1 to 4, else 1.
    void SetGlyph(const TBitmap* value);
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    // Distance of the glyph (or of the caption when there is no glyph) from the edge its
    // layout names; -1 centres glyph and caption together.
    int Margin() const { return FMargin; }
    void SetMargin(int value);
    // Limited to 1..4.
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int value);
    // Pixels between glyph and caption; -1 spreads them evenly over the free space.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int value);
    // A flat transparent button leaves its face out, so the parent shows through.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // True between the pointer's entering and leaving the button.
    bool MouseInControl() const { return FMouseInControl; }

    void Dispatch(TMessage& Message) override;
    bool PaintsOpaque() const override { return !(FFlat && FTransparent); }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // What the face shows: raised, pressed (held down by the mouse) or down in its group.
    enum class TFaceState : std::uint8_t { Up, Pressed, Exclusive };

    // A click that lands: a grouped button goes down (or up, with AllowAllUp), then OnClick.
    void Activate();
    // Every other member of the group that is down goes up.
    void ReleaseOthers();
    // Sets FDown and keeps the list of buttons that are down.
    void StoreDown(bool value);
    // A walk over the parent's children, copying AllowAllUp to the other members.
    void ShareAllowAllUp();
    TFaceState RestingState() const { return FDown ? TFaceState::Exclusive : TFaceState::Up; }
    void SetFaceState(TFaceState value);
    void PaintGlyph(TCanvas* canvas, int x, int y, bool disabled);

    bool FAllowAllUp = false;
    bool FDown = false;
    bool FFlat = false;
    std::unique_ptr<TBitmap> FGlyph;
    int FGroupIndex = 0;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    int FMargin = -1;
    int FNumGlyphs = 1;
    int FSpacing = 4;
    bool FTransparent = true;
    TFaceState FState = TFaceState::Up;
    bool FMouseInControl = false;
    bool FDragging = false;
};
