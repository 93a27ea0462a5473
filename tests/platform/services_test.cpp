// Strings, cursors and the pointer, the file and print dialogs, links, registered messages.
#include "fixture.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/wait.h>

#include <QLocale>
#include <QPlainTextEdit>

using namespace plattest;

namespace {

// A dialog that logs its cursor-set messages with the window under the pointer.
class CursorDialog : public LogDialog {
  public:
    explicit CursorDialog(Log& log) : LogDialog(log, "D") {}
    std::vector<plat::Window*> under;

  protected:
    bool onMessage(plat::Message& m) override {
        if (m.msg == plat::Msg::SetCursor) {
            under.push_back(m.other);
            m.result = 1;
            return true;
        }
        return LogDialog::onMessage(m);
    }
};

} // namespace

TEST_F(PlatTest, NumbersKeepTheDecimalPointAfterInitialisation) {
    // A user locale with a decimal comma, where the machine has one.
    for (const char* comma : {"nb_NO.UTF-8", "nb_NO.utf8", "de_DE.UTF-8", "de_DE.utf8"})
        if (std::setlocale(LC_NUMERIC, comma)) break;
    plat::initialize();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    EXPECT_STREQ(buf, "1.5");
    EXPECT_DOUBLE_EQ(std::atof("2.25"), 2.25);
}

TEST_F(PlatTest, StringTable) {
    plat::setString(4001, "Cannot create dialog box ");
    char buf[200];
    EXPECT_EQ(plat::loadString(4001, buf, sizeof buf), 25);
    EXPECT_STREQ(buf, "Cannot create dialog box ");
    EXPECT_EQ(plat::loadString(4001, buf, 7), 6) << "cut to the buffer";
    EXPECT_STREQ(buf, "Cannot");
    EXPECT_EQ(plat::loadString(4999, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(plat::registerMessage("BLDPrivateMessage"), plat::registerMessage("BLDPrivateMessage"));
    EXPECT_GE(plat::registerMessage("BLDPrivateMessage"), 0xC000u);
}

TEST_F(PlatTest, MovingThePointerSendsCursorSetToTheWindowUnderIt) {
    Log log;
    auto* d = new CursorDialog(log);
    d->deleteOnPostDestroy = true;
    ASSERT_TRUE(d->create("PLATTEST", nullptr));
    d->show();
    plat::testing::pump();
    d->under.clear();
    plat::Point over = d->button(kPush)->clientToScreen({5, 5});
    plat::setCursorPos(over.x, over.y);
    EXPECT_TRUE(d->under.empty()) << "the message comes from the event loop, as a real move's does";
    plat::testing::pump();
    ASSERT_EQ(d->under.size(), 1u);
    EXPECT_EQ(d->under[0], d->button(kPush)) << "the control under the pointer, offered to its dialog";
    EXPECT_EQ(plat::cursorPos(), over);

    // A user's move over a static reaches the dialog with the dialog itself under the pointer.
    d->under.clear();
    plat::testing::movePointer(d, {2, 2});
    ASSERT_EQ(d->under.size(), 1u);
    EXPECT_EQ(d->under[0], d);

    // A window whose modal child runs gets none.
    LogDialog modal("PLATTEST", d, log, "M");
    plat::testing::setModalHook([&](plat::Dialog& m) {
        d->under.clear();
        plat::setCursorPos(over.x, over.y);
        plat::testing::pump();
        plat::testing::movePointer(d, {2, 2});
        EXPECT_TRUE(d->under.empty());
        m.endDialog(plat::IdOk);
    });
    EXPECT_EQ(modal.doModal(), plat::IdOk);
    d->destroy();
}

TEST_F(PlatTest, WaitCursorAndArrow) {
    EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
    plat::setCursor(plat::CursorShape::Wait);
    plat::setCursor(plat::CursorShape::Wait);
    EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Wait);
    plat::setCursor(plat::CursorShape::Arrow);
    EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow) << "one arrow restores however many waits";
}

// The real open-file dialog lists each filter item by the text the program gave it, the
// patterns not written after it a second time, and matches the patterns in either case.
TEST_F(PlatTest, FileDialogListsTheFilterTextsAsWritten) {
    EXPECT_EQ(plat::testing::fileDialogFilterItems("PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|"),
              (std::vector<std::string>{"PDB Files (*.PDB)\t*.pdb *.PDB", "All Files (*.*)\t*"}));
    EXPECT_EQ(plat::testing::fileDialogFilterItems("Data|*.dat;*.Txt|"),
              (std::vector<std::string>{"Data\t*.dat *.DAT *.Txt *.txt *.TXT"}));
}

