/*
 * Fills a picture list from a fixed table of three tasks and leaves out those the model reports as
 * unavailable. The task number doubles as the entry's id, so what GetSelectedId returns can go
 * straight to the model's SetTask, and the model's task straight to SetSelectedId. Availability is
 * asked once, in the constructor: a list already built does not follow a later change.
 */
#include "REP_SelectRefPlaneTaskDialog.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_RefPlaneModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Label = 8;
constexpr unsigned long TOK_Title = 131;
constexpr long CONTEXT_NUMBER = 356;
constexpr long BMP_Background = 1014;
constexpr long BMP_MeasureOnly = 1017;
constexpr long BMP_MeasureBesideScan = 1018;
constexpr long BMP_ScanOnPlane = 1019;
constexpr long BMP_ScanSurface = 1020;

// One row of the list: ulValue and ulPrompt are text tokens of MODULE, pszAssertion is the text
// reported when the entry cannot be added.
struct ItemS
{
    long lTask;
    unsigned long ulValue;
    unsigned long ulPrompt;
    const char* pszAssertion;
};
constexpr ItemS ITEMS[] = {
    {TSK_MeasOnPlane, 25, 110,
     "AddItem( StringC(ODM::DbApplicationC::AT_ReferencePlane, V_RP_MEASURE_TO_PLANE_TOK), "
     "StringC(ODM::DbApplicationC::AT_ReferencePlane, P_RP_MEASURE_TO_PLANE_TOK), lBitmap, "
     "RSC::BitmapManagerC::REFPLANE_MAIN_BG, REP::TSK_MeasOnPlane )"},
    {TSK_ScanPlane, 26, 111,
     "AddItem( StringC(ODM::DbApplicationC::AT_ReferencePlane, V_RP_SCAN_TOK), "
     "StringC(ODM::DbApplicationC::AT_ReferencePlane, P_RP_SCAN_TOK), "
     "RSC::BitmapManagerC::REFPLANE_MAIN_FG_GRID_SCAN_ON_PLANE, RSC::BitmapManagerC::REFPLANE_MAIN_BG, "
     "REP::TSK_ScanPlane )"},
    {TSK_ScanSurface, 109, 112,
     "AddItem( StringC(ODM::DbApplicationC::AT_ReferencePlane, V_RP_SCAN_SURFACE_TOK), "
     "StringC(ODM::DbApplicationC::AT_ReferencePlane, P_RP_SCAN_SURFACE_TOK), "
     "RSC::BitmapManagerC::REFPLANE_MAIN_FG_GRID_SCAN_ON_SURFACE, RSC::BitmapManagerC::REFPLANE_MAIN_BG, "
     "REP::TSK_ScanSurface )"},
};

// The measuring task has two pictures: with TSK_ScanPlane available it gets 1018, without it 1017.
// The scanning tasks have one each.
long Picture(const RefPlaneModelC& oModel, long lTask)
{
    switch (lTask)
    {
    case TSK_MeasOnPlane:
        return oModel.IsTaskAvailable(TSK_ScanPlane) ? BMP_MeasureBesideScan : BMP_MeasureOnly;
    case TSK_ScanPlane:
        return BMP_ScanOnPlane;
    default:
        return BMP_ScanSurface;
    }
}
} // namespace

SelectRefPlaneTaskDialogC::SelectRefPlaneTaskDialogC(const RefPlaneModelC* poModel)
    : GUI::BitmapTextSelectDialogC(LINE_Task, MODULE, TOK_Label)
{
    SetTitle(StringC(MODULE, TOK_Title));
    SetHelpId(CONTEXT_NUMBER, 0);
    // Without a model nothing can be asked about availability, so the list gets no entries; title
    // and help are set by then.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    for (const ItemS& oItem : ITEMS)
    {
        // An unavailable task stops at the first condition, so it is skipped silently; the
        // assertion is left for an entry the list refuses.
        if (poModel->IsTaskAvailable(oItem.lTask) &&
            AddEntry(StringC(MODULE, oItem.ulValue), StringC(MODULE, oItem.ulPrompt), Picture(*poModel, oItem.lTask),
                     BMP_Background, static_cast<short>(oItem.lTask)) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT(oItem.pszAssertion);
        }
    }
}

long SelectRefPlaneTaskDialogC::GetSelectedId() const
{
    const GUI::ComboLineCtrlC* poLine = GetSelectLine();
    return poLine == nullptr ? GUI::ComboBoxDynCtrlC::NO_ENTRY : poLine->GetComboBoxInputCtrl()->GetSelectedId();
}

bool SelectRefPlaneTaskDialogC::SetSelectedId(long lTask)
{
    GUI::ComboLineCtrlC* poLine = GetSelectLine();
    // False also when the dialog has no selection line.
    return poLine != nullptr && poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(lTask));
}
} // namespace REP
