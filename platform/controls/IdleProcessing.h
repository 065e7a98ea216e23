// The idle work of the message loop (hover messages, paint passes, presenting) and the
// exception policy of event dispatch: an exception that leaves a handler is reported and the
// loop goes on.
#pragma once

#include <exception>
#include <functional>

// Handles an exception that leaves an event handler while input is dispatched (the
// application reports it and goes on). Without a handler the exception propagates.
void SetEventExceptionHandler(std::function<void(const std::exception&)> handler);
// Runs one piece of event dispatch under that handler.
void GuardedDispatch(const std::function<void()>& dispatch);

// Sends CM_MOUSEENTER / CM_MOUSELEAVE when the control under the pointer changed, shows its
// cursor, paints the damaged areas of every window and presents what changed.
void ProcessIdle();
// Runs the pending paint pass of every window.
void PaintAllPending();
