// TSdl2Backend: the desktop through SDL2: one real window per shown top-level control, input
// translated to the platform's virtual keys, shift states and Windows-1252 characters.
#pragma once

#include "platform/controls/Backend.h"
#include "platform/controls/LoopSource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Cursor;
class TSdl2Window;

class TSdl2Backend : public TBackend {
public:
    // Initialises SDL's video once; nullptr, with the reason in `error`, when no display
    // opens (SDL's off-screen stand-ins do not count) or another instance is open. Raises
    // EScaleSetting for a WY_SCALE other than 1, 2 or 3.
    static std::unique_ptr<TSdl2Backend> Open(std::string& error);
    ~TSdl2Backend() override;
    TSdl2Backend(const TSdl2Backend&) = delete;
    TSdl2Backend& operator=(const TSdl2Backend&) = delete;

    std::string Name() const override { return "sdl2"; }
    std::unique_ptr<TBackendWindow> CreateWindow(const TWindowParams& params, TWindowEvents* events) override;
    TSize ScreenSize() const override;
    int ScreenBitsPerPixel() const override;
    TPoint CursorPos() const override;
    bool ProcessEvents(bool wait, int timeoutMs) override;
    void Wake() override;
    // Shows the system cursor of SystemCursor; crNone hides the pointer.
    void SetCursor(TCursor cursor) override;
    // SDL's system cursor (an SDL_SystemCursor) for a shape, the nearest where SDL has none
    // of that shape (the arrow for crUpArrow and crHelp); -1 for crNone.
    static int SystemCursor(TCursor cursor);
    // SDL's clipboard, which is the desktop's: lines break there with LF, in the platform's
    // text with CR LF.
    std::string ClipboardText() const override;
    void SetClipboardText(const std::string& utf8) override;
    // CR LF becomes LF; a CR or LF alone stays.
    static std::string DesktopLineBreaks(const std::string& text);
    // CR LF, LF and CR alone become CR LF.
    static std::string PlatformLineBreaks(const std::string& text);

    // The platform's virtual-key code for an SDL key code; 0 for keys it has none for.
    static int VirtualKey(std::int32_t sdlKey);
    // Screen pixels per program pixel across and down: WY_SCALE, else from the screen's density
    // (on Wayland the output's scale factor).
    int Scale() const { return FScale; }
    // SDL's units (on Wayland the compositor's, each BufferScale() screen pixels across) per
    // program pixel.
    int Units() const { return FScale / FBufferScale; }
    int DesktopScale() const override { return Units(); }
    int BufferScale() const { return FBufferScale; }
    // SDL's Wayland driver is in use.
    bool Wayland() const { return FWayland; }
    // Another source the event loop serves beside SDL's events; it goes before SDL closes.
    void SetLoopSource(std::unique_ptr<TLoopSource> source) { FLoopSource = std::move(source); }

private:
    friend class TSdl2Window;
    TSdl2Backend();
    void Handle(const SDL_Event& e);
    void HandleWindowEvent(const SDL_Event& e);
    void HandleMouse(const SDL_Event& e);
    void HandleWheel(const SDL_Event& e);
    void HandleKey(const SDL_Event& e);
    static bool IsModifier(std::int32_t sdlKey);
    void HandleText(const SDL_Event& e);
    TSdl2Window* WindowOf(std::uint32_t id) const;
    void HandleDrop(const SDL_Event& e);
    // Where mouse input goes: the capturing window, else the window it happened in.
    TSdl2Window* MouseTarget(TSdl2Window* w, TPoint& p) const;
    // For input over a hint window: the window below at that point, `p` moved into it;
    // nullptr when there is none. Other windows are their own.
    TSdl2Window* ThroughHint(TSdl2Window* w, TPoint& p) const;
    bool PointerOverHint() const;
    // For input over a window with insets: the topmost inset at that point other than a hint,
    // `p` moved into it; otherwise the window.
    TSdl2Window* IntoInset(TSdl2Window* w, TPoint& p) const;
    // The window a popup or hint shown now is drawn in: the one with the keyboard focus, else
    // the one under the pointer, else the last shown.
    TSdl2Window* InsetOwner() const;
    // The pointer moved from an inset to its owner or the other way: the one it left is told.
    void PointerNowIn(TSdl2Window* w);
    // Keys go to the capturing window (an open menu) before the focused one.
    TSdl2Window* KeyTarget(std::uint32_t id) const;
    void SetCaptureWindow(TSdl2Window* w, bool capture);
    // The system captures the mouse while a button is held or a window asked for it.
    void UpdateSystemCapture();
    // Brings the held buttons up to date, SDL's count of them too: every one (`all`, the window
    // lost the focus), or those no longer held.
    void ReleaseButtons(TSdl2Window* w, bool all);
    static std::uint32_t QueuedReleases();
    TShiftState Shift(std::uint16_t mod) const;
    bool Alive(const TSdl2Window* w) const;
    void WindowGone(TSdl2Window* w);

    std::vector<TSdl2Window*> FWindows;
    TSdl2Window* FCaptureWindow = nullptr;
    // The window that got the press of the buttons held.
    TSdl2Window* FPressWindow = nullptr;
    std::uint32_t FWakeEvent = 0;
    int FScale = 1;
    int FBufferScale = 1;
    bool FWayland = false;
    // Where the last move went, when it was an inset or its owner.
    TSdl2Window* FPointerWindow = nullptr;
    std::uint32_t FButtons = 0; // SDL button mask of the buttons held
    bool FSystemCapture = false;
    // The last key pressed with Alt gave its character as an accelerator already; the text it
    // also types is not given again.
    bool FAltKeyGaveChar = false;
    // The window that just got the focus, until an event other than a made-up press comes.
    std::uint32_t FFocusGainWindow = 0;
    // The system cursors made so far, by SDL's number for them.
    std::vector<SDL_Cursor*> FCursors;
    std::unique_ptr<TLoopSource> FLoopSource;
};
