// The fixture of the spectroscopy reference editors' tests: the dialog harness with the
// language set to Norwegian, and the spectrum kind put back afterwards (it is no setting, so
// the harness's scope does not keep it). Field ids and file names of the three editors.
#pragma once
#include "gui/listedit.h"
#include "spectroscopy/fixtures.h"
#include "spectroscopy/reflists.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace spectest {

constexpr int kList = listbox::kRecordEditorIds.list;
constexpr int kBefore = listbox::kRecordEditorIds.before, kAfter = listbox::kRecordEditorIds.after;
constexpr int kReplace = listbox::kRecordEditorIds.replace, kDelete = listbox::kRecordEditorIds.remove;

// IR and NMR editors.
constexpr int kAssignment = 10167, kComment = 10321;
constexpr int kFirstLimit = 115;                     // IR: 115 to 130
constexpr int kTolerance = 10344, kFirstShift = 118; // NMR: 118 to 162
// MS editor.
constexpr int kFormula = 10165, kMass = 10375, kFragAssignment = 10167;

inline constexpr const char* kAtomData = "dats/datfiles/atomdata/";

class SpecEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_spectrumKind = 0;
    }
    void TearDown() override { g_spectrumKind = 0; }

    template <class D> void run(int (*runner)(plat::Window*), const std::function<void(D&)>& drive) {
        h.run<D>(runner, drive);
    }
    void write(const std::string& name, const std::vector<std::vector<std::string>>& records) const {
        writeList(h.dir, name, records);
    }
    std::string read(const std::string& name) const { return h.dir.read(kAtomData + name); }
    // A refused edit: its one box (title "ATOLYN"), and the file still holding `kept`.
    void expectRefused(const std::string& name, const std::string& box,
                       const std::vector<std::vector<std::string>>& kept) const {
        EXPECT_EQ(h.boxes, std::vector<std::string>{box});
        EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"});
        EXPECT_EQ(read(name), recordFile(kept));
    }

    testsupport::DialogHarness h;
};

} // namespace spectest
