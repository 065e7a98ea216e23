// The frame a window manager gives a dialog on X11: told through the Motif frame hints, which
// SDL sets for decorations only. Elsewhere (another video driver) nothing happens.
#pragma once

struct SDL_Window;

// A title with a close box and a border; moving and closing are the only functions: no
// minimise, maximise or resize. Call before the window is first shown.
void SetDialogFrame(SDL_Window* window);
