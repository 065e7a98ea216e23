// Sections: the drag object; beginning; following the pointer; ending; input.
//
//   BeginDrag(immediate)      capture to the source; OnStartDrag; enter on the control under
//                             the pointer
//   BeginDrag(threshold)      capture to the source; moves reach the source as usual until
//                             one lies more than `threshold` pixels from the press along
//                             either axis; then as above
//   move                      leave on the old control and enter on the new one, or move on
//                             the same; the cursor shows the last answer
//   left release              leave, then OnDragDrop when the target accepts; OnEndDrag
//   right or middle press,    leave; OnEndDrag with no target
//   Escape, cancel mode
//
// While a drag runs every mouse message of the source belongs to it; while it waits, only the
// move that passes the threshold does, and a left release ends it quietly (a plain click).
#include "DragObject.h"

#include "Backend.h"
#include "Control.h"
#include "MouseState.h"

#include <cstdlib>

namespace {

struct TDrag {
    TControl* Source = nullptr;
    bool Running = false;
    TPoint Start;
    int Threshold = DefaultDragThreshold;
    TDragObject Own;
    TDragObject* Object = &Own;
    bool Accepted = false;
    // Counts drags begun and ended, so code after a handler can tell the drag it served is over.
    unsigned Session = 0;
};

TDrag& Drag()
{
    static TDrag drag;
    return drag;
}

void ShowCursor(TCursor cursor)
{
    ShowPointerCursor(cursor);
}

}

// ---------------------------------------------------------------------------------------------
// The drag object

TCursor TDragObject::GetDragCursor(bool Accepted, int, int)
{
    return Accepted && FSource ? FSource->DragCursor() : crNoDrop;
}

// ---------------------------------------------------------------------------------------------
// Beginning

void TDragManager::Begin(TControl* source, bool immediate, int threshold)
{
    TDrag& d = Drag();
    if (!source || d.Source)
        return;
    d.Source = source;
    d.Running = false;
    d.Start = PointerScreenPos();
    d.Threshold = threshold < 0 ? DefaultDragThreshold : threshold;
    d.Own = TDragObject();
    d.Object = &d.Own;
    d.Accepted = false;
    ++d.Session;
    SetCaptureControl(source);
    if (immediate && d.Source == source)
        Start(d.Start);
}

// OnStartDrag may hand in a drag object of its own; the source's press is over either way.
void TDragManager::Start(TPoint screen)
{
    TDrag& d = Drag();
    unsigned session = d.Session;
    TControl* source = d.Source;
    d.Running = true;
    source->FControlState.Exclude(csClicked);
    ForgetMousePress(source);
    TDragObject* supplied = nullptr;
    source->DoStartDrag(supplied);
    if (d.Session != session)
        return;
    if (supplied)
        d.Object = supplied;
    d.Object->FSource = source;
    d.Object->FTarget = nullptr;
    d.Object->FPos = screen;
    MoveTo(screen);
}

// ---------------------------------------------------------------------------------------------
// Following the pointer

TObject* TDragManager::SourceArgument()
{
    TDrag& d = Drag();
    return d.Object == &d.Own ? static_cast<TObject*>(d.Source) : d.Object;
}

// Asks `target` whether it would take the drop here; false when it went away meanwhile.
bool TDragManager::Over(TControl* target, TPoint screen, TDragState state)
{
    TPoint p = target->ScreenToClient(screen);
    bool accept = false;
    TComponentGuard alive(target);
    target->DragOver(SourceArgument(), p.X, p.Y, state, accept);
    return accept && alive.Alive();
}

