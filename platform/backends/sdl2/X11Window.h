// Direct X11 calls on an SDL window, for what SDL has no call of its own: the frame hints of a
// dialog, and a button release SDL missed. With another video driver they do nothing.
#pragma once

struct SDL_Window;

// A title with a close box and a border; moving and closing are the only functions: no
// minimise, maximise or resize (the Motif frame hints, which SDL sets for decorations only).
// Call before the window is first shown.
void SetDialogFrame(SDL_Window* window);

// Sends the window a release of SDL's mouse button `button`, so that SDL, which still counts
// the button as held, takes the next press as a press. For a press whose release went to
// another window after SDL let go of the pointer on losing the focus.
void SendButtonRelease(SDL_Window* window, int button);
