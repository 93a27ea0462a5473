// The IR reference editor: the range checks pair by pair with their boxes, what a stored
// record holds and what the fields then show, the record load and the erase button.
#include "platform/testing.h"
#include "spec_editors.h"
#include "spectroscopy/ui/massirdat.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace spectest;
using Pairs = std::vector<std::pair<std::string, std::string>>;

const std::vector<std::vector<std::string>> kTwo = {
    irRecord("Alkane", {{"2850", "2960"}}), irRecord("Alcohol", {{"3200", "3550"}, {"1000", "1260"}})};

class MassirdatTest : public SpecEditorTest {
  protected:
    static const char* listFile() { return g_language == 44 ? "enirdata.dat" : "noirdata.dat"; }
    // Types the assignment "Ketone", the comment and the pairs into the editor on kTwo and
    // presses After on the last entry; `shown` and `listed` are the limit fields and the list
    // afterwards.
    void store(const Pairs& typed) {
        write(listFile(), kTwo);
        h.clearBoxes();
        run<Cwm_MASSIRDATDlg>(Run_MASSIRDAT, [&](Cwm_MASSIRDATDlg& d) {
            d.listBox(kList)->setCurSel(1);
            d.setItemText(kAssignment, "Ketone");
            d.setItemText(kComment, "comment");
            for (size_t i = 0; i < typed.size(); ++i) {
                d.setItemText(kFirstLimit + 2 * int(i), typed[i].first.c_str());
                d.setItemText(kFirstLimit + 2 * int(i) + 1, typed[i].second.c_str());
            }
            d.button(kAfter)->simulatePress();
            shown.clear();
            for (int id = kFirstLimit; id < kFirstLimit + 16; ++id)
                shown.push_back(d.itemText(id));
            listed = testsupport::listEntries(d.listBox(kList));
        });
    }
    // The sixteen limit fields of the pairs.
    static std::vector<std::string> fields(const Pairs& pairs) {
        std::vector<std::string> out(16);
        for (size_t i = 0; i < pairs.size(); ++i) {
            out[2 * i] = pairs[i].first;
            out[2 * i + 1] = pairs[i].second;
        }
        return out;
    }
    std::vector<std::string> shown, listed;
};

