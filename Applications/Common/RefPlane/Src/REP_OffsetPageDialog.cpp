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
constexpr unsigned long TOK_Offset = 42;
} // namespace

OffsetPageDialogC::OffsetPageDialogC(DefineReferencePlaneModelC* poModel) : PlanePageDialogC(poModel)
{
    SetTitle(StringC(MODULE, TOK_Title));
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddCtrl(PageLines::CheckBox(Model::MI_USE_OFFSET, TOK_UseOffset));
    GUI::ComboLineCtrlC* poKind = PageLines::ComboLine(GUI::ComboLineCtrlC::IC_ComboBox, Model::MI_OFFSET_KIND,
                                                       TOK_OffsetKind, true);
    poKind->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_ByDistance), OD_ByDistance);
    poKind->GetComboBoxInputCtrl()->AddItem(StringC(MODULE, TOK_ByPoint), OD_ByPoint);
    GUI::BaseCtrlC* apoIndented[] = {poKind, PageLines::PointLine(*poModel, Model::MI_OFFSET_POINT, TOK_OffsetPoint),
                                     PageLines::DistanceLine(Model::MI_OFFSET, TOK_Offset)};
    for (GUI::BaseCtrlC* poLine : apoIndented)
    {
        poLine->SetIndentation(PageLines::INDENT);
        AddCtrl(poLine);
    }
    FollowLines();
    // A tab never shown still stores what it holds: the model's values.
    UpdateCtrls();
}

void OffsetPageDialogC::UpdateCtrls()
{
    const DefineReferencePlaneModelC* poModel = GetPlaneModel();
    auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(GetCtrl(Model::MI_USE_OFFSET));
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
    if (poModel->GetItemVal(Model::MI_OFFSET, dOffset))
    {
        poValue->GetDistanceInputCtrl()->SetValue(dOffset);
    }
    else
    {
        poValue->GetDistanceInputCtrl()->SetEmpty();
    }
    // An offset through a point is computed from it, never typed.
    const bool bByPoint = nKind == OD_ByPoint;
    poValue->SetCtrlState(bByPoint ? GUI::BaseCtrlC::CS_FocusUnable : GUI::BaseCtrlC::CS_ReadWrite);
    poKind->SetVisible(bUse);
    poValue->SetVisible(bUse);
    GetCtrl(Model::MI_OFFSET_POINT)->SetVisible(bUse && bByPoint);
}

void OffsetPageDialogC::StoreCtrls()
{
    DefineReferencePlaneModelC* poModel = GetPlaneModel();
    const auto* poBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(GetCtrl(Model::MI_USE_OFFSET));
    if (poModel == nullptr || poBox == nullptr)
    {
        return;
    }
    const bool bUse = poBox->IsChecked();
    UTL_VERIFY(poModel->SetItemVal(Model::MI_USE_OFFSET, bUse));
    const auto* poKind = static_cast<const GUI::ComboLineCtrlC*>(GetCtrl(Model::MI_OFFSET_KIND));
    const short nKind = poKind->GetComboBoxInputCtrl()->HasSelection() ? poKind->GetComboBoxInputCtrl()->GetSelectedId()
                                                                        : short(OD_ByDistance);
    UTL_VERIFY(poModel->SetItemVal(Model::MI_OFFSET_KIND, nKind));
    const auto* poValue = static_cast<const GUI::ComboLineCtrlC*>(GetCtrl(Model::MI_OFFSET));
    if (nKind == OD_ByDistance && !poValue->GetDistanceInputCtrl()->IsEmpty())
    {
        UTL_VERIFY(poModel->SetItemVal(Model::MI_OFFSET, poValue->GetDistanceInputCtrl()->GetValue()));
    }
    // The model computes the offset of a point; without one the offset is typed.
    poModel->SetOffsetPointRef(bUse && nKind == OD_ByPoint ? PointLineOf(Model::MI_OFFSET_POINT)->GetSelectedPoint()
                                                           : ODM::DbObjectC());
}
} // namespace REP
