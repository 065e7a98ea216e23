/*
 * Keeps the ownership tree of components: an owner holds its components in a list in order of
 * insertion and in a name table that ignores letter case, and deletes them when it is destroyed
 * itself. Inserting, removing and renaming keep the list, the table and the component's pointer to
 * its owner in step, so a lookup by name agrees with the list. Separately, two components can
 * register with each other; the one destroyed first is then dropped from the other's list and
 * reported through Notification.
 */
#include "Component.h"

#include "platform/core/SysUtils.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// Folds only A to Z, whatever the locale; other bytes, such as accented letters, stay as they are.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}

// Hashes the lowered letters, so names that TNameEqual calls equal, such as Save and SAVE, hash
// alike, as a hash table needs.
std::size_t TComponent::TNameHash::operator()(std::string_view name) const noexcept
{
    std::size_t h = 14695981039346656037ull; // FNV-1a
    for (char c : name)
        h = (h ^ std::size_t(static_cast<unsigned char>(Lower(c)))) * 1099511628211ull;
    return h;
}

bool TComponent::TNameEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsValidIdent(const std::string& name)
{
    if (name.empty() || !(std::isalpha((unsigned char)name[0]) || name[0] == '_'))
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum((unsigned char)c) || c == '_'; });
}

TComponent::TComponent(TComponent* AOwner)
{
    // FName is still empty, so the duplicate check passes; the owner's Notification runs before
    // any derived part of this object is built.
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    *FAlive = false;
    // Tell everyone holding a reference to us.
    auto notifies = std::move(FFreeNotifies);
    // The list was moved out first, so a Notification that calls RemoveFreeNotification on this
    // object cannot disturb the loop.
    for (TComponent* c : notifies) {
        c->FFreeNotifies.erase(std::remove(c->FFreeNotifies.begin(), c->FFreeNotifies.end(), this), c->FFreeNotifies.end());
        c->Notification(this, opRemove);
    }
    DestroyComponents();
    // Null when the owner's DestroyComponents is deleting this object, having already taken it off
    // its list and table.
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Destroying()
{
    FComponentState.Include(csDestroying);
}

void TComponent::DestroyComponents()
{
    // Owned components go in reverse order of creation.
    while (!FComponents.empty()) {
        TComponent* c = FComponents.back();
        FComponents.pop_back();
        if (!c->FName.empty())
            FNames.erase(c->FName);
        // With no owner set, the destructor skips RemoveComponent, which would search the list
        // again and send opRemove.
        c->FOwner = nullptr;
        delete c;
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const
{
    if (name.empty())
        return nullptr;
    auto it = FNames.find(name);
    return it == FNames.end() ? nullptr : it->second;
}

void TComponent::InsertComponent(TComponent* component)
{
    // Checked before anything changes, so a throw leaves the component with its former owner.
    if (!component->FName.empty() && FindComponent(component->FName))
        throw EComponentError("A component named " + component->FName + " already exists");
    if (component->FOwner)
        component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    if (!component->FName.empty())
        FNames[component->FName] = component;
    component->FOwner = this;
    if (FComponentState.Contains(csDesigning))
        component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    // From the end: components mostly go in reverse order of creation.
    auto it = std::find(FComponents.rbegin(), FComponents.rend(), component);
    if (it == FComponents.rend())
        return;
    // A reverse iterator's base lies one past its element, so stepping on once gives the element
    // itself: for the last of three, it.base() is index 3 and this erases index 2.
    FComponents.erase(std::next(it).base());
    if (!component->FName.empty())
        FNames.erase(component->FName);
    component->FOwner = nullptr;
    Notification(component, opRemove);
}

void TComponent::SetParentComponent(TComponent* value)
{
    if (value)
        throw EComponentError("is not a control; it belongs directly in the root object");
}

void TComponent::SetName(const std::string& value)
{
    if (value == FName)
        return;
    if (!value.empty() && !IsValidIdent(value))
        throw EComponentError("'" + value + "' is not a valid component name");
    if (FOwner && !value.empty()) {
        // One lookup both checks the name and takes it.
        auto [it, inserted] = FOwner->FNames.try_emplace(value, this);
        // try_emplace changes nothing when the name is taken, so this throw leaves the table and
        // FName as they were.
        if (!inserted && it->second != this)
            throw EComponentError("A component named " + value + " already exists");
        if (!inserted) {
            // Its own name in other letters' case: the entry takes the new spelling.
            FOwner->FNames.erase(it);
            FOwner->FNames.try_emplace(value, this);
        } else if (!FName.empty()) {
            FOwner->FNames.erase(FName);
        }
    } else if (FOwner && !FName.empty()) {
        FOwner->FNames.erase(FName);
    }
    FName = value;
}

void TComponent::SetComponentStateFlag(TComponentStateFlag flag, bool value)
{
    if (value)
        FComponentState.Include(flag);
    else
        FComponentState.Exclude(flag);
}

void TComponent::SetLoading(bool value)
{
    SetComponentStateFlag(csLoading, value);
    for (TComponent* c : FComponents)
        c->SetLoading(value);
}

void TComponent::SetDesigning(bool value)
{
    SetComponentStateFlag(csDesigning, value);
    for (TComponent* c : FComponents)
        c->SetDesigning(value);
}

// Clears this component's own flag only, whereas SetLoading also reaches everything owned below
// it.
void TComponent::Loaded()
{
    FComponentState.Exclude(csLoading);
}

// Registers both ways, so whichever goes first can find the other and take itself off its list;
// repeated calls add no second entry.
void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this)
        return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end())
        FFreeNotifies.push_back(component);
    if (std::find(component->FFreeNotifies.begin(), component->FFreeNotifies.end(), this) == component->FFreeNotifies.end())
        component->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component)
        return;
    FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), component), FFreeNotifies.end());
    component->FFreeNotifies.erase(std::remove(component->FFreeNotifies.begin(), component->FFreeNotifies.end(), this), component->FFreeNotifies.end());
}

// Only the owner and those that asked hear of a removal, so that freeing many components
// does not tell each of them about every other.
void TComponent::Notification(TComponent*, TOperation) { }
