/*
 * Runs the teach-in of a point group. F1 checks the entered id and starts the survey of that
 * point, the sub-controllers report back through OnActiveControllerClosed, and F5 ends the
 * teaching, in some methods after a further survey. Taught targets live in the sets model until
 * FinishTeaching moves them into the group, stores it and clears the model. The learning flag of
 * the sets model decides what a closed survey means: the next point while it is on, the end of the
 * teach-in once it is off and the sets are complete.
 */
#include "SOA_DefinePointsForSetControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DMSettingsC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_AimingQuestion.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_DataManagementController.h"
#include "SOA_Defs.h"
#include "SOA_DefinePointsForSetDialogC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "SOA_PointSurveyController.h"
#include "SOA_SetsModel.h"
#include "TBL/ChangeFaceControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TXT_TooManyTargets = 86;
constexpr unsigned long TXT_Duplicate = 425;
constexpr unsigned long TXT_IncompleteSets = 68;
constexpr unsigned long TXT_End = 72;
constexpr unsigned long TXT_PickFromJob = 18;
// The face key names the face it turns the telescope to.
constexpr unsigned long TXT_ToFaceOne = 423;
constexpr unsigned long TXT_ToFaceTwo = 424;
constexpr unsigned long TXT_NoPoint = 463;
constexpr unsigned long CAP_ChangeFace = 8;
constexpr long FILTER_AllPoints = 1;
} // namespace

// With a model of another type, or one without a sets model, no model is set here. Sets() then
// answers null, and the key handlers that need it return early.
DefinePointsForSetControllerC::DefinePointsForSetControllerC(GUI::ModelC* poModel)
    : m_pPointsListModel(dynamic_cast<PointsListsModelC*>(poModel))
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, 78));
    SetsModelC* poSetsModel = m_pPointsListModel == nullptr ? nullptr : m_pPointsListModel->GetSetsModel();
    if (poSetsModel != nullptr)
    {
        SetSurveyModel(poSetsModel);
        // Every point taught gets an id of its own: the teach-in's ids are never averaged.
        GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Off);
        if (!ControllerC::SetModel(poSetsModel))
        {
            UTL_ASSERT_TEXT("ControllerC::SetModel(poSetsModel)");
        }
    }
}

// Reads the model set by the constructor and reports a missing one, so callers just leave on null.
SetsModelC* DefinePointsForSetControllerC::Sets() const
{
    auto* poSetsModel = dynamic_cast<SetsModelC*>(GetModel());
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poSetsModel;
}

void DefinePointsForSetControllerC::Setup()
{
    SetsModelC* poSetsModel = Sets();
    if (poSetsModel == nullptr)
    {
        return;
    }
    // The sub-controllers are added inactive; a key or StartSurvey activates them later.
    if (!AddController(CTL_Survey, new PointSurveyControllerC(poSetsModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Survey, new PointSurveyControllerC(poSetsModel), false)");
    }
    if (!AddController(CTL_ChangeFace, new TBL::ChangeFaceControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ChangeFace, new TBL::ChangeFaceControllerC, false)");
    }
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(poSetsModel), false);
    }
    // The raw pointer is kept for StoreCtrls, UpdateCtrls and the focus on the id. It is nulled
    // when the dialog cannot be added, and F1 then does nothing.
    m_poDialog = new DefinePointsForSetDialogC(m_pPointsListModel);
    if (!AddDialog(DLG_DefinePointsForSet, m_poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DefinePointsForSet, poSelectPointsDialog, true )");
        m_poDialog = nullptr;
    }
    GetIdGenerator()->Reset();
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Continue), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F5, {StringC(APPL_TYPE, TXT_End), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, PointGroupTexts::TOK_Config), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F4, {StringC(APPL_TYPE, TXT_PickFromJob), 0xFFFF, true, this});
    SetFaceKey();
    // Settings already in the model are kept; they are created just for a model that has none.
    if (poSetsModel->GetApplSettings().IsNull())
    {
        CreateApplSettings();
    }
}

void DefinePointsForSetControllerC::SetFaceKey()
{
    const bool bFaceOne = TPI::SimulatedInstrumentC::Instance().GetFace() == TPI::MeasDataC::FK_Face1;
    SetFunctionKey(GUI::FKEY_SHIFT_F5, {StringC(APPL_TYPE, bFaceOne ? TXT_ToFaceTwo : TXT_ToFaceOne), 0xFFFF, true, this});
}

