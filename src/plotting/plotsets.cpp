#include "plotting/plotsets.h"

#include "base/language.h"

namespace plotsets {

listfile::ListDescription dataSetList(int language) {
    listfile::ListDescription d;
    d.path = lang::norwegian(language) ? "dats\\datfiles\\atomdata\\noplot.dat"
                                       : "dats\\datfiles\\atomdata\\enplot.dat";
    d.layout = listfile::Layout::RecordFile;
    d.keyLine = kName;
    d.fieldCount = kReadFields;
    d.lineLimit = kLineLimit;
    d.preamble = listfile::Preamble::Ignored;
    return d;
}

std::string dataLine(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (char c : field) {
        if (c == '\\' || c == kLineBreak) c = ' ';
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n')
            out += kLineBreak;
        else if (u >= 32 || c == '\t')
            out += c;
    }
    return out;
}

std::string dataField(std::string_view line) {
    std::string out;
    out.reserve(line.size() * 2);
    std::size_t breaks = 0;
    for (char c : line) {
        if (c != kLineBreak) {
            out += c;
        } else if (line.size() + breaks < kLineLimit) {
            out += "\r\n";
            ++breaks;
        } else {
            out += '\n';
        }
    }
    return out;
}

std::string optionLine(int hidePoints, int grid, int frame) {
    std::string line = "00000";
    if (hidePoints == 1) line[0] = '1';
    if (grid == 1) line[1] = '1';
    if (frame == 1) line[2] = '1';
    return line;
}

bool readOptionLine(std::string_view line, int& hidePoints, int& grid, int& frame) {
    if (line.size() < 5) return false;
    hidePoints = line[0] == '1' ? 1 : 0;
    grid = line[1] == '1' ? 1 : 0;
    frame = line[2] == '1' ? 1 : 0;
    return true;
}

std::vector<std::string> recordLines(const PlotTexts& t, int hidePoints, int grid, int frame, int fitType) {
    // Every single-line field is stored as listfile::fieldLine keeps it: a leading "\" as a blank.
    std::vector<std::string> lines;
    lines.reserve(kRecordFields);
    lines.push_back(listfile::fieldLine(t.name));
    lines.emplace_back();
    lines.push_back(listfile::fieldLine(t.title));
    lines.push_back(listfile::fieldLine(t.xText));
    lines.push_back(listfile::fieldLine(t.yText));
    for (const std::string& limit : t.limits)
        lines.push_back(listfile::fieldLine(limit));
    lines.push_back(optionLine(hidePoints, grid, frame));
    lines.emplace_back();
    lines.push_back(std::to_string(fitType));
    lines.push_back(dataLine(t.data));
    lines.resize(kRecordFields);
    return lines;
}

} // namespace plotsets
