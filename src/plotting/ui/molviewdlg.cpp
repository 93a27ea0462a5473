/*
 * The 3-D molecule viewer dialog. The control table and template lay the window out, and the base
 * dialog attaches and greys the controls; its open button reaches the derived dialog only through
 * the virtual OpenPdb. The derived dialog keeps no state of its own. Settings, view parameters,
 * modes and the text box texts live in globals shared with the viewer code. Each handler changes
 * that state and then invalidates only the drawing area, so the next paint rebuilds the ellipses
 * from it. Sample_MOLVIEW stores a path, which the next opened viewer loads once during its
 * initialisation.
 */
#include "plotting/ui/molviewdlg.h"

#include "base/language.h"
#include "base/settings.h"
#include "plotting/pdbreader.h"

#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

// The viewer's own control ids. The table also uses 1 for the hidden OK button and 2 for the close
// button.
constexpr int kOpen = 100;
constexpr int kPanel = 101;
constexpr int kTextBox = 102;
constexpr int kMoleculeLarger = 103;
constexpr int kMoleculeSmaller = 104;
constexpr int kSizeGroup = 105;
constexpr int kFileInfoLabel = 106;
constexpr int kMoleculeGroup = 107;
constexpr int kAtomGroup = 108;
constexpr int kAtomLarger = 109;
constexpr int kAtomSmaller = 110;
constexpr int kPointMode = 111;
constexpr int kStatistics = 112;
constexpr int kFileInfo = 113;

// Pairs of a shown name and a pattern, each part ended by "|": PDB files first, then all files.
constexpr const char* kPdbFilter = "PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|";

// The drawing area takes the left 430 x 428 pixels (246 x 264 dialog units); the grey panel
// with the controls fills the rest. The panel comes first so that the controls stand on it.
const ControlTemplate kControls[] = {
    {kPanel, ControlKind::Static, SsLeft, "", 246, 0, 114, 264},
    {kOpen, ControlKind::Button, BsOwnerDraw | WsTabStop, "WMP3DBUTTON", 252, 6, 28, 18},
    {kStatistics, ControlKind::Button, BsAutoRadioButton | WsGroup | WsTabStop, "Statistikk", 286, 6, 68, 9},
    {kFileInfo, ControlKind::Button, BsAutoRadioButton, "Filinformasjon", 286, 16, 68, 9},
    {kTextBox, ControlKind::Edit,
     WsBorder | WsTabStop | WsVScroll | WsHScroll | EsMultiLine | EsAutoVScroll | EsAutoHScroll | EsReadOnly,
     "", 252, 30, 102, 148},
    {kSizeGroup, ControlKind::Button, BsGroupBox, "St\xF8rrelse", 252, 182, 102, 54},
    {kMoleculeGroup, ControlKind::Button, BsGroupBox, "Molekyl", 256, 192, 45, 38},
    {kMoleculeLarger, ControlKind::Button, BsPushButton | WsGroup | WsTabStop, "+", 260, 206, 17, 14},
    {kMoleculeSmaller, ControlKind::Button, BsPushButton | WsTabStop, "-", 280, 206, 17, 14},
    {kAtomGroup, ControlKind::Button, BsGroupBox, "Atom", 305, 192, 45, 38},
    {kAtomLarger, ControlKind::Button, BsPushButton | WsTabStop, "+", 309, 206, 17, 14},
    {kAtomSmaller, ControlKind::Button, BsPushButton | WsTabStop, "-", 329, 206, 17, 14},
    {2, ControlKind::Button, BsPushButton | WsGroup | WsTabStop, "Lukk", 314, 243, 40, 14},
    {kFileInfoLabel, ControlKind::Static, SsLeft | WsDisabled, "text", 252, 245, 40, 9, true},
    {kPointMode, ControlKind::Button, BsAutoCheckBox | WsDisabled, "Roter som punkt", 252, 245, 60, 10, true},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 314, 243, 40, 14, true},
};

// Every language but Norwegian: the English texts (the group box "Atom" keeps its own).
constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {kSizeGroup, "Size"},
    {kFileInfoLabel, "File info"},
    {kMoleculeGroup, "Molecule"},
    {kStatistics, "Statistics"},
    {kFileInfo, "File info"},
};

// A file for the picture of the window ("atolyn --render"), read when the viewer opens.
const char* s_samplePdb = nullptr;

// The ellipses of one paint; as long as the atom table, made once.
AtomEllipse s_paintBoxes[kMaxViewAtoms];

} // namespace

// The caption given here is replaced in LoadSettings by g_viewerCaption. The width of 360 units is
// the 246-unit drawing area plus the 114-unit panel.
const plat::DialogTemplate Template_MOLVIEW{"MOLVIEW",
                                            "3-D MOLEKYLFRAMVISER",
                                            0,
                                            0,
                                            360,
                                            264,
                                            "Helv",
                                            8,
                                            WsCaption | WsSysMenu | DsModalFrame,
                                            1,
                                            kControls,
                                            static_cast<int>(std::size(kControls))};

// ---------------------------------------------------------------------------------------------
// Drawing

