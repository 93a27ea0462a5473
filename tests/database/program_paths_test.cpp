// The program paths of the modules name files of the shipped tree with exactly its spelling,
// folder by folder, so that the exact-case lookup of the file layer never prefers another
// tree that differs from the user's only in letter case ("DATS" beside "dats").
#include "database/datasheet.h"
#include "database/dbrecord.h"
#include "database/glossary.h"
#include "database/phraselist.h"
#include "engine/elements.h"
#include "engine/thermodata.h"
#include "plotting/pdbreader.h"
#include "plotting/plotsets.h"
#include "solution/acidbase.h"
#include "solution/redoxrecord.h"
#include "solution/solutionrecord.h"
#include "spectroscopy/reflists.h"
#include "spectroscopy/specassign.h"
#include "tables/egenskaper_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Success when the first component of `path` is "dats" and every later one is the name of an
// entry of the folder before it in the shipped tree, letter for letter.
::testing::AssertionResult spelledAsShipped(std::string_view path) {
    fs::path folder = ATOLYN_DATA_DIR;
    std::size_t begin = 0;
    for (bool first = true; begin <= path.size(); first = false) {
        const std::size_t end = std::min(path.find('\\', begin), path.size());
        const std::string name(path.substr(begin, end - begin));
        begin = end + 1;
        if (first) {
            if (name != "dats")
                return ::testing::AssertionFailure() << "the tree is spelled \"" << name << "\"";
            continue;
        }
        bool found = false;
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
            found = found || e.path().filename() == name;
        if (!found) return ::testing::AssertionFailure() << "no entry \"" << name << "\" in " << folder;
        folder /= name;
    }
    return ::testing::AssertionSuccess();
}

TEST(ProgramPaths, NameShippedFilesWithTheirExactSpelling) {
    constexpr int kEnglish = 44, kNorwegian = 47;
    std::vector<std::string> paths = {
        datasheet::kSymbolListPaths[0],
        datasheet::kSymbolListPaths[1],
        datasheet::kSymbolListPaths[2],
        elementTextPath(kEnglish),
        elementTextPath(kNorwegian),
        glossary::filePath(kEnglish),
        glossary::filePath(kNorwegian),
        std::string(kDbListPath),
        std::string(kThermoPath),
        kMwparaFile,
        plotsets::dataSetList(kEnglish).path,
        plotsets::dataSetList(kNorwegian).path,
        acidbase::kConstantsFile,
        redox::kRedoxFile,
        solution::kSolprodFile,
        solution::kAcconstFile,
        irListPath(kEnglish),
        irListPath(kNorwegian),
        msFragListPath(kEnglish),
        msFragListPath(kNorwegian),
        nmrListPath(kEnglish, kSpecH1),
        nmrListPath(kNorwegian, kSpecH1),
        nmrListPath(kEnglish, kSpecC13),
        nmrListPath(kNorwegian, kSpecC13),
        speclists::experimentList().path,
        elementprops::kIsotopeFile,
    };
    for (int category = 0; category < phraselist::kCategories; ++category)
        paths.push_back(phraselist::pathOf(category));
    for (const std::string& path : paths)
        EXPECT_TRUE(spelledAsShipped(path)) << path;
}

} // namespace
