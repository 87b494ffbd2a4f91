#include "SOA_SurveyPageDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "MAT/Angle.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <numbers>

namespace SOA
{
namespace
{
constexpr unsigned long TXT_PointId = 6026;
constexpr unsigned long TXT_ReflHt = 5691;
constexpr unsigned long TXT_DeltaDist = 22;
constexpr unsigned long TXT_DeltaHz = 23;
constexpr unsigned long TXT_DeltaV = 24;

// The difference of a prediction and a measured value where both exist, else none.
bool Difference(double dPredicted, bool bMeasured, double dMeasured, double& dDelta)
{
    if (dPredicted < 0.0 || !bMeasured)
    {
        return false;
    }
    dDelta = dPredicted - dMeasured;
    return true;
}

void ShowOrEmpty(GUI::ComboLineNumberInputC* poInput, bool bShown, double dValue)
{
    if (poInput == nullptr)
    {
        return;
    }
    if (!bShown || !poInput->SetValue(dValue))
    {
        poInput->SetEmpty();
    }
}
} // namespace

SurveyPageDialogC::SurveyPageDialogC(SetsModelC* poSetsModel)
{
    SetHelpId(-1);
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("SurveyPageDialogC::SetModel(poSetsModel)");
    }
    m_poPointIDCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CI_PointId);
    m_poPointIDCtrl->SetLabel(0, TXT_PointId);
    if (!m_poPointIDCtrl->GetStringInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poPointIDCtrl->GetStringInputCtrl()->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    m_poPointIDCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poPointIDCtrl);
    m_poReflHtCtrl = ABL::AppSystemInfoC::Instance()->CreateComboLine(LINE_ReflHt, APPL_TYPE, poSetsModel);
    if (m_poReflHtCtrl != nullptr)
    {
        m_poReflHtCtrl->SetId(CI_ReflHt);
        m_poReflHtCtrl->SetLabel(0, TXT_ReflHt);
        if (!m_poReflHtCtrl->GetDistanceInputCtrl()->SetRangeStd(-100.0, 100.0))
        {
            UTL_ASSERT_TEXT("m_poReflHtCtrl->GetDistanceInputCtrl()->SetRangeStd(-100.0, 100.0)");
        }
        AddCtrl(m_poReflHtCtrl);
    }
    AddFrameworkLine(LINE_Hz, poSetsModel);
    AddFrameworkLine(LINE_V, poSetsModel);
    AddFrameworkLine(LINE_SlopeDist, poSetsModel);
    m_poDeltaHzCtrl = AddDeltaLine(CI_DeltaHz, GUI::ComboLineCtrlC::IC_Angle, TXT_DeltaHz);
    m_poDeltaVCtrl = AddDeltaLine(CI_DeltaV, GUI::ComboLineCtrlC::IC_Angle, TXT_DeltaV);
    m_poDeltaDistCtrl = AddDeltaLine(CI_DeltaDist, GUI::ComboLineCtrlC::IC_Distance, TXT_DeltaDist);
}

SurveyPageDialogC::~SurveyPageDialogC() = default;

void SurveyPageDialogC::AddFrameworkLine(unsigned short unLineId, SetsModelC* poSetsModel)
{
    GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateComboLine(unLineId, APPL_TYPE, poSetsModel);
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddCtrl(poLine);
}

GUI::ComboLineCtrlC* SurveyPageDialogC::AddDeltaLine(long lId, short nInputType, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    if (!poLine->GetInputCtrl()->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_poDeltaHzCtrl->GetAngleInputCtrl()->SetCtrlState(GUI::ComboLineCtrlC::CS_FocusUnable)");
    }
    AddCtrl(poLine);
    return poLine;
}

SetsModelC* SurveyPageDialogC::GetSetsModel() const
{
    return dynamic_cast<SetsModelC*>(GetModel());
}

void SurveyPageDialogC::ShowDifferences()
{
    const SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const NextTargetS& oNext = poSetsModel->GetNextTarget();
    if (!oNext.m_bValid)
    {
        return;
    }
    m_poPointIDCtrl->GetStringInputCtrl()->SetString(oNext.m_strPointId);
    const bool bFirstSightOfJobPoint = poSetsModel->IsTargetFromDB(0) && oNext.m_unSetNumber == 1 &&
                                       oNext.m_eFace == TPI::MeasDataC::FK_Face1;
    bool bHz = false;
    bool bV = false;
    bool bDist = false;
    double dDeltaHz = 0.0;
    double dDeltaV = 0.0;
    double dDeltaDist = 0.0;
    if (!oNext.m_bNewTarget && !bFirstSightOfJobPoint && poSetsModel->HasCurrentRecord())
    {
        const TPI::MeasDataC oRecord = poSetsModel->GetCurrentRecord();
        const MeasInfoS& oPredicted = oNext.m_vMeasInfo;
        bHz = Difference(oPredicted.m_dHorizAngle, oRecord.HasAngles(), oRecord.m_dHz, dDeltaHz);
        if (bHz && !MAT::AdjustAngle(dDeltaHz, -std::numbers::pi, std::numbers::pi))
        {
            UTL_ASSERT_TEXT("MAT::AdjustAngle(dDeltaHz, -3.1415926535897932384626433832795, "
                            "3.1415926535897932384626433832795)");
        }
        bV = Difference(oPredicted.m_dVertAngle, oRecord.HasAngles(), oRecord.m_dV, dDeltaV);
        bDist = Difference(oPredicted.m_dSlopeDist, oRecord.HasDistance(), oRecord.m_dSlopeDistance, dDeltaDist);
    }
    ShowOrEmpty(m_poDeltaHzCtrl->GetAngleInputCtrl(), bHz, dDeltaHz);
    ShowOrEmpty(m_poDeltaVCtrl->GetAngleInputCtrl(), bV, dDeltaV);
    ShowOrEmpty(m_poDeltaDistCtrl->GetDistanceInputCtrl(), bDist, dDeltaDist);
}

void SurveyPageDialogC::UpdateCtrls()
{
    const SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel != nullptr && poSetsModel->GetNextTarget().m_bValid)
    {
        ShowDifferences();
    }
    GUI::StandardDialogC::UpdateCtrls();
}
} // namespace SOA
