/*
 * Lays out a graph of one element property. propertyValues collects each element's value and
 * whether it is known. layout finds the range of the known values, scales heights to kSpan, and
 * places each symbol either along one running line or, in main-group mode, in the eight columns of
 * kGroupColumns. stepOf and shownProperty index kProperties by property code, so any code outside
 * the range falls back to the first property.
 */
#include "tables/propertygraph.h"

#include <cstdio>
#include <cstring>

namespace propertygraph {

const GroupColumn kGroupColumns[8] = {
    {"1/IA", 56, 12, {1, 3, 11, 19, 37, 55, 87}, 7, 115},
    {"2/IIA", 140, 110, {4, 12, 20, 38, 56, 88}, 6, 200},
    {"13/IIIA", 215, 195, {5, 13, 31, 49, 81}, 5, 270},
    {"14/IVA", 282, 260, {6, 14, 32, 50, 82}, 5, 336},
    {"15/VA", 350, 325, {7, 15, 33, 51, 83}, 5, 401},
    {"16/VIA", 413, 390, {8, 16, 34, 52, 84}, 5, 466},
    {"17/VIIA", 476, 455, {9, 17, 35, 53, 85}, 5, 531},
    {"18/VIIIA", 545, 520, {2, 10, 18, 36, 54, 86}, 6, 610},
};

namespace {

struct PropertyInfo {
    float ElementRecord::*field; // null: the number of stable isotopes
    int step;
};

// Entries must follow the property codes from kFirstProperty upward. step is the x advance used
// after a vertical jump of 8 or more.
const PropertyInfo kProperties[kLastProperty - kFirstProperty + 1] = {
    {&ElementRecord::atomicMass, 3},
    {&ElementRecord::meltingPoint, 4},
    {&ElementRecord::boilingPoint, 5},
    {&ElementRecord::density, 3},
    {&ElementRecord::covalentRadius, 3},
    {&ElementRecord::atomicRadius, 3},
    {&ElementRecord::atomicVolume, 3},
    {&ElementRecord::ionisationPotential, 3},
    {&ElementRecord::specificHeat, 3},
    {&ElementRecord::electricalConductivity, 4},
    {&ElementRecord::thermalConductivity, 3},
    {&ElementRecord::electronegativity, 3},
    {&ElementRecord::heatOfFusion, 5},
    {&ElementRecord::heatOfVaporisation, 6},
    {nullptr, 5},
};

bool sameBits(float a, float b) {
    // Compares bit patterns, so only values exactly equal to -1.0f or -999.0f count as missing.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

double scaleOf(const Graph& g) {
    const double width = static_cast<double>(g.maximum) - static_cast<double>(g.minimum);
    // A zero width, with all values equal, gives scale 0, so every height is 0.
    return width > 0 ? kSpan / width : 0.0;
}

} // namespace

int shownProperty(int stored) {
    return stored < kFirstProperty || stored > kLastProperty ? kFirstProperty : stored;
}

bool isMissing(float value) {
    return sameBits(value, -1.0f) || sameBits(value, -999.0f);
}

Values propertyValues(int property) {
    Values v;
    const PropertyInfo& info = kProperties[shownProperty(property) - kFirstProperty];
    for (int i = 0; i < kElementCount; ++i) {
        v.value[i] = info.field ? g_elements[i].*info.field : static_cast<float>(g_isotopes[i].isotopeCount);
        v.known[i] = !isMissing(v.value[i]);
    }
    return v;
}

int stepOf(int property) {
    return kProperties[shownProperty(property) - kFirstProperty].step;
}

int columnOf(int z) {
    for (int c = 0; c < 8; ++c)
        for (int i = 0; i < kGroupColumns[c].memberCount; ++i)
            if (kGroupColumns[c].members[i] == z) return c;
    return -1;
}

int heightOf(const Graph& graph, float value) {
    // Truncated toward zero: a negative value sits below the axis.
    return static_cast<int>(static_cast<double>(value) * scaleOf(graph));
}

Graph layout(int property, const Values& values, bool mainGroups) {
    Graph g;
    for (int z = 1; z <= kElementCount; ++z) {
        // In main-group mode only elements that have a column decide the range.
        if (!values.known[z - 1] || (mainGroups && columnOf(z) < 0)) continue;
        const float v = values.value[z - 1];
        if (v > g.maximum) g.maximum = v;
        if (v < g.minimum) g.minimum = v;
    }
    g.top = heightOf(g, g.maximum);
    char text[64];
    std::snprintf(text, sizeof text, "%G", static_cast<double>(g.maximum));
    g.maximumText = text;

    const int step = stepOf(property);
    int columnX[8];
    for (int c = 0; c < 8; ++c)
        columnX[c] = kGroupColumns[c].firstX;
    int x = kPenStartX;
    int previousY = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        if (!values.known[z - 1]) continue;
        // Screen y grows downward, so a larger value gives a smaller y, above the axis.
        const int y = kAxisY - kSymbolRise - heightOf(g, values.value[z - 1]);
        if (z != 1) {
            // The jump is measured from the last known element, whether or not it was placed. A
            // small jump advances by the width of element z - 1's symbol: for example, after "He"
            // the advance is 12 and after "H" it is 7.
            const int dy = y > previousY ? y - previousY : previousY - y;
            if (dy >= 8)
                x += step;
            else
                x += std::strlen(g_elements[z - 2].symbol) == 2 ? 12 : 7;
        }
        if (!mainGroups) {
            // The relative atomic masses run in two rows: caesium starts again at the left.
            if (shownProperty(property) == kAtomicMass && z == 55) x = kPenStartX;
            // Symbols whose x reaches kPenLimitX are left out.
            if (x < kPenLimitX) g.symbols.push_back({z, x, y});
        } else if (const int c = columnOf(z); c >= 0) {
            // The column's x advances before each symbol is placed, so its first member sits at
            // firstX + kColumnAdvance.
            columnX[c] += kColumnAdvance;
            g.symbols.push_back({z, columnX[c], y});
        }
        previousY = y;
    }
    return g;
}

} // namespace propertygraph
