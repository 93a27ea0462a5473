// A harness for the tests of a dialog module: a fresh working folder, the program's shared
// state (and the layer's program language) put back afterwards, message boxes recorded (and
// answered OK), and a modal run of the module with a driver function.
//
//   class BalansereTest : public ::testing::Test {
//     protected:
//       testsupport::DialogHarness h;
//   };
//   TEST_F(BalansereTest, Calculates) {
//       h.dir.write("dats/datfiles/atomdata/balequ.dat", testsupport::crlfLines({"H2+O2>H2O"}));
//       h.run<Cwm_BalansereDlg>(Run_BALANSERE, [](Cwm_BalansereDlg& d) {
//           d.setItemText(10006, "H2+O2>H2O");
//           d.button(100)->simulatePress();
//           EXPECT_EQ(d.itemText(10003), "2H2 + O2 = 2H2O");
//       });
//       EXPECT_TRUE(h.boxes.empty());
//   }
#pragma once
#include "base/files.h"
#include "platform/testing.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Expected texts of controls, by id (Windows-1252).
using ControlTexts = std::vector<std::pair<int, std::string>>;

// A dialog's caption and control texts in one language.
struct LanguageTexts {
    int language;
    std::string caption;
    ControlTexts texts;
};

// Expects the dialog's caption and the texts of the given controls.
void expectTexts(const plat::TemplateWindow& dlg, const std::string& caption, const ControlTexts& texts);
// Expects the texts of the given controls.
void expectTexts(const plat::TemplateWindow& dlg, const ControlTexts& texts);

class DialogHarness {
  public:
    DialogHarness();
    ~DialogHarness();
    DialogHarness(const DialogHarness&) = delete;
    DialogHarness& operator=(const DialogHarness&) = delete;

    // Runs the module's modal runner: `drive` acts on its dialog, which is then closed with
    // Cancel. A dialog the module opens from within goes to `nested` (when given) and is closed
    // the same way. Fails the test unless the dialog ran and the runner returned Cancel.
    template <class D>
    void run(int (*runner)(plat::Window*), const std::function<void(D&)>& drive,
             const std::function<void(plat::Dialog&)>& nested = nullptr) {
        bool ran = false;
        plat::testing::setModalHook([&](plat::Dialog& d) {
            auto* dlg = dynamic_cast<D*>(&d);
            if (!dlg || ran) {
                if (nested) nested(d);
            } else {
                ran = true;
                drive(*dlg);
                plat::testing::pump();
            }
            if (d.isWindow()) d.endDialog(plat::IdCancel);
        });
        EXPECT_EQ(runner(nullptr), plat::IdCancel);
        EXPECT_TRUE(ran);
    }

    // Opens the module's dialog once for each case with g_language set to the case's language,
    // and expects its caption and control texts; `more` checks what else the dialog shows.
    // `before` (when given) prepares each opening: the files or settings the dialog starts from.
    template <class D>
    void expectLanguageTexts(int (*runner)(plat::Window*), const std::vector<LanguageTexts>& cases,
                             const std::function<void(D&)>& more = nullptr,
                             const std::function<void()>& before = nullptr) {
        for (const LanguageTexts& c : cases) {
            SCOPED_TRACE("language " + std::to_string(c.language));
            g_language = c.language;
            if (before) before();
            run<D>(runner, [&](D& d) {
                expectTexts(d, c.caption, c.texts);
                if (more) more(d);
            });
        }
    }

    // Forgets the boxes recorded so far.
    void clearBoxes();

    TempWorkDir dir;
    std::vector<std::string> boxes;                // texts of the message boxes shown, in order
    std::vector<std::string> titles;               // and their titles
    std::vector<std::vector<std::string>> buttons; // and their buttons' texts

  private:
    GlobalsScope globals_;
    plat::Language language_ = plat::programLanguage();
};

// A stand-in for the dialog of another tool (the one that opens the window under test): a
// modal template `name` with the caption and a row of push buttons (id and text), registered
// for the rest of the run. Run it with RunModalDialog<its dialog class>(name, parent).
void registerStandIn(const char* name, const char* caption, const ControlTexts& buttons);

// The entries of a list box, in order.
std::vector<std::string> listEntries(plat::ListBoxCtl* list);
// The entries of a combo box's list, in order.
std::vector<std::string> comboEntries(plat::ComboBoxCtl* combo);

} // namespace testsupport
