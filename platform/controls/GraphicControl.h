// TGraphicControl: a windowless control drawn on its parent's surface at its own position.
#pragma once

#include "Control.h"

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);

    std::string ClassName() const override { return "TGraphicControl"; }

    // The parent's surface, with this control's (0, 0) as origin, clipped to its bounds.
    // Drawing without a parent raises EInvalidOperation ("Control 'X' has no parent window").
    TCanvas* Canvas() { return ControlCanvas(); }

    void PaintTo(TCanvas* canvas) override;

protected:
    virtual void Paint() { }
};
