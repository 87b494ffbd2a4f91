/*
 * Runs the measuring screen for targets that are being taught in and for observations still open
 * afterwards. Activation turns a pending request into a target; OnActivate then takes the next
 * target from the sets model and measures it, asks for a change of face or turns the instrument to
 * it. Completing or leaving the screen depends on whether the model is still learning and whether
 * its sets are complete. A horizontal angle below zero means throughout that no direction is
 * known.
 */
#include "SOA_PointSurveyController.h"

#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "SOA_SetsModel.h"
#include "SOA_SurveyDialog.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long HELP_Map = 408;
constexpr long KIND_Question = 2;
constexpr long BUTTONS_YesNo = 12;
} // namespace

PointSurveyControllerC::PointSurveyControllerC(SetsModelC* poSetsModel) : CommonSurveyControllerC(poSetsModel)
{
    SetTitle(StringC(APPL_TYPE, TXT_Title));
}

void PointSurveyControllerC::OnControllerActivated()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The target must be added before the base class activates the screen, so that the new point
    // can already be the next target when the measurement is set up.
    if (poSetsModel->GetLearningTarget().m_bTeachRequest && !poSetsModel->AddTarget())
    {
        UTL_ASSERT_TEXT("poSetsModel->AddTarget()");
    }
    if (SurveyDialogC* poDialog = GetSurveyDialog())
    {
        if (GUI::BaseDialogC* poMap = poDialog->FindPage(SurveyDialogC::PAGE_Map))
        {
            poMap->SetHelpId(HELP_Map);
        }
    }
    CommonSurveyControllerC::OnControllerActivated();
}

void PointSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    if (SetsModelC* poSetsModel = GetSetsModel())
    {
        // The request holds for one visit to the screen; left set, it would add another target at
        // the next activation.
        poSetsModel->GetLearningTarget().m_bTeachRequest = false;
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
    CommonSurveyControllerC::OnControllerDeactivated(lExitCode);
}

// Chooses how to begin with the next target. A new one from the database with a known direction is
// measured at once; another new one at most leads to a change of face and is then left to the
// user. A target that is not new is positioned to, which needs a known direction.
void PointSurveyControllerC::OnActivate()
{
    CommonSurveyControllerC::OnActivate();
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Held as a copy, so the angles and the face used below stay the same while the measurement
    // parameters are restored and the page is updated.
    const NextTargetS oNext = poSetsModel->GetNextTarget();
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    UpdateSurveyPage();
    const double dV = AimingV(oNext);
    const double dHz = oNext.m_vMeasInfo.m_dHorizAngle;
    if (oNext.m_bNewTarget)
    {
        // An angle of 0.0 is a valid direction, so a database point at 0.0 is measured at once,
        // while one at -1.0 goes on to the test of the face.
        if (oNext.m_bIsTargetFromDB && dHz >= 0.0)
        {
            MeasTargetPoint(TBL::MeasTargetFlagsC(oNext.m_eFace, dHz, dV, 1));
        }
        else if (TPI::SimulatedInstrumentC::Instance().GetFace() != oNext.m_eFace &&
                 !SetActiveController(CTL_ChangeFace, true))
        {
            UTL_ASSERT_TEXT("SetActiveController( CTL_ChangeFace, true )");
        }
        return;
    }
    if (dHz < 0.0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    Position(dHz, dV);
}

// The key has two uses: during a measurement it stops it, otherwise it turns the instrument to the
// next target again.
void PointSurveyControllerC::OnF5Pressed()
{
    if (GetState() == MS_Running || GetState() == MS_UntilFinish)
    {
        StopMeasurement();
        return;
    }
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr || !poSetsModel->GetNextTarget().m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const NextTargetS oNext = poSetsModel->GetNextTarget();
    if (oNext.m_vMeasInfo.m_dHorizAngle < 0.0)
    {
        // No direction is known yet, so there is nowhere to turn to; the key then does nothing.
        return;
    }
    if (!poSetsModel->RestoreMeasurementParameter())
    {
        UTL_ASSERT_TEXT("poSetsModel->RestoreMeasurementParameter()");
    }
    UpdateSurveyPage();
    Position(oNext.m_vMeasInfo.m_dHorizAngle, AimingV(oNext));
}

void PointSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (nState)
    {
    case MS_Idle:
    {
        const bool bDistance = TPI::OrlaCoreFacade::HasCapability(CAP_Distance);
        // Cleared first, so that keys from an earlier state do not remain on an instrument without
        // distance measurement, where they are not defined again.
        for (const unsigned short unKey : {GUI::FKEY_F1, GUI::FKEY_F2})
        {
            ClearFunctionKey(unKey);
        }
        if (bDistance)
        {
            DefineKey(GUI::FKEY_F1, 0, TXT_All);
            DefineKey(GUI::FKEY_F2, 0, TXT_Dist);
        }
        DefineKey(GUI::FKEY_F3, 0, TXT_Rec);
        // Positioning is offered only if the sets model reports the target as one from the
        // database.
        DefineKey(GUI::FKEY_F5, 0, TXT_Posit, poSetsModel->IsTargetFromDB(0));
        DefineKey(GUI::FKEY_SHIFT_F1, 0, TXT_Help);
        DefineKey(GUI::FKEY_SHIFT_F2, APPL_TYPE, TXT_None, false);
        ClearFunctionKey(GUI::FKEY_SHIFT_F4);
        CloseDistAvg();
        break;
    }
    case MS_Running:
    case MS_UntilFinish:
        SetRunningKeys(nState);
        break;
    // Other states keep the keys they find.
    default:
        break;
    }
    // The key bar is refreshed only while a dialog is active.
    if (GetActiveDialog() != nullptr)
    {
        GUI::AppC::UpdateFunctionKeys();
    }
}

