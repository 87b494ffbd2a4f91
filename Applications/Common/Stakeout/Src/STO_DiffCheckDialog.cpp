#include "STO_DiffCheckDialog.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbPointS.h"
#include "STO_ConfigModel.h"
#include "STO_StakeoutModelDelegator.h"
#include "UTL/Report.h"

#include <cmath>

namespace STO
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr long DTM_Only = 1;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
constexpr long HELP_DiffCheck = 56;
constexpr unsigned long TOK_Title = 90;
constexpr unsigned long TOK_PageTitle = 94;
constexpr unsigned long TOK_StakePoint = 13;
constexpr unsigned long TOK_StorePoint = 91;
constexpr unsigned long TOK_Cut = 104;
constexpr unsigned long TOK_Fill = 105;
constexpr unsigned long TOK_Delta2d = 92;
constexpr unsigned long TOK_Delta3d = 93;
constexpr unsigned long TOK_LimitExceeded = 188;

GUI::ComboLineCtrlC* MakeIdLine(long lId, unsigned long ulToken, bool bReadOnly)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(TEXT_MODULE, ulToken);
    poLine->GetStringInputCtrl()->SetCharsCountMax(ODM::DB_MAX_POINT_ID_CHARS);
    // An id with a wildcard would be read as a pattern by the job's lookups.
    poLine->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_PointId);
    if (bReadOnly)
    {
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    return poLine;
}

GUI::ComboLineCtrlC* MakeDistanceLine(long lId, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, lId);
    poLine->SetLabel(TEXT_MODULE, ulToken);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

// A caption with the mark of an exceeded limit.
StringC Caption(unsigned long ulToken, bool bExceeded)
{
    StringC strCaption(TEXT_MODULE, ulToken);
    if (bExceeded)
    {
        strCaption = StringC(strCaption.Std() + L" (" + StringC(TEXT_MODULE, TOK_LimitExceeded).Std() + L")");
    }
    return strCaption;
}

void ShowDistance(GUI::ComboLineCtrlC* poLine, const DeltaValueC& oDelta, double dShown)
{
    if (poLine == nullptr)
    {
        return;
    }
    GUI::ComboLineNumberInputC* poInput = poLine->GetDistanceInputCtrl();
    if (oDelta.IsValid())
    {
        poInput->SetValue(dShown);
    }
    else
    {
        poInput->SetEmpty();
    }
}
} // namespace

DiffCheckDialogC::DiffCheckDialogC(StakeoutModelC* poModel) : m_poModel(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    SetTitle(StringC(TEXT_MODULE, TOK_Title));
    SetHelpId(HELP_DiffCheck);
}

void DiffCheckDialogC::Rebuild(long lArgument, long lReserved)
{
    LayoutControls(lArgument, lReserved);
    UpdateCtrls();
}

void DiffCheckDialogC::LayoutControls(long, long)
{
    RemoveAllCtrls();
    AddLine(MakeIdLine(LINE_StakePoint, TOK_StakePoint, true), LINE_StakePoint);
    AddLine(MakeIdLine(LINE_StorePoint, TOK_StorePoint, false), LINE_StorePoint);
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    AddLine(MakeDistanceLine(LINE_Height, TOK_Fill), LINE_Height);
    if (m_poModel == nullptr || m_poModel->GetConfigModel()->GetDtmUse() == DTM_Only)
    {
        return;
    }
    AddLine(MakeDistanceLine(LINE_Delta2d, TOK_Delta2d), LINE_Delta2d);
    AddLine(MakeDistanceLine(LINE_Delta3d, TOK_Delta3d), LINE_Delta3d);
    AddLine(CreateSensorLineA(), LINE_SensorA);
    AddLine(CreateSensorLineB(), LINE_SensorB);
}

GUI::ComboLineCtrlC* DiffCheckDialogC::NewSensorLine(short nInputType, unsigned long ulToken)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType);
    poLine->SetLabel(TEXT_MODULE, ulToken);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

void DiffCheckDialogC::ShowSensorLine(long lId, const DeltaValueC& oDelta, double dShown, unsigned long ulToken) const
{
    GUI::ComboLineCtrlC* poLine = Line(lId);
    auto* poInput = poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    if (poInput == nullptr)
    {
        return;
    }
    poLine->SetLabel(TEXT_MODULE, ulToken);
    if (!oDelta.IsValid() || !poInput->SetValue(dShown))
    {
        poInput->SetEmpty();
    }
}

void DiffCheckDialogC::OnDialogActivated()
{
    LayoutControls(0, 0);
    SetTitle(StringC(TEXT_MODULE, TOK_PageTitle));
    StandardDialogC::OnDialogActivated();
}

void DiffCheckDialogC::UpdateCtrls()
{
    auto* poModel = dynamic_cast<StakeoutModelDelegatorC*>(m_poModel);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_StakePoint))
    {
        poLine->GetStringInputCtrl()->SetString(poModel->GetStakePtId());
    }
    ABL::SurveyModelC* poSurveyModel = poModel->GetSurveyModel();
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_StorePoint); poLine != nullptr && poSurveyModel != nullptr)
    {
        poLine->GetStringInputCtrl()->SetString(poSurveyModel->GetPointId());
    }
    const DeltaValueC& oHeight = poModel->GetDeltaHeight();
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_Height))
    {
        ShowDistance(poLine, oHeight, std::fabs(oHeight.GetValue()));
        poLine->SetLabel(oHeight.IsValid() ? Caption(oHeight.GetValue() < 0.0 ? TOK_Cut : TOK_Fill,
                                                     poModel->IsHtLimitExceeded())
                                           : StringC(TEXT_MODULE, TOK_Fill));
    }
    const DeltaValueC oPlan = poModel->GetDelta2d();
    if (GUI::ComboLineCtrlC* poLine = Line(LINE_Delta2d))
    {
        ShowDistance(poLine, oPlan, oPlan.GetValue());
        poLine->SetLabel(Caption(TOK_Delta2d, oPlan.IsValid() && poModel->IsPosLimitExceeded(false)));
    }
    const DeltaValueC oSpatial = poModel->GetDelta3d();
    ShowDistance(Line(LINE_Delta3d), oSpatial, oSpatial.GetValue());
    StandardDialogC::UpdateCtrls();
}

void DiffCheckDialogC::StoreCtrls()
{
    GUI::ComboLineCtrlC* poLine = Line(LINE_StorePoint);
    ABL::SurveyModelC* poSurveyModel = m_poModel == nullptr ? nullptr : m_poModel->GetSurveyModel();
    if (poLine != nullptr && poSurveyModel != nullptr)
    {
        poSurveyModel->SetPointId(poLine->GetStringInputCtrl()->GetString());
    }
    StandardDialogC::StoreCtrls();
}

StakeoutModelC* DiffCheckDialogC::GetStakeModel() const
{
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
    }
    return m_poModel;
}

long DiffCheckDialogC::GetStakeMode() const
{
    StakeoutModelC* poModel = GetStakeModel();
    const ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    return poConfig == nullptr ? -1 : poConfig->GetStakeMode();
}

GUI::ComboLineCtrlC* DiffCheckDialogC::Line(long lId) const { return dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId)); }

void DiffCheckDialogC::AddLine(GUI::ComboLineCtrlC* poLine, long lId)
{
    if (poLine == nullptr)
    {
        return;
    }
    poLine->SetId(lId);
    AddCtrl(poLine);
}
} // namespace STO
