// The program's private window message "BLDPrivateMessage": a dialog asks a control for
// its colours (code 2), and the client form registers itself with the main frame (codes 3
// and 4). It is sent with plat::Window::sendPrivate, synchronously; a window without a
// handler answers 0.
#pragma once
#include "platform/window.h"

// The number the message was registered under (0 until registerBldPrivateMessage ran).
extern unsigned g_bldPrivateMessage;
// Registers the message once; every later call returns the same number.
unsigned registerBldPrivateMessage();

enum : int {
    BLDPM_CTLCOLOR = 2, // arg: the plat::Dc* of the colour request; answer: the plat::Brush*, or 0
    BLDPM_GETBAR = 3,   // arg: the key in the low 16 bits; answer: the plat::Window* registered, or 0
    BLDPM_SETBAR = 4,   // arg: a BldKeyPair*; answer 0
};

// The registration of a window under a key (the client form uses key 0).
struct BldKeyPair {
    plat::Window* window; // none clears the entry
    int key;
};
