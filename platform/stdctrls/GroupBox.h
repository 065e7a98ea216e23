// TGroupBox: a windowed container with an etched frame and a caption in its top edge.
#pragma once

#include "platform/controls/CustomControl.h"

class TGroupBox : public TCustomControl {
public:
    explicit TGroupBox(TComponent* AOwner);

    std::string ClassName() const override { return "TGroupBox"; }

    // Children use the whole box as client area; aligned ones share what lies inside the
    // frame and below the caption.
    void AdjustClientRect(TRect& rect) const override;
    void Dispatch(TMessage& Message) override;

protected:
    void Paint() override;

private:
    int CaptionHeight() const;
};
