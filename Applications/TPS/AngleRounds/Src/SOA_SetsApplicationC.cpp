/*
 * Steers the application from one top-level controller to the next. RunController makes a
 * controller through ControllerFactory if none has the id and activates it; its closing comes back
 * to OnActiveControllerClosed, which chooses the successor from the id, the exit code and the
 * state of the sets. They share the one sets model made in the constructor, except the telescope
 * positioning, which gets just two angles. Start attaches the station notification and may set the
 * data job, and the destructor takes both back.
 */
#include "SOA_SetsApplicationC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/ConfigModelC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/JobHelperC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/RunApplication.h"
#include "ABL/SystemStateC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "SOA_CalculationSelectionControllerC.h"
#include "SOA_ConfigModel.h"
#include "SOA_DefMonitTimerControllerC.h"
#include "SOA_Defs.h"
#include "SOA_NewPointListControllerC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListCatalogue.h"
#include "SOA_PointListModel.h"
#include "SOA_PointsSelectionControllerC.h"
#include "SOA_SetsModel.h"
#include "SOA_SetsNumberInputControllerC.h"
#include "SOA_SetsSurveyController.h"
#include "SOA_ViewResultControllerC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TBL/StationSetupC.h"
#include "UTL/Report.h"

#include <new>

namespace SOA
{
// The connection is bound to OnNotify here, but nothing arrives before Start attaches it to the
// station set-up.
SetsApplicationC::SetsApplicationC() : m_oNotifyConnection(this, &SetsApplicationC::OnNotify)
{
    // Made first, because the sets model takes it in its constructor.
    auto* pConfigModel = new ConfigModelC();
    auto* pModel = new SetsModelC(pConfigModel);
    if (!SetModel(pModel))
    {
        UTL_ASSERT_TEXT("SOA::SetsApplicationC::SetModel(pModel)");
    }
    AddActivateListener(new ABL::LockActiveMeasSysC());
}

SetsApplicationC::~SetsApplicationC()
{
    // Detached first, so that no station event reaches an object being destroyed. The controllers
    // go next, while the members of this class still exist; the result view was even given a
    // pointer to the application.
    m_oNotifyConnection.DetachAll();
    DeleteControllers();
    // Cleared if Start set it; a data job that was already there at the start is left alone.
    if (m_bDataJobSet)
    {
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
    }
}

SetsModelC* SetsApplicationC::GetSetsModel() const { return dynamic_cast<SetsModelC*>(GetModel()); }

bool SetsApplicationC::RunController(long lId, bool bActive)
{
    // A controller still held under the id is activated again as it is, so a caller that wants a
    // fresh one must remove the old one first.
    if (GetController(lId) == nullptr && !AddController(lId, ControllerFactory(lId), false))
    {
        UTL_ASSERT_TEXT("AddController(eControllerID, ControllerFactory(eControllerID), false)");
    }
    // With bActive left at false, the application's own active state decides.
    const bool bResult = SetActiveController(lId, bActive || IsActive());
    if (!bResult)
    {
        UTL_ASSERT_TEXT("result");
    }
    return bResult;
}

GUI::ControllerC* SetsApplicationC::ControllerFactory(long lId)
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    GUI::ControllerC* pController = nullptr;
    switch (lId)
    {
    case SOA_PointsSelection: pController = new PointsSelectionControllerC(pSetsModel); break;
    // This controller and the monitoring timer each get a new points list model laid over the
    // shared sets model; most others take the sets model directly.
    case SOA_MeasureSets: pController = new SetsNumberInputControllerC(new PointsListsModelC(pSetsModel)); break;
    case SOA_SetsSurvey: pController = new SetsSurveyControllerC(pSetsModel); break;
    case SOA_CalculationSelection: pController = new CalculationSelectionControllerC(pSetsModel); break;
    case SOA_NewPointGroup: pController = new NewPointListControllerC(pSetsModel); break;
    case SOA_SetsDefMonitTimer: pController = new DefMonitTimerControllerC(new PointsListsModelC(pSetsModel)); break;
    case SOA_ViewResult: pController = new ViewResultControllerC(this, pSetsModel); break;
    case SOA_PositTelescope: pController = new TBL::PositTelescopeControllerC(); break;
    default: UTL_ASSERT_TEXT("!\"Not supported controller\""); break;
    }
    if (pController == nullptr)
    {
        UTL_ASSERT_TEXT("pController");
    }
    return pController;
}

