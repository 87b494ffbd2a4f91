/*
 * Gets a point for an editor page, either picked from the job's data or measured in a survey, by
 * running child controllers of the owner. PickJobPoint and Measure open the child. The owner then
 * has to pass the closing of its children to OnChildClosed, which tells whether the child was one
 * of these and whether a point came of it. One overload hands back the database object, the other
 * also reads its coordinates. The data management controller is kept for the next pick, while the
 * survey controllers are removed after use.
 */
#include "CVE_HzPointTaker.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/DMSettingsC.h"
#include "ABL/DataManagementControllerC.h"
#include "ABL/MeasSysUtilC.h"
#include "ABL/PointFilterC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "GUI/ControllerC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long GNSS_SURVEY_TYPE = 115;
constexpr long TPS_SURVEY_TYPE = 118;
constexpr unsigned long OPTION_On = 2;
constexpr unsigned long OPTIONS_Off = 4 | 8 | 16;
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

HzPointTakerC::HzPointTakerC(GUI::ControllerC* poOwner) : m_poOwner(poOwner), m_oControllerSelector(poOwner)
{
    m_oControllerSelector.SetControllerIds(CTL_GpsSurvey, CTL_TpsSurvey);
}

void HzPointTakerC::PickJobPoint(CVEditorModelC& oModel)
{
    // Built at the first pick and reused while the owner still has it under this id.
    if (m_poOwner->GetController(CTL_DataMng) == nullptr)
    {
        if (m_pDataMngController != nullptr)
        {
            UTL_ASSERT_TEXT("0==m_pDataMngController");
        }
        ODM::DbDatabaseC* poJob = oModel.GetConfigModel()->m_oMeasJobHelper.GetDatabase();
        if (poJob == nullptr)
        {
            UTL_ASSERT_TEXT("GetCVEModel()->GetConfigModel()->m_oMeasJobHelper.GetDatabase() != 0");
        }
        ABL::DMSettingsC oSettings;
        ABL::PointFilterC oFilter;
        oFilter.SetFilterOption(1);
        oSettings.SetPointFilter(oFilter);
        oSettings.SetSelection(ABL::DMSettingsC::SEL_OnePoint);
        m_pDataMngController = new ABL::DataManagementControllerC(poJob, nullptr, 0, 0, &oSettings);
        if (!m_poOwner->AddController(CTL_DataMng, m_pDataMngController))
        {
            UTL_ASSERT_TEXT("AddController(CTL_DataMng, m_pDataMngController)");
            // Cleared so that the activation below is skipped and OnChildClosed does not ask it
            // for a point.
            m_pDataMngController = nullptr;
        }
    }
    if (m_pDataMngController != nullptr && !m_poOwner->SetActiveController(CTL_DataMng, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_DataMng, true )");
    }
}

void HzPointTakerC::Measure()
{
    // The TPS controller stands for the pair: OnChildClosed removes both together, so the next
    // measurement builds both anew.
    if (m_poOwner->GetController(CTL_TpsSurvey) == nullptr)
    {
        const ABL::ControllerFactoryContainerC* poFactory = ABL::ControllerFactoryContainerC::Instance();
        GUI::ControllerC* poGpsSurvey = poFactory->CreateController(GNSS_SURVEY_TYPE, 0, 0);
        GUI::ControllerC* poTpsSurvey = poFactory->CreateController(TPS_SURVEY_TYPE, 0, 0);
        if (!ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey))
        {
            UTL_ASSERT_TEXT("ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey)");
        }
        auto* poSurveyModel = poTpsSurvey == nullptr ? nullptr : dynamic_cast<ABL::SurveyModelC*>(poTpsSurvey->GetModel());
        if (poSurveyModel == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            // Neither controller has been added to the owner yet, so both are deleted here;
            // deleting a null pointer does nothing.
            delete poGpsSurvey;
            delete poTpsSurvey;
            return;
        }
        // Sets bit 2, clears bits 4, 8 and 16 and keeps the others: an option word of 13 becomes
        // 15 and then 3.
        poSurveyModel->SetOptionWord((poSurveyModel->GetOptionWord() | OPTION_On) & ~OPTIONS_Off);
        // The survey hands back the point it stored last when the surveyor ends it.
        poSurveyModel->SetEndKey(GUI::TextKey(0, K_CONT_TOK), GUI::EC_KEY_CONT);
        if (!m_poOwner->AddController(CTL_TpsSurvey, poTpsSurvey, false))
        {
            UTL_ASSERT_TEXT("AddController( CTL_TpsSurvey, poTpsSurvey, false )");
        }
        if (poGpsSurvey != nullptr && !m_poOwner->AddController(CTL_GpsSurvey, poGpsSurvey, false))
        {
            UTL_ASSERT_TEXT("AddController( CTL_GpsSurvey, poGpsSurvey, false )");
        }
    }
    // The selector decides which of the two surveys opens, and that one may be missing, hence the
    // check before activating it.
    const long lSurvey = m_oControllerSelector.GetGnssTpsCtrl();
    if (m_poOwner->GetController(lSurvey) == nullptr || !m_poOwner->SetActiveController(lSurvey, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( m_oControllerSelector.GetGnssTpsCtrl(CTL_TpsSurvey), true )");
    }
}

