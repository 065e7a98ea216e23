// Messages: the record every control's WndProc receives, and the message and key codes.
#pragma once

#include <cstdint>

struct TMessage {
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
};

// Window messages.
constexpr unsigned WM_SETFOCUS = 0x0007;
constexpr unsigned WM_KILLFOCUS = 0x0008;
constexpr unsigned WM_PAINT = 0x000F;
constexpr unsigned WM_CLOSE = 0x0010;
constexpr unsigned WM_CANCELMODE = 0x001F;
constexpr unsigned WM_GETDLGCODE = 0x0087;
constexpr unsigned WM_KEYDOWN = 0x0100;
constexpr unsigned WM_KEYUP = 0x0101;
constexpr unsigned WM_CHAR = 0x0102;
constexpr unsigned WM_SYSKEYDOWN = 0x0104;
constexpr unsigned WM_SYSKEYUP = 0x0105;
constexpr unsigned WM_SYSCHAR = 0x0106;
constexpr unsigned WM_MOUSEMOVE = 0x0200;
constexpr unsigned WM_LBUTTONDOWN = 0x0201;
constexpr unsigned WM_LBUTTONUP = 0x0202;
constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
constexpr unsigned WM_RBUTTONDOWN = 0x0204;
constexpr unsigned WM_RBUTTONUP = 0x0205;
constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
constexpr unsigned WM_MBUTTONDOWN = 0x0207;
constexpr unsigned WM_MBUTTONUP = 0x0208;
constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
constexpr unsigned WM_MOUSEWHEEL = 0x020A;
// The wheel tilted or swept sideways: as WM_MOUSEWHEEL, positive turns to the right.
constexpr unsigned WM_MOUSEHWHEEL = 0x020E;

// Component messages: notifications between controls.
constexpr unsigned CM_BASE = 0xB000;
constexpr unsigned CM_ACTIVATE = CM_BASE + 0;
constexpr unsigned CM_DEACTIVATE = CM_BASE + 1;
constexpr unsigned CM_FOCUSCHANGED = CM_BASE + 7;
constexpr unsigned CM_PARENTFONTCHANGED = CM_BASE + 8;
constexpr unsigned CM_PARENTCOLORCHANGED = CM_BASE + 9;
constexpr unsigned CM_ENABLEDCHANGED = CM_BASE + 11;
constexpr unsigned CM_COLORCHANGED = CM_BASE + 12;
constexpr unsigned CM_FONTCHANGED = CM_BASE + 13;
constexpr unsigned CM_VISIBLECHANGED = CM_BASE + 16;
constexpr unsigned CM_DIALOGKEY = CM_BASE + 20;
constexpr unsigned CM_DIALOGCHAR = CM_BASE + 21;
constexpr unsigned CM_WANTSPECIALKEY = CM_BASE + 22;
constexpr unsigned CM_TEXTCHANGED = CM_BASE + 24;
constexpr unsigned CM_SHOWINGCHANGED = CM_BASE + 30;
constexpr unsigned CM_MOUSEENTER = CM_BASE + 31;
constexpr unsigned CM_MOUSELEAVE = CM_BASE + 32;
constexpr unsigned CM_SHOWHINTCHANGED = CM_BASE + 33;
constexpr unsigned CM_PARENTSHOWHINTCHANGED = CM_BASE + 34;
// Every key and character reaches the top-level control first (a form's menu bar and
// shortcuts): WParam the key or character, LParam the key data; a non-zero result keeps it
// from the focused control.
constexpr unsigned CM_PREVIEWKEY = CM_BASE + 40;
constexpr unsigned CM_PREVIEWCHAR = CM_BASE + 41;
// A key pressed in the focused control goes to it and then to each control around it, until
// one takes it (a non-zero result), before the control's own handling: a page control's
// Ctrl+Tab. WParam the key, LParam the key data.
constexpr unsigned CM_CHILDKEY = CM_BASE + 42;

// Control notifications: a key message offered to the focused control before its own handling.
constexpr unsigned CN_BASE = 0xBC00;
constexpr unsigned CN_KEYDOWN = CN_BASE + WM_KEYDOWN;
constexpr unsigned CN_KEYUP = CN_BASE + WM_KEYUP;
constexpr unsigned CN_CHAR = CN_BASE + WM_CHAR;
constexpr unsigned CN_SYSKEYDOWN = CN_BASE + WM_SYSKEYDOWN;
constexpr unsigned CN_SYSCHAR = CN_BASE + WM_SYSCHAR;

// What a focused control asks for (WM_GETDLGCODE result bits).
constexpr int DLGC_WANTARROWS = 0x0001;
constexpr int DLGC_WANTTAB = 0x0002;
constexpr int DLGC_WANTALLKEYS = 0x0004;
constexpr int DLGC_WANTCHARS = 0x0080;

// Virtual-key codes.
constexpr int VK_LBUTTON = 0x01;
constexpr int VK_RBUTTON = 0x02;
constexpr int VK_MBUTTON = 0x04;
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_INSERT = 0x2D;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;
constexpr int VK_F4 = 0x73;
constexpr int VK_F10 = 0x79;

// Key data (the LParam of key messages): bit 29 marks Alt held; bit 30 that the key was down
// already (an auto-repeated key-down, and every key-up); bit 31 a key-up.
constexpr std::intptr_t KF_ALTDOWN_BIT = std::intptr_t(1) << 29;
constexpr std::intptr_t KF_REPEAT_BIT = std::intptr_t(1) << 30;
constexpr std::intptr_t KF_UP_BIT = std::intptr_t(1) << 31;

// Mouse messages carry the position in LParam (x low 16 bits, y high, signed) and the
// shift state bits in WParam.
constexpr std::intptr_t MakeMousePos(int x, int y)
{
    return std::intptr_t((std::uint32_t(std::uint16_t(std::int16_t(x)))) | (std::uint32_t(std::uint16_t(std::int16_t(y))) << 16));
}
constexpr int MouseX(std::intptr_t lparam) { return std::int16_t(std::uint16_t(lparam & 0xFFFF)); }
constexpr int MouseY(std::intptr_t lparam) { return std::int16_t(std::uint16_t((lparam >> 16) & 0xFFFF)); }

// One notch of the mouse wheel; a finer wheel or a touchpad reports parts of it. Positive
// turns go away from the user (up).
constexpr int WHEEL_DELTA = 120;
// WM_MOUSEWHEEL carries the turn and the shift state bits in WParam (shift low 16 bits, turn
// high, signed) and the pointer in screen coordinates in LParam.
constexpr std::intptr_t MakeWheelParam(int delta, std::uint64_t shiftBits)
{
    return std::intptr_t(std::uint32_t(shiftBits & 0xFFFF) | (std::uint32_t(std::uint16_t(std::int16_t(delta))) << 16));
}
constexpr int WheelDelta(std::intptr_t wparam) { return std::int16_t(std::uint16_t((wparam >> 16) & 0xFFFF)); }
constexpr std::uint64_t WheelShiftBits(std::intptr_t wparam) { return std::uint64_t(wparam & 0xFFFF); }
