// The texts of a dialog's fields as the computations of the solution tools see them: the
// shared field helpers of base/fieldtext.h, the fixed 40-byte texts the solubility routines
// take, and the message boxes a handler asks for, which come back as texts (title "ATOLYN",
// OK button, no icon; English when the language is 44, else Norwegian; Windows-1252 bytes).
#pragma once
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fieldtext.h"
#include "engine/listfile.h"

// The texts the solubility routines take: fixed 40-byte buffers of at most 39 characters, as
// the dialogs' fields hand them over.
constexpr std::size_t kSolTextSize = 40;
using SolText = char[kSolTextSize];

// Copies `text` into a solver text, cut to 39 characters.
void soltext(SolText& out, std::string_view text);

// The text of a solver text (at most 39 characters even without a terminator).
std::string soltextString(const SolText& text);

namespace solution {

using FieldTexts = fieldtext::FieldTexts;

// The field helpers every tool shares (base/fieldtext.h).
using fieldtext::clearFields;
using fieldtext::fieldNumberText;
using fieldtext::fieldText;
using fieldtext::isNumberText;
using fieldtext::leadingNumber;
using fieldtext::toSingle;
using fieldtext::withoutBlanks;

// The message boxes one handler run shows, in order.
using BoxTexts = std::vector<std::string>;

// The outcome of a list editor's store button ("Før", "Etter", "Erstatte").
struct StoreOutcome {
    BoxTexts boxes;
    // Empty when the editor's own checks refused the store (its boxes say why); else the
    // list protocol's answer, for the list box and its boxes (missing highlight, duplicate,
    // failed rewrite).
    std::optional<listfile::WriteStatus> write;
    int selectionBefore = -1;
    std::string key; // the key as the list and the file keep it
};

// The box of an invalid number field (title "ATOLYN"), in the tools' language.
std::string illegalNumberText();
// The same box in the given language (English for 44, else Norwegian).
std::string illegalNumberText(int language);

// The box for a dissociation check that returned 1 (counts out of balance) or 2 (formula error
// or no balance); empty for any other result. `storing` gives the list editor's form, which
// says that nothing was stored.
std::string dissociationText(int result, int language, bool storing);

} // namespace solution
