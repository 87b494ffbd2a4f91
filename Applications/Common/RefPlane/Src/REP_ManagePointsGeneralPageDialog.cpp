/*
 * Shows a plane's name and three computed values on lines whose control ids are the model's item
 * ids, so one id serves both to find a line and to name its item. The constructor builds the
 * lines, UpdateCtrls copies the model into them, and StoreCtrls writes back the name alone, and
 * only where it may be edited.
 */
#include "REP_ManagePointsGeneralPageDialog.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_PlaneId = 9;
constexpr unsigned long TOK_NoPoints = 10;
constexpr unsigned long TOK_StdDev = 11;
constexpr unsigned long TOK_DeltaDistMax = 12;
constexpr unsigned short LINE_SPACE = 16;
constexpr short IC_Text = 1;
constexpr short IC_Integer = 2;
constexpr double SHOWN_LIMIT = 1.0e9;
constexpr long CONTEXT_PlaneIdEditable = 593;
constexpr long CONTEXT_PlaneIdShown = 591;

// An integer line is asked for its integer input, any other kind for its distance input; range and
// emptying apply only where that yields an input.
GUI::ComboLineCtrlC* Line(short nInput, long lId, unsigned long ulPrompt, bool bEditable)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lId);
    poLine->SetLabel(MODULE, ulPrompt);
    poLine->SetCtrlState(bEditable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_FocusUnable);
    // What is shown is computed, never typed: any count or signed distance goes.
    if (GUI::ComboLineNumberInputC* poNumber =
            nInput == IC_Integer ? poLine->GetIntegerInputCtrl() : poLine->GetDistanceInputCtrl())
    {
        poNumber->SetRange(-SHOWN_LIMIT, SHOWN_LIMIT);
        // Starts empty, so that no number passes for a result before UpdateCtrls has run.
        poNumber->SetEmpty();
    }
    return poLine;
}
// A value, or an empty line for an item without one.
void ShowValue(GUI::ComboLineNumberInputC& oInput, bool bHasValue, double dValue)
{
    // dValue is read only in this branch, so callers may pass whatever a getter returns for an
    // item without a value, as UpdateCtrls does for the standard deviation.
    if (bHasValue)
    {
        oInput.SetValue(dValue);
    }
    else
    {
        oInput.SetEmpty();
    }
}
} // namespace

ManagePointsGeneralPageDialogC::ManagePointsGeneralPageDialogC(DefineReferencePlaneModelC* poModel,
                                                               bool bPlaneIdEditable)
    : m_bPlaneIdEditable(bPlaneIdEditable)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    SetHelpId(bPlaneIdEditable ? CONTEXT_PlaneIdEditable : CONTEXT_PlaneIdShown, 0);
    AddCtrl(Line(IC_Text, Model::MI_PLANE_ID, TOK_PlaneId, bPlaneIdEditable));
    InsertEmptyLine(LINE_SPACE);
    AddCtrl(Line(IC_Integer, Model::MI_NO_POINTS, TOK_NoPoints, false));
    AddCtrl(Line(GUI::ComboLineCtrlC::IC_Distance, Model::MI_DEF_PNTS_STD_DEV, TOK_StdDev, false));
    AddCtrl(Line(GUI::ComboLineCtrlC::IC_Distance, Model::MI_DELTA_DIST_MAX, TOK_DeltaDistMax, false));
}

DefineReferencePlaneModelC* ManagePointsGeneralPageDialogC::GetPlaneModel() const
{
    return dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
}

void ManagePointsGeneralPageDialogC::UpdateCtrls()
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    LineOf(Model::MI_PLANE_ID)->GetStringInputCtrl()->SetString(poModel->GetPlaneId());
    // Starts at 0 so that a defined number is passed on in either case; without a count,
    // bHasPoints leaves the line empty instead of showing 0.
    long lPoints = 0;
    const bool bHasPoints = poModel->GetItemVal(Model::MI_NO_POINTS, lPoints);
    ShowValue(*LineOf(Model::MI_NO_POINTS)->GetIntegerInputCtrl(), bHasPoints, static_cast<double>(lPoints));
    ShowValue(*LineOf(Model::MI_DEF_PNTS_STD_DEV)->GetDistanceInputCtrl(), poModel->HasDefPntsStdDev(),
              poModel->GetDefPntsStdDev());
    ShowValue(*LineOf(Model::MI_DELTA_DIST_MAX)->GetDistanceInputCtrl(), poModel->HasDeltaDistMax(),
              poModel->GetDeltaDistMax());
}

void ManagePointsGeneralPageDialogC::StoreCtrls()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    // Where the name is only shown, nothing is written and the model keeps its own, whatever the
    // line holds.
    if (poModel != nullptr && m_bPlaneIdEditable)
    {
        poModel->SetItemVal(Model::MI_PLANE_ID, LineOf(Model::MI_PLANE_ID)->GetStringInputCtrl()->GetString());
    }
}

GUI::ComboLineCtrlC* ManagePointsGeneralPageDialogC::LineOf(long lId) const
{
    // The cast is unchecked and callers use the result without a null test, so lId must be one of
    // the four item ids the constructor gave to its lines.
    return static_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
}

} // namespace REP
