// The fields of a dialog as a map of control id to text, for dialogs whose handlers work on
// the texts without a window (the computation layers' models): the controls are read into
// the map, the model changes it, and what it changed is written back. The message boxes a
// model asks for come back as texts and are shown in order.
//
//   runOnFields(*this, kFields, [](FieldMap& f) { return model::calculate(f).boxes; });
#pragma once
#include "base/fieldtext.h"
#include "platform/dialog.h"

#include <map>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using FieldMap = fieldtext::FieldTexts;

// The texts of the given controls (a combo box gives its edit text), as they stand.
FieldMap readFields(const plat::TemplateWindow& dlg, std::span<const int> ids);

// Writes each text of the map whose control shows another text; a control that shows the
// text already is not touched (its caret and selection stay).
void writeFields(plat::TemplateWindow& dlg, const FieldMap& fields);

// Shows each text in a box titled "ATOLYN" with an OK button and no icon, in order.
void showBoxes(plat::Window* owner, const std::vector<std::string>& texts);

// One handler's work on the fields: reads the controls `ids`, lets `compute` change the map,
// writes back what it changed, then shows the boxes that `compute` returned (a vector of box
// texts; a `compute` that returns nothing shows none).
template <class Compute>
void runOnFields(plat::TemplateWindow& dlg, std::span<const int> ids, Compute&& compute) {
    FieldMap fields = readFields(dlg, ids);
    if constexpr (std::is_void_v<std::invoke_result_t<Compute&, FieldMap&>>) {
        compute(fields);
        writeFields(dlg, fields);
    } else {
        const std::vector<std::string> boxes = compute(fields);
        writeFields(dlg, fields);
        showBoxes(&dlg, boxes);
    }
}

// The add of a list editor whose model reads the fields (ListEditorDlg::ReadEntry): the
// controls' texts go to `readEntry`, the texts it changed come back, and its boxes are shown.
// False when its checks refused the entry; else `key` and `lines` hold what it read.
template <class ReadEntry>
bool readEntryFields(plat::TemplateWindow& dlg, std::span<const int> ids, ReadEntry&& readEntry,
                     std::string& key, std::vector<std::string>& lines) {
    FieldMap fields = readFields(dlg, ids);
    fieldtext::Entry entry = readEntry(fields);
    writeFields(dlg, fields);
    showBoxes(&dlg, entry.boxes);
    if (!entry.accepted) return false;
    key = std::move(entry.key);
    lines = std::move(entry.lines);
    return true;
}

// After a list editor wrote the entry (ListEditorDlg::EditWritten): the fields show what the
// model says was stored.
template <class ShowStored>
void showStoredFields(plat::TemplateWindow& dlg, std::span<const int> ids, ShowStored&& showStored) {
    FieldMap fields = readFields(dlg, ids);
    showStored(fields);
    writeFields(dlg, fields);
}