// Common way back to the page after a sub-controller. The face key is set anew because the
// telescope may have changed face in the meantime.
void DefinePointsForSetControllerC::RefreshPage()
{
    if (m_poDialog != nullptr)
    {
        SetActiveDialog(DLG_DefinePointsForSet, true);
        m_poDialog->UpdateCtrls();
    }
    SetFaceKey();
    GUI::ControllerC::OnControllerActivated();
}

// True means the id is free now, either unused or with its old holder removed. False means the
// teaching of this point must stop.
bool DefinePointsForSetControllerC::ResolveDuplicate(SetsModelC& oSetsModel, const StringC& strId)
{
    // Both searches answer a position counted from 1, with 0 for not found.
    const unsigned short unTarget = oSetsModel.FindTarget(strId);
    const unsigned short unListed = m_pPointsListModel == nullptr ? 0 : m_pPointsListModel->FindPoint(strId);
    if (unTarget == 0 && unListed == 0)
    {
        return true;
    }
    GUI::MessageDialogC oQuestion;
    oQuestion.SetMessageId(PointGroupTexts::KIND_Info, MSG_Duplicate);
    oQuestion.SetText(StringC::Format(StringC(APPL_TYPE, TXT_Duplicate).GetWStr(), strId.GetWStr()));
    oQuestion.SetButtons(GUI::MessageDialogC::BTN_Ok + GUI::MessageDialogC::BTN_No);
    // Any answer but the one for replacing keeps the old point and puts the cursor back on the id.
    if (oQuestion.Run() != ANSWER_Replace)
    {
        if (m_poDialog != nullptr)
        {
            m_poDialog->FocusPointId();
        }
        return false;
    }
    // A target of this teach-in takes precedence: it alone is deleted, and the group's list is not
    // touched.
    if (unTarget != 0)
    {
        if (!oSetsModel.Delete(LIST_Target, unTarget))
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        return true;
    }
    // Only the group holds the id: its entry goes, the point taught now takes its place.
    std::vector<PointInfoC>& vecPoints = m_pPointsListModel->GetPoints();
    // The position counts from 1 and the vector from 0: position 3 erases element 2.
    vecPoints.erase(vecPoints.begin() + (unListed - 1));
    // The erased entry shifts those behind it, so an index kept from before could point to another
    // point.
    m_pPointsListModel->SetCurrentIndex(0);
    return true;
}

void DefinePointsForSetControllerC::OnF1Pressed()
{
    SetsModelC* poSetsModel = Sets();
    if (poSetsModel == nullptr || m_poDialog == nullptr)
    {
        return;
    }
    const unsigned short unListed = m_pPointsListModel == nullptr ? 0 : m_pPointsListModel->GetPointCount();
    // Stored points and those taught so far share one limit, as they end up in one group: 3 listed
    // and 2 taught count as 5. The test comes before the survey, while there is still room for the
    // point to be taught.
    if (unListed + poSetsModel->GetTargetCount() >= unMAX_TARGETS)
    {
        ABL::MessageBoxC oBox(PointGroupTexts::KIND_Warning, MSG_TooManyTargets, APPL_TYPE, TXT_TooManyTargets);
        oBox.Run();
        return;
    }
    // Brings the typed id into the sets model, from where it is read next.
    m_poDialog->StoreCtrls();
    const StringC strId = poSetsModel->GetPointId();
    if (strId.IsEmpty())
    {
        GUI::AppC::PlaySound("ding", 0);
        ABL::MessageBoxC oBox(PointGroupTexts::KIND_Warning, MSG_InvalidId, 0, MSG_InvalidId);
        oBox.AddArgument(StringC(0, PointGroupTexts::TOK_PointId));
        oBox.Run();
        return;
    }
    // Runs before the id generator is advanced, so a declined replacement uses up no id.
    if (!ResolveDuplicate(*poSetsModel, strId))
    {
        return;
    }
    // First half of a pair: AfterStore follows when the survey has closed with a measured point.
    GetIdGenerator()->GenerateNextPointIdBeforeStore();
    LearningTargetS& oTaught = poSetsModel->GetLearningTarget();
    // Read again from the model after the generator's step, not taken from strId.
    oTaught.m_strPointId = poSetsModel->GetPointId();
    oTaught.m_bTeachRequest = true;
    TPI::MeasConfigC oMeasConfig;
    // The question about aiming is skipped for the EDM kind EK_RL. If it is declined, the
    // measuring configuration stays as it is.
    if (oMeasConfig.GetEDMKind() != TPI::MeasDataC::EK_RL &&
        AskToSwitchAimingOn(oMeasConfig.GetReflector().strName, static_cast<unsigned short>(oMeasConfig.GetATRMode())))
    {
        if (!oMeasConfig.SetATRMode(TPI::MeasConfigC::AM_Aim))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetATRMode(TPI::MeasDataC::AM_On)");
        }
        if (!oMeasConfig.Activate())
        {
            UTL_ASSERT_TEXT("oMeasConfig.Activate()");
        }
        // The sets model gets the changed configuration too, so that it agrees with the one just
        // activated.
        poSetsModel->SetConfig(oMeasConfig, true, true);
    }
    StartSurvey();
}

