#include "plotting/ui/printopt.h"

#include "base/settings.h"
#include "plotting/plotstate.h"

#include <iterator>

namespace {

using plat::ControlKind;
using namespace plat; // style constants

constexpr int kPoints = 100;
constexpr int kPointsReadLimit = 48;

const plat::ControlTemplate kControls[] = {
    {101, ControlKind::Button, BsGroupBox, "Antall utskriftspunkter i X-retning:", 6, 4, 160, 30},
    {kPoints, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll, "", 14, 16, 80, 12},
    {2, ControlKind::Button, BsPushButton | WsTabStop, "Avslutt", 116, 40, 50, 14},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 6, 40, 30, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_PRINTOPT{"PRINTOPT", "PRINTOPT", 0, 0, 172, 60, "Helv", 8,
                                             WsCaption | WsSysMenu | DsModalFrame, 1, kControls,
                                             static_cast<int>(std::size(kControls))};
// clang-format on

void Cwm_PRINTOPTBaseDlg::InitLook() {
    Look(Attach(m_caption, 101), kGrey);
}

PLAT_BEGIN_MESSAGE_MAP(Cwm_PRINTOPTDlg, Cwm_PRINTOPTBaseDlg)
    plat::onNotify(plat::EnKillFocus, kPoints, &Cwm_PRINTOPTDlg::OnPointsKillFocus),
PLAT_END_MESSAGE_MAP()

int Cwm_PRINTOPTDlg::UserInitDialog() {
    setItemText(kPoints, plotstate::printPointsText(g_printPoints).c_str());
    return 1;
}

void Cwm_PRINTOPTDlg::OnPointsKillFocus() {
    char typed[kPointsReadLimit] = {};
    getItemText(kPoints, typed, sizeof typed);
    setItemText(kPoints, plotstate::printPointsLeft(typed, g_printPoints).c_str());
}

int Run_PRINTOPT(plat::Window* parent) {
    return RunModalDialog<Cwm_PRINTOPTDlg>(Template_PRINTOPT, parent);
}
