// TComponent: named objects owned by other components, freed by their owner, with a loading state.
#pragma once

#include "platform/core/Persistent.h"
#include "platform/core/Set.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum TComponentStateFlag : std::uint8_t { csLoading, csReading, csWriting, csDestroying, csDesigning, csFreeNotification, csUpdating };
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation : std::uint8_t { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    std::string ClassName() const override { return "TComponent"; }

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(std::size_t(index)); }
    // Finds an owned component by name, without regard to case (by hash: reading a form of
    // many components looks up every name).
    TComponent* FindComponent(const std::string& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    const std::string& Name() const { return FName; }
    // Raises EComponentError for a name that is not an identifier or is taken by a sibling.
    virtual void SetName(const std::string& value);
    std::intptr_t Tag() const { return FTag; }
    void SetTag(std::intptr_t value) { FTag = value; }
    // Where a designer showed a component that is no control (a menu, a timer) on its form;
    // descriptions keep it as Left and Top.
    TPoint DesignPosition() const { return FDesignPosition; }
    void SetDesignPosition(TPoint value) { FDesignPosition = value; }

    TComponentState ComponentState() const { return FComponentState; }
    // Sets or clears csLoading / csDesigning on this component and every component it owns.
    void SetLoading(bool value);
    void SetDesigning(bool value);
    void SetComponentStateFlag(TComponentStateFlag flag, bool value);
    // Called once a form description has been read completely; clears csLoading.
    virtual void Loaded();

    // Asks `component` to report its destruction to this one through Notification.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // The component a description writes this one inside (a control's parent, a menu item's
    // menu or parent item); nullptr for one written directly in the root.
    virtual TComponent* ParentComponent() const { return nullptr; }
    // Places a component read inside `value`; raises EComponentError where it cannot go,
    // with a message that follows the component's class and name.
    virtual void SetParentComponent(TComponent* value);
    // Its place among the parent's children when written (-1: the order of creation).
    virtual int ChildOrder() const { return -1; }

    // A flag that goes false when this component is destroyed: dispatch keeps one while
    // calling handlers that may free the component.
    std::shared_ptr<const bool> AliveToken() const { return FAlive; }

protected:
    // Tells of a component inserted into or removed from this one's components, and of the
    // removal of a component that this one asked to hear of through FreeNotification.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Hook for the base of controls to finish destruction work before owned components go.
    void DestroyComponents();
    // Called at the start of destruction of the most derived object (see Destroying()).
    void Destroying();

private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    // Names without regard to ASCII case, looked up without making a key.
    struct TNameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept;
    };
    struct TNameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };
    std::unordered_map<std::string, TComponent*, TNameHash, TNameEqual> FNames; // owned components by name
    std::vector<TComponent*> FFreeNotifies;
    std::string FName;
    std::intptr_t FTag = 0;
    TPoint FDesignPosition;
    TComponentState FComponentState;
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

// Keeps track of whether a component still exists while handlers run.
class TComponentGuard {
public:
    explicit TComponentGuard(const TComponent* c)
        : FAlive(c ? c->AliveToken() : nullptr)
    {
    }
    bool Alive() const { return FAlive && *FAlive; }

private:
    std::shared_ptr<const bool> FAlive;
};

bool IsValidIdent(const std::string& name);
