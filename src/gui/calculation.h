// What the calculating dialogs share: the row of example buttons and the result display.
//
//   constexpr const char* kExampleTexts[] = {"H2SO4", "2gH2SO4"};
//   const ExampleButtons kExamples{104, kFormula, kExampleTexts};   // buttons 104 and 105
//   const ResultDisplay kDisplay{kResult, kTable};
//   map:      plat::onCommandRange(kExamples.firstId, kExamples.lastId(), &Cwm_NameDlg::OnExample),
//   handlers: void OnExample(int id) { kExamples.show(*this, id); }
//             void OnCalculate() {
//                 kDisplay.begin(*this);
//                 ... read the field, calculate ...
//                 kDisplay.end(*this, ok, resultLine, table);
//             }
#pragma once
#include "platform/dialog.h"

#include <span>

// Example buttons with consecutive ids from firstId: each puts its text into the field.
struct ExampleButtons {
    int firstId;
    int fieldId;
    std::span<const char* const> texts;

    int lastId() const { return firstId + static_cast<int>(texts.size()) - 1; }
    // Puts the text of button `id` into the field; other ids do nothing.
    void show(plat::TemplateWindow& dlg, int id) const;
};

// The result line and the table below it of a calculating dialog.
struct ResultDisplay {
    int resultId;
    int tableId;

    // Before a calculation: the wait cursor, and the table emptied.
    void begin(plat::TemplateWindow& dlg) const;
    // After it: on success the result line and the engine's table (its blank-and-line-feed
    // line ends turned into CR LF, in place; at most `tableSize` bytes); on failure the shared
    // error text in the result field, the table staying empty. Then the error buffer gets its
    // code-99 text between runs, and the arrow cursor comes back.
    void end(plat::TemplateWindow& dlg, bool ok, const char* line, char* table, size_t tableSize) const;
};
