// The GObject types of the ATK adaptor: the application's root, one object per control (with
// the interfaces the control has: component always, action, text, value, window), and a leaf
// object per item of a list or menu. They read the model each time they are asked.
#pragma once

#include <atk/atk.h>

class TControl;

AtkObject* NewRootObject();
AtkObject* NewControlObject(TControl* control);
// The control of one of our control objects; nullptr for another object or once it is freed.
TControl* ControlOfObject(AtkObject* object);
// The control is gone: the object turns defunct and lets its items go.
void ForgetControl(AtkObject* object);
// The leaf object of the control object's item `index`, made on first ask (borrowed).
AtkObject* ItemObject(AtkObject* object, int index);
// The control's items changed: states of the items told, items added or removed at the end.
void ItemsChanged(AtkObject* object);
// The control's text changed: the part that differs is told removed and inserted.
void TextChanged(AtkObject* object);
