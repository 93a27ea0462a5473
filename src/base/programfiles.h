// Where the program finds the files it ships: beside its own executable, never at a path fixed
// when it was built, so that an installed program runs wherever its prefix was put.
//   installed:        <prefix>/bin/atolyn, <prefix>/share/atolyn/dats and the documents in
//                     <prefix>/share/doc/atolyn (README.md, SOURCES.md)
//   in a build folder of the source tree (build/<flavour>/atolyn): the tree's data/dats,
//                     README.md and data/SOURCES.md
#pragma once
#include <filesystem>

struct ProgramFiles {
    std::filesystem::path data;    // the shipped data tree (the folder that is copied as "dats")
    std::filesystem::path readme;  // the program's README.md
    std::filesystem::path sources; // SOURCES.md, the sources of the shipped data
    bool found() const { return !data.empty(); }
};

// The shipped files of a program whose executable lies in `programFolder`: the installed
// layout when its data tree is there, else a source tree holding the folder (up to two levels
// above it), else nothing (every path empty).
ProgramFiles programFilesFor(const std::filesystem::path& programFolder);

// Where an installed program in `programFolder` has its data tree.
std::filesystem::path installedDataFor(const std::filesystem::path& programFolder);

// The folder of the running executable; empty when the system does not tell.
std::filesystem::path runningProgramFolder();

// programFilesFor(runningProgramFolder()), looked up once.
const ProgramFiles& programFiles();
