// TAtkAdaptor: the ATK objects over the accessibility model of every window, made as they are
// asked for, and the model's events told to them as ATK signals. One at a time; it also
// answers ATK's application-wide questions (the root, the toolkit, global event listeners).
#pragma once

#include "platform/controls/Accessible.h"

#include <atk/atk.h>

#include <string>
#include <unordered_map>
#include <vector>

class TAtkAdaptor : public TAccessibleListener {
public:
    TAtkAdaptor();
    ~TAtkAdaptor() override;
    TAtkAdaptor(const TAtkAdaptor&) = delete;
    TAtkAdaptor& operator=(const TAtkAdaptor&) = delete;

    static TAtkAdaptor* Current();
    AtkObject* Root() const { return FRoot; }
    // The control's object (borrowed), made on first ask.
    AtkObject* ObjectOf(TControl* control);
    // The root's children: the top-level controls whose windows are shown.
    std::vector<TControl*> TopLevels() const;
    // Does an action of the control (or of its item `item`) at the next turn of GLib's loop,
    // if the control is still there then.
    void Defer(TControl* control, const std::string& action, int item = -1);

    void AccessibleEvent(const TAccessibleEvent& event) override;
    void AccessibleControlFreed(TControl* control) override;

private:
    struct TDeferred;
    static gboolean RunDeferred(gpointer data);

    AtkObject* FRoot = nullptr;
    std::unordered_map<TControl*, AtkObject*> FObjects;
    std::vector<TDeferred*> FDeferred;
    // The root's children as last told, so that a window hidden is told at the index it had.
    std::vector<TControl*> FToldTop;
};
