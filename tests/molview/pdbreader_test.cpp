// The viewer's files: the element settings of mwpara.dat and the PDB reader (line splitting,
// record kinds, element symbols, coordinates, scale and centring, the atom limit, the
// statistics and file-information texts).
#include "viewer_support.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using viewertest::atomRecord;
using viewertest::Element;
using viewertest::mwparaText;
using viewertest::smallTable;
using viewertest::ViewerTest;

std::string lines(const std::vector<std::string>& ls, const char* end = "\r\n") {
    std::string s;
    for (const std::string& l : ls)
        s += l + end;
    return s;
}

struct AtomSeen {
    float x, y, z;
    std::string symbol;
    friend bool operator==(const AtomSeen&, const AtomSeen&) = default;
};

std::vector<AtomSeen> atomsSeen() {
    std::vector<AtomSeen> out;
    for (int i = 0; i < g_atomCount; ++i)
        out.push_back({g_atoms[i].x, g_atoms[i].y, g_atoms[i].z, g_viewElements[g_atoms[i].element].symbol});
    return out;
}

// ---------------------------------------------------------------------------------------------
// mwpara.dat

using ViewerParameters = ViewerTest;

TEST_F(ViewerParameters, RecordsGiveScalesFolderAndElements) {
    loadTable(44);
    EXPECT_EQ(g_viewElementCount, 9);
    EXPECT_FLOAT_EQ(g_radiusScale[0], 2.0f);
    EXPECT_FLOAT_EQ(g_radiusScale[1], 1.0f);
    EXPECT_FLOAT_EQ(g_radiusScale[2], 0.5f);
    EXPECT_STREQ(g_pdbFolder, "dats\\pdb\\");

    const ViewerElementRecord& fe = g_viewElements[7];
    EXPECT_STREQ(fe.symbol, "Fe");
    EXPECT_STREQ(fe.name, "Iron");
    EXPECT_EQ(fe.number, 7);
    EXPECT_FLOAT_EQ(fe.radius[0], 2.05f * 2.0f); // each radius times its scale
    EXPECT_FLOAT_EQ(fe.radius[1], 0.7f);
    EXPECT_FLOAT_EQ(fe.radius[2], 1.5f);
    EXPECT_EQ(fe.red, 128);
    EXPECT_EQ(fe.green, 122);
    EXPECT_EQ(fe.blue, 199);
    EXPECT_STREQ(g_viewElements[0].symbol, "Xx");
    EXPECT_STREQ(g_viewElements[8].name, "Mercury");
}

TEST_F(ViewerParameters, NameOfTheLanguageOnlyAndShorterThanFifteen) {
    loadTable(47);
    EXPECT_STREQ(g_viewElements[8].name, "Kvikks\xF8lv");
    EXPECT_STREQ(g_viewElements[3].name, "Karbon");

    // A name of 15 characters is not stored: the entry keeps the name it had.
    std::vector<Element> table = smallTable();
    table[3].norwegian = "Karbonkarbonkar"; // 15
    table[4].norwegian = "Nitrogennitroge"; // 15
    table[5].norwegian = "Oksygenoksygen";  // 14: stored
    dir.write("dats/mwpara.dat", mwparaText(table));
    readViewerParameters();
    EXPECT_STREQ(g_viewElements[3].name, "Karbon");
    EXPECT_STREQ(g_viewElements[4].name, "Nitrogen");
    EXPECT_STREQ(g_viewElements[5].name, "Oksygenoksygen");

    // At program start a refused name leaves the name empty, as the statistics then show.
    molview_testing::resetViewerState();
    readViewerParameters();
    EXPECT_STREQ(g_viewElements[3].name, "");
}

