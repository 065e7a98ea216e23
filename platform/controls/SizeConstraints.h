// TSizeConstraints: the smallest and largest size a control (or a form's window) may take; 0
// leaves a limit open. The owner is told of every change, so that it can take a size within.
#pragma once

#include "platform/core/Persistent.h"

#include <functional>

class TSizeConstraints : public TPersistent {
public:
    std::string ClassName() const override { return "TSizeConstraints"; }
    void Assign(const TPersistent* Source) override;

    int MinWidth() const { return FMinWidth; }
    int MinHeight() const { return FMinHeight; }
    int MaxWidth() const { return FMaxWidth; }
    int MaxHeight() const { return FMaxHeight; }
    // A negative limit raises EInvalidOperation; a maximum below the minimum lowers the minimum
    // and a minimum above the maximum raises the maximum, so both always hold together.
    void SetMinWidth(int value);
    void SetMinHeight(int value);
    void SetMaxWidth(int value);
    void SetMaxHeight(int value);
    bool Empty() const { return !FMinWidth && !FMinHeight && !FMaxWidth && !FMaxHeight; }

    // A size within the limits.
    int ConstrainWidth(int width) const { return Constrain(width, FMinWidth, FMaxWidth); }
    int ConstrainHeight(int height) const { return Constrain(height, FMinHeight, FMaxHeight); }

    std::function<void()> OnChange;

private:
    static int Constrain(int size, int low, int high);
    void Changed();

    int FMinWidth = 0;
    int FMinHeight = 0;
    int FMaxWidth = 0;
    int FMaxHeight = 0;
};