void PointSurveyControllerC::OnSensorRecord(long lEvent)
{
    CommonSurveyControllerC::OnSensorRecord(lEvent);
    UpdateSurveyPage();
}

void PointSurveyControllerC::CloseWithContinue()
{
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

// While learning, or with all sets complete, the screen just closes. Otherwise the user decides:
// yes resets the sets and closes, any other answer keeps them and goes on with the observations
// still to be measured.
void PointSurveyControllerC::CompleteSet()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poSetsModel->IsLearning() || poSetsModel->AreAllSetCompleted())
    {
        CloseWithContinue();
        return;
    }
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(KIND_Question, MSG_IncompleteSets);
    oQuestion.SetText(StringC(APPL_TYPE, TXT_IncompleteSets));
    oQuestion.SetButtons(BUTTONS_YesNo);
    if (oQuestion.Run() == ANSWER_Yes)
    {
        poSetsModel->Reset();
        CloseWithContinue();
        return;
    }
    if (!poSetsModel->RemeasureAllSets(true))
    {
        UTL_ASSERT_TEXT("poSetsModel->RemeasureAllSets()");
    }
    MeasureNextTarget();
}

// While learning, leaving is always allowed, and a target requested for this visit is taken back
// first so that no unfinished one stays in the list. After learning, open sets refuse the exit and
// the next target is measured instead.
bool PointSurveyControllerC::IsAbortSetAllowed()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poSetsModel->IsLearning())
    {
        LearningTargetS& oLearning = poSetsModel->GetLearningTarget();
        if (oLearning.m_bTeachRequest)
        {
            if (!poSetsModel->Delete(LIST_Target, poSetsModel->GetTargetCount()))
            {
                UTL_ASSERT_TEXT("poSetsModel->Delete(LIST_Target, poSetsModel->GetTargetCount())");
            }
            // Cleared together with the deletion, so that a second call does not delete another
            // target.
            oLearning.m_bTeachRequest = false;
        }
        return true;
    }
    if (!poSetsModel->AreAllSetCompleted())
    {
        MeasureNextTarget();
        return false;
    }
    return true;
}
} // namespace SOA
