// The curve-fit plot dialog's state and rules that are not about controls: the model list,
// the axis-limit state machine, the text layout of the plot, the fit of a full paint (kept
// until its inputs change), the limits the data text may reach, the tick-label positions,
// the print scale and the print-options field. The dialog (plotting/ui/funcplot.h) reads its
// controls into these and draws what they compute.
#pragma once
#include "plotting/plotgeometry.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

constexpr int kPlotTextSize = 256;       // title and axis texts
constexpr int kPlotTextReadLimit = 252;  // a single-line field is read with at most 251 characters
constexpr int kPlotDataReadLimit = 7676; // the data field is read with at most 7675 characters

// Where the plot puts its texts, and the areas its paints cover (dialog pixels).
struct PlotLayout {
    int titleY = 0;          // top of the title
    int xTextX = 0;          // left of the X-axis text
    int xTextY = 0;          // top of the X-axis text
    int yTextMinX = 0;       // x of the Y-axis text when the tick labels leave no room
    int yTextY = 0;          // where the Y-axis text starts; it runs upwards
    int tickFontHeight = 0;  // tick labels
    int axisFontHeight = 0;  // the two axis texts
    int titleFontHeight = 0; // title
    int yLabelLeft = 0;      // left edge of the Y tick labels of the last full paint
    int yTextGap = 0;        // from the Y-axis text to yLabelLeft
    int fullLeft = 0, fullTop = 0, fullRight = 0, fullBottom = 0; // the area of a full repaint
};

extern PlotLayout g_plotLayout;
extern float g_plotShownRanges[4]; // the axis values as last written into the four limit fields
extern int g_plotPaintMode;        // 0 full paint, 1 title, 2 X-axis text, 3 Y-axis text
extern char g_plotTitle[kPlotTextSize];
extern char g_plotXText[kPlotTextSize];
extern char g_plotYText[kPlotTextSize];

namespace plotstate {

enum : int { kPaintFull = 0, kPaintTitle = 1, kPaintXText = 2, kPaintYText = 3 };
enum : int { kAxisAuto = 0, kAxisGiven = 1, kAxisChanged = 2 };

// --- The model list: nine entries, entry 0 the best fit (code 1), entry 1 no fit (code 2),
// entries 2 to 8 the models of codes 4 to 10.
constexpr int kFitEntries = 9;
// The entry's text: Norwegian for language 47, English for any other code.
const char* fitEntryText(int index, int language);
// The fit code of an entry; -1 outside the list.
int fitCodeOfEntry(int index);
// The entry that shows a fit code when the dialog opens; -1 for a code without an entry.
int fitEntryOfCode(int code);
// The entry a loaded data set selects: code - 1 below 3, else code - 2 (out of the list for
// codes 0 and above 10, so that nothing is selected; code 3 selects "no fit").
int loadedFitEntry(int code);

// --- Axis limits
// The value of a limit field: its leading decimal number, 0 when it holds none.
float axisValue(std::string_view text);
// Reads the four limit fields (X min, X max, Y min, Y max) into g_plotRanges; an axis state
// of 2 tells that one differs from what the fields showed last.
void axisCheck(const std::array<std::string, 4>& fields);
// "Beregn" after the check: the given limits after a change, else the limits from the data.
void calculateAxisState();
// Before a full paint: a pair whose min exceeds its max is exchanged (the fields then show the
// exchanged values in "%G": index 0 X, 1 Y).
std::array<bool, 2> orderAxes();
// Before a full paint: all four limits 0 let the fit choose them.
void autoWhenAllZero();
// The text a limit field shows after a full paint, with g_plotShownRanges set to its value.
std::string shownLimit(int index);

// --- Paints
// Sets the plot rectangle, the text layout and the table capacities at the start of a paint;
// a full paint also resets yLabelLeft and the count entries of the tables.
void setPaintLayout(bool full);

// The texts a full paint gets from the fit: equation, R² and the ten result texts.
struct FitTexts {
    char equation[kFitTextSize] = {};
    char r2[kFitTextSize] = {};
    char results[kPlotResultTexts][kFitResultSize] = {};
    const char* sse() const { return results[kPlotSseText]; }
};

// The fit of a full paint: fitcurve over the data text with the current fit code, axis state
// and limits, filling the plot tables, the tick labels, the texts and (automatic limits)
// g_plotRanges. fitcurve depends on nothing else, so a paint with the same inputs as the last
// one gets the same tables back without fitting again.
class PaintFit {
  public:
    PaintFit();
    ~PaintFit();
    PaintFit(const PaintFit&) = delete;
    PaintFit& operator=(const PaintFit&) = delete;

    // `data`: the data field as read. True when it fitted, false when it gave the last results.
    bool run(const char* data, FitTexts& texts);
    // The next run fits whatever its inputs.
    void forget();

  private:
    struct Snapshot;
    std::unique_ptr<Snapshot> last_;
};

// The limits of the data text, checked after a full paint's fit.
enum class DataLimit { None, TooManyPoints, TooManyCharacters };
// More than 200 points read (the point table's last index above 201), else a data text of more
// than 7674 characters.
DataLimit dataLimit(std::size_t dataLength);
// The box of a limit (title "ATOLYN"): Norwegian for language 47, English otherwise.
std::string dataLimitText(DataLimit limit, int language);

// --- Drawing positions
// The blanks a text begins with.
int leadingBlanks(const char* text);
// Left of an X tick's label at tick x, and of a Y tick's label at tick x, with the tick font's
// height (signed: a label may start left of the dialog).
int xTickLabelLeft(int x, const char* label, int tickFontHeight);
int yTickLabelLeft(int x, const char* label, int tickFontHeight);
// x of the Y-axis text: left of the Y tick labels, or at yTextMinX when there is no room.
int yTextLeft();
// The highest y the upward Y-axis text may reach: the title's bottom when the title shows
// anything, else the top of the plot's area. The drawing cuts a longer text there, so that it
// never runs over the title.
int yTextTopLimit();

struct PlotArea {
    int left, top, right, bottom;
};
// The areas the paints cover: the whole plot, the title, the X-axis text, the Y-axis text.
PlotArea fullArea();
PlotArea titleArea();
PlotArea xTextArea();
PlotArea yTextArea();

// --- Printing
// Device pixels per screen pixel on a printer `horzRes` pixels across: the width divided by
// 500 in whole numbers, and at least 1 (a narrower printer would otherwise get a blank page).
int printScale(int horzRes);

// --- Print options (the number of print points across)
// The field's text for a number: the number, or "Automatisk" for 0 or less.
std::string printPointsText(int points);
// The field loses the focus: a positive whole number at the start of `typed` is stored in
// `points`; the text the field shows then is returned.
std::string printPointsLeft(std::string_view typed, int& points);

} // namespace plotstate
