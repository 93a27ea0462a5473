#include "plotting/ui/funcplot.h"

#include "base/language.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "engine/formtext.h"
#include "plotting/plotsets.h"
#include "plotting/ui/printopt.h"

#include <cstring>
#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

constexpr int kTopPanel = 100;
constexpr int kRightPanel = 137;
constexpr int kData = 101;
constexpr int kEquation = 102;
constexpr int kR2 = 112;
constexpr int kSse = 133;
constexpr int kLimits[4] = {120, 121, 122, 123};
constexpr int kTitle = 139;
constexpr int kXText = 140;
constexpr int kYText = 141;
constexpr int kHidePoints = 114;
constexpr int kGrid = 134;
constexpr int kFrame = 135;
constexpr int kPrint = 130;
constexpr int kCalculate = 10381;
constexpr int kFitList = 143;
constexpr int kName = 10167;
using listbox::kRecordEditorIds;
constexpr int kPrintOptions = 146;
constexpr int kRepaint = 147;

constexpr int kLimitReadLimit = 38;

constexpr unsigned kInput = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kOutput = kInput | EsReadOnly;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kPush = BsPushButton | WsTabStop;
constexpr unsigned kCheck = BsAutoCheckBox | WsTabStop;
constexpr unsigned kHidden = WsDisabled;

// clang-format off
// The captions place their words over the fields below them by runs of blanks.
constexpr const char kTextsNorwegian[] =
    "Fig.tekst:          Tittel                                                   X-akse                                      Y-akse";
constexpr const char kTextsEnglish[] =
    "Fig.text:            Title                                                   X-axis                                      Y-axis";
constexpr const char kLimitsNorwegian[] = "        X min                X max               Y min                   Y max";
constexpr const char kLimitsEnglish[] = "       X min                X max                Y min               Y max";
// clang-format on

// The plot is drawn on the white part of the dialog, below the top panel and left of the right
// panel: x 0 to 497, y 132 to 426 pixels (0 to 284 and 81 to 262 dialog units).
constexpr int kRightX = 290; // the right panel's controls
constexpr int kRightW = 106;

