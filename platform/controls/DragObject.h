// Dragging: a drag of a control follows the pointer over the controls of every window, asks
// the control under it whether it would take a drop (OnDragOver), shows the answer in the
// cursor and ends with a drop on an accepting control (OnDragDrop) or without one; the source
// hears last (OnEndDrag). Escape, a lost capture and the window losing the focus cancel it.
#pragma once

#include "Cursors.h"
#include "Messages.h"
#include "platform/core/Events.h"
#include "platform/core/Persistent.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <string>

class TControl;

enum TDragMode : std::uint8_t { dmManual, dmAutomatic };
// dkDock is stored and streamed, but there is no docking: such a control drags as dkDrag.
enum TDragKind : std::uint8_t { dkDrag, dkDock };
enum TDragState : std::uint8_t { dsDragEnter, dsDragLeave, dsDragMove };

// How far, in pixels along either axis, the pointer must move past the press before a drag
// that waits for it begins.
constexpr int DefaultDragThreshold = 5;

// The drag under way. The platform keeps one of its own; a source's OnStartDrag may supply
// another (kept by the program until OnEndDrag), which the targets' events then get as Source.
class TDragObject : public TObject {
public:
    std::string ClassName() const override { return "TDragObject"; }

    TControl* Source() const { return FSource; }
    // The control under the pointer; nullptr over none.
    TControl* DragTarget() const { return FTarget; }
    // Where the pointer is, in screen coordinates.
    TPoint DragPos() const { return FPos; }
    // The cursor to show: the source's DragCursor where the target accepts, crNoDrop
    // elsewhere. X and Y are the pointer's screen position.
    virtual TCursor GetDragCursor(bool Accepted, int X, int Y);

private:
    friend class TDragManager;
    TControl* FSource = nullptr;
    TControl* FTarget = nullptr;
    TPoint FPos;
};

using TDragOverEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)>;
using TDragDropEvent = TEvent<void(TObject* Sender, TObject* Source, int X, int Y)>;
using TEndDragEvent = TEvent<void(TObject* Sender, TObject* Target, int X, int Y)>;
using TStartDragEvent = TEvent<void(TObject* Sender, TDragObject*& DragObject)>;

// The one drag of the process. TControl's BeginDrag, EndDrag and Dragging, its message entry
// and the window hosts' input call in here.
class TDragManager {
public:
    // A drag of `source` that begins now (`immediate`) or once the pointer has moved more than
    // `threshold` pixels (negative: DefaultDragThreshold). Nothing happens while another drag
    // waits or runs.
    static void Begin(TControl* source, bool immediate, int threshold);
    // Ends the drag of `source`: with `drop`, a drop on the control under the pointer when it
    // accepts. A drag still waiting for its threshold just ends, with no events.
    static void End(TControl* source, bool drop);
    // The drag of `source` has begun and not ended yet.
    static bool Dragging(const TControl* source);
    static bool AnyDragging();
    // A mouse message for `control` while its drag waits or runs; true when the drag took it.
    static bool HandleMouse(TControl* control, const TMessage& message);
    // A key pressed while dragging: Escape cancels. True when the drag took the key.
    static bool HandleKeyDown(int virtualKey);
    // The control is going away: its drag ends without events; as a target it is forgotten.
    static void ControlRemoved(TControl* control);

private:
    static void Start(TPoint screen);
    static void MoveTo(TPoint screen);
    static void Finish(bool drop);
    static bool Over(TControl* target, TPoint screen, TDragState state);
    static TObject* SourceArgument();
};
