#include "CVL_EditFixPointDlg.h"

#include "CVL_SelectFixPointModel.h"
#include "ABL/PointIdCheck.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_Corvane;
// The id is asked for as "Point id", on this page, in the fix-point table and on the
// offsets page alike.
constexpr unsigned long P_CVL_FIX_POINT_ID_TOK = 1131;
constexpr unsigned long P_CVL_OFFSET_TOK = 686;
constexpr unsigned long P_CVL_HGT_DIFF_TOK = 687;
constexpr unsigned long P_CVL_REF_RAIL_TOK = 685;
constexpr unsigned long V_CVL_LEFT_RAIL_TOK = 669;
constexpr unsigned long V_CVL_RIGHT_RAIL_TOK = 670;
constexpr unsigned long V_CVL_TRACK_CL_TOK = 671;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
constexpr unsigned long TAKEN_CLASS_MASK = 15;

GUI::ComboLineCtrlC* NewLine(long lLineId, short nInputType, unsigned long ulPrompt)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lLineId);
    poLine->SetLabel(MODULE, ulPrompt);
    poLine->SetLabel(StringC(MODULE, ulPrompt));
    return poLine;
}

GUI::ComboLineCtrlC* NewDistanceLine(long lLineId, unsigned long ulPrompt)
{
    GUI::ComboLineCtrlC* poLine = NewLine(lLineId, GUI::ComboLineCtrlC::IC_Distance, ulPrompt);
    poLine->GetDistanceInputCtrl()->SetValue(0.0);
    poLine->GetDistanceInputCtrl()->SetEmptyAllowed(false);
    return poLine;
}
} // namespace

EditFixPointDlgC::EditFixPointDlgC(SelectFixPointModelC* poModel, bool bCheckIfPointIdExist)
    : m_bCheckIfPointIdExist(bCheckIfPointIdExist)
{
    SetHelpId(CONTEXT_NUMBER, 0);
    if (!m_oModel.SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
    }
}

EditFixPointDlgC::~EditFixPointDlgC() = default;

SelectFixPointModelC* EditFixPointDlgC::GetFixPointModel() const
{
    auto* poModel = dynamic_cast<SelectFixPointModelC*>(m_oModel.GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

GUI::ComboLineCtrlC* EditFixPointDlgC::Line(long lLineId) const
{
    return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lLineId));
}

GUI::ComboLineCtrlC* EditFixPointDlgC::CreateCtrl(long lLineId)
{
    switch (lLineId)
    {
    case LINE_PointId:
    {
        GUI::ComboLineCtrlC* poLine = NewLine(lLineId, GUI::ComboLineCtrlC::IC_String, P_CVL_FIX_POINT_ID_TOK);
        poLine->GetStringInputCtrl()->SetString(StringC());
        return poLine;
    }
    case LINE_Offset:
        return NewDistanceLine(lLineId, P_CVL_OFFSET_TOK);
    case LINE_HgtDiff:
        return NewDistanceLine(lLineId, P_CVL_HGT_DIFF_TOK);
    case LINE_RefRail:
    {
        GUI::ComboLineCtrlC* poLine = NewLine(lLineId, GUI::ComboLineCtrlC::IC_ComboBox, P_CVL_REF_RAIL_TOK);
        GUI::ComboBoxDynCtrlC* poChoices = poLine->GetComboBoxInputCtrl();
        // The track centreline first: most fix points are set out from it.
        poChoices->AddItem(StringC(MODULE, V_CVL_TRACK_CL_TOK), 1);
        poChoices->AddItem(StringC(MODULE, V_CVL_LEFT_RAIL_TOK), 0);
        poChoices->AddItem(StringC(MODULE, V_CVL_RIGHT_RAIL_TOK), 2);
        return poLine;
    }
    default:
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
}

void EditFixPointDlgC::OnDialogCreated()
{
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    AddCtrl(CreateCtrl(LINE_PointId));
    AddSpacer();
    AddCtrl(CreateCtrl(LINE_RefRail));
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    AddCtrl(CreateCtrl(LINE_Offset));
    AddCtrl(CreateCtrl(LINE_HgtDiff));
}

void EditFixPointDlgC::UpdateCtrls()
{
    const SelectFixPointModelC* poModel = GetFixPointModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_PointId))
    {
        poLine->GetStringInputCtrl()->SetString(poModel->GetPointId());
    }
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_Offset))
    {
        poLine->GetDistanceInputCtrl()->SetValue(poModel->GetOffset());
    }
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_HgtDiff))
    {
        poLine->GetDistanceInputCtrl()->SetValue(poModel->GetHgtDiff());
    }
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_RefRail))
    {
        poLine->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(poModel->GetRefRail()));
    }
}

void EditFixPointDlgC::StoreCtrls()
{
    SelectFixPointModelC* poModel = GetFixPointModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (const GUI::ComboLineCtrlC* poLine = Line(LINE_PointId))
    {
        const StringC& strId = poLine->GetStringInputCtrl()->GetString();
        if (strId != poModel->GetPointId())
        {
            poModel->SetPointId(strId);
        }
    }
    if (const GUI::ComboLineCtrlC* poLine = Line(LINE_Offset))
    {
        poModel->SetOffset(poLine->GetDistanceInputCtrl()->GetValue());
    }
    if (const GUI::ComboLineCtrlC* poLine = Line(LINE_HgtDiff))
    {
        poModel->SetHgtDiff(poLine->GetDistanceInputCtrl()->GetValue());
    }
    if (const GUI::ComboLineCtrlC* poLine = Line(LINE_RefRail))
    {
        poModel->SetRefRail(poLine->GetComboBoxInputCtrl()->GetSelectedId());
    }
}

bool EditFixPointDlgC::CanClose(bool bForce) const
{
    const GUI::ComboLineCtrlC* poLine = Line(LINE_PointId);
    const SelectFixPointModelC* poModel = GetFixPointModel();
    if (bForce || poLine == nullptr || poModel == nullptr)
    {
        return true;
    }
    const StringC& strId = poLine->GetStringInputCtrl()->GetString();
    if (strId == poModel->GetPointId() && !m_bCheckIfPointIdExist)
    {
        return true;
    }
    const ODM::DbDatabaseC* poJob = poModel->GetDatabase();
    try
    {
        return poJob == nullptr || !ABL::IsPointIdTaken(strId, TAKEN_CLASS_MASK, *poJob, true);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}
} // namespace CVL