void DefinePointsForSetControllerC::StartSurvey()
{
    if (!SetActiveController(CTL_Survey, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Survey, true)");
    }
}

// RequestFinish answers true when closing is still left to do. On false it has closed the
// controller itself, started a survey or stopped on an error.
void DefinePointsForSetControllerC::OnF5Pressed()
{
    if (RequestFinish() && !Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

bool DefinePointsForSetControllerC::RequestFinish()
{
    SetsModelC* poSetsModel = Sets();
    if (poSetsModel == nullptr)
    {
        return false;
    }
    // Nothing was taught, so there is no group to store.
    if (poSetsModel->IsEmpty(LIST_Target))
    {
        Close(GUI::EC_KEY_CONT);
        return false;
    }
    // From here on a survey that closes with complete sets leads to FinishTeaching instead of the
    // next point.
    poSetsModel->SetLearning(false);
    poSetsModel->SetTargetSettingsEditable(true);
    poSetsModel->SetDisplayMask(false);
    switch (poSetsModel->GetMeasMethod())
    {
    case MM_A1A2B2B1:
    case MM_A1A2B1B2:
    {
        if (poSetsModel->AreAllSetCompleted())
        {
            // The answer is turned round: FinishTeaching gives true after it has closed the
            // controller, and a second Close from F5 must not follow.
            return !FinishTeaching();
        }
        GUI::MessageDialogC oQuestion;
        oQuestion.SetMessageId(PointGroupTexts::KIND_Question, MSG_IncompleteSets);
        oQuestion.SetText(StringC(APPL_TYPE, TXT_IncompleteSets));
        oQuestion.SetButtons(PointGroupTexts::BUTTONS_YesNo);
        if (oQuestion.Run() == PointGroupTexts::ANSWER_Yes)
        {
            // Yes discards all that was taught and leaves without storing; any other answer goes
            // on to measure the sets again.
            poSetsModel->Reset();
            Close(GUI::EC_KEY_CONT);
            return false;
        }
        if (!poSetsModel->RemeasureAllSets(true))
        {
            UTL_ASSERT_TEXT("poSetsModel->RemeasureAllSets()");
        }
        StartSurvey();
        return false;
    }
    case MM_A1B1A2B2:
    case MM_A1B1B2A2:
        // These methods need another survey after the teaching in every case, and the target
        // settings are locked for it.
        poSetsModel->SetTargetSettingsEditable(false);
        StartSurvey();
        return false;
    case MM_A1B1C1D1:
    // No further survey is needed, so the group is stored at once.
    case MM_NONE: return !FinishTeaching();
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

// Order matters: the targets are copied into the group, the group is stored, and the teach-in set
// is saved or cleared before Reset empties the sets model. False is given only when a model is
// missing, and then nothing is stored or closed.
bool DefinePointsForSetControllerC::FinishTeaching()
{
    SetsModelC* poSetsModel = Sets();
    if (poSetsModel == nullptr || m_pPointsListModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_pPointsListModel->LoadFromSetsModel();
    // The inner call tells SaveList whether a list of this name is already stored.
    m_pPointsListModel->SaveList(m_pPointsListModel->ListExists(m_pPointsListModel->GetListInfo().strName));
    m_pPointsListModel->RemoveMissingTargets();
    if (poSetsModel->GetUseLearnedAsSet())
    {
        poSetsModel->SaveTeachInSet();
    }
    else
    {
        poSetsModel->ClearTeachInSet();
    }
    // The group holds the taught points now; targets kept beside it would count twice
    // against the limit in the next teach-in and keep a re-taught id's old entry.
    poSetsModel->Reset();
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
    return true;
}

void DefinePointsForSetControllerC::OnShiftF2Pressed()
{
    SetsModelC* poSetsModel = Sets();
    if (poSetsModel == nullptr)
    {
        return;
    }
    // Setup normally adds this controller; it is created here if it is not there at the moment.
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(poSetsModel), false);
    }
    SetActiveController(CTL_Config, true);
}

void DefinePointsForSetControllerC::OnShiftF4Pressed()
{
    // The picker is removed each time it closes, so a new point list is built from the measuring
    // job at the next call.
    if (GetController(CTL_DataManager) == nullptr)
    {
        ABL::PointFilterC oFilter;
        oFilter.SetFilterOption(FILTER_AllPoints);
        ABL::DMSettingsC oDMSettings;
        oDMSettings.SetPointFilter(oFilter);
        try
        {
            // Handed to the data manager, which frees it; the member is just a view for reading
            // the picked point.
            m_poPntLstItr = new ABL::PointListIteratorC(
                ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob));
        }
        catch (const ODM::DbErrorC& oError)
        {
            // Without a point list there is nothing to pick from: the error is shown and the page
            // stays.
            ABL::ReportDbError(oError, true);
            return;
        }
        if (!AddController(CTL_DataManager, new SOADataManagementControllerC(nullptr, m_poPntLstItr, 0, 0, &oDMSettings),
                           false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_DataManager, new SOADataManagementControllerC( 0, m_poPntLstItr, 0, 0, "
                            "&oDMSettings), false)");
        }
    }
    if (!SetActiveController(CTL_DataManager, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_DataManager, true)");
    }
}

void DefinePointsForSetControllerC::OnShiftF5Pressed()
{
    if (!SetActiveController(CTL_ChangeFace, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_ChangeFace, true )");
    }
}

// Makes the picked job point the next one to teach by setting its id in the sets model and marking
// the learning target. Has to run while the data manager still exists, since the list belongs to
// it.
void DefinePointsForSetControllerC::TakePickedPoint()
{
    SetsModelC* poSetsModel = Sets();
    if (poSetsModel == nullptr || m_poPntLstItr == nullptr)
    {
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        ODM::DbPointS oPoint;
        if (!m_poPntLstItr->GetCurrentObject(oPoint))
        {
            ABL::MessageBoxC oBox(PointGroupTexts::KIND_Warning, MSG_NoPoint, APPL_TYPE, TXT_NoPoint);
            oBox.Run();
            return;
        }
        oTransaction.Commit();
        // Shows the picked id on the page, where F1 will take it as if it had been typed.
        poSetsModel->SetPointId(oPoint.m_strId);
        LearningTargetS& oTaught = poSetsModel->GetLearningTarget();
        oTaught.m_ulUniqueId = oPoint.m_ulUniqueId;
        oTaught.m_strPointId = oPoint.m_strId;
        // Holds for this point alone; the flag is cleared when the survey closes.
        oTaught.m_bIsTargetFromDB = true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowErrorReport(oError);
    }
}

void DefinePointsForSetControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    SetsModelC* poSetsModel = Sets();
    if (poSetsModel == nullptr)
    {
        return;
    }
    switch (lCtrlId)
    {
    case CTL_DataManager:
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            TakePickedPoint();
        }
        // The data manager frees the point list it walked.
        RemoveController(CTL_DataManager);
        // Cleared together with the removal, as the list is gone and TakePickedPoint tests this
        // pointer.
        m_poPntLstItr = nullptr;
        break;
    case CTL_Survey:
        if (lExitCode == GUI::EC_KEY_CONT)
        {
            // The survey ended without leaving a set, so there is nothing to go on with.
            if (poSetsModel->IsEmpty(LIST_Set))
            {
                Close(GUI::EC_KEY_CONT);
                return;
            }
            // Reached when F5 has switched learning off and the survey it started has completed
            // the sets.
            if (poSetsModel->AreAllSetCompleted() && !poSetsModel->IsLearning())
            {
                FinishTeaching();
                return;
            }
            GetIdGenerator()->AfterStore();
            // With this method a point ends in face two. Where the instrument can change face, the
            // telescope is turned back, so that the next point starts in face one.
            if (poSetsModel->GetMeasMethod() == MM_A1A2B1B2 &&
                TPI::SimulatedInstrumentC::Instance().GetFace() == TPI::MeasDataC::FK_Face2 &&
                TPI::OrlaCoreFacade::HasCapability(CAP_ChangeFace))
            {
                // Cleared here as well, because the return below skips the common reset.
                poSetsModel->GetLearningTarget().m_bIsTargetFromDB = false;
                OnShiftF5Pressed();
                // The page is refreshed when the face change closes and comes through the default
                // case.
                return;
            }
        }
        else if (lExitCode == GUI::EC_KEY_ESC && !poSetsModel->IsLearning() && poSetsModel->IsEmpty(LIST_Set))
        {
            Close(GUI::EC_KEY_CONT);
            return;
        }
        poSetsModel->GetLearningTarget().m_bIsTargetFromDB = false;
        break;
    default: break;
    }
    RefreshPage();
}
} // namespace SOA
