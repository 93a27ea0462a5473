// The curve-fit plot drawn from the tables and texts of the last full paint of "FUNCPLOT": on
// the dialog (dialog pixels) and on a printer page (the same picture at the page's scale).
#pragma once
#include "gui/dialogs.h"

// The plot drawn from the tables and texts of the last full paint: grid, frame, curve, points,
// ticks and labels (lowering g_plotLayout.yLabelLeft to the leftmost Y label) when the last
// full paint read points, then the title and the two axis texts.
void DrawPlot(plat::Dc& dc);
// The same on a printer page, at g_plotLayout's positions scaled to the page's width.
void DrawPlotPage(plat::Dc& dc);