// oTaken changes only when the point was read. A database error is not handled here but goes on to
// the caller.
bool HzPointTakerC::ReadPoint(CVEditorModelC& oModel, const ODM::DbObjectC& oPoint, PointS& oTaken)
{
    if (ODM::DbTransactionC::Current() != nullptr)
    {
        UTL_ASSERT_TEXT("!ODM::DbTransactionC::Current()");
    }
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0);
    SensorData::PositionC oPosition;
    // The null check comes first so that no read is tried without a point. A position without plan
    // coordinates counts as not read; the height is not a condition.
    const bool bRead = !oPoint.IsNull() && oModel.ReadJobCoordinateSystem(oPoint, oPosition, false) && oPosition.HasPlan();
    // The transaction is ended before the result is looked at, so it is closed for an unreadable
    // point too.
    oTransaction.Commit();
    if (bRead)
    {
        oTaken.dEasting = oPosition.GetEast();
        oTaken.dNorthing = oPosition.GetNorth();
        oTaken.dHeight = oPosition.GetHeight();
    }
    return bRead;
}

// A point that cannot be read, or a database error, which is shown to the user, ends as
// TAKE_Nothing; TAKE_Point therefore means that oPoint has been filled.
HzPointTakerC::ResultE HzPointTakerC::OnChildClosed(CVEditorModelC& oModel, long lCtrlId, long lExitCode,
                                                     PointS& oPoint)
{
    ODM::DbObjectC oTaken;
    const ResultE eResult = OnChildClosed(lCtrlId, lExitCode, oTaken);
    if (eResult != TAKE_Point)
    {
        return eResult;
    }
    try
    {
        return ReadPoint(oModel, oTaken, oPoint) ? TAKE_Point : TAKE_Nothing;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
        return TAKE_Nothing;
    }
}

// oPoint has to come in null, because the result is judged by whether it is null at the end.
HzPointTakerC::ResultE HzPointTakerC::OnChildClosed(long lCtrlId, long lExitCode, ODM::DbObjectC& oPoint)
{
    if (lCtrlId != CTL_DataMng && lCtrlId != CTL_GpsSurvey && lCtrlId != CTL_TpsSurvey)
    {
        return TAKE_NotMine;
    }
    // Checked before the clean-up below, because a change of measuring system activates the other
    // survey, which must still be there. The point is then still to come, hence TAKE_Nothing.
    if (lExitCode == GUI::EC_KEY_CONT && m_oControllerSelector.IsMeasSysChanged())
    {
        m_poOwner->SetActiveController(m_oControllerSelector.GetCtrlMeasSysNew(), true);
        return TAKE_Nothing;
    }
    if (lCtrlId == CTL_DataMng)
    {
        if (lExitCode == GUI::EC_KEY_CONT && m_pDataMngController != nullptr)
        {
            oPoint = m_pDataMngController->GetSelectedPoint();
        }
        return oPoint.IsNull() ? TAKE_Nothing : TAKE_Point;
    }
    // The model is taken from the TPS controller whichever of the two surveys was closed.
    GUI::ControllerC* poSurvey = m_poOwner->GetController(CTL_TpsSurvey);
    const auto* poSurveyModel = poSurvey == nullptr ? nullptr : dynamic_cast<const ABL::SurveyModelC*>(poSurvey->GetModel());
    // Any exit but ESC takes the stored point. It is fetched before the controllers are removed,
    // because the model is reached through one of them.
    if (lExitCode != GUI::EC_KEY_ESC && poSurveyModel != nullptr)
    {
        oPoint = poSurveyModel->GetStoredPoint();
    }
    m_poOwner->RemoveController(CTL_GpsSurvey);
    m_poOwner->RemoveController(CTL_TpsSurvey);
    return oPoint.IsNull() ? TAKE_Nothing : TAKE_Point;
}
} // namespace CVE
