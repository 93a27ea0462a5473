// The program's shared state, put back after a test: every settings global, the shared error
// buffer g_errText and the list-changed flag g_listChanged.
//
//   testsupport::GlobalsScope globals;   // a member of the fixture, or a local in a test
//   g_language = 44;                     // changed freely; the old values return at the end
#pragma once
#include "base/settings.h"

#include <string>

namespace testsupport {

class GlobalsScope {
  public:
    GlobalsScope();
    ~GlobalsScope();
    GlobalsScope(const GlobalsScope&) = delete;
    GlobalsScope& operator=(const GlobalsScope&) = delete;

  private:
    settings_testing::Snapshot settings_;
    std::string errText_;
    int listChanged_;
};

// The message errtext writes for `code` (and its argument) in the current language; the error
// buffer g_errText is left as it was.
std::string errorText(int code, const char* argument = "");

// The text the error buffer holds between calculations (code 99 in the current language).
std::string code99Text();

} // namespace testsupport
