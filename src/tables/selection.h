// The element picked last in the periodic table, shared with the element-properties window.
#pragma once

// Atomic number 1 to 103 of the element last picked in the periodic table; 0 (none) at
// program start. Written by the periodic table, read by the element-properties window;
// not saved.
extern int g_selectedElement;
