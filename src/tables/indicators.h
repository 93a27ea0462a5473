// The acid-base indicator chart: seven indicators with their names, their transition ranges
// and their colours over the pH scale 0 to 14, as the chart picture "INDIKAT1" shows them.
// The picture is 420 x 150 pixels: a light-grey strip of 10 rows with a black tick mark at
// every pH unit (30 pixels per unit, pH 0 at the left edge, the last tick at x = 419), then
// one band of 20 rows per indicator, in table order. A band shows the acid colour up to
// `acidTo`, a dithered transition zone, and the base colour from `baseFrom`.
//
// The table is plain data so that the picture generator (tools/gen_pictures.cpp) draws the
// picture from the same figures the dialog and its tests use.
#pragma once

namespace indicators {

struct Colour {
    unsigned char r, g, b;
};

// Colours of the standard 16-colour palette the picture is drawn with.
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kRed{255, 0, 0};
inline constexpr Colour kYellow{255, 255, 0};
inline constexpr Colour kBlue{0, 0, 255};
inline constexpr Colour kGreen{0, 128, 0};
inline constexpr Colour kLightGrey{192, 192, 192};
inline constexpr Colour kBlack{0, 0, 0};

inline constexpr int kChartWidth = 420;
inline constexpr int kChartHeight = 150;
inline constexpr int kScaleRows = 10;
inline constexpr int kBandRows = 20;
inline constexpr int kPixelsPerPh = 30;

enum class Transition {
    TwoColours,      // acid colour dithered into base colour
    MostlyGreen,     // green, with the acid colour at its left and the base colour at its right
    RedOnColourless, // red dithered with white and yellow up to the right edge (no base colour)
};

struct Indicator {
    const char* norwegian; // the name label as the dialog shows it (with its trailing blanks)
    const char* english;
    const char* range; // the transition range label
    Colour acid;
    Colour base;
    int acidTo;   // last x of the acid colour
    int baseFrom; // first x of the base colour (kChartWidth: none)
    Transition transition;
};

inline constexpr int kCount = 7;

// In the order of the bands from the top. Norwegian names are Windows-1252.
inline constexpr Indicator kIndicators[kCount] = {
    {"Alizarin-gult      ", "Alizarin Yellow R", "(10.1-12.0)", kYellow, kRed, 312, 351,
     Transition::TwoColours},
    {"Etyl-oransj       ", "Ethyl Orange", "(3.4-4.8)", kRed, kYellow, 114, 141, Transition::TwoColours},
    {"Lakmus          ", "Lacmoid", "(5-8)", kRed, kBlue, 167, 236, Transition::TwoColours},
    {"Fenoftalein  ", "Phenolphthalein", "(8.2-10.0)", kWhite, kRed, 253, kChartWidth,
     Transition::RedOnColourless},
    {"Bromtymol-bl\xE5tt", "Bromothymol Blue", "(6.0-7.6)", kYellow, kBlue, 183, 230,
     Transition::MostlyGreen},
    {"Metyl-r\xF8"
     "dt ",
     "Methyl Red", "(4.8-6.0)", kRed, kYellow, 147, 184, Transition::TwoColours},
    {"Metyl-oransj ", "Methyl Orange", "(3.2-4.4)", kRed, kYellow, 98, 137, Transition::TwoColours},
};

// The first picture row of band i (0 to 6).
constexpr int bandTop(int i) {
    return kScaleRows + i * kBandRows;
}

} // namespace indicators
