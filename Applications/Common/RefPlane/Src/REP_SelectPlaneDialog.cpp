/*
 * Lets the user look through the stored planes and shows the point count, last point, date and
 * time of the chosen one. UpdateCtrls refreshes the list, brings list and model to the same plane
 * and then calls ShowPlane, which fills the text lines from the model. The model's item ids double
 * as control ids, which is how the lines are found again.
 */
#include "REP_SelectPlaneDialog.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/DateTime.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PageLines.h"
#include "REP_PlaneComboBoxCtrl.h"
#include "REP_PlaneComboLineCtrl.h"
#include "UTL/Report.h"

#include <utility>

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr unsigned long TOK_Title = 121;
constexpr unsigned long TOK_NoPoints = 10;
constexpr unsigned long TOK_LastPoint = 122;
constexpr unsigned long P_DATE_TOK = 5567;
constexpr unsigned long P_TIME_TOK = 5562;

// The cast is unchecked, so lId must belong to a line that the constructor added as a
// ComboLineCtrlC.
GUI::ComboLineCtrlC* TextLineOf(const GUI::StandardDialogC& oDialog, long lId)
{
    return static_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId));
}
} // namespace

SelectPlaneDialogC::SelectPlaneDialogC(DefineReferencePlaneModelC* poModel) : PlanePageDialogC(poModel)
{
    SetTitle(StringC(ODM::DbApplicationC::AT_ReferencePlane, TOK_Title));
    SetHelpId(PageLines::CONTEXT_ChoosePlane);
    AddCtrl(new PlaneComboLineCtrlC(poModel->GetDatabase(), Model::MI_SELECTED_PLANE));
    AddCtrl(PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, Model::MI_NO_POINTS, TOK_NoPoints, false));
    AddCtrl(PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, Model::MI_LAST_STORED_POINT_ID, TOK_LastPoint, false));
    // The pair type spelled out on the first entry also fixes the type of the second. These two
    // lines are created with token 0 and get their label from SetLabel.
    for (const auto& [lId, ulToken] : {std::pair<long, unsigned long>{Model::MI_DATE, P_DATE_TOK}, {Model::MI_TIME, P_TIME_TOK}})
    {
        GUI::ComboLineCtrlC* poLine = PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, lId, 0, false);
        poLine->SetLabel(0, ulToken);
        AddCtrl(poLine);
    }
}

PlaneComboBoxCtrlC* SelectPlaneDialogC::PlaneBox() const
{
    // Relies on the constructor having added a PlaneComboLineCtrlC under this id.
    return static_cast<PlaneComboLineCtrlC*>(GetCtrl(Model::MI_SELECTED_PLANE))->GetPlaneBox();
}

void SelectPlaneDialogC::UpdateCtrls()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    PlaneComboBoxCtrlC* poList = PlaneBox();
    // Refreshed before the search, so that the index found belongs to the current list.
    poList->Refresh();
    const std::vector<ODM::DbObjectC>& vecPlanes = poList->GetPlanes();
    size_t nShown = 0;
    // Ends at the model's plane or at the size of the list. With three planes and the model on the
    // last, nShown is 2; with no match it is 3 and falls back to 0 below.
    while (nShown < vecPlanes.size() && !(vecPlanes[nShown] == poModel->GetPlaneRecordRef()))
    {
        ++nShown;
    }
    if (nShown == vecPlanes.size() && !vecPlanes.empty())
    {
        // The page describes the plane its list shows from the start.
        nShown = 0;
    }
    // False just for an empty list, where the model's plane is left as it is.
    if (nShown < vecPlanes.size())
    {
        poModel->ChoosePlane(vecPlanes[nShown]);
        // The position in the vector serves as the list's id.
        UTL_VERIFY(poList->SetSelectedId(static_cast<short>(nShown)));
    }
    ShowPlane();
}

void SelectPlaneDialogC::ShowPlane()
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    long lPoints = 0;
    double dStored = 0.0;
    // A plane counts as present when the record is set and its date can be read; otherwise all
    // four lines are emptied.
    const bool bPlane = !poModel->GetPlaneRecordRef().IsNull() && poModel->GetItemVal(Model::MI_DATE, dStored);
    poModel->GetItemVal(Model::MI_NO_POINTS, lPoints);
    // Date and time both come from this one value, cut to whole units; MI_TIME merely names the
    // control.
    const auto llStored = static_cast<int64_t>(dStored);
    StringC strLast;
    poModel->GetItemVal(Model::MI_LAST_STORED_POINT_ID, strLast);
    TextLineOf(*this, Model::MI_NO_POINTS)->GetStringInputCtrl()->SetString(bPlane ? StringC::Format(L"%ld", lPoints) : StringC());
    TextLineOf(*this, Model::MI_LAST_STORED_POINT_ID)->GetStringInputCtrl()->SetString(bPlane ? strLast : StringC());
    TextLineOf(*this, Model::MI_DATE)->GetStringInputCtrl()->SetString(bPlane ? GUI::DateText(llStored, 0) : StringC());
    TextLineOf(*this, Model::MI_TIME)->GetStringInputCtrl()->SetString(bPlane ? GUI::TimeText(llStored, 0) : StringC());
}
} // namespace REP
