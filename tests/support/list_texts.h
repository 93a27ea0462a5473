// The texts of the list editors as the user reads them (Windows-1252), typed once for every
// test of a list editor: the list-edit buttons, the duplicate warning with the equation lists'
// noun and the missing highlight with the "during add/delete" ending.
#pragma once
#include "gui/listedit.h"
#include "support/dialog_qt.h"

#include <string>

namespace testsupport {

// `texts` and the list-edit buttons' texts in the language: "Før", "Etter", "Erstatte" and
// the delete button's Norwegian word, or "Before", "After", "Replace" and "Delete".
inline ControlTexts withListButtons(int language, const listbox::ButtonIds& ids, ControlTexts texts,
                                    const char* norwegianDelete = "Fjerne") {
    const bool english = language == 44;
    texts.insert(texts.end(), {{ids.before, english ? "Before" : "F\xF8r"},
                               {ids.after, english ? "After" : "Etter"},
                               {ids.replace, english ? "Replace" : "Erstatte"},
                               {ids.remove, english ? "Delete" : norwegianDelete}});
    return texts;
}

inline const std::string kDuplicateNorwegian =
    "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen en ligning\nsom fra f\xF8r "
    "befinner seg i listen!\n\n";
inline const std::string kDuplicateEnglish =
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box equation!\n\n";
inline const std::string kHighlightNorwegian =
    "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!";
inline const std::string kHighlightEnglish =
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!";

} // namespace testsupport
