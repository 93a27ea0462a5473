// Texts of element properties that the periodic table and the element-properties window
// show alike: the name in the window's language, the oxide's acid-base character, the
// crystal structure and the oxidation states.
#pragma once
#include "engine/elements.h"

#include <string>

namespace elementtexts {

// The English name of element z (1 to 103) when the language is English and it has one of
// its own, else the Norwegian name of the table (blanks kept).
std::string elementName(int z);

// The acid-base character of the element's oxide: 3 or 4 acidic, 5 amphoteric, 6 to 8 basic;
// the empty text for any other code.
const char* acidBaseText(int code, bool english);

// The crystal structure of codes 1 to 8; the empty text for any other code.
const char* crystalText(int code, bool english);

// The oxidation states read in order up to the first 0, each as a whole number, joined by ","
// with no blank ("5,4,3,2", "-2", "1,-1"); the empty text when there is none.
std::string oxidationText(const ElementRecord& e);

} // namespace elementtexts