void DrawMolecule(plat::Dc& dc, const AtomEllipse* boxes, int n) {
    // The ellipses arrive in drawing order, so a later atom covers an earlier one where they
    // overlap.
    const ViewParams& v = g_viewParams;
    plat::Pen outline(plat::PsSolid, 1, plat::kBlack);
    // The previous pen is put back at the end, so the device context is left with the objects it
    // came with.
    plat::Pen* oldPen = dc.select(&outline);
    for (int i = 0; i < n; ++i) {
        const AtomEllipse& e = boxes[i];
        plat::Brush fill(plat::rgb(e.red, e.green, e.blue));
        plat::Brush* oldBrush = dc.select(&fill);
        dc.ellipse(e.left, e.top, e.right, e.bottom);
        // The old brush is selected again before `fill` is destroyed at the end of the iteration,
        // so the context never holds a destroyed brush.
        dc.select(oldBrush);
    }
    // Only the bottom and right edges are drawn; they separate the drawing area from the panel.
    dc.moveTo(0, v.areaHeight);
    dc.lineTo(v.areaWidth, v.areaHeight);
    dc.lineTo(v.areaWidth, 0);
    dc.select(oldPen);
}

// ---------------------------------------------------------------------------------------------
// Base dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_MOLVIEWBaseDlg, CSimModalDlg)
    plat::onCommand(kOpen, &Cwm_MOLVIEWBaseDlg::OnOpen),
PLAT_END_MESSAGE_MAP()

