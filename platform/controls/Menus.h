// TMenuItem and TPopupMenu: menus attached to controls. Showing a menu is the job of the
// presenter that the forms layer installs; without one, Popup only records where it was asked.
#pragma once

#include "Component.h"
#include "platform/core/Events.h"
#include "platform/core/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    std::string ClassName() const override { return "TMenuItem"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value) { FCaption = value; }
    bool IsLine() const { return FCaption == "-"; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value) { FEnabled = value; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool value) { FChecked = value; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool value) { FVisible = value; }

    int Count() const { return int(FItems.size()); }
    TMenuItem* Items(int index) const { return FItems.at(std::size_t(index)); }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    TMenuItem* Parent() const { return FParent; }

    virtual void Click();
    TNotifyEvent OnClick;

private:
    std::string FCaption;
    bool FEnabled = true;
    bool FChecked = false;
    bool FVisible = true;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
};

class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    std::string ClassName() const override { return "TPopupMenu"; }

    TMenuItem* Items() const { return FItems.get(); }
    // Shows the menu at a screen point and returns after it has closed; the chosen item's
    // OnClick runs after closing.
    virtual void Popup(int X, int Y);
    TPoint PopupPoint() const { return FPopupPoint; }
    TNotifyEvent OnPopup;

    // Installed by the forms layer: shows `menu` at (X, Y) modally, returns the chosen item.
    using TPresenter = std::function<TMenuItem*(TPopupMenu* menu, int X, int Y)>;
    static void SetPresenter(TPresenter presenter);

private:
    std::unique_ptr<TMenuItem> FItems;
    TPoint FPopupPoint;
};
