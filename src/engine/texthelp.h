// Text and equation helpers over zero-terminated Windows-1252 byte buffers.
#pragma once

// Removes every blank (space) from the text in place; returns how many were removed.
int rmblank(char* text);
