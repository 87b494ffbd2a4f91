/*
 * Fills a selection list with a single entry whose two pictures depend on the type of the active
 * configuration, and leaves that entry selected. The constructor sets number, title and help and
 * fills the list once. Each later update empties and refills it, so a change of the active
 * configuration shows at the next update.
 */
#include "CV_CogoRoadRailDlg.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long P_COGO_METHOD_TOK = 584;
constexpr unsigned long T_COGO_ALIGN_INFO_TOK = 995;
constexpr unsigned long T_COGO_ALIGN_INFO_DESC_TOK = 1014;
constexpr long APPL_TYPE_RAIL = 12050;
constexpr long BMP_ROAD = 1011;
constexpr long BMP_ROAD_SECOND = 1010;
constexpr long BMP_RAIL = 1006;
constexpr long BMP_RAIL_SECOND = 1005;
} // namespace

CogoRoadRailDlgC::CogoRoadRailDlgC() : GUI::BitmapTextSelectDialogC(LINE_Function, AT_Corvane, P_COGO_METHOD_TOK)
{
    SetDialogNumber(DLG_CogoRoadRail);
    SetTitle(GetPanelTitle(DLG_CogoRoadRail));
    SetHelpId(-1);
    UpdateCtrls();
}

CogoRoadRailDlgC::~CogoRoadRailDlgC() = default;

void CogoRoadRailDlgC::UpdateCtrls()
{
    const GUI::ComboLineCtrlC* poLine = GetSelectLine();
    if (poLine != nullptr && poLine->GetComboBoxInputCtrl() != nullptr)
    {
        // Without emptying the list first, each update would add the same entry once more.
        RemoveAllEntries();
        const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
        // With no active configuration the road pictures are used.
        const bool bRail = poConfig != nullptr && poConfig->GetApplType() == APPL_TYPE_RAIL;
        AddEntry(StringC(AT_Corvane, T_COGO_ALIGN_INFO_TOK), StringC(AT_Corvane, T_COGO_ALIGN_INFO_DESC_TOK),
                 bRail ? BMP_RAIL : BMP_ROAD, bRail ? BMP_RAIL_SECOND : BMP_ROAD_SECOND, ENTRY_ALIGNMENT_INFO);
        poLine->GetComboBoxInputCtrl()->SetSelectedId(ENTRY_ALIGNMENT_INFO);
    }
    GUI::BitmapTextSelectDialogC::UpdateCtrls();
}
} // namespace CV
