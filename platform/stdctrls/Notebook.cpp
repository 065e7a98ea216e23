// TNotebook and TPage: the page list behind Pages, page switching with the focus, and the
// pages joining and leaving as their parent changes.
#include "Notebook.h"

#include "platform/controls/WindowHost.h"

#include <algorithm>

// Pages as strings: each entry reads and writes a page's caption.
class TNotebook::TPageNames : public TStrings {
public:
    explicit TPageNames(TNotebook* notebook)
        : FNotebook(notebook)
    {
    }
    std::string ClassName() const override { return "TPageNames"; }

    int Count() const override { return FNotebook->PageCount(); }
    const std::string& Strings(int index) const override
    {
        Check(index, Count());
        return FNotebook->Page(index)->Caption();
    }
    void SetStrings(int index, const std::string& value) override
    {
        Check(index, Count());
        FNotebook->Page(index)->SetCaption(value);
        Changed();
    }
    void Insert(int index, const std::string& value) override
    {
        Check(index, Count() + 1);
        FNotebook->InsertPage(index, value);
        Changed();
    }
    void Delete(int index) override
    {
        Check(index, Count());
        delete FNotebook->Page(index);
        Changed();
    }
    void Clear() override
    {
        if (Count() == 0)
            return;
        while (Count() > 0)
            delete FNotebook->Page(Count() - 1);
        Changed();
    }
    void Changed() { TStrings::Changed(); }

private:
    static void Check(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw EInvalidOperation("List index out of bounds (" + std::to_string(index) + ")");
    }
    TNotebook* FNotebook;
};

// ---------------------------------------------------------------------------------------------
// TPage

TPage::TPage(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks});
    SetAlign(alClient);
    SetBounds(0, 0, 150, 150);
}

TPage::~TPage()
{
    if (FNotebook)
        FNotebook->PageRemoved(this);
}

void TPage::SetParent(TWinControl* value)
{
    TNotebook* old = FNotebook;
    TCustomControl::SetParent(value);
    auto* notebook = dynamic_cast<TNotebook*>(Parent());
    if (old && old != notebook)
        old->PageRemoved(this);
    if (notebook && notebook != old)
        notebook->PageAdded(this);
}

void TPage::Dispatch(TMessage& Message)
{
    TCustomControl::Dispatch(Message);
    // A renamed page is a changed entry of its notebook's Pages.
    if (Message.Msg == CM_TEXTCHANGED && FNotebook)
        static_cast<TNotebook::TPageNames*>(FNotebook->Pages())->Changed();
}

// ---------------------------------------------------------------------------------------------
// TNotebook

TNotebook::TNotebook(TComponent* AOwner)
    : TCustomControl(AOwner)
    , FPages(std::make_unique<TPageNames>(this))
{
    SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 150, 150);
}

TNotebook::~TNotebook()
{
    // The pages may outlive this part of the notebook while its bases free them.
    for (TPage* page : FPageList)
        page->FNotebook = nullptr;
    FPageList.clear();
}

void TNotebook::SetPages(const TStrings* value)
{
    FPages->Assign(value);
}

// The notebook's owner owns the page, as it owns the pages a form description creates, so
// that writing the form writes every page.
void TNotebook::InsertPage(int index, const std::string& name)
{
    auto* page = new TPage(Owner() ? Owner() : this);
    page->SetCaption(name);
    FInsertAt = index;
    page->SetParent(this);
    FInsertAt = -1;
}

void TNotebook::PageAdded(TPage* page)
{
    page->FNotebook = this;
    int index = FInsertAt >= 0 ? FInsertAt : PageCount();
    FPageList.insert(FPageList.begin() + index, page);
    if (FPageIndex < 0)
        FPageIndex = 0;
    else if (index <= FPageIndex && PageCount() > 1 && !ComponentState().Contains(csLoading))
        ++FPageIndex; // the current page keeps showing
    page->SetVisible(index == FPageIndex);
}

void TNotebook::PageRemoved(TPage* page)
{
    auto it = std::find(FPageList.begin(), FPageList.end(), page);
    if (it == FPageList.end())
        return;
    int index = int(it - FPageList.begin());
    FPageList.erase(it);
    page->FNotebook = nullptr;
    if (FPageList.empty())
        FPageIndex = -1;
    else if (index < FPageIndex || FPageIndex >= PageCount())
        FPageIndex = std::max(0, FPageIndex - 1);
    ShowCurrent();
}

// Only the current page is visible. The focus does not stay on a page that hides: it goes to
// the first tab stop of the new page, or back to the window where the page has none. A page
// that comes while nothing has the focus gives it to its first tab stop too, so the keys have
// a control to go to.
void TNotebook::ShowCurrent(bool pageChanged)
{
    TPage* current = FPageIndex >= 0 && FPageIndex < PageCount() ? Page(FPageIndex) : nullptr;
    TWindowHost* host = Host();
    TWinControl* focused = host ? host->FocusedControl() : nullptr;
    bool focusInside = false;
    for (TPage* page : FPageList)
        if (page != current && focused && page->ContainsControl(focused))
            focusInside = true;
    bool noFocus = host && (!focused || focused == host->Control());
    if (current)
        current->SetVisible(true);
    for (TPage* page : FPageList)
        if (page != current)
            page->SetVisible(false);
    if (!host || !(focusInside || (pageChanged && noFocus)))
        return;
    TWinControl* next = current ? current->FindNextControl(nullptr, true, true, false) : nullptr;
    if (next && next->CanFocus())
        next->SetFocus();
    else if (focusInside)
        host->SetFocusedControl(nullptr);
}

void TNotebook::SetPageIndex(int value)
{
    if (ComponentState().Contains(csLoading)) {
        FPageIndex = value;
        return;
    }
    if (value < 0 || value >= PageCount() || value == FPageIndex)
        return;
    FPageIndex = value;
    ShowCurrent(true);
    if (OnPageChanged)
        OnPageChanged(this);
}

std::string TNotebook::ActivePage() const
{
    return FPageIndex >= 0 && FPageIndex < PageCount() ? Page(FPageIndex)->Caption() : std::string();
}

void TNotebook::SetActivePage(const std::string& value)
{
    int index = FPages->IndexOf(value);
    if (index >= 0)
        SetPageIndex(index);
}

void TNotebook::Loaded()
{
    TCustomControl::Loaded();
    if (FPageIndex < 0 || FPageIndex >= PageCount())
        FPageIndex = PageCount() > 0 ? 0 : -1;
    ShowCurrent();
}

TAccessibleStates TPage::AccessibleStates() const
{
    TAccessibleStates s = TCustomControl::AccessibleStates();
    s.Include(asSelectable);
    if (Visible())
        s.Include(asSelected);
    return s;
}

bool TPage::DoAccessibleAction(std::string_view action)
{
    if (action != AccessibleClick || !FNotebook)
        return TCustomControl::DoAccessibleAction(action);
    for (int i = 0; i < FNotebook->PageCount(); ++i)
        if (FNotebook->FPageList[std::size_t(i)] == this) {
            FNotebook->SetPageIndex(i);
            return true;
        }
    return false;
}
