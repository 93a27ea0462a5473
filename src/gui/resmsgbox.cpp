#include "gui/resmsgbox.h"

#include "platform/services.h"

#include <cstring>
#include <string>

namespace {
constexpr int kTextBuffer = 200; // the text, blank and name must fit in this many characters
bool g_stringsInstalled = false;
} // namespace

void installStringTable() {
    if (g_stringsInstalled) return;
    g_stringsInstalled = true;
    plat::setString(IDS_CANNOT_RUN, "Cannot run ");
    plat::setString(IDS_CANNOT_CREATE_DIALOG, "Cannot create dialog box ");
    plat::setString(IDS_CANNOT_LOAD_MENU, "Cannot load menu ");
    plat::setString(IDS_CANNOT_LOAD_ICON, "Cannot load icon ");
    plat::setString(IDS_CANNOT_LOAD_BITMAP, "Cannot load bitmap ");
    plat::setString(IDS_CANNOT_CREATE_WINDOW, "Cannot create window ");
}

int resmsgbox(plat::Window* owner, int stringId, const char* name, unsigned style) {
    installStringTable();
    std::string text;
    if (stringId != 0) {
        char buffer[kTextBuffer];
        if (plat::loadString(stringId, buffer, kTextBuffer) <= 0) {
            plat::messageBox(owner, "Cannot load string.", "ATOLYN", plat::MbSystemModal | plat::MbIconHand,
                             plat::Language::English);
            return 0;
        }
        text = buffer;
    }
    // The whole text (string, blank, name) holds at most 200 characters; a longer name is
    // left out and the string shows alone.
    if (name && text.size() + std::strlen(name) + 1 <= static_cast<size_t>(kTextBuffer)) {
        text += ' ';
        text += name;
    }
    // The string table is English in both languages, and so are the box's buttons.
    return plat::messageBox(owner, text.c_str(), "ATOLYN", style, plat::Language::English);
}
