// The electrode-potential file of the electrochemistry tests: per record a "\" line and nine
// field lines (equation, English and Norwegian comment, four empty lines, E°, temperature),
// then the closing "\" line; CR LF line ends.
#pragma once
#include <string>
#include <vector>

namespace testsupport {

inline constexpr const char* kRedoxFile = "dats/datfiles/atomdata/redox.dat";

struct RedoxLine {
    std::string equation;
    std::string potential;
    std::string english = "en";
    std::string norwegian = "no";
    std::string temperature = "25";
};

// The records without the closing line, so that a test can join them.
inline std::string redoxRecords(const std::vector<RedoxLine>& records) {
    std::string s;
    for (const RedoxLine& r : records)
        s += "\\\r\n" + r.equation + "\r\n" + r.english + "\r\n" + r.norwegian + "\r\n\r\n\r\n\r\n\r\n" +
             r.potential + "\r\n" + r.temperature + "\r\n";
    return s;
}

// A whole file: the records and the closing line.
inline std::string redoxFile(const std::vector<RedoxLine>& records) {
    return redoxRecords(records) + "\\\r\n";
}

} // namespace testsupport
