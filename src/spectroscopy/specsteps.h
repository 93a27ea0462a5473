// The steps of the spectral assignment in the form the report uses: each reference list is
// read once per report and each record's hits are worked out once per kind, since they
// depend on all measured values of the kind and not on the value a line is printed under.
// The single-value functions of specassign.h are built on the same pieces, so both give the
// same lines.
#pragma once
#include <functional>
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

// The MS enumeration of one formula, prepared once for all measured masses.
class MsEnumeration {
  public:
    // Parses the formula (blanks are skipped) and computes the group masses. Returns the
    // error code of msfragenum (0 when the formula can be enumerated).
    int prepare(const char* formula, bool showIso);
    // Writes the lines of one measured mass into `out` (emptied first).
    void run(float mass, float tolerance, std::string& out) const;

    struct Group {
        std::string name;
        long long count = 1;
        float mass = 0.0f;
    };

  private:
    std::vector<Group> groups_;
    float start_ = 0.0f;
    int error_ = 0;
    bool showIso_ = false;
};

// The MS fragment list: line 1 formula, line 2 mass, line 4 assignment.
class MsFragList {
  public:
    explicit MsFragList(const char* path);
    int lookup(std::string& out, std::vector<bool>& marks, float mass, float tolerance) const;

  private:
    struct Fragment {
        std::string formula;
        float mass = 0.0f;
        std::string assignment;
        bool complete = false;
    };
    std::vector<Fragment> fragments_;
};

// IR or NMR reference list with each record's hits under the measured values of a kind.
class MatchList {
  public:
    enum class Kind { Ir, Nmr };
    MatchList(const char* path, Kind kind, const std::vector<float>& values);
    int assign(std::string& out, std::vector<bool>& marks, int minCount, float x) const;

  private:
    // Only the records that can print are kept: complete, with a reference value and a hit.
    struct Entry {
        size_t record = 0; // number of the record in its file, from 1
        std::string assignment;
        int references = 0;
        int hits = 0;
        float tolerance = 0.0f; // NMR
        size_t first = 0;       // in numbers_: NMR reference shifts, or the IR values that counted
        size_t count = 0;
    };
    Kind kind_;
    std::vector<Entry> entries_;
    std::vector<float> numbers_;
};

} // namespace spectro
