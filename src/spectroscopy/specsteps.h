// The steps of the spectral assignment, as the report runs them: each reference list is read
// once per kind, and each record's hits are worked out once, since they depend on all measured
// values of the kind and not on the value a line is printed under. The steps (msfragenum,
// msfraglookup, irassign, nmrassign) then make the lines of one measured value each.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace spectro {

// Limits of the text made for one measured value.
inline constexpr size_t kEnumTextLimit = 944;   // enumeration: "....... " once passed
inline constexpr size_t kLookupTextLimit = 984; // look-up: ".... " instead of a line reaching it
inline constexpr size_t kMatchTextLimit = 1017; // IR and NMR: whole lines within it

// "%G" of a single-precision value.
std::string gText(float value);
// A formula followed by its tabs: (29 - length) / 8 of them, three when it is longer.
void appendFormulaWithTabs(std::string& out, const std::string& formula);

// Calls `record` with the field lines of each record of a list file (line 1 first), in file
// order; record k is counted from 1 by its "\" line, and the closing "\" line gives a last
// record without lines. Lines are cut to 253 characters. False when the file cannot be opened.
// The lines are reused from record to record.
bool forEachRecord(const char* path, const std::function<void(const std::vector<std::string>&)>& record);

// Printed-record marks of one kind; every record number can be marked.
void mark(std::vector<bool>& marks, size_t record);
bool isMarked(const std::vector<bool>& marks, size_t record);

// The molecular formula of the MS enumeration, prepared once for all measured masses: blanks
// skipped, the formula's charge and its groups with their masses.
class MsEnumeration {
  public:
    struct Group {
        std::string name;
        long long count = 1;
        float mass = 0.0f;
    };

    MsEnumeration(const char* formula, bool showIso);

    // 0, or the error that leaves every enumeration of the formula empty (msfragenum).
    int error() const { return error_; }
    const std::vector<Group>& groups() const { return groups_; }
    // Minus the charge times the electron mass: a cation has lost electron mass.
    float startMass() const { return start_; }
    bool showIso() const { return showIso_; }

  private:
    std::vector<Group> groups_;
    float start_ = 0.0f;
    int error_ = 0;
    bool showIso_ = false;
};

// The MS fragment list as read: line 1 formula, line 2 mass, line 4 assignment of each record.
class MsFragList {
  public:
    struct Fragment {
        std::string formula;
        float mass = 0.0f;
        std::string assignment;
        bool complete = false; // the record reaches line 4
    };

    explicit MsFragList(const char* path);
    // The records in file order: record k is fragments()[k - 1].
    const std::vector<Fragment>& fragments() const { return fragments_; }

  private:
    std::vector<Fragment> fragments_;
};

// The records of an IR or NMR reference list that can print under some measured value of
// the kind, with their hits under all of them: only complete records with a reference value
// and a hit are kept.
class MatchList {
  public:
    struct Entry {
        size_t record = 0; // number of the record in its file, from 1
        std::string assignment;
        int references = 0;
        int hits = 0;
        float tolerance = 0.0f; // NMR
        size_t first = 0;       // in the numbers: NMR reference shifts, or the IR values that counted
        size_t count = 0;
    };

    const std::vector<Entry>& entries() const { return entries_; }
    std::span<const float> numbers(const Entry& e) const { return {numbers_.data() + e.first, e.count}; }

  protected:
    MatchList() = default;
    // Reads the list: `fill` counts the references and hits of each record into its entry and
    // appends the entry's numbers; the entry is kept when the record reaches `lastLine` and
    // can print.
    void read(const char* path, int lastLine,
              const std::function<void(const std::vector<std::string>& lines, Entry& e)>& fill);

    std::vector<Entry> entries_;
    std::vector<float> numbers_;
};

// The IR list: eight band ranges a record; a range counts at most one measured value.
class IrList : public MatchList {
  public:
    IrList(const char* path, const std::vector<float>& values);
};

// A 1H or 13C list: a tolerance and up to 45 reference shifts a record.
class NmrList : public MatchList {
  public:
    NmrList(const char* path, const std::vector<float>& values);
};

} // namespace spectro

// Enumeration of one measured mass over the prepared formula: every combination of counts of
// the formula's groups whose mass lies strictly within `tolerance` of `mass`, one line each,
// in odometer order (first group fastest). `valueText` is emptied first. Returns 0, or the
// formula's error, which leaves it empty: 1 a group without a mass, 4 a group name over 16
// characters, 5 a formula mass not above 0 or 1e8 and more, 6 twenty or more element or
// isotope entries.
int msfragenum(const spectro::MsEnumeration& formula, std::string& valueText, float tolerance, float mass);

// Look-up of one measured mass in the fragment list: every unmarked record whose stored mass
// lies within `tolerance` of `mass` (inclusive) gives a line and is marked. Returns 0 nothing
// found, 1 found, 2 the value text was full.
int msfraglookup(std::string& valueText, std::vector<bool>& marks, const spectro::MsFragList& list,
                 float mass, float tolerance);

// The records of the list, read with the measured values of the kind, that qualify under the
// measured value `x`; each gives one line and is marked. IR: x is one of the values that
// counted; NMR: x lies within the tolerance of a reference shift. Returns 0, or 2 when the
// value text was full.
int irassign(std::string& valueText, const spectro::IrList& list, std::vector<bool>& marks, int minCount,
             float x);
int nmrassign(std::string& valueText, const spectro::NmrList& list, std::vector<bool>& marks, int minCount,
              float x);
