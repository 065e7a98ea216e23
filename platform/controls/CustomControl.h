// TCustomControl: a windowed control that draws itself on a canvas of its own.
#pragma once

#include "WinControl.h"

class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* AOwner);

    std::string ClassName() const override { return "TCustomControl"; }

    TCanvas* Canvas() { return ControlCanvas(); }

    void PaintWindow(TCanvas* canvas) override;
    // Without csOpaque the background fills the client area; without a border that is all of it.
    bool PaintsOpaque() const override { return !ControlStyle().Contains(csOpaque) && BorderWidths() == TRect{}; }

protected:
    virtual void Paint() { }
};