void Cwm_MOLVIEWBaseDlg::InitLook() {
    // The panel, the hidden label, the three group boxes, the hidden check box and both radio
    // buttons all get the grey look of the panel they stand on.
    Look(Attach(m_panel, kPanel), kGrey);
    Look(Attach(m_fileInfo, kFileInfoLabel), kGrey);
    const int groups[] = {kSizeGroup, kMoleculeGroup, kAtomGroup};
    for (int i = 0; i < 3; ++i)
        Look(Attach(m_groups[i], groups[i]), kGrey);
    Look(Attach(m_pointMode, kPointMode), kGrey);
    Look(Attach(m_radios[0], kStatistics), kGrey);
    Look(Attach(m_radios[1], kFileInfo), kGrey);
    // The open button shows only the stretched picture "TBOPEN" and has no text.
    Attach(m_open, kOpen).SetPictures("TBOPEN", "", "", "", 1, DRAWBMP_STRETCH);
    Attach(m_text, kTextBox).SetTextFont(-11, 0, 0, 0, kNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Fixedsys");
}

void Cwm_MOLVIEWBaseDlg::OnOpen() {
    // The base's OpenPdb does nothing, so this button opens a file only through the override in
    // Cwm_MOLVIEWDlg.
    OpenPdb();
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_MOLVIEWDlg, Cwm_MOLVIEWBaseDlg)
    plat::onPaint(&Cwm_MOLVIEWDlg::OnPaint), plat::onLButtonDown(&Cwm_MOLVIEWDlg::OnLButtonDown),
        plat::onMouseMove(&Cwm_MOLVIEWDlg::OnMouseMove), plat::onLButtonUp(&Cwm_MOLVIEWDlg::OnLButtonUp),
        plat::onCommand(kMoleculeLarger, &Cwm_MOLVIEWDlg::OnMoleculeLarger),
        plat::onCommand(kMoleculeSmaller, &Cwm_MOLVIEWDlg::OnMoleculeSmaller),
        plat::onCommand(kAtomLarger, &Cwm_MOLVIEWDlg::OnAtomLarger),
        plat::onCommand(kAtomSmaller, &Cwm_MOLVIEWDlg::OnAtomSmaller),
        plat::onCommand(kPointMode, &Cwm_MOLVIEWDlg::OnPointMode),
        plat::onCommand(kStatistics, &Cwm_MOLVIEWDlg::OnShowStatistics),
        plat::onCommand(kFileInfo, &Cwm_MOLVIEWDlg::OnShowFileInfo),
PLAT_END_MESSAGE_MAP()

int Cwm_MOLVIEWDlg::UserInitDialog() {
    // All setup, including the one-time sample file, happens in LoadSettings.
    LoadSettings();
    return 1;
}

void Cwm_MOLVIEWDlg::LoadSettings() {
    // The viewer parameters are read first, because the caption, the check marks and any sample
    // drawing depend on them.
    readViewerParameters();
    setViewerCaption(g_language);
    if (!lang::norwegian())
        for (const EnglishText& t : kEnglishTexts)
            setItemText(t.id, t.text);
    setText(g_viewerCaption);
    // A point mode of 1 checks the hidden box. An info mode of 0 selects statistics, and any other
    // value selects file information.
    if (g_viewPointMode == 1) button(kPointMode)->setCheck(plat::BstChecked);
    button(g_viewInfoMode == 0 ? kStatistics : kFileInfo)->setCheck(plat::BstChecked);
    // The sample path is cleared after one load, so a later opening of the viewer starts without
    // it.
    if (s_samplePdb) {
        LoadPdb(s_samplePdb);
        s_samplePdb = nullptr;
    }
}

void Cwm_MOLVIEWDlg::OpenPdb() {
    char path[kPdbFolderSize] = "";
    // The file is opened by the name the system gives it: the program path may not carry it
    // (a "\" or a character outside Windows-1252 in the name, or a path longer than the field).
    std::string hostFile;
    // A cancelled file dialog returns here and leaves the shown molecule, title and text
    // unchanged.
    if (!plat::openFileDialog(this, nullptr, kPdbFilter, g_pdbFolder, path, sizeof path, &hostFile)) return;
    LoadPdb(path, hostFile);
}

void Cwm_MOLVIEWDlg::LoadPdb(const char* path, const std::string& hostFile) {
    // Noting the choice first tells whether the path could be stored; that decides between the
    // file's title and the plain caption.
    const bool named = notePdbChoice(path);
    // With no system name, the program path itself is opened; the sample file takes this route.
    if (hostFile.empty())
        readPdbFile(path);
    else
        readPdbFileAt(hostFile);
    // The title names the file that is shown; a path too long to be noted leaves no other
    // file's name there.
    setText(named ? g_viewerTitle : g_viewerCaption);
    // The text box keeps the user's current choice of statistics or file information for the new
    // file.
    setItemText(kTextBox, g_viewInfoMode == 0 ? g_pdbStatistics : g_pdbFileInfo);
    RedrawMolecule();
    // The warning about too many atoms comes after the redraw has been requested, so the drawn
    // part is shown behind it.
    if (pdbTooManyAtoms()) plat::messageBox(this, tooManyAtomsText(g_language), "ATOLYN", plat::MbOk);
}

void Cwm_MOLVIEWDlg::OnPaint(plat::Dc& dc) {
    // The ellipses are rebuilt from the current view state on every paint, and buildAtomEllipses'
    // count limits how many are drawn.
    DrawMolecule(dc, s_paintBoxes, buildAtomEllipses(s_paintBoxes));
    CSimDialogBase::OnPaint(dc);
}

bool Cwm_MOLVIEWDlg::IsActive() {
    return plat::activeWindow() == this;
}

void Cwm_MOLVIEWDlg::RedrawMolecule() {
    // Only the drawing area is invalidated, with erasing, so the control panel is never repainted
    // by a turn or resize.
    invalidateRect(plat::Rect{0, 0, g_viewParams.areaWidth, g_viewParams.areaHeight}, true);
}

void Cwm_MOLVIEWDlg::OnLButtonDown(unsigned, plat::Point p) {
    // The active state goes with the press, so a click that only activates the window does not
    // start a turn.
    viewDragStart({p.x, p.y}, IsActive());
}

void Cwm_MOLVIEWDlg::OnMouseMove(unsigned, plat::Point p) {
    // The button state is queried at the time of the move. A repaint follows only when
    // viewDragMove reports a change.
    if (viewDragMove({p.x, p.y}, plat::isLeftButtonDown(), IsActive())) RedrawMolecule();
}

void Cwm_MOLVIEWDlg::OnLButtonUp(unsigned, plat::Point p) {
    if (viewDragEnd({p.x, p.y}, IsActive())) RedrawMolecule();
}

void Cwm_MOLVIEWDlg::SizeStepAndRedraw(SizeStep step) {
    // The size step changes the shared view parameters, and the redraw then shows the new size.
    viewSizeStep(step);
    RedrawMolecule();
}

void Cwm_MOLVIEWDlg::OnMoleculeLarger() {
    SizeStepAndRedraw(SizeStep::MoleculeLarger);
}

void Cwm_MOLVIEWDlg::OnMoleculeSmaller() {
    SizeStepAndRedraw(SizeStep::MoleculeSmaller);
}

void Cwm_MOLVIEWDlg::OnAtomLarger() {
    SizeStepAndRedraw(SizeStep::AtomLarger);
}

void Cwm_MOLVIEWDlg::OnAtomSmaller() {
    SizeStepAndRedraw(SizeStep::AtomSmaller);
}

void Cwm_MOLVIEWDlg::OnPointMode() {
    // A value of 0 becomes 1 and any other becomes 0; nothing is redrawn here.
    g_viewPointMode = g_viewPointMode == 0 ? 1 : 0;
}

void Cwm_MOLVIEWDlg::OnShowStatistics() {
    // The mode is stored, so a file loaded later shows its statistics as well.
    g_viewInfoMode = 0;
    setItemText(kTextBox, g_pdbStatistics);
}

void Cwm_MOLVIEWDlg::OnShowFileInfo() {
    g_viewInfoMode = 1;
    setItemText(kTextBox, g_pdbFileInfo);
}

int Run_MOLVIEW(plat::Window* parent) {
    return RunModalDialog<Cwm_MOLVIEWDlg>(Template_MOLVIEW, parent);
}

// Caffeine, for a picture of the window with a molecule.
void Sample_MOLVIEW() {
    // The path is only stored here. The next viewer's LoadSettings reads it, loads it and clears
    // it.
    s_samplePdb = "dats\\pdb\\caffeine.pdb";
}
