// Prints, for each formula read from standard input (one a line), the mass the MS fragment
// editor stores for it: the formula parser's result written "%f", or "ERROR".
//
// The normal build makes it (build/release/tools/msfragmass); tools/gen_spectra.py calls it.
#include <iostream>
#include <string>

#include "spectroscopy/reflists.h"

int main() {
    std::string formula;
    while (std::getline(std::cin, formula)) {
        std::string mass;
        std::cout << (speclists::msFragMass(formula, mass) ? mass : "ERROR") << '\n';
    }
    return 0;
}