void SetsApplicationC::Start(long lApplicationId)
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    TBL::StationSetupC::GetSubject().Attach(&m_oNotifyConnection);
    pSetsModel->SetMonitoringAvailable(ABL::SystemStateC::Instance()->Query(ABL::SystemStateC::QUERY_TimerMonitoring));
    ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
    ODM::DbDatabaseC* poMeasJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    // The data job is the measurement job until the surveyor chooses another.
    if (poMeasJob != nullptr && poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob) == nullptr)
    {
        // Done when there is a measurement job but no data job, so an earlier choice of data job
        // is not overwritten.
        poSystem->SetJob(ABL::AppSystemInfoC::JM_DataJob, poMeasJob, poMeasJob->GetJobInfo(),
                         poSystem->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob));
        m_bDataJobSet = true;
    }
    GUI::ApplicationC::Start(lApplicationId);
    RunController(PointListExists(poMeasJob, StringC()) ? SOA_PointsSelection : SOA_NewPointGroup, true);
}

bool SetsApplicationC::StoreApplConfig()
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr || pSetsModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A run that measured nothing has no measuring to keep the configuration with.
    if (pSetsModel->GetApplSettings().IsNull())
    {
        return true;
    }
    ABL::JobHelperC oJob;
    oJob.Open(ABL::JobHelperC::JUT_MeasJob);
    return ABL::ConfigModelC::StoreWithResult(pSetsModel->GetConfigModel(), oJob.GetDatabase(),
                                              pSetsModel->GetApplSettings());
}

// Any answer but yes, whatever ended the dialog, counts as a no.
bool SetsApplicationC::OnQuitRequest()
{
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(PointGroupTexts::KIND_Question, MSG_Quit);
    oQuestion.SetText(StringC(APPL_TYPE, PointGroupTexts::TXT_QuitAsk));
    oQuestion.SetButtons(PointGroupTexts::BUTTONS_YesNo);
    return oQuestion.Run() == PointGroupTexts::ANSWER_Yes;
}

void SetsApplicationC::OnNotify(long lEventId, long lFlag)
{
    SetsModelC* pSetsModel = GetSetsModel();
    // Acts on a set-up event with flag 0 while there are targets; otherwise the model is left as
    // it is.
    if (lEventId == TBL::StationSetupC::EVT_StationSetUp && lFlag == 0 && pSetsModel != nullptr &&
        !pSetsModel->IsEmpty(LIST_Target))
    {
        pSetsModel->Reset();
    }
}

bool SetsApplicationC::PositionTelescopeToFirstTarget()
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr || pSetsModel->IsEmpty(LIST_Target))
    {
        return false;
    }
    // Targets count from 1. The target is copied, so the observation referred to below stays valid
    // whatever happens to the model while the controllers are worked with.
    const TargetS oFirst = *pSetsModel->GetTarget(1);
    if (!oFirst.m_bUseAngle || oFirst.m_vecMeasurements.empty())
    {
        return false;
    }
    const MeasInfoS& oObservation = oFirst.m_vecMeasurements.front();
    // Made here and not through RunController, because the angles have to be set between the
    // making and the activation.
    if (GetController(SOA_PositTelescope) == nullptr &&
        !AddController(SOA_PositTelescope, ControllerFactory(SOA_PositTelescope), false))
    {
        UTL_ASSERT_TEXT("AddController(SOA_PositTelescope, poPositController, false)");
    }
    if (auto* poPosit = dynamic_cast<TBL::PositTelescopeControllerC*>(GetController(SOA_PositTelescope)))
    {
        poPosit->SetTargetHzV(oObservation.m_dHorizAngle, oObservation.m_dVertAngle);
    }
    if (!SetActiveController(SOA_PositTelescope, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(SOA_PositTelescope, true)");
    }
    // True tells OnSurveyClosed to start nothing more: the next step is chosen when the
    // positioning controller closes.
    return true;
}