TEST_F(MassirdatTest, AcceptedRangesAreStoredAsCheckedAndShownSo) {
    const struct {
        const char* what;
        Pairs typed;
        Pairs stored;
    } cases[] = {
        {"a pair typed upper first is exchanged", {{"1750", "1700"}}, {{"1700", "1750"}}},
        {"blanks inside a number are removed", {{"17 50", "1800"}}, {{"1750", "1800"}}},
        {"0 is a wave number", {{"0", "100"}}, {{"0", "100"}}},
        {"eight pairs, gaps kept, each in order",
         {{"3100", "3010"},
          {"", ""},
          {"1680", "1620"},
          {"1e3", "1.3E3"},
          {"", ""},
          {"", ""},
          {" 675", "1000 "},
          {"5", "5"}},
         {{"3010", "3100"},
          {"", ""},
          {"1620", "1680"},
          {"1e3", "1.3E3"},
          {"", ""},
          {"", ""},
          {"675", "1000"},
          {"5", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.typed);
        EXPECT_TRUE(h.boxes.empty());
        EXPECT_EQ(shown, fields(c.stored));
        EXPECT_EQ(read("noirdata.dat"), recordFile({kTwo[0], kTwo[1], irRecord("Ketone", c.stored)}));
        EXPECT_EQ(listed, (std::vector<std::string>{"Alkane", "Alcohol", "Ketone"}));
    }
}

TEST_F(MassirdatTest, TheFirstFaultyPairIsToldAndNothingIsStoredOrExchanged) {
    const struct {
        const char* what;
        int language;
        Pairs typed;
        const char* box;
    } cases[] = {
        {"one limit of a pair", 47, {{"1700", "1750"}, {"", "2800"}}, "MANGLENDE B\xD8LGETALL\n\n"},
        {"one limit, English", 44, {{"1700", ""}}, "MISSING WAVE NUMBER(S)\n\n"},
        {"a negative limit", 47, {{"-1", "100"}}, "FOR LAV TALLVERDI\n\n"},
        {"a negative limit, English", 44, {{"100", "-0.5"}}, "NUMBER TO LOW \n\n"},
        {"not a number", 47, {{"17a0", "1800"}}, "TALLFEIL\n\n"},
        {"two points", 44, {{"1.7.5", "1800"}}, "NUMBER ERROR\n\n"},
        // Pair 2 stops the checks: pair 3 is not looked at and pair 1 is not exchanged.
        {"an error in pair 2", 47, {{"1750", "1700"}, {"x", "300"}, {"5", ""}}, "TALLFEIL\n\n"},
        // Within a pair the later finding counts.
        {"a number error, then a negative one", 47, {{"abc", "-5"}}, "FOR LAV TALLVERDI\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_language = c.language;
        store(c.typed);
        expectRefused(listFile(), c.box, kTwo);
        EXPECT_EQ(shown, fields(c.typed)); // nothing exchanged, blanks kept
        EXPECT_EQ(listed, (std::vector<std::string>{"Alkane", "Alcohol"}));
    }
}

// The pairs are put in order before the list's own checks, so they stay exchanged when the
// duplicate check then refuses the record.
TEST_F(MassirdatTest, ARefusedDuplicateKeepsTheExchangedPair) {
    write("noirdata.dat", kTwo);
    run<Cwm_MASSIRDATDlg>(Run_MASSIRDAT, [](Cwm_MASSIRDATDlg& d) {
        d.setItemText(kAssignment, "ALKANE");
        d.setItemText(kFirstLimit, "2 960");
        d.setItemText(kFirstLimit + 1, "2850");
        d.button(kBefore)->simulatePress();
        EXPECT_EQ(d.itemText(kFirstLimit), "2850");
        EXPECT_EQ(d.itemText(kFirstLimit + 1), "2960");
    });
    EXPECT_EQ(h.boxes, std::vector<std::string>{speclists::irDuplicateText(47)});
    EXPECT_EQ(read("noirdata.dat"), recordFile(kTwo));
}

TEST_F(MassirdatTest, DoubleClickShowsTheRecordAndEraseEmptiesTheFields) {
    std::vector<std::string> alcohol = irRecord("Alcohol", {{"3200", "3550"}, {"1000", "1260"}});
    alcohol[1] = "line 2 is shown nowhere";
    alcohol[2] = "O-H stretch, C-O stretch";
    write("noirdata.dat", {kTwo[0], alcohol, irRecord("Alcohol", {{"1", "2"}})});
    run<Cwm_MASSIRDATDlg>(Run_MASSIRDAT, [](Cwm_MASSIRDATDlg& d) {
        // Each entry shows its own record, also where two records share a key.
        const struct {
            int entry;
            const char* comment;
            std::vector<std::string> limits;
        } shown[] = {{1, "O-H stretch, C-O stretch", {"3200", "3550", "1000", "1260"}},
                     {2, "comment", {"1", "2"}}};
        for (const auto& c : shown) {
            plat::testing::doubleClickItem(d.listBox(kList), c.entry);
            EXPECT_EQ(d.itemText(kAssignment), "Alcohol");
            EXPECT_EQ(d.itemText(kComment), c.comment);
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(d.itemText(kFirstLimit + i), i < int(c.limits.size()) ? c.limits[i] : "") << i;
        }
        d.button(10335)->simulatePress();
        for (int id : {kAssignment, kComment, kFirstLimit, kFirstLimit + 3, kFirstLimit + 15})
            EXPECT_EQ(d.itemText(id), "") << id;
        EXPECT_EQ(d.listBox(kList)->count(), 3);
    });
}

TEST_F(MassirdatTest, TextsAndListFollowTheLanguage) {
    const struct {
        int language;
        const char* file;
        const char* caption;
        testsupport::ControlTexts texts;
    } cases[] = {
        {44,
         "enirdata.dat",
         "SPECTROSCOPY - IR DATA",
         {{2, "Close"},
          {100, "Assignment :"},
          {105, "Comment :"},
          {112, "Absorb.area (wave numbers)"},
          {113, "Edit list box"},
          {114, "Add assignment"},
          {kBefore, "Before"},
          {kAfter, "After"},
          {kReplace, "Replace"},
          {kDelete, "Delete"},
          {10335, "Erase text"},
          {101, "_"}}},
        {47,
         "noirdata.dat",
         "SPEKTROSKOPI - IR DATA",
         {{2, "Lukk"},
          {100, "Tilordning :"},
          {105, "Kommentar :"},
          {112, "Absorbsjonsomr\xE5"
                "de  (cm-1)"},
          {113, "Editere listeboks"},
          {114, "Legge til ny tilordning"},
          {kBefore, "F\xF8r"},
          {kAfter, "Etter"},
          {kReplace, "Erstatte"},
          {kDelete, "Fjerne"},
          {10335, "Fjerne tekstfeltinnhold"},
          {10374, "_"}}},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        write(c.file, {irRecord(c.file, {{"1", "2"}})});
        run<Cwm_MASSIRDATDlg>(Run_MASSIRDAT, [&](Cwm_MASSIRDATDlg& d) {
            testsupport::expectTexts(d, c.caption, c.texts);
            EXPECT_EQ(testsupport::listEntries(d.listBox(kList)), std::vector<std::string>{c.file});
        });
    }
}

} // namespace
