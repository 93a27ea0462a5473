// The data folder the program runs in when the current folder holds no data tree: the
// user's data folder, filled once from the data the program ships with.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// True when `folder` holds an entry "dats" (in any letter case) that is a folder.
bool holdsDataTree(const std::filesystem::path& folder);

// True when `folder` holds a data tree the user may trust: the folder is the user's own or
// root's and no one else may change its entries (no one else may write it, or it is sticky, as
// /tmp is), and its "dats" (in any letter case, the user's or root's first) is the user's own
// folder or root's, reached through no link another user planted, and no one else may write it.
// A tree another user made, or any tree in a folder another user owns, is not one.
bool holdsTrustedDataTree(const std::filesystem::path& folder);

// Makes `folder` hold the data tree: when it has none yet, the folder is created, the
// shipped tree copied into it as "dats", and the language code `language` written into the
// copied settings file (line 3), as an installer would have set it; a file the user already
// has is never replaced, and a folder that holds a data tree is left as it is. Returns an
// empty text on success, otherwise the message that tells the user what failed and why, in
// the system's words (for example "Read-only file system").
std::string fillDataFolder(const std::filesystem::path& folder, const std::filesystem::path& shipped,
                           int language);

// The language code for a locale name as the environment gives it ("nb_NO.UTF-8",
// "en_GB", "C"): Norwegian (47) for the languages nb, nn and no, English (44) for any other.
int languageForLocale(std::string_view locale);

// The locale that chooses the language of messages, looked up as gettext does: LC_ALL,
// LC_MESSAGES or LANG (the first that is set), and, unless that is the "C" or "POSIX"
// locale, the first entry of the LANGUAGE list before it. `env` reads a variable (null when
// unset); by default the process environment.
std::string desktopLocale(const std::function<const char*(const char*)>& env = {});
