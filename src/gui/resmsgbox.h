// The message box of resource texts: a string-table text followed by a resource name,
// titled "ATOLYN". Runners show 4001 with their template name when a dialog cannot be
// made, picture drawing 4004 with a missing bitmap's name.
#pragma once
#include "platform/window.h"

enum : int {
    IDS_CANNOT_RUN = 4000,           // "Cannot run "
    IDS_CANNOT_CREATE_DIALOG = 4001, // "Cannot create dialog box "
    IDS_CANNOT_LOAD_MENU = 4002,     // "Cannot load menu "
    IDS_CANNOT_LOAD_ICON = 4003,     // "Cannot load icon "
    IDS_CANNOT_LOAD_BITMAP = 4004,   // "Cannot load bitmap "
    IDS_CANNOT_CREATE_WINDOW = 4005, // "Cannot create window "
};

// Puts the program's strings into the platform's string table (once; later calls do nothing).
void installStringTable();

// Shows the text of string `stringId` (0: an empty text), a blank and `name` (null: no name;
// a name that would make the text longer than 200 characters is left out) in a box titled
// "ATOLYN" with `style`, owned by `owner`. Returns the box's result; 0 when the string is
// missing, after the box "Cannot load string.".
int resmsgbox(plat::Window* owner, int stringId, const char* name, unsigned style);