TEST_F(PlatTest, FileDialogPrintAndLinksAreAnsweredByTheirHooks) {
    // The open-file dialog: answered with a program path; cancelled without an answer.
    char path[260] = "unchanged";
    plat::testing::setFileDialogResponder([](const plat::testing::FileDialogCall& c) {
        EXPECT_EQ(c.filter, "PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|");
        EXPECT_EQ(c.initialDir, "dats\\pdb");
        return std::string("dats\\pdb\\water.pdb");
    });
    EXPECT_TRUE(plat::openFileDialog(nullptr, "Open", "PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|",
                                     "dats\\pdb", path, sizeof path));
    EXPECT_STREQ(path, "dats\\pdb\\water.pdb");
    plat::testing::setFileDialogResponder(nullptr);
    strcpy(path, "unchanged");
    EXPECT_FALSE(plat::openFileDialog(nullptr, "Open", "", "", path, sizeof path)) << "offscreen: cancelled";
    EXPECT_STREQ(path, "unchanged");
    EXPECT_EQ(plat::testing::fileDialogs().size(), 2u);

    // The print dialog: a job on pictures with a printer's width.
    plat::testing::setPrintResponder(
        [] { return std::make_unique<plat::testing::ImagePrintJob>(2400, 3400); });
    auto job = plat::printDialog(nullptr);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->dc().deviceCaps(plat::CapHorzRes), 2400);
    EXPECT_TRUE(job->startDoc("Test-Doc"));
    job->dc().moveTo(0, 10);
    job->dc().lineTo(100, 10);
    EXPECT_TRUE(job->endPage());
    EXPECT_TRUE(job->endDoc());
    ASSERT_EQ(plat::testing::ImagePrintJob::pages().size(), 1u);
    EXPECT_EQ(plat::testing::ImagePrintJob::pages()[0].pixel(50, 10), plat::kBlack);
    EXPECT_EQ(plat::testing::ImagePrintJob::docName(), "Test-Doc");
    plat::testing::setPrintResponder(nullptr);
    EXPECT_EQ(plat::printDialog(nullptr), nullptr) << "offscreen without an answer: cancelled";

    // A PDF printer draws at its own resolution into the file.
    auto pdf = plat::pdfPrintJob("out.pdf", 600);
    EXPECT_GT(pdf->dc().deviceCaps(plat::CapHorzRes), 4000);
    EXPECT_TRUE(pdf->startDoc("Test-Doc"));
    pdf->dc().textOut(100, 100, "Plot");
    EXPECT_TRUE(pdf->endPage());
    EXPECT_TRUE(pdf->endDoc());
    auto readAll = [](const char* name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string one = readAll("out.pdf");
    EXPECT_EQ(one.substr(0, 4), "%PDF");
    EXPECT_NE(one.find("/Count 1"), std::string::npos) << "no empty page after the last";
    // A page ended and more drawn: the drawing goes on a new page.
    auto two = plat::pdfPrintJob("two.pdf", 300);
    EXPECT_TRUE(two->startDoc("Test-Doc"));
    two->dc().textOut(100, 100, "Page 1");
    two->endPage();
    two->dc().textOut(100, 100, "Page 2");
    two->endPage();
    EXPECT_TRUE(two->endDoc());
    EXPECT_NE(readAll("two.pdf").find("/Count 2"), std::string::npos);

    // Links are recorded, never opened, in tests.
    std::vector<std::string> seen;
    plat::testing::setLinkRecorder([&](const std::string& u) { seen.push_back(u); });
    EXPECT_TRUE(plat::openLink("mailto:someone@example.org"));
    EXPECT_EQ(seen, std::vector<std::string>{"mailto:someone@example.org"});
    EXPECT_EQ(plat::testing::links().size(), 1u);
}

