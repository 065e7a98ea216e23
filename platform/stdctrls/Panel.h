// TPanel: a windowed container with an outer and an inner bevel, a border band between them,
// an optional sunken edge around it all, and a caption drawn centred vertically.
#pragma once

#include "ExtCtrlsTypes.h"
#include "platform/controls/CustomControl.h"
#include "platform/core/Alignment.h"
#include "platform/controls/BorderStyle.h"

class TPanel : public TCustomControl {
public:
    explicit TPanel(TComponent* AOwner);

    std::string ClassName() const override { return "TPanel"; }

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    // The panel takes the size that holds its controls.
    bool AutoSize() const { return AutoSizeToChildren(); }
    void SetAutoSize(bool value) { SetAutoSizeToChildren(value); }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int value);
    // The band of the panel's colour between the outer and the inner bevel.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int value);
    // bsSingle: a sunken two-pixel edge outside the client area.
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);

    TRect BorderWidths() const override;
    void PaintNonClient(TCanvas* canvas) override;
    // Bevels, border band and fill cover the client area, the sunken edge the border.
    bool PaintsOpaque() const override { return true; }
    // Bevels and the border band are inside the client area; aligned children share the rest.
    void AdjustClientRect(TRect& rect) const override;

protected:
    void Paint() override;

private:
    // Bevels, border band and client edge changed size: children move, everything repaints.
    void FrameChanged();
    int FrameWidth() const;

    TAlignment FAlignment = taCenter;
    TBevelCut FBevelInner = bvNone;
    TBevelCut FBevelOuter = bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = bsNone;
};
