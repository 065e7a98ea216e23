// TImage: a windowless control that shows a picture, at its own size, centred, or stretched to
// the control.
#pragma once

#include "platform/controls/GraphicControl.h"
#include "platform/graphics/Graphics.h"

#include <memory>

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    ~TImage() override;

    std::string ClassName() const override { return "TImage"; }

    TAccessibleRole AccessibleRole() const override { return arImage; }

    // On: the control takes the picture's size whenever the picture changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // A picture smaller than the control stands in its middle instead of at the top left.
    bool Center() const { return FCenter; }
    void SetCenter(bool value);
    // The image's own picture; changing it through this pointer repaints.
    TPicture* Picture() const { return FPicture.get(); }
    // Copies the picture (nullptr empties it).
    void SetPicture(const TPicture* value);
    // The picture is scaled to fill the control.
    bool Stretch() const { return FStretch; }
    void SetStretch(bool value);
    // Passed on to the picture: a bitmap leaves out its transparent colour.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);

    // Where the picture lands in the control's coordinates.
    TRect DestRect() const;

protected:
    void Paint() override;

private:
    void PictureChanged();

    std::unique_ptr<TPicture> FPicture;
    bool FAutoSize = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
    bool FSettingTransparent = false;
};
