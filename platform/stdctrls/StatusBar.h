// TStatusBar: a bar along the bottom of a form showing one simple text or a row of panels,
// with a size grip in the corner of a sizeable window; TStatusPanel: one panel.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/core/Alignment.h"
#include "platform/core/Collection.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

enum TStatusPanelBevel : std::uint8_t { pbNone, pbLowered, pbRaised };

inline constexpr std::array<std::pair<TStatusPanelBevel, std::string_view>, 3> StatusPanelBevelNames = {{
    {pbNone, "pbNone"}, {pbLowered, "pbLowered"}, {pbRaised, "pbRaised"},
}};

class TStatusPanel : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    std::string ClassName() const override { return "TStatusPanel"; }

    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    int Width() const { return FWidth; }
    void SetWidth(int value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel value);

private:
    std::string FText;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
    TStatusPanelBevel FBevel = pbLowered;
};

class TStatusBar : public TCustomControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    std::string ClassName() const override { return "TStatusBar"; }

    // A status bar; a simple one is named by its text, the panels of another are its items
    // (labels named by their text).
    TAccessibleRole AccessibleRole() const override { return arStatusBar; }
    std::string AccessibleName() const override { return FSimplePanel ? FSimpleText : TCustomControl::AccessibleName(); }
    int AccessibleItemCount() const override;
    TAccessibleItem AccessibleItem(int index) const override;
    TRect AccessibleItemBounds(int index) const override { return PanelRect(index); }

    TCollectionOf<TStatusPanel>* Panels() const { return FPanels.get(); }
    // One text across the whole bar instead of the panels.
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool value);
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& value);
    // Drawn only where the window can be resized.
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool value);
    bool SizeGripShown() const;
    // Where panel `index` lies: each as wide as its Width, the last to the end of the bar.
    TRect PanelRect(int index) const;

protected:
    void Paint() override;

private:
    std::unique_ptr<TCollectionOf<TStatusPanel>> FPanels;
    bool FSimplePanel = false;
    std::string FSimpleText;
    bool FSizeGrip = true;
};
