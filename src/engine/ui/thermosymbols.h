// The symbols of the thermochemistry windows (as the delta, H, degree sign and f of the
// enthalpy of formation), made of controls: rows of a dialog template for the "DELTA" picture,
// a letter or word on the line, and a superscript (the degree sign) a little higher or a
// subscript a little lower than the letter before it. (x, y) is the top left of the line, in
// dialog units.
#pragma once
#include "platform/dialog.h"

namespace thermosymbols {

inline constexpr unsigned kText = plat::SsLeftNoWordWrap | plat::SsNoPrefix;

constexpr plat::ControlTemplate delta(int id, int x, int y) {
    return {id, plat::ControlKind::Button, plat::BsOwnerDraw | plat::WsDisabled, "WMPGRAPHIC", x, y, 7, 8};
}
constexpr plat::ControlTemplate letter(int id, const char* text, int x, int y, int cx = 6) {
    return {id, plat::ControlKind::Static, kText, text, x, y, cx, 8};
}
constexpr plat::ControlTemplate superscript(int id, const char* text, int x, int y) {
    return {id, plat::ControlKind::Static, kText, text, x, y - 3, 5, 7};
}
constexpr plat::ControlTemplate subscript(int id, const char* text, int x, int y) {
    return {id, plat::ControlKind::Static, kText, text, x, y + 3, 5, 8};
}

} // namespace thermosymbols
