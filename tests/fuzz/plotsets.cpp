// The curve-fit tool's stored data sets over arbitrary bytes: the list of names, each record
// loaded into the dialog's texts as the load does it, and stored again through the list
// editor. A loaded data set stores as the same record: its texts, limits and data come back
// as they were loaded.
//
// Byte 0 chooses the language's file; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/numscan.h"
#include "plotting/plotsets.h"
#include "plotting/plotstate.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::check;
using namespace plotsets;

// The dialog's texts of a loaded record, and its options and fit code.
struct Loaded {
    PlotTexts texts;
    int hide = 0, grid = 0, frame = 0, fit = 0;
};

Loaded load(const std::vector<std::string>& f) {
    auto line = [&](int field) -> const std::string& { return f[std::size_t(field - 1)]; };
    Loaded l;
    l.texts.name = line(kName);
    l.texts.title = line(kTitle);
    l.texts.xText = line(kXText);
    l.texts.yText = line(kYText);
    for (int i = 0; i < 4; ++i) {
        l.texts.limits[i] = line(kXMin + i);
        (void)plotstate::axisValue(l.texts.limits[i]);
    }
    readOptionLine(line(kOptions), l.hide, l.grid, l.frame);
    l.fit = textToInt(line(kFitCode).c_str());
    (void)plotstate::loadedFitEntry(l.fit);
    l.texts.data = dataField(line(kData));
    return l;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzzsupport::enterWorkFolder("plotsets", {"dats/datfiles/atomdata"});
    const listfile::ListDescription desc = dataSetList((data[0] & 1) != 0 ? 44 : 47);
    fuzzsupport::writeFile(base::hostPath(desc.path),
                           std::string(reinterpret_cast<const char*>(data) + 1, size - 1));

    listfile::ListEditor editor(desc);
    editor.load();
    check(editor.entries() == listfile::readEntries(desc));
    for (const std::string& name : editor.entries()) {
        std::vector<std::string> f;
        check(listfile::findRecord(desc, name, f));
        check(int(f.size()) == kReadFields);
        const Loaded l = load(f);
        const std::string& stored = f[kData - 1];
        check(l.texts.data.size() <= 2 * stored.size());
        // A data line without characters the field cannot hold comes back from its field.
        bool plain = true;
        for (char c : stored)
            if (c == '\\' || (static_cast<unsigned char>(c) < 32 && c != '\t' && c != kLineBreak))
                plain = false;
        if (plain) check(dataLine(l.texts.data) == stored);
    }
    if (editor.entries().empty()) return 0;

    // The first data set stored in its own place loads as it was.
    std::vector<std::string> before;
    check(listfile::findRecord(desc, editor.entries().front(), before));
    const Loaded first = load(before);
    editor.select(0);
    const std::vector<std::string> lines =
        recordLines(first.texts, first.hide, first.grid, first.frame, first.fit);
    check(int(lines.size()) == kRecordFields);
    check(editor.add(listfile::EditOp::Replace, lines.front(), lines) == listfile::WriteStatus::Ok);
    check(editor.entries() == listfile::readEntries(desc));
    std::vector<std::string> after;
    check(listfile::findRecord(desc, editor.entries().front(), after));
    const Loaded again = load(after);
    // A carriage return inside a line (a line's last one is no part of it) is stored as a blank.
    auto same = [](const std::string& stored, const std::string& loaded) {
        return stored == listfile::oneLine(loaded);
    };
    check(same(again.texts.name, first.texts.name) && same(again.texts.title, first.texts.title));
    check(same(again.texts.xText, first.texts.xText) && same(again.texts.yText, first.texts.yText));
    for (int i = 0; i < 4; ++i)
        check(same(again.texts.limits[i], first.texts.limits[i]));
    check(again.hide == first.hide && again.grid == first.grid && again.frame == first.frame);
    check(again.fit == first.fit);
    check(dataLine(again.texts.data) == dataLine(first.texts.data));
    return 0;
}
