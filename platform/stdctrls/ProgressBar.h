// TProgressBar: a sunken bar filled in blocks (or smoothly) as Position goes from Min to Max,
// across or upwards.
#pragma once

#include "platform/controls/CustomControl.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum TProgressBarOrientation : std::uint8_t { pbHorizontal, pbVertical };

inline constexpr std::array<std::pair<TProgressBarOrientation, std::string_view>, 2> ProgressBarOrientationNames = {{
    {pbHorizontal, "pbHorizontal"}, {pbVertical, "pbVertical"},
}};

class TProgressBar : public TCustomControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    ~TProgressBar() override;

    std::string ClassName() const override { return "TProgressBar"; }

    TAccessibleRole AccessibleRole() const override { return arProgressBar; }
    bool AccessibleValue(TAccessibleValue& value) const override
    {
        value = {FMin, FMax, FPosition};
        return true;
    }

    // Position stays within Min..Max; a Max below Min moves Min down with it (and the other
    // way round), as the last one set wins.
    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    int Position() const { return FPosition; }
    void SetPosition(int value);
    int Step() const { return FStep; }
    void SetStep(int value) { FStep = value; }
    // Moves Position on by Step, starting again from Min past Max.
    void StepIt();
    void StepBy(int delta);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool value);
    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation value);

    TRect BorderWidths() const override { return {1, 1, 1, 1}; }
    void PaintNonClient(TCanvas* canvas) override;
    // The part of the client area filled for the position now.
    TRect FilledRect() const;

protected:
    void Paint() override;

private:
    void Changed();

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 10;
    bool FSmooth = false;
    TProgressBarOrientation FOrientation = pbHorizontal;
};