const ControlTemplate kControls[] = {
    // The two grey panels come first, so that every control stands on them.
    {kTopPanel, ControlKind::Static, SsLeft, "", 0, 0, 286, 80},
    {kRightPanel, ControlKind::Static, SsLeft, "", 286, 0, 114, 300},

    {111, ControlKind::Static, kLabel, "Funksjon :", 4, 7, 30, 8},
    {kEquation, ControlKind::Edit, kOutput, "", 34, 5, 136, 12},
    {113, ControlKind::Static, kLabel, "R  :", 173, 7, 14, 8},
    {131, ControlKind::Static, kLabel, "2", 177, 4, 4, 7},
    {kR2, ControlKind::Edit, kOutput, "", 186, 5, 36, 12},
    {132, ControlKind::Static, kLabel, "SSE:", 225, 7, 17, 8},
    {kSse, ControlKind::Edit, kOutput, "", 243, 5, 41, 12},

    {142, ControlKind::Button, BsGroupBox, kTextsNorwegian, 2, 19, 282, 29},
    {kTitle, ControlKind::Edit, kInput, "", 50, 31, 100, 12},
    {kXText, ControlKind::Edit, kInput, "", 155, 31, 80, 12},
    {kYText, ControlKind::Edit, kInput, "", 240, 31, 40, 12},

    {124, ControlKind::Button, BsGroupBox, kLimitsNorwegian, 2, 49, 188, 29},
    {kLimits[0], ControlKind::Edit, kInput, "", 10, 61, 38, 12},
    {kLimits[1], ControlKind::Edit, kInput, "", 55, 61, 38, 12},
    {kLimits[2], ControlKind::Edit, kInput, "", 100, 61, 38, 12},
    {kLimits[3], ControlKind::Edit, kInput, "", 146, 61, 38, 12},
    {kGrid, ControlKind::Button, kCheck, "Gitter", 198, 51, 80, 9},
    {kFrame, ControlKind::Button, kCheck, "Ramme", 198, 60, 80, 9},
    {kHidePoints, ControlKind::Button, kCheck, "Skjul punkter", 198, 69, 80, 9},

    {138, ControlKind::Button, BsGroupBox, "Data ( X  Y )", kRightX, 2, kRightW, 84},
    {kData, ControlKind::Edit, WsBorder | WsTabStop | WsVScroll | EsMultiLine | EsAutoVScroll | EsWantReturn,
     "", kRightX + 5, 12, 96, 70},
    // The two lists show whole lines: six models, four data sets.
    {144, ControlKind::Button, BsGroupBox, "Kurve", kRightX, 88, kRightW, 64},
    {kFitList, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", kRightX + 5, 98, 96,
     51},
    {kPrint, ControlKind::Button, BsOwnerDraw | WsTabStop, "WMP3DBUTTON", kRightX + 2, 155, 32, 20},
    {kCalculate, ControlKind::Button, BsDefPushButton | WsTabStop, "Beregn", kRightX + 40, 158, 66, 14},
    {129, ControlKind::Button, BsGroupBox, "Navn (X Y data)", kRightX, 178, kRightW, 64},
    {kName, ControlKind::Edit, kInput, "", kRightX + 5, 188, 96, 12},
    {kRecordEditorIds.list, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "",
     kRightX + 5, 203, 96, 35},
    {127, ControlKind::Button, BsGroupBox, "Editere listeboks", kRightX, 244, kRightW, 37},
    {128, ControlKind::Button, BsGroupBox, "Lagre", kRightX + 4, 252, 58, 26},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", kRightX + 7, 261, 25, 13},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", kRightX + 34, 261, 25, 13},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", kRightX + 66, 253, 36, 12},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", kRightX + 66, 266, 36, 12},
    {2, ControlKind::Button, kPush, "Lukk", kRightX + 56, 284, 50, 14},

    // Kept from the template's history: hidden, disabled, shown by nothing.
    {103, ControlKind::Button, BsAutoRadioButton | WsGroup | kHidden, "Ingen funk.", 0, 290, 10, 8, true},
    {104, ControlKind::Button, BsAutoRadioButton | kHidden, "Y=A+B*X", 0, 290, 10, 8, true},
    {105, ControlKind::Button, BsAutoRadioButton | kHidden, "Y=A*exp(B*X)", 0, 290, 10, 8, true},
    {106, ControlKind::Button, BsAutoRadioButton | kHidden, "Y=A*X^B", 0, 290, 10, 8, true},
    {107, ControlKind::Button, BsAutoRadioButton | kHidden, "Y=A+B*ln(X)", 0, 290, 10, 8, true},
    {108, ControlKind::Button, BsAutoRadioButton | kHidden, "Y=A/X+B", 0, 290, 10, 8, true},
    {109, ControlKind::Button, BsAutoRadioButton | kHidden, "text", 0, 290, 10, 8, true},
    {110, ControlKind::Button, BsAutoRadioButton | kHidden, "Beste funk.", 0, 290, 10, 8, true},
    {126, ControlKind::Button, BsAutoCheckBox | kHidden, "xy", 0, 290, 10, 8, true},
    {125, ControlKind::Static, kLabel | kHidden, "X min", 0, 290, 10, 8, true},
    {136, ControlKind::Static, kLabel | kHidden, "Text", 0, 290, 10, 8, true},
    {145, ControlKind::Button, BsGroupBox | kHidden, "Skriver", 0, 290, 10, 8, true},
    {1, ControlKind::Button, BsPushButton | kHidden, "OK", 0, 290, 10, 8, true},
    {kPrintOptions, ControlKind::Button, BsPushButton | kHidden, "skriver-valg", 0, 290, 10, 8, true},
    {kRepaint, ControlKind::Button, BsPushButton | kHidden, "Sjult funk", 0, 290, 10, 8, true},
    {kRecordEditorIds.writer, ControlKind::Button, BsPushButton | kHidden, "filskr", 0, 290, 10, 8, true},
};

constexpr int kStatics[] = {kTopPanel, 111, 113, 125, 131, 132, 136, kRightPanel};
constexpr int kButtons[] = {103, 104, 105, 106, 107,   108,    109, 110, kHidePoints, 124,
                            126, 127, 128, 129, kGrid, kFrame, 138, 142, 144,         145};
constexpr int kResultFields[] = {kEquation, kR2, kSse};

} // namespace

