// The property graph "PERIODESYSTEMET - GRAFIKK": one property of the elements against atomic
// number, each known value drawn as the element's symbol in blue at the height of its value,
// on white; fifteen radio buttons choose the property (g_graphProperty) and a check box the
// main-group view (g_graphGroupMode), where only groups 1, 2 and 13 to 18 are drawn, each in
// a column under a red label. Opened from the periodic table's "Grafikk".
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"
#include "tables/propertygraph.h"

class Cwm_PERSYSGRAFBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserButton m_radios[16]; // 101 to 116
    CUserButton m_groupMode;  // 10333
    CUserStatic m_band;       // 100
    CUserStatic m_marks[13];  // 117 to 129
};

class Cwm_PERSYSGRAFDlg : public Cwm_PERSYSGRAFBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_PERSYSGRAFBaseDlg::Cwm_PERSYSGRAFBaseDlg;

    // Draws the graph of the selected radio (kept in g_graphProperty) in the view of
    // g_graphGroupMode.
    void OnPaint(plat::Dc& dc);
    // The graph area is drawn anew (the radios, the check box).
    void RedrawGraph();
    void OnPropertyRadio(int id);
    // The check box: switches between all elements and the main groups.
    void OnGroupMode();

  protected:
    int UserInitDialog() override;
};

// Draws a laid-out graph: axes, their labels and tick, the group labels and separators of
// the main-group view or the axis' head and caption of the other, and the symbols. The axis
// caption is Norwegian when g_language is 47.
void DrawPropertyGraph(plat::Dc& dc, const propertygraph::Graph& graph, bool mainGroups);
