// TNotebook: a stack of pages of which only the current one shows; TPage: one page, a plain
// container that fills the notebook and takes its colour.
#pragma once

#include "platform/controls/CustomControl.h"
#include "platform/core/StringList.h"

#include <memory>
#include <vector>

class TNotebook;

class TPage : public TCustomControl {
public:
    explicit TPage(TComponent* AOwner);
    ~TPage() override;

    std::string ClassName() const override { return "TPage"; }

    // A page tab, selected while its notebook shows it; "click" shows it.
    TAccessibleRole AccessibleRole() const override { return arPageTab; }
    TAccessibleStates AccessibleStates() const override;
    std::vector<std::string> AccessibleActions() const override { return {std::string(AccessibleClick)}; }
    bool DoAccessibleAction(std::string_view action) override;

    // A page under a notebook joins its pages at the end (a form description creates them so);
    // taken away from it, it leaves them.
    void SetParent(TWinControl* value) override;
    void Dispatch(TMessage& Message) override;

private:
    friend class TNotebook;
    TNotebook* FNotebook = nullptr;
};

class TNotebook : public TCustomControl {
public:
    explicit TNotebook(TComponent* AOwner);
    ~TNotebook() override;

    std::string ClassName() const override { return "TNotebook"; }

    TAccessibleRole AccessibleRole() const override { return arPageTabList; }

    // The page names, one per page in page order. Adding a name adds a page, deleting one
    // frees its page, renaming renames the page's caption.
    TStrings* Pages() const { return FPages.get(); }
    void SetPages(const TStrings* value);
    int PageCount() const { return int(FPageList.size()); }
    TPage* Page(int index) const { return FPageList.at(std::size_t(index)); }

    // -1 while there is no page. An index outside the pages, or the current one, changes
    // nothing. While loading the value waits for the pages and applies in Loaded.
    int PageIndex() const { return FPageIndex; }
    void SetPageIndex(int value);
    // The name of the current page ("" without pages); setting an unknown name changes nothing.
    std::string ActivePage() const;
    void SetActivePage(const std::string& value);

    TNotifyEvent OnPageChanged;

    void Loaded() override;
    // The notebook draws nothing itself: what shows is its current page.
    bool PaintsOpaque() const override { return ChildCoversClient(); }

private:
    class TPageNames;
    friend class TPage;
    friend class TPageNames;

    void PageAdded(TPage* page);
    void PageRemoved(TPage* page);
    // `pageChanged`: another page became the current one.
    void ShowCurrent(bool pageChanged = false);
    // Creates a page of this name at `index`.
    void InsertPage(int index, const std::string& name);

    std::vector<TPage*> FPageList;
    std::unique_ptr<TStrings> FPages;
    int FPageIndex = -1;
    // Where the next page that joins goes; -1: at the end.
    int FInsertAt = -1;
};
