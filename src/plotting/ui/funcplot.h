// The curve-fit tool "FUNCPLOT": the user types X Y pairs (or loads a stored data set), picks
// a model or the best fit, and the dialog draws the points, the fitted curve, ticks, grid,
// frame, title and axis texts, with the equation, R² and SSE beside them. The four axis limits
// are chosen from the data or typed. Named data sets are stored in
// "dats\datfiles\atomdata\noplot.dat" / "enplot.dat" with "Før", "Etter", "Erstatte" and
// "Fjerne"; a double click loads one. The plot prints on one page.
#pragma once
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "plotting/plotstate.h"
#include "plotting/ui/plotdraw.h"
#include "shell/ui/modules.h"

#include <string>
#include <vector>

class Cwm_FUNCPLOTBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserStatic m_statics[8];   // 100, 111, 113, 125, 131, 132, 136, 137
    CUserButton m_buttons[20];  // check boxes, radio buttons and group boxes
    CUserEdit m_data;           // 101: the X Y pairs
    CUserEdit m_results[3];     // 102, 112, 133: equation, R², SSE
    CUserGraphicButton m_print; // 130
};

class Cwm_FUNCPLOTDlg : public listbox::ListEditorDlg<Cwm_FUNCPLOTBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_FUNCPLOTDlg(const char* templateName, plat::Window* parent);

    void OnPaint(plat::Dc& dc);
    void OnCalculate();
    void OnHidePoints();
    void OnGrid();
    void OnFrame();
    void OnFitSelect();
    void OnDataChanged();
    void OnTitleChanged();
    void OnXTextChanged();
    void OnYTextChanged();
    void LoadDataset();
    void OnPrint();
    void OnPrintOptions();
    void RepaintPlot();
    // The hidden radio buttons and check box: a click does nothing.
    void OnNoAction(int id);
    // Prints the plot as the last paint left it; 1 when a page was printed, 0 when the user
    // cancelled the print dialog.
    int PrintPlot();

  protected:
    int UserInitDialog() override;
    // A new data set from the fields: the name (a leading "\" is shown as the blank it is
    // stored as) and the record's lines.
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
    std::string DuplicationText() const override;

  private:
    // Reads the four limit fields into the axis ranges (the axis state tells a change).
    void AxisCheck();
    // After an option's or the model's change: the repaint, through "Beregn" when a limit
    // field was changed.
    void OptionChanged();
    // Sets a field's text when it shows another one.
    void SetField(int id, const std::string& text);
    // A full paint's work before drawing: limits in order, the fit (kept while its inputs stay
    // the same), and the result and limit fields.
    void PrepareFullPaint();
    // Shows the box of a limit the data text reached, once for each change of the data, an
    // option or the model.
    void TellDataLimit();

    plotstate::PaintFit m_fit;
    std::size_t m_dataLength = 0;
    bool m_fullPaintDue = true;
    bool m_limitDue = true;
};