TEST_F(ViewerParameters, SymbolIsTheFirstCharacterAndASecondLetter) {
    const struct {
        const char* line;
        const char* symbol;
    } cases[] = {{"Fe", "Fe"}, {"C", "C"},   {"C ", "C"}, {"C2", "C"},    {"FE", "FE"},
                 {"cl", "cl"}, {"1H", "1H"}, {"12", "1"}, {"Hg21", "Hg"}, {"", ""}};
    std::vector<Element> table;
    for (const auto& c : cases)
        table.push_back({c.line, "Name", "Navn", "1", 1, 2, 3});
    loadTable(44, table);
    ASSERT_EQ(g_viewElementCount, static_cast<int>(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_STREQ(g_viewElements[i].symbol, cases[i].symbol) << "line '" << cases[i].line << "'";
}

TEST_F(ViewerParameters, CountFromTheBackslashLinesAtMost104) {
    // 110 element records: reading stops at the line that would open record 107.
    std::vector<Element> table;
    for (int i = 0; i < 110; ++i)
        table.push_back({"E" + std::string(1, char('a' + i % 26)), "N", "N", "1", i, 0, 0});
    loadTable(44, table);
    EXPECT_EQ(g_viewElementCount, 104);
    EXPECT_EQ(g_viewElements[103].red, 103);

    // Without the closing "\" line the last record is not counted.
    std::string text = mwparaText(smallTable());
    text.resize(text.size() - 3);
    dir.write("dats/mwpara.dat", text);
    readViewerParameters();
    EXPECT_EQ(g_viewElementCount, 8);
    EXPECT_STREQ(g_viewElements[8].symbol, "Hg"); // read all the same

    // Fewer than two "\" lines keep the count; two or three give 0.
    const struct {
        const char* text;
        int count;
    } cases[] = {{"\\\r\nx\r\n", 8}, {"no records\r\n", 8}, {"\\\r\n\\\r\n", 0}, {"\\\r\n\\\r\n\\\r\n", 0}};
    for (const auto& c : cases) {
        g_viewElementCount = 8;
        dir.write("dats/mwpara.dat", c.text);
        readViewerParameters();
        EXPECT_EQ(g_viewElementCount, c.count) << c.text;
    }
}

TEST_F(ViewerParameters, MissingFileKeepsTheTableAndClearsTheTexts) {
    loadTable(44);
    readPdb(lines({"COMPND    X", atomRecord(" C  ", 1, 2, 3)}));
    ASSERT_EQ(g_atomCount, 1);
    std::strcpy(g_viewerTitle, "title");
    std::remove("dats/mwpara.dat");
    readViewerParameters();
    EXPECT_EQ(g_viewElementCount, 9);
    EXPECT_STREQ(g_viewElements[3].symbol, "C");
    EXPECT_EQ(g_atomCount, 0);
    EXPECT_STREQ(g_pdbFolder, "");
    EXPECT_STREQ(g_viewerTitle, "");
    EXPECT_STREQ(g_pdbFileInfo, "");
    EXPECT_STREQ(g_pdbStatistics, "");
}

TEST_F(ViewerParameters, ChosenFileGivesFolderAndTitle) {
    setViewerCaption(44);
    EXPECT_TRUE(notePdbChoice("dats\\pdb\\water.pdb"));
    EXPECT_STREQ(g_pdbFolder, "dats\\pdb\\");
    EXPECT_STREQ(g_viewerTitle, "MOLECULAR 3-D VIEWER - water.pdb");

    setViewerCaption(47);
    EXPECT_TRUE(notePdbChoice("\\home\\user\\Mol\\x.pdb"));
    EXPECT_STREQ(g_pdbFolder, "\\home\\user\\Mol\\");
    EXPECT_STREQ(g_viewerTitle, "3-D MOLEKYLFRAMVISER - x.pdb");

    // The title takes the name only while it stays shorter than 252 characters.
    const std::string longName = std::string(229, 'n') + ".pdb"; // 20 + 3 + 233 = 256
    EXPECT_TRUE(notePdbChoice(("d\\" + longName).c_str()));
    EXPECT_STREQ(g_pdbFolder, "d\\");
    EXPECT_STREQ(g_viewerTitle, "3-D MOLEKYLFRAMVISER - ");

    // An empty path or one of 252 characters is not taken.
    EXPECT_FALSE(notePdbChoice(""));
    EXPECT_FALSE(notePdbChoice(("dir\\" + std::string(248, 'x')).c_str()));
    EXPECT_STREQ(g_pdbFolder, "d\\");
    EXPECT_TRUE(notePdbChoice(("dir\\" + std::string(247, 'x')).c_str()));
    EXPECT_STREQ(g_pdbFolder, "dir\\");
}

// ---------------------------------------------------------------------------------------------
// PDB lines and records

using PdbReader = ViewerTest;

TEST_F(PdbReader, LineEndsGiveTheSameAtoms) {
    loadTable();
    const std::vector<std::string> file = {"COMPND    METHANOL", atomRecord(" C  ", 1.5, -2.25, 0.125),
                                           atomRecord(" O  ", 2.5, -1.0, 1.0), "END"};
    readPdb(lines(file, "\r\n"));
    const std::vector<AtomSeen> crlfAtoms = atomsSeen();
    const std::string crlfInfo = g_pdbFileInfo;
    ASSERT_EQ(crlfAtoms.size(), 2u);
    for (const char* end : {"\n", "\r", "\n\r", "\r\r\n", "\t"}) {
        readPdb(lines(file, end));
        EXPECT_EQ(atomsSeen(), crlfAtoms) << "line end " << int(end[0]);
        EXPECT_EQ(g_pdbFileInfo, crlfInfo);
    }
    // The last line needs no line end.
    readPdb(lines({file[0], file[1]}) + file[2]);
    EXPECT_EQ(atomsSeen(), crlfAtoms);
}

TEST_F(PdbReader, LongLineIsReadAsTwoAndLosesByte254) {
    loadTable();
    // 253 characters, then byte 254 ("X"), then an atom record: the record starts a line of
    // its own and byte 254 is lost (were it kept, every column would shift by one).
    const std::string atom = atomRecord(" C  ", 11.0, 22.0, 33.0);
    readPdb("HEADER" + std::string(247, ' ') + "X" + atom + "\r\n");
    ASSERT_EQ(g_pdbAtomRecords, 1);
    EXPECT_EQ(std::string(g_pdbStatistics), "C = 1  (Carbon)\r\nTOTAL = 1");

    // The lost byte is lost even when it begins the record.
    readPdb(std::string(253, 'R') + atom + "\r\n");
    EXPECT_EQ(g_pdbAtomRecords, 0);

    // A line of exactly 253 characters ends normally.
    readPdb(std::string(253, 'R') + "\r\n" + atom + "\r\n");
    EXPECT_EQ(g_pdbAtomRecords, 1);
}

TEST_F(PdbReader, RecordKindFromTheFirstEightCharacters) {
    loadTable();
    const std::string atomTail = atomRecord(" C  ", 1, 2, 3).substr(6);
    const struct {
        std::string line;
        bool atom;
        bool info;
    } cases[] = {
        {"ATOM  " + atomTail, true, false},
        {"HETATM" + atomTail, true, false},
        {"  ATOM" + atomTail, true, false},               // ATOM in columns 3-6
        {"xxxxATOM" + atomTail.substr(2), true, false},   // columns 5-8
        {"xxxxxATOM" + atomTail.substr(3), false, false}, // reaches column 9
        {"xxHETATM" + atomTail.substr(2), true, false},
        {"atom  " + atomTail, false, false}, // case matters
        {"ANISOU" + atomTail, false, false},
        {"HEADER    PROTEIN", false, false},
        {"CONECT    1    2", false, false},
        {"COMPND    X", false, true},
        {"REMARK   2 X", false, true},
        {"AUTHOR    X", false, true},
        {"  REMARK  X", false, true},
        {"xxxREMARK X", false, false},
        {"REMARK", false, true}, // the word alone
        {"ATOM", true, false},   // an atom record without columns: at the origin, no symbol
    };
    for (const auto& c : cases) {
        readPdb(c.line + "\r\n");
        EXPECT_EQ(g_pdbAtomRecords, c.atom ? 1 : 0) << c.line;
        EXPECT_EQ(std::string(g_pdbFileInfo), c.info ? c.line.substr(0, 96) + "\r\n" : "") << c.line;
    }
}

TEST_F(PdbReader, ElementSymbols) {
    loadTable();
    const struct {
        const char* name;    // columns 13-16
        const char* element; // columns 77-78, or none
        const char* symbol;
    } cases[] = {
        {"FE  ", nullptr, "Fe"}, {"CA  ", nullptr, "Ca"}, {" CA ", nullptr, "C"},  {"HG21", nullptr, "Hg"},
        {"HG21", " H", "H"},     {"1HG2", nullptr, "H"},  {" HG2", nullptr, "H"},  {"HE21", nullptr, "He"},
        {"HE21", " H", "H"},     {"HH11", nullptr, "Xx"}, {"HH11", " H", "H"},     {" OXT", nullptr, "O"},
        {"fe  ", nullptr, "Xx"}, {"Fe  ", nullptr, "Fe"}, {"C1  ", nullptr, "Xx"}, {"C1  ", " C", "C"},
        {"    ", nullptr, "Xx"}, {" ZN ", nullptr, "Xx"}, {" CA ", "CA", "Ca"},    {"CA  ", " C", "C"},
        {" FE ", "FE", "Fe"},    {" FE ", "Fe", "Fe"},    {" FE ", "fe", "Fe"},    {" CA ", "ZN", "C"},
        {" CA ", "C1", "C"},     {" CA ", "  ", "C"},     {"1HG2", "H ", "H"},
    };
    for (const auto& c : cases) {
        readPdb(atomRecord(c.name, 1, 2, 3, c.element) + "\r\n");
        ASSERT_EQ(g_atomCount, 1);
        EXPECT_STREQ(g_viewElements[g_atoms[0].element].symbol, c.symbol)
            << "'" << c.name << "' '" << (c.element ? c.element : "") << "'";
        EXPECT_EQ(g_viewElements[g_atoms[0].element].atomCount, 1);
    }
}

TEST_F(PdbReader, WithoutAnElementTableEveryAtomIsElementZero) {
    readPdb(lines({atomRecord(" C  ", 0, 0, 0, " C"), atomRecord("FE  ", 1, 0, 0)}));
    ASSERT_EQ(g_atomCount, 2);
    EXPECT_EQ(g_atoms[0].element, 0);
    EXPECT_EQ(g_atoms[1].element, 0);
    EXPECT_EQ(std::string(g_pdbStatistics), " = 2  ()\r\nTOTAL = 2");
}

TEST_F(PdbReader, CoordinatesFromTheirColumnsZNegated) {
    loadTable();
    const std::string base = atomRecord(" C  ", 0, 0, 0).substr(0, 30);
    const struct {
        std::string fields; // columns 31-54
        float x, y, z;
    } cases[] = {
        {"-123.456-234.567-345.678", -123.456f, -234.567f, 345.678f}, // full width, no blank between
        {"   1.000   2.500  -3.250", 1.0f, 2.5f, 3.25f},
        {"  1.5e+2   -2E-1     +.5", 150.0f, -0.2f, -0.5f},
        {"    7   1.2.3    -    ", 7.0f, 1.2f, 0.0f},
        {"12345678", 12345678.0f, 0.0f, 0.0f}, // the line ends in the y field
    };
    for (const auto& c : cases) {
        // Two atoms so that the centre lies between them and the values can be read back.
        readPdb(base + c.fields + "\r\n" + base + "       0       0       0\r\n");
        ASSERT_EQ(g_atomCount, 2) << c.fields;
        EXPECT_FLOAT_EQ(g_atoms[0].x - g_atoms[1].x, c.x) << c.fields;
        EXPECT_FLOAT_EQ(g_atoms[0].y - g_atoms[1].y, c.y) << c.fields;
        EXPECT_FLOAT_EQ(g_atoms[0].z - g_atoms[1].z, c.z) << c.fields;
    }
}

TEST_F(PdbReader, HugeCoordinatesStayFinite) {
    loadTable();
    const std::string base = atomRecord(" C  ", 0, 0, 0).substr(0, 30);
    readPdb(base + "9e999999-9e99999    1e39\r\n" + base + "       0       0-1.0e-45\r\n");
    ASSERT_EQ(g_atomCount, 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(std::isfinite(g_atoms[i].x));
        EXPECT_TRUE(std::isfinite(g_atoms[i].y));
        EXPECT_TRUE(std::isfinite(g_atoms[i].z));
    }
    EXPECT_GT(g_viewParams.scale, 0.0f);
    EXPECT_TRUE(std::isfinite(g_viewParams.scale));
}

// ---------------------------------------------------------------------------------------------
// Scale and centring

TEST_F(PdbReader, ScaleFromTheExtent) {
    loadTable();
    const struct {
        std::vector<std::string> atoms;
        float scale;
    } cases[] = {
        {{}, 100.0f},
        {{atomRecord(" C  ", 5, 6, 7)}, 100.0f},
        {{atomRecord(" C  ", 0, 0, 0), atomRecord(" C  ", 0.5, 0, 0)}, 400.0f},
        {{atomRecord(" C  ", 0, 0, 0), atomRecord(" C  ", 0, 0, 1.5)}, 100.0f},
        {{atomRecord(" C  ", 0, 0, 0), atomRecord(" C  ", 0, 0.25, 0)}, 800.0f},
        {{atomRecord(" C  ", 0, 0, 0), atomRecord(" C  ", 0, 0.501, 0)}, 200.0f / 1.001f},
        {{atomRecord(" C  ", 0, 0, 0), atomRecord(" C  ", 3, 1, -9.5)}, 20.0f},
        // Atoms all at one point have no extent: scale 100, no division by zero.
        {{atomRecord(" C  ", 4, 4, 4), atomRecord(" O  ", 4, 4, 4), atomRecord(" H  ", 4, 4, 4)}, 100.0f},
    };
    for (const auto& c : cases) {
        g_turnVertical = g_turnHorizontal = 0.3f;
        readPdb(lines(c.atoms));
        EXPECT_FLOAT_EQ(g_viewParams.scale, c.scale) << c.atoms.size() << " atoms";
        EXPECT_FLOAT_EQ(g_viewParams.initialScale, c.scale);
        EXPECT_EQ(g_turnVertical, 0.0f);
        EXPECT_EQ(g_turnHorizontal, 0.0f);
    }
    // One atom lies at the centre of the drawing.
    readPdb(atomRecord(" C  ", 5, 6, 7) + "\r\n");
    EXPECT_EQ(g_atoms[0].x, 0.0f);
    EXPECT_EQ(g_atoms[0].y, 0.0f);
    EXPECT_EQ(g_atoms[0].z, 0.0f);
}

TEST_F(PdbReader, CentredOnTheBoxOfEveryRecord) {
    loadTable();
    std::vector<std::string> atoms;
    for (int i = 0; i < kMaxViewAtoms; ++i)
        atoms.push_back(atomRecord(" C  ", 1.0, 2.0, 3.0));
    readPdb(lines(atoms));
    EXPECT_EQ(g_atomCount, kMaxViewAtoms);
    EXPECT_FALSE(pdbTooManyAtoms());
    EXPECT_EQ(std::string(g_pdbStatistics), "C = 2501  (Carbon)\r\nTOTAL = 2501");

    // Record 2502 is not stored but counts in the statistics and in the box.
    atoms.push_back(atomRecord(" O  ", 11.0, -8.0, 23.0));
    readPdb(lines(atoms));
    EXPECT_EQ(g_atomCount, kMaxViewAtoms);
    EXPECT_EQ(g_pdbAtomRecords, kMaxViewAtoms + 1);
    EXPECT_TRUE(pdbTooManyAtoms());
    EXPECT_EQ(std::string(g_pdbStatistics), "C = 2501  (Carbon)\r\nO = 1  (Oxygen)\r\nTOTAL = 2502");
    EXPECT_FLOAT_EQ(g_atoms[0].x, 1.0f - 6.0f);
    EXPECT_FLOAT_EQ(g_atoms[0].y, 2.0f - -3.0f);
    EXPECT_FLOAT_EQ(g_atoms[0].z, -3.0f - -13.0f);
    EXPECT_FLOAT_EQ(g_viewParams.scale, 200.0f / 20.5f);
    EXPECT_STREQ(tooManyAtomsText(44),
                 "To many atoms in molecule.\n\nMany of the atoms in the molecule will not be viewed!");
    EXPECT_STREQ(tooManyAtomsText(47),
                 "Molekylet vil bli framvist ufullstendig p.g.a. at den\n\n\xF8vre grensen for "
                 "antall atomer har blitt overskredet !");
}

// An NMR ensemble holds the same molecule once per model: only the first model is read (its
// atoms, statistics, box and scale), and the file information says how many models there are.
TEST_F(PdbReader, OnlyTheFirstOfSeveralModels) {
    const std::string model1 = atomRecord(" C  ", 1, 2, 3) + "\r\n" + atomRecord(" O  ", 3, 2, 3) + "\r\n";
    const std::string model2 = atomRecord(" C  ", 11, 12, 13) + "\r\n" + atomRecord(" O  ", 13, 12, 13) + "\r\n" +
                               atomRecord(" N  ", 20, 20, 20) + "\r\n";
    const std::string head = "COMPND    UBIQUITIN\r\n";
    const struct {
        const char* name;
        std::string file;
        int language;
        const char* note; // the line in front of the title lines, or none
    } cases[] = {
        {"two models", head + "MODEL        1\r\n" + model1 + "ENDMDL\r\nMODEL        2\r\n" + model2 +
                           "ENDMDL\r\nEND\r\n",
         44, "The file holds 2 models; only the first is shown.\r\n"},
        {"in Norwegian", head + "MODEL        1\r\n" + model1 + "ENDMDL\r\nMODEL        2\r\n" + model2 +
                             "ENDMDL\r\n",
         47, "Filen har 2 modeller; bare den f\xF8rste vises.\r\n"},
        {"a second MODEL without ENDMDL", head + "MODEL 1\r\n" + model1 + "MODEL 2\r\n" + model2, 44,
         "The file holds 2 models; only the first is shown.\r\n"},
        {"one model", head + "MODEL        1\r\n" + model1 + "ENDMDL\r\n", 44, ""},
        {"no MODEL records", head + model1, 44, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadTable(c.language);
        readPdb(c.file);
        EXPECT_EQ(g_atomCount, 2);
        EXPECT_EQ(g_pdbAtomRecords, 2);
        EXPECT_FALSE(pdbTooManyAtoms());
        EXPECT_EQ(std::string(g_pdbStatistics).substr(std::string(g_pdbStatistics).find("TOTAL")), "TOTAL = 2");
        EXPECT_EQ(g_viewElements[4].atomCount, 0) << "nitrogen is only in model 2";
        // Centred on the first model's box: x 1 to 3, y 2, z -3.
        EXPECT_FLOAT_EQ(g_atoms[0].x, -1.0f);
        EXPECT_FLOAT_EQ(g_atoms[1].x, 1.0f);
        EXPECT_FLOAT_EQ(g_atoms[1].y, 0.0f);
        EXPECT_FLOAT_EQ(g_viewParams.scale, 200.0f / 2.5f);
        EXPECT_EQ(std::string(g_pdbFileInfo), std::string(c.note) + "COMPND    UBIQUITIN\r\n");
    }

    // Ten models of 300 atoms: 300 shown (no too-many-atoms box), the note first, and the title
    // lines after it kept below 1000 characters, whole.
    std::string file;
    for (int i = 0; i < 10; ++i)
        file += "REMARK " + std::string(100, char('a' + i)) + "\r\n"; // 98 characters each
    for (int m = 1; m <= 10; ++m) {
        file += "MODEL " + std::to_string(m) + "\r\n";
        for (int i = 0; i < 300; ++i)
            file += atomRecord(" C  ", i, m, 0) + "\r\n";
        file += "ENDMDL\r\n";
    }
    loadTable(44);
    readPdb(file);
    EXPECT_EQ(g_atomCount, 300);
    EXPECT_FALSE(pdbTooManyAtoms());
    const std::string info = g_pdbFileInfo;
    const std::string note = "The file holds 10 models; only the first is shown.\r\n";
    EXPECT_EQ(info.substr(0, note.size()), note);
    EXPECT_EQ(info.size(), note.size() + 9 * 98u); // the tenth line would reach 1000
    EXPECT_EQ(info.substr(info.size() - 98), "REMARK " + std::string(89, 'i') + "\r\n");
}

TEST_F(PdbReader, MissingFileGivesAnEmptyMolecule) {
    loadTable();
    readPdb(lines({"COMPND    X", atomRecord(" C  ", 1, 2, 3), atomRecord(" C  ", 4, 2, 3)}));
    ASSERT_EQ(g_atomCount, 2);
    readPdbFile("dats\\pdb\\missing.pdb");
    EXPECT_EQ(g_atomCount, 0);
    EXPECT_EQ(g_pdbAtomRecords, 0);
    EXPECT_FALSE(pdbTooManyAtoms());
    EXPECT_STREQ(g_pdbStatistics, "TOTAL = 0");
    EXPECT_STREQ(g_pdbFileInfo, "");
    EXPECT_FLOAT_EQ(g_viewParams.scale, 100.0f);
    EXPECT_EQ(g_viewElements[3].atomCount, 0);
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST_F(PdbReader, StatisticsInTableOrder) {
    loadTable(47);
    std::vector<std::string> atoms;
    for (int i = 0; i < 6; ++i)
        atoms.push_back(atomRecord(" C  ", i, 0, 0));
    for (int i = 0; i < 12; ++i)
        atoms.push_back(atomRecord(" H  ", 0, i, 0));
    readPdb(lines(atoms));
    EXPECT_EQ(std::string(g_pdbStatistics), "H = 12  (Hydrogen)\r\nC = 6  (Karbon)\r\nTOTAL = 18");

    g_language = 44;
    readViewerParameters();
    readPdb(lines(atoms));
    EXPECT_EQ(std::string(g_pdbStatistics), "H = 12  (Hydrogen)\r\nC = 6  (Carbon)\r\nTOTAL = 18");
}

TEST_F(PdbReader, StatisticsStopAt952Characters) {
    // 104 elements with 14-character names, one atom of each: lines of 26 characters.
    std::vector<Element> table;
    for (int i = 0; i < 104; ++i) {
        const std::string sym = {char('A' + i / 26), char('a' + i % 26)};
        table.push_back({sym, "Nnnnnnnnnnnn" + sym, "Nnnnnnnnnnnn" + sym, "1", 0, 0, 0});
    }
    loadTable(44, table);
    std::vector<std::string> atoms;
    for (int i = 0; i < 104; ++i)
        atoms.push_back(atomRecord("    ", 0, 0, 0, table[i].symbol.c_str()));
    readPdb(lines(atoms));
    const std::string stats = g_pdbStatistics;
    // The 37th line starts at 936, below 952, and ends at 962; then only the total follows.
    const size_t total = stats.find("TOTAL = 104");
    ASSERT_NE(total, std::string::npos) << stats;
    EXPECT_EQ(total, 962u);
    EXPECT_EQ(stats.size(), 962u + 11u);
    EXPECT_EQ(stats.substr(936, 26), "Bk = 1  (NnnnnnnnnnnnBk)\r\n");
}

TEST_F(PdbReader, FileInformationLinesCutAt96AndKeptBelow1000) {
    loadTable();
    std::vector<std::string> file;
    for (int i = 0; i < 12; ++i)
        file.push_back("REMARK " + std::string(100, char('a' + i))); // cut to 96, 98 with CR LF
    file.push_back("AUTHOR    SHORT");                               // 17: still fits after 10 long ones
    readPdb(lines(file));
    const std::string info = g_pdbFileInfo;
    EXPECT_EQ(info.size(), 10u * 98u + 17u);
    EXPECT_EQ(info.substr(0, 98), "REMARK " + std::string(89, 'a') + "\r\n");
    EXPECT_EQ(info.substr(980), "AUTHOR    SHORT\r\n");

    // A line that makes exactly 1000 characters is dropped; 999 is kept.
    std::string filler;
    for (int i = 0; i < 10; ++i)
        filler += "REMARK " + std::string(100, 'x') + "\r\n";
    readPdb(filler + "REMARK" + std::string(12, 'y') + "\r\n"); // 980 + 18 + 2 = 1000
    EXPECT_EQ(std::string(g_pdbFileInfo).size(), 980u);
    readPdb(filler + "REMARK" + std::string(11, 'y') + "\r\n"); // 999
    EXPECT_EQ(std::string(g_pdbFileInfo).size(), 999u);
}

} // namespace
