// TIcon: an icon as an ICO file holds it, one picture at each of several sizes. It draws the
// picture nearest the size asked for, transparent where the icon is, and saves the file it was
// read from unchanged.
#pragma once

#include "Graphics.h"
#include "IcoCodec.h"

class TIcon : public TGraphic {
public:
    std::string ClassName() const override { return "TIcon"; }

    bool Empty() const override { return FImages.empty(); }
    // Of the largest picture.
    int Width() const override;
    int Height() const override;
    // An icon's sizes are its pictures': raises EInvalidGraphic.
    void SetWidth(int value) override;
    void SetHeight(int value) override;
    std::unique_ptr<TGraphic> Clone() const override;

    void LoadFromBytes(std::span<const std::uint8_t> bytes) override;
    std::vector<std::uint8_t> SaveToBytes() const override;
    // One picture; alpha 0 where the icon is transparent.
    void SetImage(const TSurface& pixels);

    // The picture nearest `side` pixels: the smallest at least that large, else the largest.
    const TSurface& ImageFor(int side) const;
    const std::vector<TIcoImage>& Images() const { return FImages; }

    void DrawOn(TCanvas* canvas, const TRect& rect) override;

private:
    std::vector<TIcoImage> FImages;
    std::vector<std::uint8_t> FFile;
};