void TDragManager::MoveTo(TPoint screen)
{
    TDrag& d = Drag();
    unsigned session = d.Session;
    TDragObject* object = d.Object;
    object->FPos = screen;
    TControl* target = ControlAtScreen(screen, d.Source);
    if (target != object->FTarget) {
        TControl* old = object->FTarget;
        object->FTarget = target;
        d.Accepted = false;
        if (old) {
            Over(old, screen, dsDragLeave);
            if (d.Session != session)
                return;
        }
        // The leave may have removed the new target.
        if (target && object->FTarget == target)
            d.Accepted = Over(target, screen, dsDragEnter);
    } else if (target) {
        d.Accepted = Over(target, screen, dsDragMove);
    }
    if (d.Session != session)
        return;
    if (!object->FTarget)
        d.Accepted = false;
    ShowCursor(object->GetDragCursor(d.Accepted, screen.X, screen.Y));
}

// ---------------------------------------------------------------------------------------------
// Ending

void TDragManager::End(TControl* source, bool drop)
{
    if (source && Drag().Source == source)
        Finish(drop);
}

// The drag is over before any handler runs: they may begin the next one.
void TDragManager::Finish(bool drop)
{
    TDrag& d = Drag();
    TControl* source = d.Source;
    if (!source)
        return;
    bool running = d.Running;
    TObject* sourceArgument = SourceArgument();
    TControl* target = running ? d.Object->FTarget : nullptr;
    bool accepted = d.Accepted;
    TPoint screen = d.Object->FPos;
    d.Source = nullptr;
    d.Running = false;
    d.Object = &d.Own;
    d.Accepted = false;
    ++d.Session;
    if (CaptureControl() == source)
        SetCaptureControl(nullptr);
    if (!running)
        return;
    ShowCursor(crDefault);
    TComponentGuard sourceAlive(source);
    TComponentGuard targetAlive(target);
    if (target) {
        TPoint p = target->ScreenToClient(screen);
        bool ignored = false;
        target->DragOver(sourceArgument, p.X, p.Y, dsDragLeave, ignored);
    }
    TControl* taker = nullptr;
    if (drop && accepted && targetAlive.Alive()) {
        TPoint p = target->ScreenToClient(screen);
        target->DragDrop(sourceArgument, p.X, p.Y);
        taker = target;
    }
    if (!sourceAlive.Alive())
        return;
    if (taker && !targetAlive.Alive())
        taker = nullptr;
    TPoint p = (taker ? taker : source)->ScreenToClient(screen);
    source->DoEndDrag(taker, p.X, p.Y);
}

void TDragManager::ControlRemoved(TControl* control)
{
    TDrag& d = Drag();
    if (d.Object->FTarget == control) {
        d.Object->FTarget = nullptr;
        d.Accepted = false;
    }
    if (d.Source != control)
        return;
    bool running = d.Running;
    d.Source = nullptr;
    d.Running = false;
    d.Object = &d.Own;
    d.Accepted = false;
    ++d.Session;
    if (running)
        ShowCursor(crDefault);
}

// ---------------------------------------------------------------------------------------------
// Input

bool TDragManager::Dragging(const TControl* source)
{
    return source && Drag().Source == source && Drag().Running;
}

bool TDragManager::AnyDragging()
{
    return Drag().Source && Drag().Running;
}

bool TDragManager::HandleMouse(TControl* control, const TMessage& message)
{
    TDrag& d = Drag();
    if (!d.Source || control != d.Source)
        return false;
    bool running = d.Running;
    switch (message.Msg) {
    case WM_MOUSEMOVE: {
        TPoint p = control->ClientToScreen({MouseX(message.LParam), MouseY(message.LParam)});
        if (running) {
            MoveTo(p);
            return true;
        }
        if (std::abs(p.X - d.Start.X) <= d.Threshold && std::abs(p.Y - d.Start.Y) <= d.Threshold)
            return false;
        Start(p);
        return true;
    }
    case WM_LBUTTONUP:
        // A drag that never began lets the release through: the press ends as a plain one.
        Finish(running);
        return running;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        return running;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        if (running)
            Finish(false);
        return running;
    default:
        return false;
    }
}

bool TDragManager::HandleKeyDown(int virtualKey)
{
    if (virtualKey != VK_ESCAPE || !AnyDragging())
        return false;
    Finish(false);
    return true;
}
