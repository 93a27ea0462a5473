// An add of a list editor whose model reads the fields, without a window: the model's entry,
// the list editor's add of its key and lines at the editor's selection, and on a written
// record the stored texts shown. The editors' dialogs make the same three calls
// (ListEditorDlg: ReadEntry, the list's add, EditWritten); the tests of the models drive
// them through this helper.
#pragma once
#include "base/fieldtext.h"
#include "engine/listfile.h"

namespace testsupport {

struct EntryAdd {
    fieldtext::Entry entry;
    listfile::WriteStatus status = listfile::WriteStatus::NothingToWrite;
    bool written() const { return status == listfile::WriteStatus::Ok; }
};

template <class ReadEntry, class ShowStored>
EntryAdd addEntry(fieldtext::FieldTexts& fields, listfile::ListEditor& editor, listfile::EditOp op,
                  ReadEntry&& readEntry, ShowStored&& showStored) {
    EntryAdd add;
    add.entry = readEntry(fields);
    if (!add.entry.accepted) return add;
    add.status = editor.add(op, add.entry.key, add.entry.lines);
    if (add.written()) showStored(fields);
    return add;
}

} // namespace testsupport