// clang-format off
const plat::DialogTemplate Template_FUNCPLOT{"FUNCPLOT", "KURVETILPASNING", 0, 0, 400, 300, "Helv", 8,
                                             WsCaption | WsSysMenu | DsModalFrame, kCalculate, kControls,
                                             static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_FUNCPLOTBaseDlg::InitLook() {
    static_assert(std::size(kStatics) == std::extent_v<decltype(m_statics)>);
    static_assert(std::size(kButtons) == std::extent_v<decltype(m_buttons)>);
    for (std::size_t i = 0; i < std::size(kStatics); ++i)
        Look(Attach(m_statics[i], kStatics[i]), kGrey);
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        Look(Attach(m_buttons[i], kButtons[i]), kGrey);
    for (std::size_t i = 0; i < std::size(kResultFields); ++i)
        Look(Attach(m_results[i], kResultFields[i]), kGrey);
    // The data field keeps its colours and gets a font of its own.
    Attach(m_data, kData).SetTextFont(-12, 0, 0, 0, kNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    Attach(m_print, kPrint).SetPictures("TBPRINT", "", "", "", 1, DRAWBMP_STRETCH);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_FUNCPLOTDlg, Cwm_FUNCPLOTBaseDlg)
    plat::onPaint(&Cwm_FUNCPLOTDlg::OnPaint), plat::onCommand(kCalculate, &Cwm_FUNCPLOTDlg::OnCalculate),
        plat::onCommand(kHidePoints, &Cwm_FUNCPLOTDlg::OnHidePoints),
        plat::onCommand(kGrid, &Cwm_FUNCPLOTDlg::OnGrid), plat::onCommand(kFrame, &Cwm_FUNCPLOTDlg::OnFrame),
        plat::onNotify(plat::LbnSelChange, kFitList, &Cwm_FUNCPLOTDlg::OnFitSelect),
        plat::onNotify(plat::EnChange, kData, &Cwm_FUNCPLOTDlg::OnDataChanged),
        plat::onNotify(plat::EnChange, kTitle, &Cwm_FUNCPLOTDlg::OnTitleChanged),
        plat::onNotify(plat::EnChange, kXText, &Cwm_FUNCPLOTDlg::OnXTextChanged),
        plat::onNotify(plat::EnChange, kYText, &Cwm_FUNCPLOTDlg::OnYTextChanged),
        plat::onNotify(plat::LbnDblClk, kRecordEditorIds.list, &Cwm_FUNCPLOTDlg::LoadDataset),
        LISTBOX_BUTTON_ENTRIES(Cwm_FUNCPLOTDlg, kRecordEditorIds),
        plat::onCommand(kPrint, &Cwm_FUNCPLOTDlg::OnPrint),
        plat::onCommand(kPrintOptions, &Cwm_FUNCPLOTDlg::OnPrintOptions),
        plat::onCommand(kRepaint, &Cwm_FUNCPLOTDlg::RepaintPlot),
        plat::onCommandRange(103, 108, &Cwm_FUNCPLOTDlg::OnNoAction),
        plat::onCommandRange(110, 110, &Cwm_FUNCPLOTDlg::OnNoAction),
        plat::onCommandRange(126, 126, &Cwm_FUNCPLOTDlg::OnNoAction),
PLAT_END_MESSAGE_MAP()

Cwm_FUNCPLOTDlg::Cwm_FUNCPLOTDlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, plotsets::dataSetList(g_language), kRecordEditorIds) {}

int Cwm_FUNCPLOTDlg::UserInitDialog() {
    LoadList();
    plat::ListBoxCtl* fits = listBox(kFitList);
    for (int i = 0; i < plotstate::kFitEntries; ++i)
        fits->addString(plotstate::fitEntryText(i, g_language));
    fits->setCurSel(plotstate::fitEntryOfCode(g_fitType));
    SetEnglishTexts("CURVE FIT", {
                                     {2, "Close"},
                                     {111, "Function:"},
                                     {142, kTextsEnglish},
                                     {124, kLimitsEnglish},
                                     {kGrid, "Grid"},
                                     {kFrame, "Frame"},
                                     {kHidePoints, "Hide points"},
                                     {kPrint, "Print"},
                                     {kCalculate, "Calculate"},
                                     {144, "Curve"},
                                     {129, "Name (X Y data)"},
                                     {127, "Edit list box"},
                                     {128, "Save"},
                                     {103, "No function"},
                                     {110, "Best fit"},
                                 });
    SetListButtonEnglishTexts();
    button(kHidePoints)->setCheck(g_plotHidePoints == 1 ? 1 : 0);
    button(kGrid)->setCheck(g_plotGrid == 1 ? 1 : 0);
    button(kFrame)->setCheck(g_plotFrame == 1 ? 1 : 0);
    g_plotAxisState = plotstate::kAxisAuto;
    return 1;
}

// --- Axis limits and options

void Cwm_FUNCPLOTDlg::AxisCheck() {
    std::array<std::string, 4> fields;
    for (int i = 0; i < 4; ++i)
        fields[i] = listbox::fieldText(*this, kLimits[i], kLimitReadLimit - 1);
    plotstate::axisCheck(fields);
}

void Cwm_FUNCPLOTDlg::OnCalculate() {
    AxisCheck();
    plotstate::calculateAxisState();
    RepaintPlot();
}

void Cwm_FUNCPLOTDlg::OptionChanged() {
    m_limitDue = true;
    if (g_plotAxisState == plotstate::kAxisChanged)
        OnCalculate();
    else
        RepaintPlot();
}

void Cwm_FUNCPLOTDlg::OnHidePoints() {
    AxisCheck();
    g_plotHidePoints = g_plotHidePoints == 1 ? 0 : 1;
    OptionChanged();
}

void Cwm_FUNCPLOTDlg::OnGrid() {
    AxisCheck();
    g_plotGrid = g_plotGrid == 1 ? 0 : 1;
    OptionChanged();
}

void Cwm_FUNCPLOTDlg::OnFrame() {
    AxisCheck();
    g_plotFrame = g_plotFrame == 1 ? 0 : 1;
    OptionChanged();
}

void Cwm_FUNCPLOTDlg::OnFitSelect() {
    AxisCheck();
    const int code = plotstate::fitCodeOfEntry(listBox(kFitList)->curSel());
    if (code > 0) g_fitType = code;
    OptionChanged();
}

void Cwm_FUNCPLOTDlg::OnDataChanged() {
    g_plotAxisState = plotstate::kAxisAuto;
    m_limitDue = true;
}

// --- Paints

namespace {

plat::Rect rectOf(const plotstate::PlotArea& a) {
    return plat::Rect{a.left, a.top, a.right, a.bottom};
}

} // namespace

void Cwm_FUNCPLOTDlg::RepaintPlot() {
    g_plotPaintMode = plotstate::kPaintFull;
    m_fullPaintDue = true;
    invalidateRect(rectOf(plotstate::fullArea()), true);
    if (m_limitDue) {
        // The fit the coming paint draws is made now, so that a limit the data reached is told
        // here and not from within the paint (the paint finds the fit already made).
        plotstate::setPaintLayout(true);
        PrepareFullPaint();
        TellDataLimit();
    }
}

void Cwm_FUNCPLOTDlg::OnTitleChanged() {
    g_plotPaintMode = plotstate::kPaintTitle;
    invalidateRect(rectOf(plotstate::titleArea()), true);
}

void Cwm_FUNCPLOTDlg::OnXTextChanged() {
    g_plotPaintMode = plotstate::kPaintXText;
    invalidateRect(rectOf(plotstate::xTextArea()), true);
}

void Cwm_FUNCPLOTDlg::OnYTextChanged() {
    g_plotPaintMode = plotstate::kPaintYText;
    invalidateRect(rectOf(plotstate::yTextArea()), true);
}

void Cwm_FUNCPLOTDlg::SetField(int id, const std::string& text) {
    if (itemText(id) != text) setItemText(id, text.c_str());
}

void Cwm_FUNCPLOTDlg::PrepareFullPaint() {
    const std::array<bool, 2> exchanged = plotstate::orderAxes();
    for (int pair = 0; pair < 2; ++pair) {
        if (!exchanged[pair]) continue;
        for (int i = 2 * pair; i < 2 * pair + 2; ++i) {
            char text[kFitResultSize];
            formatG(text, sizeof text, g_plotRanges[i]);
            setItemText(kLimits[i], text);
        }
    }
    plotstate::autoWhenAllZero();

    char data[kPlotDataReadLimit] = {};
    getItemText(kData, data, sizeof data);
    m_dataLength = std::strlen(data);
    plotstate::FitTexts texts;
    m_fit.run(data, texts);

    if (g_plotDataPoints[1] > 0) {
        SetField(kEquation, texts.equation);
        SetField(kR2, texts.r2);
        SetField(kSse, texts.sse());
        for (int i = 0; i < 4; ++i)
            SetField(kLimits[i], plotstate::shownLimit(i));
    } else {
        // No plot: no results of an earlier one stay beside it.
        for (int id : kResultFields)
            SetField(id, "");
    }
}

void Cwm_FUNCPLOTDlg::TellDataLimit() {
    if (!m_limitDue) return;
    m_limitDue = false;
    const plotstate::DataLimit limit = plotstate::dataLimit(m_dataLength);
    if (limit == plotstate::DataLimit::None) return;
    plat::messageBox(this, plotstate::dataLimitText(limit, g_language).c_str(), "ATOLYN", plat::MbOk);
}

void Cwm_FUNCPLOTDlg::OnPaint(plat::Dc& dc) {
    plat::setCursor(plat::CursorShape::Wait);
    // Qt joins the areas marked for painting, so a paint is full whenever a full one was asked
    // for since the last paint; the plot is always drawn whole from the tables of the last fit.
    const bool full = g_plotPaintMode == plotstate::kPaintFull || m_fullPaintDue;
    m_fullPaintDue = false;
    plotstate::setPaintLayout(full);
    getItemText(kTitle, g_plotTitle, kPlotTextReadLimit);
    getItemText(kXText, g_plotXText, kPlotTextReadLimit);
    getItemText(kYText, g_plotYText, kPlotTextReadLimit);
    if (full) PrepareFullPaint();
    DrawPlot(dc);
    g_plotPaintMode = plotstate::kPaintFull;
    g_plotAxisState = plotstate::kAxisGiven;
    plat::setCursor(plat::CursorShape::Arrow);
    Cwm_FUNCPLOTBaseDlg::OnPaint(dc);
}

// --- Data sets

void Cwm_FUNCPLOTDlg::LoadDataset() {
    plat::ListBoxCtl* list = listBox(kRecordEditorIds.list);
    const int sel = list->curSel();
    char name[256] = {};
    std::vector<std::string> f;
    if (sel >= 0 && list->getText(sel, name, sizeof name) >= 0 &&
        listfile::findRecord(editor().desc(), name, f)) {
        auto line = [&](int field) -> const std::string& { return f[field - 1]; };
        setItemText(kName, line(plotsets::kName).c_str());
        setItemText(kTitle, line(plotsets::kTitle).c_str());
        setItemText(kXText, line(plotsets::kXText).c_str());
        setItemText(kYText, line(plotsets::kYText).c_str());
        for (int i = 0; i < 4; ++i) {
            const std::string& limit = line(plotsets::kXMin + i);
            setItemText(kLimits[i], limit.c_str());
            g_plotRanges[i] = g_plotShownRanges[i] = plotstate::axisValue(limit);
        }
        if (plotsets::readOptionLine(line(plotsets::kOptions), g_plotHidePoints, g_plotGrid, g_plotFrame)) {
            button(kHidePoints)->setCheck(g_plotHidePoints);
            button(kGrid)->setCheck(g_plotGrid);
            button(kFrame)->setCheck(g_plotFrame);
        }
        g_fitType = textToInt(line(plotsets::kFitCode).c_str());
        setItemText(kData, plotsets::dataField(line(plotsets::kData)).c_str());
    }
    g_plotAxisState = plotstate::kAxisGiven;
    listBox(kFitList)->setCurSel(plotstate::loadedFitEntry(g_fitType));
    m_limitDue = true;
    RepaintPlot();
}

bool Cwm_FUNCPLOTDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    // Each field as read into its buffer (its limit less the terminating zero).
    auto read = [this](int id, int limit) { return listbox::fieldText(*this, id, limit - 1); };
    std::string name = read(kName, kPlotTextReadLimit);
    if (!name.empty() && name[0] == '\\') {
        name[0] = ' ';
        setItemText(kName, name.c_str());
    }
    plotsets::PlotTexts texts;
    texts.name = name;
    texts.title = read(kTitle, kPlotTextReadLimit);
    texts.xText = read(kXText, kPlotTextReadLimit);
    texts.yText = read(kYText, kPlotTextReadLimit);
    for (int i = 0; i < 4; ++i)
        texts.limits[i] = read(kLimits[i], kPlotTextReadLimit);
    texts.data = read(kData, kPlotDataReadLimit);
    key = name;
    fields = plotsets::recordLines(texts, g_plotHidePoints, g_plotGrid, g_plotFrame, g_fitType);
    return true;
}

std::string Cwm_FUNCPLOTDlg::DuplicationText() const {
    return listfile::duplicationText(g_language, "element", "et navn");
}

// --- Printing

int Cwm_FUNCPLOTDlg::PrintPlot() {
    std::unique_ptr<plat::PrintJob> job = plat::printDialog(this);
    if (!job) return 0;
    // The document is named after the plot: its title without the blanks that place it.
    std::string title = g_plotTitle;
    title.erase(0, title.find_first_not_of(' '));
    title.erase(title.find_last_not_of(' ') + 1);
    job->startDoc(title.c_str());
    DrawPlotPage(job->dc());
    job->endPage();
    job->endDoc();
    return 1;
}

void Cwm_FUNCPLOTDlg::OnPrint() {
    PrintPlot();
}

void Cwm_FUNCPLOTDlg::OnPrintOptions() {
    Run_PRINTOPT(this);
}

void Cwm_FUNCPLOTDlg::OnNoAction(int) {}

int Run_FUNCPLOT(plat::Window* parent) {
    return RunModalDialog<Cwm_FUNCPLOTDlg>(Template_FUNCPLOT, parent);
}
