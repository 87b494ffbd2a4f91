/*
 * Builds the page for a parallel shift of the plane and copies the model's offset settings into
 * its lines. The constructor creates the lines once, giving them the ids of the model items they
 * show, and ends by running UpdateCtrls. That method finds the lines again by the same ids and
 * refills them from the model, which it reads through a const pointer. A page made without a model
 * gets its title but no lines, and UpdateCtrls then returns early.
 */
#include "REP_OffsetPageDialog.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PageLines.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Title = 119;
constexpr unsigned long TOK_UseOffset = 120;
constexpr unsigned long TOK_OffsetKind = 37;
constexpr unsigned long TOK_ByPoint = 38;
constexpr unsigned long TOK_ByDistance = 39;
constexpr unsigned long TOK_OffsetPoint = 41;
constexpr unsigned long TOK_OffsetPointList = 107;
constexpr unsigned long TOK_Offset = 42;
constexpr long CONTEXT_NewPlane = 360;
constexpr long CONTEXT_StoredPlane = 596;
} // namespace

OffsetPageDialogC::OffsetPageDialogC(DefineReferencePlaneModelC* poModel) : PlanePageDialogC(poModel)
{
    SetTitle(StringC(MODULE, TOK_Title));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetContextNumber(CONTEXT_NewPlane, CONTEXT_StoredPlane);
    AddCtrl(PageLines::CheckBox(Model::MI_USE_OFFSET, TOK_UseOffset));
    GUI::ComboLineCtrlC* poKind = PageLines::ComboLine(GUI::ComboLineCtrlC::IC_ComboBox, Model::MI_OFFSET_KIND,
                                                       TOK_OffsetKind, true);
    // The entries use the OD_ values as their ids, so UpdateCtrls can hand the model's kind
    // straight to SetSelectedId. A kind without an entry here would make the UTL_VERIFY there
    // fail.
    poKind->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_ByDistance), OD_ByDistance);
    poKind->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_ByPoint), OD_ByPoint);
    // The array order is the order on the page. These lines are indented because they depend on
    // the check box above them.
    GUI::BaseCtrlC* apoIndented[] = {poKind, PageLines::PointLine(*poModel, Model::MI_OFFSET_POINT, TOK_OffsetPoint, TOK_OffsetPointList),
                                     PageLines::DistanceLine(Model::MI_OFFSET, TOK_Offset)};
    for (GUI::BaseCtrlC* poLine : apoIndented)
    {
        poLine->SetIndentation(PageLines::INDENT);
        AddCtrl(poLine);
    }
    // The handler reads the lines of a tab never shown: they hold the model's values.
    UpdateCtrls();
}

void OffsetPageDialogC::UpdateCtrls()
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(Model::MI_USE_OFFSET));
    // The check box is added first, so finding it means the constructor got past its null test.
    // The unchecked casts below rely on that.
    if (poModel == nullptr || poBox == nullptr)
    {
        return;
    }
    bool bUse = false;
    poModel->GetItemVal(Model::MI_USE_OFFSET, bUse);
    short nKind = OD_ByDistance;
    poModel->GetItemVal(Model::MI_OFFSET_KIND, nKind);
    poBox->SetChecked(bUse);
    auto* poKind = static_cast<GUI::ComboLineCtrlC*>(GetCtrl(Model::MI_OFFSET_KIND));
    UTL_VERIFY(poKind->GetComboBoxInputCtrl()->SetSelectedId(nKind));
    ShowPoint(Model::MI_OFFSET_POINT, poModel->GetOffsetPointRef());
    auto* poValue = static_cast<GUI::ComboLineCtrlC*>(GetCtrl(Model::MI_OFFSET));
    double dOffset = 0.0;
    // A model without an offset empties the field instead of showing 0, which keeps "nothing
    // entered" apart from a shift of 0.0.
    if (poModel->GetItemVal(Model::MI_OFFSET, dOffset))
    {
        poValue->GetDistanceInputCtrl()->SetValue(dOffset);
    }
    else
    {
        poValue->GetDistanceInputCtrl()->SetEmpty();
    }
}
} // namespace REP
