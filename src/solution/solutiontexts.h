// The message boxes of the solubility tools' dissociation check (title "ATOLYN", OK button):
// English when the language is 44, else Norwegian; Windows-1252 bytes. The number-field box
// is solution/fieldtexts.h's.
#pragma once
#include <string>

namespace solution {

// The box for a dissociation check that returned 1 (counts out of balance) or 2 (formula error
// or no balance); empty for any other result. `storing` gives the list editor's form, which
// says that nothing was stored.
std::string dissociationText(int result, int language, bool storing);

} // namespace solution
