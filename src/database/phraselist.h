// The phrase lists of the data sheet: nine lists of ready-made sentences, one file each, one
// phrase per line. The category of a list is the number of the data-sheet section that
// receives its phrases. A PhraseList holds one list as the window shows it, joins the
// selected phrases, and removes and inserts phrases through the shared list editor: every
// edit starts from a fresh read of the file and leaves the lines it does not touch as they
// were; a rewrite that fails keeps both the file and the list, and a file that cannot be
// read is never rewritten.
#pragma once
#include "engine/listfile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace phraselist {

constexpr int kCategories = 9;

// One list: its category (0-8), the radio button that chooses it, its label and its file
// under "dats\datfiles\fastedit\". Category 0 is hidden.
struct Category {
    int category;
    int radio;
    const char* label; // Windows-1252
    const char* file;
};
extern const Category kCategoryTable[kCategories];

// The program path of a category's file; empty for a category outside 0-8.
std::string pathOf(int category);

// The category a window opens on: 1-8 stay, anything else (the hidden 0 too) becomes 1.
int openingCategory(int category);

// Lines are read up to 253 characters; a typed phrase holds at most 251.
constexpr std::size_t kLineLimit = 254;
constexpr std::size_t kTypedMax = 251;
// The joined phrases stay below this length.
constexpr std::size_t kJoinLimit = 3998;
// The joined text is read back up to this many characters for the hand-over.
constexpr std::size_t kTransferReadLimit = 3989;

// The selected phrases joined in list order with nothing between them; a phrase that would
// bring the text to kJoinLimit is skipped and `overflow` set (later, shorter ones still join).
struct Joined {
    std::string text;
    bool overflow = false;
};
Joined join(const std::vector<std::string>& phrases, const std::vector<bool>& selected);

// True when a text of `phraseLength` characters may be handed over to a data sheet whose long
// text holds `longTextLength` characters (together below 3990).
bool transferFits(std::size_t phraseLength, std::size_t longTextLength);

// The list editor's description of a category's file.
listfile::ListDescription listDescription(int category);

enum class Where { Before, After };
// Reloaded: a chosen phrase's line no longer held that phrase (the file was changed by
// something else): nothing was written and the list was read again.
enum class EditStatus { Ok, NeedsOneSelected, RewriteFailed, Reloaded };

class PhraseList {
  public:
    // Loads the category's file (a missing file gives an empty list).
    void load(int category);
    // The last load found a file that exists but could not be read (the list is empty).
    bool unreadable() const { return editor_.unreadable(); }

    int category() const { return category_; }
    const std::vector<std::string>& phrases() const { return editor_.entries(); }

    // Removes the selected phrases and rewrites the file, also when none was selected.
    EditStatus remove(const std::vector<bool>& selected);
    // Inserts `text` (its first 251 characters, line breaks as blanks, also when empty) before
    // or after the one selected phrase and rewrites the file; into an empty list it goes
    // without a selection, unless the file holds phrases by then (NeedsOneSelected, with the
    // file's phrases as the list). `inserted` receives the new phrase's index.
    EditStatus insert(Where where, const std::vector<bool>& selected, const std::string& text,
                      int* inserted = nullptr);
    // Rewrites the file as it stands.
    EditStatus rewrite();

    // How the last edit's rewrite ended, and the lock file that refused it (LockRefused), for
    // the message of a RewriteFailed.
    base::RewriteStatus lastRewrite() const { return editor_.lastRewrite(); }
    const base::LockRefusal& lastRefusal() const { return editor_.lastRefusal(); }

  private:
    int category_ = 1;
    listfile::ListEditor editor_{listDescription(1)};
};

} // namespace phraselist