void SetsApplicationC::QuitOrStay(long lId)
{
    // The closing can be refused, so the controller is removed after it succeeds; until then it
    // must be kept, as a refusal activates it again.
    if (Close(GUI::EC_KEY_QUIT, true))
    {
        RemoveController(lId);
    }
    else if (!SetActiveController(lId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(SOA_PointsSelection)");
    }
}

void SetsApplicationC::OnSurveyClosed(long lExitCode)
{
    SetsModelC* pSetsModel = GetSetsModel();
    // Removed at once, so that the next survey starts with a new controller.
    RemoveController(SOA_SetsSurvey);
    // Taken before any deletion, since removing the last set can change the answer.
    const bool bIncomplete = !pSetsModel->AreAllSetCompleted();
    if (lExitCode == GUI::EC_KEY_ESC)
    {
        // On escape a single incomplete set is kept: with 1 set nothing is deleted, while with 3
        // sets and the last incomplete, set 3 goes and 2 remain.
        if (bIncomplete && pSetsModel->GetSetCount() > 1 && !pSetsModel->Delete(LIST_Set, pSetsModel->GetSetCount()))
        {
            UTL_ASSERT_TEXT("poSetsModel->Delete(LIST_Set, poSetsModel->GetSetCount())");
        }
        RunController(SOA_MeasureSets);
        return;
    }
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        return;
    }
    // On continue an incomplete set goes even when it is the only one.
    if (bIncomplete && !pSetsModel->Delete(LIST_Set, pSetsModel->GetSetCount()))
    {
        UTL_ASSERT_TEXT("poSetsModel->Delete(LIST_Set, poSetsModel->GetSetCount())");
    }
    if (!PositionTelescopeToFirstTarget())
    {
        // The count is taken after the deletion: 2 sets with the second incomplete leave 1 and
        // lead back to the points selection, 3 with the last incomplete leave 2 and lead to the
        // calculation.
        RunController(pSetsModel->GetSetCount() < 2 ? SOA_PointsSelection : SOA_CalculationSelection);
    }
}

void SetsApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    SetsModelC* pSetsModel = GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetsModel");
        return;
    }
    switch (lCtrlId)
    {
    case SOA_PointsSelection:
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            // The points selection is not removed here, so a later return to it finds the same
            // controller.
            RunController(pSetsModel->IsTimerMonitorActive() ? SOA_SetsDefMonitTimer : SOA_MeasureSets);
        }
        else if (lExitCode == GUI::EC_KEY_ESC)
        {
            QuitOrStay(SOA_PointsSelection);
        }
        break;
    case SOA_MeasureSets:
    case SOA_SetsDefMonitTimer:
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            // Removed before the survey, so that an escape from there builds the input anew with
            // its own points list model.
            RemoveController(lCtrlId);
            RunController(SOA_SetsSurvey);
        }
        else if (lExitCode == GUI::EC_KEY_ESC && !Close(GUI::EC_KEY_QUIT, true))
        {
            if (!SetActiveController(lCtrlId, true))
            {
                UTL_ASSERT_TEXT("SetActiveController(SOA_MeasureSets)");
            }
        }
        else if (lExitCode == GUI::EC_KEY_ESC)
        {
            // Reached when the Close in the condition above has succeeded; it must not be called
            // again here.
            RemoveController(lCtrlId);
        }
        break;
    case SOA_SetsSurvey: OnSurveyClosed(lExitCode); break;
    case SOA_CalculationSelection:
        // Whatever the exit code, the calculation is the last step and ends the application.
        RemoveController(SOA_CalculationSelection);
        Close(GUI::EC_KEY_QUIT, false);
        break;
    case SOA_NewPointGroup:
        if (lExitCode == GUI::EC_KEY_ESC)
        {
            QuitOrStay(SOA_NewPointGroup);
        }
        break;
    case SOA_PositTelescope:
        RemoveController(SOA_PositTelescope);
        // The same choice as in OnSurveyClosed, put off until the telescope positioning has
        // closed.
        RunController(pSetsModel->GetSetCount() < 2 ? SOA_PointsSelection : SOA_CalculationSelection);
        break;
    default: break;
    }
}
} // namespace SOA

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<SOA::SetsApplicationC, SOA::SetsApplicationC::APP_ID, 2, 0, 1,
                                SOA::SetsApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start10090(int nArg1, int nArg2)
{
    // With std::nothrow a failed allocation of the object itself gives null instead of an
    // exception, and that null is handed on to RunApplication.
    GUI::ApplicationC* poApplication = new (std::nothrow) SOA::SetsApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, SOA::SetsApplicationC::APP_ID, nArg1, nArg2);
}
