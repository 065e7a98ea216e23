// TLabeledEdit: an edit box with its own label (EditLabel) that stands above, below, left or
// right of it at LabelSpacing, moves, shows and enables with it, and whose accelerator focuses
// the edit.
#pragma once

#include "Edit.h"
#include "Label.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum TLabelPosition : std::uint8_t { lpAbove, lpBelow, lpLeft, lpRight };
inline constexpr std::array<std::pair<TLabelPosition, std::string_view>, 4> LabelPositionNames = {{
    {lpAbove, "lpAbove"}, {lpBelow, "lpBelow"}, {lpLeft, "lpLeft"}, {lpRight, "lpRight"},
}};

class TLabeledEdit;

// The label of a labeled edit: owned by it, standing on the edit's parent. Its place follows
// the edit, so descriptions store only its caption and size.
class TBoundLabel : public TLabel {
public:
    explicit TBoundLabel(TLabeledEdit* edit);
    std::string ClassName() const override { return "TBoundLabel"; }

protected:
    void Resize() override;

private:
    TLabeledEdit* FEdit;
};

class TLabeledEdit : public TEdit {
public:
    explicit TLabeledEdit(TComponent* AOwner);
    ~TLabeledEdit() override;

    std::string ClassName() const override { return "TLabeledEdit"; }

    TBoundLabel* EditLabel() const { return FEditLabel; }
    TLabelPosition LabelPosition() const { return FLabelPosition; }
    void SetLabelPosition(TLabelPosition value);
    // Pixels between the label and the edit.
    int LabelSpacing() const { return FLabelSpacing; }
    void SetLabelSpacing(int value);

    void SetParent(TWinControl* value) override;
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    void Dispatch(TMessage& Message) override;
    void Loaded() override;
    // Puts the label where LabelPosition and LabelSpacing say.
    void PlaceLabel();

private:
    TBoundLabel* FEditLabel = nullptr;
    TLabelPosition FLabelPosition = lpAbove;
    int FLabelSpacing = 3;
    bool FPlacing = false;
};
