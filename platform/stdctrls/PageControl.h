// TPageControl: pages under a row of tabs across the top, one page showing; TTabSheet: one
// page, with the caption its tab shows.
//
//   event                                what follows
//   click on a tab                       OnChanging may refuse; else that page, OnChange
//   Left / Up, Right / Down (focused)    the tab before or after, wrapping not
//   Ctrl+Tab, Ctrl+Shift+Tab             the next or previous page, wrapping, from anywhere inside
//   Alt+letter of a tab                  that page
//   scroll arrows (tabs do not fit)      the row moves by one tab
// A page change that hides the focused control moves the focus to the new page's first tab
// stop (or to the page control).
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/core/Events.h"

#include <vector>

class TPageControl;

class TTabSheet : public TCustomControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    std::string ClassName() const override { return "TTabSheet"; }

    // A page tab, selected while it is the active page; `click` makes it the active page as a
    // click on its tab does (OnChanging may refuse).
    TAccessibleRole AccessibleRole() const override { return arPageTab; }
    TAccessibleStates AccessibleStates() const override;
    std::vector<std::string> AccessibleActions() const override;
    bool DoAccessibleAction(std::string_view action) override;

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* value);
    // The place among the page control's pages (-1 outside one); setting it moves the page.
    int PageIndex() const;
    void SetPageIndex(int value);
    // A sheet whose tab is hidden cannot be shown by its tab or the keys.
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool value);
    // The place among the visible tabs (-1 while hidden).
    int TabIndex() const;
    // Read, kept and written as stored forms hold them (their designer numbers every sheet's
    // image); the tabs are drawn without images or a highlight.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value) { FImageIndex = value; }
    bool Highlighted() const { return FHighlighted; }
    void SetHighlighted(bool value) { FHighlighted = value; }

    void SetParent(TWinControl* value) override;
    void Dispatch(TMessage& Message) override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
    int FImageIndex = 0;
    bool FHighlighted = false;
};

using TTabChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;

class TPageControl : public TCustomControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    std::string ClassName() const override { return "TPageControl"; }

    // A page tab list; its pages are its page tabs.
    TAccessibleRole AccessibleRole() const override { return arPageTabList; }

    int PageCount() const { return int(FPages.size()); }
    TTabSheet* Pages(int index) const { return FPages.at(std::size_t(index)); }
    // The page showing (nullptr without one). Setting it from code changes the page without
    // asking OnChanging; a sheet of another control changes nothing.
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* value);
    int ActivePageIndex() const;
    void SetActivePageIndex(int value);
    // The next (or previous) page with a visible tab after `current`, wrapping around.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward, bool checkTabVisible) const;
    void SelectNextPage(bool goForward);

    // The visible tabs in order, where each lies, and the tab under a point (-1: none).
    std::vector<TTabSheet*> VisibleTabs() const;
    TRect TabRect(int tabIndex) const;
    int IndexOfTabAt(int X, int Y) const;
    int TabHeight() const;
    // The first tab shown when they do not all fit; the arrows that scroll them.
    int FirstTab() const { return FFirstTab; }
    bool ScrollArrowsShown() const;
    TRect ScrollArrowRect(bool right) const;
    bool CanScrollRight() const;
    // Read, kept and written; the tabs stay in one row that scrolls and do not follow the pointer.
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool value) { FHotTrack = value; }
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool value) { FMultiLine = value; }

    TNotifyEvent OnChange;
    TTabChangingEvent OnChanging;

    void AdjustClientRect(TRect& rect) const override;
    void Loaded() override;
    void Dispatch(TMessage& Message) override;
    int DialogCode() const override { return DLGC_WANTARROWS; }

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(int& Key, TShiftState Shift) override;

private:
    friend class TTabSheet;
    void PageAdded(TTabSheet* sheet);
    void PageRemoved(TTabSheet* sheet);
    void MovePage(TTabSheet* sheet, int index);
    // Changes the page as the user asks: OnChanging may refuse, OnChange follows.
    bool ChangeActivePage(TTabSheet* sheet);
    void ShowActive();
    void TabsChanged();
    void MakeTabVisible(int tabIndex);
    int TabWidth(const TTabSheet* sheet) const;

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    TTabSheet* FLoadedActive = nullptr;
    int FLoadedIndex = -1;
    int FFirstTab = 0;
    bool FHotTrack = false;
    bool FMultiLine = false;
};
