// TComboBox: a box showing one choice of a list, with a button that drops the list down; the
// keys, typing and the wheel change the choice with the list closed too. csDropDownList shows
// the chosen item only; csDropDown keeps a text of its own that may name none of the items.
#pragma once

#include "ListModel.h"
#include "platform/controls/CustomControl.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class TComboListWindow;
class TComboEdit;
class TEdit;

enum TComboBoxStyle : std::uint8_t { csDropDown, csDropDownList };
inline constexpr std::array<std::pair<TComboBoxStyle, std::string_view>, 2> ComboBoxStyleNames = {{
    {csDropDown, "csDropDown"}, {csDropDownList, "csDropDownList"},
}};

class TComboBox : public TCustomControl, private TListModelClient {
public:
    // Width of the drop-down button inside the edge.
    static constexpr int ButtonWidth = 16;

    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    std::string ClassName() const override { return "TComboBox"; }

    // A combo box named by its label; its text is the choice's, its items the list's.
    TAccessibleRole AccessibleRole() const override { return arComboBox; }
    // Expandable, expanded while the list is open.
    TAccessibleStates AccessibleStates() const override;
    std::string AccessibleName() const override { return AccessibleLabelledName(); }
    // csDropDown's text is its edit's, edited through it.
    bool AccessibleText(TAccessibleText& text) const override;
    bool AccessibleInsertText(int offset, const std::string& text) override;
    bool AccessibleDeleteText(int from, int to) override;
    bool AccessibleSetSelection(int anchor, int caret) override;
    int AccessibleItemCount() const override { return FItems->Count(); }
    TAccessibleItem AccessibleItem(int index) const override;
    // `click` on an item chooses it as picking it from the list does (OnChange, OnSelect).
    std::vector<std::string> AccessibleItemActions(int) const override { return {std::string(AccessibleClick)}; }
    bool DoAccessibleItemAction(int index, std::string_view action) override;

    // Rows the open list shows at most before it scrolls.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    // The chosen item, -1 for none; out of range means none.
    int ItemIndex() const { return FItems->ItemIndex(); }
    void SetItemIndex(int value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value);
    TListModel* Model() const { return FItems.get(); }
    // Kept for descriptions: rows of the standard styles are as high as the font's text.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value) { FItemHeight = std::max(1, value); }
    bool Sorted() const { return FItems->Sorted(); }
    void SetSorted(bool value) { FItems->SetSorted(value); }
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    // csDropDownList: the chosen item's text, and setting it chooses the item of that text
    // (none when no item has it). csDropDown: a text of its own; the item of that text, if
    // any, becomes the choice.
    std::string Text() const;
    void SetText(const std::string& value);

    // The list is open.
    bool DroppedDown() const;
    void SetDroppedDown(bool value);
    // Closes the open list; `take` makes its highlighted item the choice (OnChange, OnSelect
    // when it differs), otherwise the choice stays as it was. Then OnCloseUp.
    void CloseDropDown(bool take);
    // csDropDown's edit box, filling the field (its keys, caret, selection, clipboard, undo and
    // context menu are the edit's); nullptr in csDropDownList.
    TEdit* EditControl() const;
    // csDropDown: the box itself takes no focus, its edit does.
    bool CanFocus() const override;
    void SetFocus() override;
    // The box or its edit has the focus.
    bool HasFocus() const;
    // The open list's window, for tests and the look; nullptr until first opened.
    TComboListWindow* ListWindow() const { return FList.get(); }
    // The open list saw the release of the press that opened it: the button comes up.
    void ButtonReleased();

    // The choice or the text changed by the user (keys, the list, typing, the wheel).
    TNotifyEvent OnChange;
    // An item was chosen by the user, in the list or with it closed.
    TNotifyEvent OnSelect;
    // Before the list opens (items may be filled here), and after it closed.
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    // The button, in client coordinates.
    TRect ButtonRect() const;

    int DialogCode() const override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    TRect BorderWidths() const override { return {2, 2, 2, 2}; }
    void PaintNonClient(TCanvas* canvas) override;
    bool PaintsOpaque() const override { return true; }
    void Dispatch(TMessage& Message) override;
    // A description stores ItemIndex and Text before Items: they are applied once all is read.
    void Loaded() override;

protected:
    void Paint() override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPressChar(std::string& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
    bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;
    void Resize() override;

private:
    friend class TComboEdit;
    // The keys that change the choice or open the list, from the box or its edit; returns
    // whether the key was one of them.
    bool ChoiceKey(int key, TShiftState shift);
    void EditChanged();
    void UpdateEdit();
    void ListChanged(TListChange change) override;
    void DropDown();
    // The user chose `index`: the choice and its text; when they changed, OnChange, OnSelect
    // and OnClick, each once.
    void ChooseByUser(int index);

    std::unique_ptr<TListModel> FItems;
    std::unique_ptr<TComboListWindow> FList;
    TComboBoxStyle FStyle = csDropDown;
    int FDropDownCount = 8;
    int FItemHeight = 13;
    // ItemIndex and Text read from a description, waiting for the items.
    int FLoadedIndex = -1;
    std::string FLoadedText;
    // csDropDown's own text, and the edit that holds it (owned as a component).
    std::string FText;
    TComboEdit* FEdit = nullptr;
    bool FSettingText = false;
    // The button shows pressed while the press that opened the list is held.
    bool FButtonDown = false;
    TTypeAhead FTypeAhead;
};
