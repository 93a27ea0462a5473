// The curve-fit tool's stored data sets: "dats\datfiles\atomdata\noplot.dat" (Norwegian) and
// "enplot.dat" (English), record files whose records hold, after their "\" line:
//    1 the name of the data set (the key the list shows)      8 Y min
//    2 (empty)                                                 9 Y max
//    3 the title                                              10 the options, "0" or "1" each:
//    4 the X-axis text                                           hide points, grid, frame, "0", "0"
//    5 the Y-axis text                                        11 (empty)
//    6 X min, as typed                                        12 the fit code
//    7 X max                                                  13 the X Y pairs on one line, the
//                                                                character 7 for each line break
//   14-19 (empty)
// A closing "\" line ends the file. Lines are read with at most 7676 characters.
#pragma once
#include "engine/listfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace plotsets {

constexpr int kRecordFields = 19;
constexpr int kReadFields = 13; // the fields a load reads, up to the data line
constexpr std::size_t kLineLimit = 7677;
constexpr char kLineBreak = 7; // a line break of the data field, as stored

// Field lines (1-based as above) of a record.
enum Field : int {
    kName = 1,
    kTitle = 3,
    kXText = 4,
    kYText = 5,
    kXMin = 6,
    kXMax = 7,
    kYMin = 8,
    kYMax = 9,
    kOptions = 10,
    kFitCode = 12,
    kData = 13,
};

// The data-set file of the language (Norwegian for 47, English otherwise) as the list editor
// edits it.
listfile::ListDescription dataSetList(int language);

// The data field as one stored line: every "\" and character 7 becomes a blank, the other
// control characters but line feed and tab are dropped (the carriage returns go), and each
// line feed becomes the character 7.
std::string dataLine(std::string_view field);
// A stored data line as the data field shows it: each character 7 becomes CR LF while the
// line's length plus the breaks made so far stays below 7677, a bare line feed after that.
std::string dataField(std::string_view line);

// The option line of the three options: "00000" with "1" for each that is 1.
std::string optionLine(int hidePoints, int grid, int frame);
// Sets the three options from a stored option line ("1" on, anything else off); a line of
// fewer than five characters changes nothing and gives false.
bool readOptionLine(std::string_view line, int& hidePoints, int& grid, int& frame);

// The texts of a record as the dialog's fields hold them.
struct PlotTexts {
    std::string name, title, xText, yText;
    std::string limits[4]; // X min, X max, Y min, Y max
    std::string data;      // the data field, CR LF line breaks
};

// The 19 field lines of a new record from the fields, the three options and the fit code.
std::vector<std::string> recordLines(const PlotTexts& texts, int hidePoints, int grid, int frame,
                                     int fitType);

} // namespace plotsets
