// The 3-D molecule viewer "MOLVIEW": shows the molecule of a PDB file as filled circles in the
// colours and sizes of its elements, drawn back to front on white. Dragging with the left
// button turns it, four buttons enlarge or shrink the molecule and the atoms, and the text
// box shows the atom statistics or the file's title lines. The open button chooses the file.
#pragma once
#include <string>

#include "gui/dialogs.h"
#include "plotting/molview.h"
#include "shell/ui/modules.h"

class Cwm_MOLVIEWBaseDlg : public CSimModalDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using CSimModalDlg::CSimModalDlg;

    // Button 100: chooses and reads a PDB file.
    void OnOpen();

  protected:
    void InitLook() override;
    virtual void OpenPdb() {}

    CUserStatic m_panel;       // 101: the grey panel right of the drawing area
    CUserStatic m_fileInfo;    // 106 (hidden)
    CUserGraphicButton m_open; // 100: picture "TBOPEN"
    CUserEdit m_text;          // 102: statistics or file information
    CUserButton m_groups[3];   // 105, 107, 108
    CUserButton m_pointMode;   // 111 (hidden)
    CUserButton m_radios[2];   // 112, 113
};

class Cwm_MOLVIEWDlg : public Cwm_MOLVIEWBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_MOLVIEWBaseDlg::Cwm_MOLVIEWBaseDlg;

    // Reads the element settings, sets the caption and texts of the language and restores
    // the point mode and the text box's choice.
    void LoadSettings();
    // The file dialog, then the reading of the chosen file and its display.
    void OpenPdb() override;
    // Reads a PDB file and shows it: title, text box, drawing; tells the user once when the
    // file held more atoms than are drawn. `path` is the program path, which names the file
    // in the title; `hostFile`, when not empty, the file as the system names it, which is
    // then what is opened.
    void LoadPdb(const char* path, const std::string& hostFile = {});

    // Draws the molecule as it stands; the paint never turns it.
    void OnPaint(plat::Dc& dc);
    void OnLButtonDown(unsigned keys, plat::Point p);
    void OnMouseMove(unsigned keys, plat::Point p);
    void OnLButtonUp(unsigned keys, plat::Point p);
    void OnMoleculeLarger();
    void OnMoleculeSmaller();
    void OnAtomLarger();
    void OnAtomSmaller();
    void OnPointMode();
    void OnShowStatistics();
    void OnShowFileInfo();

  protected:
    int UserInitDialog() override;

  private:
    void SizeStepAndRedraw(SizeStep step);
    void RedrawMolecule();
    // The viewer is the active window (a drag starts and turns only then).
    bool IsActive();
};

// The drawing of one paint: each atom's ellipse, in drawing order, filled with its colour and
// outlined with a black 1-pixel pen, then the frame of the drawing area along its bottom and
// right edges.
void DrawMolecule(plat::Dc& dc, const AtomEllipse* boxes, int n);
