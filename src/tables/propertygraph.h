// The property graph's computation: one property of the elements plotted against atomic
// number, each known value drawn as the element's symbol at the height of its value above a
// horizontal axis; either all elements in a run from the left, or the main groups 1, 2 and 13
// to 18 in eight columns. Coordinates are pixels of the window's client area, y downwards.
#pragma once
#include "engine/elements.h"

#include <string>
#include <vector>

namespace propertygraph {

// The property radios 101 to 115, kept in g_graphProperty.
constexpr int kFirstProperty = 101;
constexpr int kLastProperty = 115;
constexpr int kAtomicMass = 101;

// The axes: the horizontal one at y 399 from x 16 to 610, the vertical one at x 16; the span
// of values maps onto 250 pixels.
constexpr int kAxisY = 399;
constexpr int kAxisLeft = 16;
constexpr int kAxisRight = 610;
constexpr int kSpan = 250;
// The symbols of the all-elements view start at x 20 and are drawn while x is below 620; the
// top of a symbol stands 6 pixels above its value's point.
constexpr int kPenStartX = 20;
constexpr int kPenLimitX = 620;
constexpr int kSymbolRise = 6;
// A main-group column advances 13 pixels per symbol.
constexpr int kColumnAdvance = 13;
// The area a change of property or view repaints.
constexpr int kRepaintLeft = 0, kRepaintTop = 130, kRepaintRight = 635, kRepaintBottom = 426;

// The property a stored g_graphProperty shows: itself from 101 to 115, else 101.
int shownProperty(int stored);

// One value per element; known[z - 1] is false where the table marks the value missing.
struct Values {
    float value[kElementCount] = {};
    bool known[kElementCount] = {};
};

// A value is missing when its bits are those of -1.0 or -999.0; every other value, zero
// and negative ones included, is plotted.
bool isMissing(float value);

// The values of a property (101 to 115) from the element tables: the single-precision field
// of the element record, or the number of stable isotopes for 115.
Values propertyValues(int property);

// The pen's step in the all-elements view when the height changes by 8 pixels or more.
int stepOf(int property);

// The eight main-group columns: the red label over each, where its symbols start, its
// members in drawing order and the separator line to its right.
struct GroupColumn {
    const char* label;
    int labelX;
    int firstX;
    int members[7];
    int memberCount;
    int separatorX;
};
extern const GroupColumn kGroupColumns[8];

// The column of a main-group element, or -1 for any other element.
int columnOf(int z);

struct Symbol {
    int z;
    int x, y; // top-left corner of the symbol's text
};

// What one paint draws.
struct Graph {
    float minimum = 0, maximum = 0; // the range, which always contains 0
    int top = 0;                    // A(maximum): the vertical axis ends at y 399 - top
    std::string maximumText;        // the maximum with "%G", the label at the axis' top
    std::vector<Symbol> symbols;    // the symbols drawn, in drawing order
};

// The pixels a value sits above the axis (negative: below) at the graph's scale.
int heightOf(const Graph& graph, float value);

// Lays the graph out: the range over the known values (main-group elements only in the
// main-group view), the scale and the symbols' places. A range of zero width (every value
// zero or missing) puts every value on the axis.
Graph layout(int property, const Values& values, bool mainGroups);

} // namespace propertygraph
