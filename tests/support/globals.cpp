/*
 * GlobalsScope takes a settings snapshot, the error buffer and the list-changed flag when made,
 * and writes all three back when it ends; errorText calls errtext and then puts the buffer back.
 */
#include "support/globals.h"

#include "engine/errtext.h"
#include "engine/listfile.h"

#include <cstring>

namespace testsupport {

GlobalsScope::GlobalsScope()
    : settings_(settings_testing::snapshot()), errText_(g_errText), listChanged_(g_listChanged) {}

GlobalsScope::~GlobalsScope() {
    settings_testing::restore(settings_);
    // strncpy leaves no terminator when it truncates, so the last byte is set by hand.
    std::strncpy(g_errText, errText_.c_str(), sizeof g_errText - 1);
    g_errText[sizeof g_errText - 1] = '\0';
    g_listChanged = listChanged_;
}

std::string errorText(int code, const char* argument) {
    const std::string saved = g_errText;
    errtext(static_cast<FormulaError>(code), argument);
    std::string text = g_errText;
    std::strncpy(g_errText, saved.c_str(), sizeof g_errText - 1);
    g_errText[sizeof g_errText - 1] = '\0';
    return text;
}

std::string code99Text() {
    return errorText(99);
}

} // namespace testsupport
