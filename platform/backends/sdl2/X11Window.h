// Direct X11 calls around SDL, for what SDL has no call of its own: the frame hints of a dialog,
// a button release SDL missed, and errors of SDL's that need not end the program. With another
// video driver they do nothing.
#pragma once

struct SDL_Window;

// Call before SDL opens the display. SDL wakes its waiting event loop with a message to one of
// its windows over a second connection; when that window has been destroyed in the meantime
// (the program is closing it) the message fails, and Xlib's default handler would end the
// program with code 1. A message to a window that is gone is let pass; every other error goes
// on to the handler before.
void FilterX11Errors();

// A title with a close box and a border; moving and closing are the only functions: no
// minimise, maximise or resize (the Motif frame hints, which SDL sets for decorations only).
// Call before the window is first shown.
void SetDialogFrame(SDL_Window* window);

// The functions of a normal window's frame that its buttons leave out: without a close box,
// minimise or maximise, the window manager offers none of those (the Motif frame hints).
// Call before the window is first shown.
void SetFrameFunctions(SDL_Window* window, bool close, bool minimize, bool maximize, bool resize);

// Sends the window a release of SDL's mouse button `button`, so that SDL, which still counts
// the button as held, takes the next press as a press. For a press whose release went to
// another window after SDL let go of the pointer on losing the focus.
void SendButtonRelease(SDL_Window* window, int button);
