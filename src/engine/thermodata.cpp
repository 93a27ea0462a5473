#include "engine/thermodata.h"

#include <cstdlib>

#include "base/files.h"

namespace {

ThermoValue readValue(const std::string& text) {
    ThermoValue v;
    if (text.empty()) return v;
    v.present = true;
    v.value = static_cast<float>(std::atof(text.c_str()));
    return v;
}

ThermoRecord fromFields(const std::vector<std::string>& f) {
    auto at = [&](int line) { return line - 1 < int(f.size()) ? f[line - 1] : std::string(); };
    ThermoRecord r;
    r.key = at(2);
    r.englishName = at(3);
    r.norwegianName = at(4);
    r.enthalpy = at(kThermoLineDHf);
    r.gibbs = at(kThermoLineDGf);
    r.entropy = at(kThermoLineS);
    r.heatCapacity = at(kThermoLineCp);
    return r;
}

} // namespace

ThermoLookup thermoLookup(std::string_view key, int thermoColumn, std::string_view path) {
    ThermoLookup result;
    base::LineReader reader(path);
    if (!reader.isOpen()) return result;
    const int columnLine = (thermoColumn >= 2 && thermoColumn <= 4) ? thermoColumn + 5 : 0;
    std::string line;
    int counter = 0;
    bool found = false;
    std::string enthalpy, entropy, column;
    while (reader.readLine(line)) {
        if (listfile::isRecordLine(line)) {
            if (found) break;
            counter = 0;
            enthalpy.clear();
            entropy.clear();
            column.clear();
            continue;
        }
        ++counter;
        if (counter == kThermoKeyLine && line == key) found = true;
        if (counter == kThermoLineDHf) enthalpy = line;
        if (counter == kThermoLineS) entropy = line;
        if (columnLine && counter == columnLine) column = line;
        if (found && counter >= kThermoLineCp) break;
    }
    if (!found) return result;
    result.found = true;
    result.enthalpy = readValue(enthalpy);
    result.entropy = readValue(entropy);
    if (columnLine) result.column = readValue(column);
    return result;
}

std::vector<std::string> thermoRecordLines(const ThermoRecord& r) {
    using listfile::fieldLine;
    return {"",
            fieldLine(r.key),
            fieldLine(r.englishName),
            fieldLine(r.norwegianName),
            "1",
            fieldLine(r.enthalpy),
            fieldLine(r.gibbs),
            fieldLine(r.entropy),
            fieldLine(r.heatCapacity)};
}

std::vector<ThermoRecord> readThermoFile(std::string_view path) {
    std::vector<ThermoRecord> records;
    base::LineReader reader(path);
    std::string line;
    std::vector<std::string> fields;
    bool inRecord = false;
    while (reader.readLine(line)) {
        if (listfile::isRecordLine(line)) {
            if (inRecord) records.push_back(fromFields(fields));
            fields.clear();
            inRecord = true;
            continue;
        }
        if (inRecord) fields.push_back(line);
    }
    // A file without its closing line still ends its last record.
    if (inRecord && !fields.empty()) records.push_back(fromFields(fields));
    return records;
}

listfile::ListDescription thermoListDescription() {
    listfile::ListDescription desc;
    desc.path = std::string(kThermoPath);
    desc.layout = listfile::Layout::RecordFile;
    desc.keyLine = kThermoKeyLine;
    desc.fieldCount = kThermoFieldCount;
    desc.raisesListChanged = false;
    desc.caseSensitiveKeys = true;
    return desc;
}
