// TScrollBoxBar: its setters keep values in range and tell the scroller.
#include "ScrollBoxBar.h"

#include "Scroller.h"

#include <algorithm>

TScrollBoxBar::TScrollBoxBar(TScroller* scroller, TScrollBarKind kind)
    : FBox(scroller)
    , FKind(kind)
{
}

void TScrollBoxBar::Assign(const TPersistent* Source)
{
    const auto* other = dynamic_cast<const TScrollBoxBar*>(Source);
    if (!other) {
        TPersistent::Assign(Source);
        return;
    }
    FIncrement = other->FIncrement;
    FMargin = other->FMargin;
    FRange = other->FRange;
    FTracking = other->FTracking;
    FVisible = other->FVisible;
    FButtonSize = other->FButtonSize;
    FColor = other->FColor;
    FParentColor = other->FParentColor;
    FSize = other->FSize;
    FSmooth = other->FSmooth;
    FStyle = other->FStyle;
    FThumbSize = other->FThumbSize;
    FBox->UpdateScrollBars();
    SetPosition(other->FPosition);
}

void TScrollBoxBar::SetIncrement(int value)
{
    FIncrement = std::clamp(value, 1, 32767);
}

void TScrollBoxBar::SetMargin(int value)
{
    FMargin = std::clamp(value, 0, 32767);
    FBox->UpdateScrollBars();
}

void TScrollBoxBar::SetPosition(int value)
{
    FBox->SetBarPosition(FKind, value);
}

void TScrollBoxBar::SetRange(int value)
{
    FRange = std::clamp(value, 0, 1 << 24);
    FBox->UpdateScrollBars();
}

void TScrollBoxBar::SetVisible(bool value)
{
    FVisible = value;
    FBox->UpdateScrollBars();
}

bool TScrollBoxBar::IsScrollBarVisible() const
{
    return FBox->Shown(FKind);
}