TEST_F(PlatTest, TextsCrossIntoQtAsWindows1252) {
    Log log;
    auto* d = new LogDialog(log, "D");
    d->deleteOnPostDestroy = true;
    ASSERT_TRUE(d->create("PLATTEST", nullptr));
    const char* norsk = "L\xF8selighet \xE6\xF8\xE5 \x80";
    d->setText(norsk);
    EXPECT_EQ(d->text(), norsk);
    d->setItemText(kEdit, norsk);
    EXPECT_EQ(d->itemText(kEdit), norsk);
    d->listBox(kList)->addString(norsk);
    std::string s;
    d->listBox(kList)->getText(0, s);
    EXPECT_EQ(s, norsk);
    // A byte limit counts bytes and leaves room for the terminating zero.
    char buf[5];
    EXPECT_EQ(d->getItemText(kEdit, buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "L\xF8se");
    // A long text set by the program shows its beginning.
    d->show();
    d->setItemText(kEdit, "A very long text that does not fit into the narrow field at all");
    plat::testing::pump();
    EXPECT_EQ(plat::testing::firstVisibleChar(d->edit(kEdit)), 0);
    d->edit(kEdit)->setSel(0, -1); // the caret at the end scrolls the text
    plat::testing::pump();
    EXPECT_GT(plat::testing::firstVisibleChar(d->edit(kEdit)), 0);
    d->setItemText(kEdit, "A very long text that does not fit into the narrow field at all, again");
    plat::testing::pump();
    EXPECT_EQ(plat::testing::firstVisibleChar(d->edit(kEdit)), 0);
    d->destroy();
}

TEST_F(PlatTest, MultiLineEditsSetTabStopsEveryEightAverageCharacters) {
    Log log;
    auto* d = new LogDialog(log, "D");
    d->deleteOnPostDestroy = true;
    ASSERT_TRUE(d->create("PLATTEST", nullptr));
    plat::EditCtl* e = d->edit(kMulti);
    auto tabStop = [&] { return qobject_cast<QPlainTextEdit*>(e->widget())->tabStopDistance(); };
    auto eightAverage = [&](const plat::Font& f) {
        plat::ImageDc dc(1, 1);
        dc.select(const_cast<plat::Font*>(&f));
        return 8.0 * dc.textMetrics().aveCharWidth;
    };
    EXPECT_DOUBLE_EQ(tabStop(), eightAverage(plat::Font("Helv", -11)));
    plat::Font fixed("Fixedsys", -12);
    e->setFont(&fixed);
    EXPECT_DOUBLE_EQ(tabStop(), eightAverage(fixed)) << "the control's own font counts";
    d->setItemText(kMulti, "H\t1.008\r\nHe\t4.003");
    EXPECT_EQ(d->itemText(kMulti), "H\t1.008\r\nHe\t4.003");
    EXPECT_EQ(e->lineCount(), 2);
    d->destroy();
}

// Qt's own texts and the buttons of message boxes speak the program's language, whatever the
// desktop's (the next test runs this one on a desktop of each language); a box whose text has
// a language of its own has buttons in that language. Qt's Norwegian texts are its Nynorsk
// ones, Qt having no Bokmål; the buttons are Bokmål.
TEST_F(PlatTest, QtsOwnTextsAndBoxButtonsSpeakTheProgramsLanguage) {
    std::printf("desktop: %s\n", QLocale::system().name().toStdString().c_str());
    using plat::Language;
    struct Case {
        Language program;
        unsigned style;
        std::optional<Language> text; // the text's own language
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {Language::English, plat::MbYesNoCancel | plat::MbIconQuestion, {}, {"Yes", "No", "Cancel"}},
        {Language::Norwegian, plat::MbYesNoCancel | plat::MbIconQuestion, {}, {"Ja", "Nei", "Avbryt"}},
        {Language::English, plat::MbYesNo, Language::Norwegian, {"Ja", "Nei"}},
        {Language::Norwegian, plat::MbYesNo, Language::English, {"Yes", "No"}},
        {Language::Norwegian, plat::MbOkCancel, {}, {"OK", "Avbryt"}},
        {Language::English, plat::MbOk | plat::MbIconHand, {}, {"OK"}},
    };
    // What Qt's open-file dialog shows in each language, and what it must not.
    const std::vector<std::string> english = {"Look in:", "File name:", "Open", "Size"};
    const std::vector<std::string> nynorsk = {"Leit i:", "Filnamn:", "Opna", "Storleik"};
    struct Restore {
        ~Restore() { plat::setProgramLanguage(Language::English); }
    } restore;
    for (const Case& c : cases) {
        const bool norwegian = c.program == Language::Norwegian;
        SCOPED_TRACE(::testing::Message() << "program " << (norwegian ? "Norwegian" : "English")
                                          << ", buttons " << c.buttons.front());
        EXPECT_TRUE(plat::setProgramLanguage(c.program))
            << "Qt's translations are missing: install qt6-translations-l10n (scripts/install-deps.sh)";
        EXPECT_TRUE(plat::programLanguage() == c.program);
        if (c.text)
            plat::messageBox(nullptr, "Q", "ATOLYN", c.style, *c.text);
        else
            plat::messageBox(nullptr, "Q", "ATOLYN", c.style);
        ASSERT_FALSE(plat::testing::messageBoxes().empty());
        EXPECT_EQ(plat::testing::messageBoxes().back().buttons, c.buttons);
        const std::vector<std::string> shown = plat::testing::fileDialogTexts();
        auto shows = [&](const std::string& t) {
            return std::find(shown.begin(), shown.end(), t) != shown.end();
        };
        for (const std::string& t : norwegian ? nynorsk : english)
            EXPECT_TRUE(shows(t)) << t;
        for (const std::string& t : norwegian ? english : nynorsk)
            EXPECT_FALSE(shows(t)) << t;
    }
}

// The test above on an English and on a Norwegian desktop: this executable again, running it
// alone with the desktop's language set as a user's session sets it.
TEST_F(PlatTest, QtsOwnTextsAndBoxButtonsIgnoreTheDesktopsLanguage) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (const char* desktop : {"en_US", "nb_NO"}) {
        SCOPED_TRACE(desktop);
        const std::string command =
            "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u GTEST_TOTAL_SHARDS "
            "-u GTEST_SHARD_INDEX LANG=" +
            std::string(desktop) + ".UTF-8 '" + self +
            "' --gtest_filter=PlatTest.QtsOwnTextsAndBoxButtonsSpeakTheProgramsLanguage "
            ">run.log 2>&1";
        const int status = std::system(command.c_str());
        const std::string log = dir_.read("run.log");
        EXPECT_NE(log.find(std::string("desktop: ") + desktop), std::string::npos) << log;
        EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
        EXPECT_NE(log.find("[  PASSED  ] 1 test."), std::string::npos) << log;
    }
}
