/*
 * Keeps a pair of size limits from crossing: each setter rejects a negative value before storing
 * anything, moves the opposite limit if needed, then reports through OnChange.
 */
#include "SizeConstraints.h"

#include "platform/core/SysUtils.h"

#include <string>

namespace {

void RequireLimit(int value, const char* name)
{
    if (value < 0)
        throw EInvalidOperation(std::string("Constraints.") + name + " cannot be negative (" + std::to_string(value) + ")");
}

}

void TSizeConstraints::Assign(const TPersistent* Source)
{
    if (auto* other = dynamic_cast<const TSizeConstraints*>(Source)) {
        // Copied past the setters, as the source's pairs already agree; OnChange fires once and is
        // itself not copied.
        FMinWidth = other->FMinWidth;
        FMinHeight = other->FMinHeight;
        FMaxWidth = other->FMaxWidth;
        FMaxHeight = other->FMaxHeight;
        Changed();
        return;
    }
    TPersistent::Assign(Source);
}

void TSizeConstraints::SetMinWidth(int value)
{
    RequireLimit(value, "MinWidth");
    FMinWidth = value;
    // An open maximum (0) stays open; with a maximum of 100, a minimum of 150 makes both 150.
    if (FMaxWidth && FMaxWidth < value)
        FMaxWidth = value;
    Changed();
}

void TSizeConstraints::SetMinHeight(int value)
{
    RequireLimit(value, "MinHeight");
    FMinHeight = value;
    if (FMaxHeight && FMaxHeight < value)
        FMaxHeight = value;
    Changed();
}

void TSizeConstraints::SetMaxWidth(int value)
{
    RequireLimit(value, "MaxWidth");
    FMaxWidth = value;
    // 0 opens the maximum and must not drag the minimum down with it.
    if (value && FMinWidth > value)
        FMinWidth = value;
    Changed();
}

void TSizeConstraints::SetMaxHeight(int value)
{
    RequireLimit(value, "MaxHeight");
    FMaxHeight = value;
    if (value && FMinHeight > value)
        FMinHeight = value;
    Changed();
}

int TSizeConstraints::Constrain(int size, int low, int high)
{
    // With limits 50 and 100, 120 gives 100 and 30 gives 50.
    if (high && size > high)
        size = high;
    if (low && size < low)
        size = low;
    return size;
}

void TSizeConstraints::Changed()
{
    if (OnChange)
        OnChange();
}
