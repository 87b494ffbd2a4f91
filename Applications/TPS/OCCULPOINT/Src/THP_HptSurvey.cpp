/*
 * Drives the measuring of the rod's reflectors as a small state machine. A key or quick code
 * starts a measurement, Store writes the record into the model's element for the active reflector
 * and into the job, and OnTargetPointMeasFinished then checks the geometry and either stays, goes
 * on to the next reflector or closes with an exit code. The measuring state decides what the
 * function keys say and do, and m_bMapPage whether the map is redrawn. Reflectors count from 1 and
 * the model's elements from 0, so the element index is set from the active reflector before an
 * element is read or written.
 */
#include "THP_HptSurvey.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SetupStateC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/PointStoreC.h"
#include "GUI/AppC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/MessageDialogC.h"
#include "TBL/DistAvgDlgC.h"
#include "TBL/MeasTargetFlagsC.h"
#include "THP_ConfigModel.h"
#include "THP_HiddenPointCalc.h"
#include "THP_HptSurveyDialog.h"
#include "THP_HptSurveyPage.h"
#include "THP_Model.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <numbers>

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long TOK_Cont = 11;
constexpr unsigned long TOK_FirstPrompt = 35;
constexpr unsigned long TOK_FirstTitle = 46;
constexpr unsigned long TOK_DeviationText = 68;
constexpr unsigned long TOK_Again = 71;
constexpr unsigned long TOK_AgainAll = 61;
constexpr unsigned long TOK_Inconsistent = 45;
constexpr unsigned long TOK_NoDistance = 6757;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr unsigned long K_QUIT_TOK = 5460;
constexpr unsigned long TOK_All = 6699;
constexpr unsigned long TOK_Dist = 5729;
constexpr unsigned long TOK_Rec = 5730;
constexpr unsigned long TOK_Stop = 5734;
constexpr unsigned long TOK_Finish = 5590;
constexpr unsigned long CAP_DistanceKeys = 2;
// The kinds of quick code: two that measure, two that run a set-up command with the code.
constexpr long QC_Measure = 2;
constexpr long QC_MeasureOther = 3;
constexpr long QC_Command = 4;
constexpr long QC_CommandOther = 5;
// The first and second text of the deviation messages 5301 to 5303, by the distance checked.
constexpr unsigned long TOK_DeviationFirst[] = {38, 41, 43};
constexpr unsigned long TOK_DeviationSecond[] = {39, 42, 44};
} // namespace

HptSurveyControllerC::HptSurveyControllerC(THPModelC* poThpModel)
    : m_oPositionCommand(this, &HptSurveyControllerC::OnPosition),
      m_oQuickCodeCommand(this, &HptSurveyControllerC::OnQuickCode)
{
    InitMeasurement(poThpModel);
    if (!MapViewControllerC::SetModel(poThpModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(poThpModel)");
    }
    auto* poMapDialog = new ABL::MapDialogC(0L);
    poMapDialog->SetDialogNumber(-1);
    // The survey dialog takes the map dialog as one of its pages; GetMapDialog later fetches it
    // back from there.
    if (!AddDialog(DLG_Survey, new HptSurveyDialogC(poThpModel, this, poMapDialog)))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SURVEY, m_poSurveyDlg)");
    }
    if (!SetActiveDialog(DLG_Survey, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_SURVEY, false )");
    }
    // Added here but not shown: SetMeasFunctionKeys brings it up when the measurement enters
    // MS_UntilFinish.
    AddDialog(DLG_DistAvg, new TBL::DistAvgDlgC(poThpModel));
    SetKey(GUI::FKEY_F1, MODULE, TOK_Cont);
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController(1)))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

HptSurveyControllerC::~HptSurveyControllerC()
{
    // The commands go first, so that no position or quick code event reaches this object while the
    // measurement is being stopped.
    m_oPositionCommand.DetachAll();
    m_oQuickCodeCommand.DetachAll();
    StopMeasurement();
}

HptSurveyDialogC* HptSurveyControllerC::GetSurveyDialog() const
{
    return dynamic_cast<HptSurveyDialogC*>(GetDialog(DLG_Survey));
}

ABL::MapDialogC* HptSurveyControllerC::GetMapDialog()
{
    HptSurveyDialogC* poDialog = GetSurveyDialog();
    return poDialog == nullptr ? nullptr : poDialog->GetMapPage();
}

void HptSurveyControllerC::SetKey(unsigned short unKey, long lModule, unsigned long ulToken, bool bEnabled)
{
    SetFunctionKey(unKey, {StringC(lModule, ulToken), 0xFFFF, bEnabled, this});
}

void HptSurveyControllerC::ShowReflector(unsigned short nRefl)
{
    // Title and prompt are found by counting on from the first token, so a number outside 1 to 3
    // would pick an unrelated text. Reflector 2 gives title 46 + 2 - 1 = 47 and prompt 35 + 2 - 1
    // = 36.
    if (nRefl < 1 || nRefl > 3)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (HptSurveyDialogC* poDialog = GetSurveyDialog())
    {
        poDialog->SetTitle(StringC(MODULE, TOK_FirstTitle + nRefl - 1));
    }
    const StringC strPrompt(MODULE, TOK_FirstPrompt + nRefl - 1);
    // The hidden point stored just before stays named on the line with the first prompt.
    const StringC strStored = nRefl == 1 && GetThpModel() != nullptr ? GetThpModel()->TakeStoredNote() : StringC();
    GUI::AppC::ShowMessage(strStored.IsEmpty() ? strPrompt : StringC(strStored.Std() + L" " + strPrompt.Std()));
}

void HptSurveyControllerC::OnControllerActivated()
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
        return;
    }
    ABL::PointStoreC* poStore = GetPointStore();
    if (!poStore->IsActive())
    {
        poStore->Activate(true);
    }
    GetIdGenerator()->Reset();
    // The flag is cleared once the record is made, so coming back to this controller does not make
    // another until the model asks for it again.
    if (poModel->IsNewApplNeeded())
    {
        CreateApplRecord();
        poModel->SetNewApplNeeded(false);
    }
    GetPointStore()->SetJobRecord(poModel->GetApplication());
    const unsigned short nRefl = poModel->GetActRefl();
    // The calls on the current element that follow depend on this index: reflector 2 works on
    // element 1.
    poModel->SetPointsVecIdx(nRefl - 1);
    poModel->SetPointMeasured(false);
    // A reflector measured again keeps its id.
    if (!poModel->GetPointVecID().IsEmpty())
    {
        poModel->SetNextPointId(poModel->GetPointVecID(), 0);
    }
    // A distance taken before the controller was left must not be recorded by F3 now, and a turn
    // or distance-only run from then must not swallow the next result.
    m_bDistTaken = false;
    m_bTurning = false;
    poModel->SetDistOnly(false);
    MapViewControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    SetMeasFunctionKeys(GetState());
    ShowReflector(nRefl);
    if (HptSurveyPageDialogC* poPage = GetSurveyDialog()->GetSurveyPage())
    {
        poPage->UpdateCtrls();
    }
    // Detaching before attaching keeps one attachment however often the controller is activated.
    m_oPositionCommand.DetachAll();
    poModel->GetPositionSubject().Attach(&m_oPositionCommand);
    m_oQuickCodeCommand.DetachAll();
    if (ABL::QuickCodeHandlerC* poHandler = GetSurveyDialog()->GetQuickCodeHandler())
    {
        poHandler->GetSubject().Attach(&m_oQuickCodeCommand);
    }
}

void HptSurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    // No position or quick code event should arrive while the measurement and the map are being
    // taken down.
    m_oPositionCommand.DetachAll();
    m_oQuickCodeCommand.DetachAll();
    if (THPModelC* poModel = GetThpModel())
    {
        poModel->SetDistOnly(false);
    }
    TBL::MeasurementC::Deactivate(lExitCode);
    RemoveTrackObject(TRACK_Target);
    MapViewControllerC::OnControllerDeactivated(lExitCode);
}

void HptSurveyControllerC::OnActiveDialogClosed(long lExitCode)
{
    // Only the distance averaging closes over the survey dialog; back from it ends the distance.
    if (lExitCode == GUI::EC_KEY_ESC && GetState() == MS_UntilFinish)
    {
        StopMeasurement();
    }
    // Whichever way the averaging closed, the survey dialog is shown again. SetMeasFunctionKeys
    // closes it with EC_KEY_CONT once the state is idle, which does not stop anything above.
    SetActiveDialog(DLG_Survey);
}

// Sets the keys for the measuring state and opens or closes the distance averaging with it. The
// captions depend on the active reflector and the page as well as the state, so it has to be
// called after each of these has changed. An unknown state leaves the keys as they are.
void HptSurveyControllerC::SetMeasFunctionKeys(int nState)
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bFirst = poModel->GetActRefl() == 1;
    const bool bDistanceKeys = TPI::OrlaCoreFacade::HasCapability(CAP_DistanceKeys);
    switch (nState)
    {
    case MS_Idle:
        if (bDistanceKeys)
        {
            SetKey(GUI::FKEY_F1, 0, TOK_All);
            SetKey(GUI::FKEY_F2, 0, TOK_Dist);
        }
        SetKey(GUI::FKEY_F3, 0, TOK_Rec);
        SetKey(GUI::FKEY_SHIFT_F1, 0, K_HELP_TOK);
        // The configuration is offered before the first reflector is done, or on the map page.
        // OnShiftF2Pressed tests the same condition, so the two have to change together.
        if (bFirst || m_bMapPage)
        {
            SetKey(GUI::FKEY_SHIFT_F2, 0, K_CONF_TOK);
        }
        else
        {
            SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(), 0xFFFF, false, this});
        }
        if (m_bMapPage)
        {
            ClearFunctionKey(GUI::FKEY_SHIFT_F5);
        }
        else
        {
            SetIdModeKey();
        }
        SetKey(GUI::FKEY_SHIFT_F6, 0, K_QUIT_TOK);
        // The measurement is over, so the averaging dialog goes; OnActiveDialogClosed then brings
        // the survey dialog back.
        if (GetActiveDialogId() == DLG_DistAvg)
        {
            GetActiveDialog()->Close(GUI::EC_KEY_CONT, 0);
        }
        break;
    case MS_Running:
        SetKey(GUI::FKEY_F1, 0, TOK_Stop);
        SetFunctionKey(GUI::FKEY_F2, {StringC(), 0xFFFF, false, this});
        // Recording stays possible while measuring: OnF3Pressed counts a running measurement as a
        // distance taken.
        SetKey(GUI::FKEY_F3, 0, TOK_Rec);
        for (const unsigned short unKey : {GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F5, GUI::FKEY_SHIFT_F6})
        {
            ClearFunctionKey(unKey);
        }
        break;
    case MS_UntilFinish:
        SetKey(GUI::FKEY_F1, 0, TOK_Stop);
        SetKey(GUI::FKEY_F2, 0, TOK_Finish);
        for (const unsigned short unKey : {GUI::FKEY_F3, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F5, GUI::FKEY_SHIFT_F6})
        {
            ClearFunctionKey(unKey);
        }
        // The state can be reported while the averaging is already open; it is then not activated
        // a second time.
        if (GetActiveDialogId() != DLG_DistAvg && !SetActiveDialog(DLG_DistAvg, true))
        {
            UTL_ASSERT_TEXT("SetActiveDialog(DLG_DistAvg, true )");
        }
        break;
    default:
        break;
    }
}

void HptSurveyControllerC::OnPageChanged(long lPage)
{
    // Has to be set before the keys, which differ between the map and the other pages.
    m_bMapPage = lPage == HptSurveyDialogC::PAGE_Map;
    SetMeasFunctionKeys(GetState());
    if (m_bMapPage)
    {
        // While the map is hidden its updates are skipped, as in OnPosition and Store, so it
        // catches up here when it is shown.
        UpdateGraphics();
        UpdateTarget();
    }
}

void HptSurveyControllerC::SetAsideReflectorHeight()
{
    TPI::MeasConfigC oConfig;
    const float fHeight = oConfig.GetReflectorHeight();
    THPModelC* poModel = GetThpModel();
    // A height of zero must not be saved: after a height of 1.5 has been set aside the instrument
    // reads 0, and the next key press would otherwise overwrite the saved 1.5 with 0.
    if (fHeight == 0.0F || poModel == nullptr)
    {
        return;
    }
    poModel->SetSavedReflHeight(fHeight);
    if (oConfig.SetReflectorHeight(0.0F))
    {
        oConfig.Activate();
    }
}

// Measures and stores in one go when idle; in any other state the key is the stop key.
void HptSurveyControllerC::OnF1Pressed()
{
    SetAsideReflectorHeight();
    if (GetState() != MS_Idle)
    {
        StopMeasurement();
        return;
    }
    // A distance taken earlier with F2 is given up, since this measurement brings its own.
    m_bDistTaken = false;
    GetThpModel()->SetDistOnly(false);
    TBL::MeasTargetFlagsC oFlags;
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Distance);
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Store);
    MeasTargetPoint(oFlags);
}

// Measures a distance without storing it, for F3 to record later. During averaging the key ends
// the measurement and keeps its result flow, where F1 stops it.
void HptSurveyControllerC::OnF2Pressed()
{
    SetAsideReflectorHeight();
    if (GetState() == MS_UntilFinish)
    {
        FinishMeasurement();
        return;
    }
    TBL::MeasTargetFlagsC oFlags;
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Distance);
    // Set before the start, because OnTargetPointMeasFinished reads it to leave out the checks and
    // the step to the next reflector. If the measurement does not start, it is taken back below.
    GetThpModel()->SetDistOnly(true);
    m_bDistTaken = MeasTargetPoint(oFlags);
    if (!m_bDistTaken)
    {
        GetThpModel()->SetDistOnly(false);
    }
}

// Stores with a distance that is already there or just being measured; without one the surveyor
// gets a message and nothing is stored.
void HptSurveyControllerC::OnF3Pressed()
{
    SetAsideReflectorHeight();
    if (GetState() == MS_Running)
    {
        m_bDistTaken = true;
    }
    if (!m_bDistTaken)
    {
        ABL::MessageBoxC oBox(0, MSG_NoDistance, MODULE, TOK_NoDistance, GUI::MessageDialogC::BTN_Ok);
        oBox.Run();
        return;
    }
    // One distance serves one record: a second F3 needs a new measurement.
    m_bDistTaken = false;
    // From here the result counts as a full measurement, so the finish handler runs its checks on
    // it.
    GetThpModel()->SetDistOnly(false);
    TBL::MeasTargetFlagsC oFlags;
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Store);
    MeasTargetPoint(oFlags);
}

void HptSurveyControllerC::OnShiftF2Pressed()
{
    THPModelC* poModel = GetThpModel();
    if (GetState() == MS_Idle && poModel != nullptr && (poModel->GetActRefl() == 1 || m_bMapPage))
    {
        Close(EXIT_Config);
    }
}

// The key switches the reflectors' point ids between the running ones and the surveyor's own,
// as on the result page; its captions are the id mode's, not the reflector's 5733 and 5732,
// which are the laser pointer's words here and would name a switch the key does not make.
void HptSurveyControllerC::SetIdModeKey()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F5,
                   {ABL::IdGeneratorC::IdModeKeyCaption(GetIdGenerator()->GetIdMode()), 0xFFFF, true, this});
}

void HptSurveyControllerC::OnShiftF5Pressed()
{
    // The order of the tests matters: the id mode is switched only when idle and off the map page,
    // and a refused switch leaves page and key untouched.
    if (GetState() != MS_Idle || m_bMapPage || !GetIdGenerator()->SwitchIdMode())
    {
        return;
    }
    if (HptSurveyPageDialogC* poPage = GetSurveyDialog()->GetSurveyPage())
    {
        poPage->UpdateCtrls();
    }
    // Renews the caption of the key, which depends on the id mode just switched.
    SetMeasFunctionKeys(GetState());
}

void HptSurveyControllerC::OnShiftF6Pressed()
{
    if (GetState() != MS_Idle)
    {
        StopMeasurement();
    }
    Close(GUI::EC_KEY_QUIT);
}

// Copies the current record into the active reflector's element, then lets the base class store
// the point. The values go into the element before CanStore is asked, so they are there even when
// the answer is false and nothing reaches the job.
bool HptSurveyControllerC::Store()
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr || !poModel->HasCurrentRecord())
    {
        return false;
    }
    // Both are held as local copies, so moving the element index and writing to the model below
    // cannot change them halfway.
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
    const SensorData::PositionC oPosition = poModel->GetPositionRecord();
    poModel->SetPointsVecIdx(poModel->GetActRefl() - 1);
    poModel->SetCoordNorth(oPosition.GetNorth());
    poModel->SetCoordEast(oPosition.GetEast());
    poModel->SetCoordElev(oPosition.GetHeight());
    poModel->SetHz(oRecord.m_dHz);
    poModel->SetV(oRecord.m_dV);
    poModel->SetSlopeDist(oRecord.m_dSlopeDistance);
    poModel->SetHtDiff(TPI::OrlaCoreFacade::ComputeHeightDifference(oRecord, TPI::InstrumentSetupC().GetInstrumentHeight()));
    if (!CanStore())
    {
        ShowWhyNotStorable();
        return false;
    }
    // A store the job refuses has told the surveyor with its error box.
    if (!THPMeasurementC::Store())
    {
        return false;
    }
    // The element names the point just stored: measuring it again deletes that one.
    poModel->SetPointsVecIdx(poModel->GetActRefl() - 1);
    // OnControllerActivated proposes this id again when the same reflector is measured anew.
    poModel->SetPointVecID(GetPointStore()->GetStoredPointId());
    ShowStored();
    if (HptSurveyPageDialogC* poPage = GetSurveyDialog()->GetSurveyPage())
    {
        poPage->UpdateCtrls();
    }
    if (m_bMapPage)
    {
        UpdateTarget();
    }
    SetMeasFunctionKeys(GetState());
    return true;
}

// Compares the distances between the measured reflectors with the rod and, on a deviation, lets
// the surveyor decide. False means the active reflector is to be measured again; its number has
// not changed, so the next measurement fills the same element.
bool HptSurveyControllerC::CheckDeviation()
{
    THPModelC* poModel = GetThpModel();
    const ConfigModelC& oConfig = *poModel->GetConfigModel();
    const HiddenPointCalcC::DeviationS oCheck =
        HiddenPointCalcC(*poModel, HiddenPointCalcC::StationS::FromInstrument()).CheckReflDistances();
    if (oCheck.nResult == 0)
    {
        return true;
    }
    // The result counts from 1 and picks the message and both texts: result 2 gives n = 1, message
    // 5301 + 1 = 5302 and the texts 41 and 42.
    const int n = oCheck.nResult - 1;
    // Each text of its own: the formatting keeps one buffer. The comma's space is the format's,
    // since the second texts begin with their word.
    const StringC strTolerance = THPModelC::FormatDistance(oConfig.m_dMeasToler);
    const StringC strDeviation = THPModelC::FormatDistance(oCheck.adDeviation[n]);
    GUI::MessageDialogC oBox(1);
    oBox.SetMessageId(1, MSG_DeviationR1R2 + n);
    oBox.SetText(StringC::Format(L"%ls %ls, %ls %ls.\n%ls", StringC(MODULE, TOK_DeviationFirst[n]).GetWStr(),
                                 strTolerance.GetWStr(), StringC(MODULE, TOK_DeviationSecond[n]).GetWStr(),
                                 strDeviation.GetWStr(), StringC(MODULE, TOK_DeviationText).GetWStr()));
    oBox.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_OK_TOK));
    oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(MODULE, TOK_Again));
    // Any answer but ANSWER_Again accepts the deviation.
    if (oBox.Run() != ANSWER_Again)
    {
        return true;
    }
    // The reflector is measured again: its point goes, the one this store wrote.
    if (poModel->DelReflectorPoint(poModel->GetActRefl() - 1) && m_bMapPage)
    {
        UpdateGraphics();
    }
    SetMeasFunctionKeys(GetState());
    ShowReflector(poModel->GetActRefl());
    return false;
}

// Tests the hidden point once the third reflector is in; for reflectors 1 and 2 the calculation is
// not even started. If the surveyor wants to begin again, all three points go and the controller
// closes with EXIT_Restart.
bool HptSurveyControllerC::CheckConsistency()
{
    THPModelC* poModel = GetThpModel();
    if (poModel->GetActRefl() != 3 ||
        HiddenPointCalcC(*poModel, HiddenPointCalcC::StationS::FromInstrument()).CheckHiddenPointConsistency())
    {
        return true;
    }
    GUI::MessageDialogC oBox(1);
    oBox.SetMessageId(1, MSG_Inconsistent);
    oBox.SetText(StringC(MODULE, TOK_Inconsistent));
    oBox.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_OK_TOK));
    oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(MODULE, TOK_AgainAll));
    if (oBox.Run() != ANSWER_Again)
    {
        return true;
    }
    for (unsigned short nIdx = 0; nIdx < 3; ++nIdx)
    {
        poModel->DelReflectorPoint(nIdx);
    }
    poModel->MovePointsVecTo(false);
    // The next activation takes the reflector to measure from the model, so this makes it start
    // with the first.
    poModel->SetActRefl(1);
    Close(EXIT_Restart);
    return false;
}

// Takes the end of every measurement started here and sorts out the kind first. A turn to
// reflector 3 and a distance-only run use up their flag and end there; what remains is a reflector
// that may complete the step.
void HptSurveyControllerC::OnTargetPointMeasFinished(int nResult)
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        return;
    }
    if (m_bTurning)
    {
        m_bTurning = false;
        return;
    }
    if (poModel->IsDistOnly())
    {
        poModel->SetDistOnly(false);
        return;
    }
    // Evaluated from left to right: the consistency is looked at only when the distances agree or
    // the surveyor accepted them, so one refusal is not followed by a second question.
    if (nResult != TMR_Measured || !CheckDeviation() || !CheckConsistency())
    {
        return;
    }
    poModel->SetPointsVecIdx(poModel->GetActRefl() - 1);
    poModel->SetPointMeasured(true);
    if (m_bMapPage)
    {
        UpdateGraphics();
    }
    // With two reflectors configured, reflector 1 goes on to NextReflector and reflector 2 meets 2
    // >= 2 and closes for the result.
    if (poModel->GetActRefl() >= poModel->GetConfigModel()->m_nNoOfRefl)
    {
        Close(EXIT_Result);
        return;
    }
    NextReflector();
}

void HptSurveyControllerC::NextReflector()
{
    THPModelC* poModel = GetThpModel();
    const unsigned short nRefl = poModel->GetActRefl() + 1;
    poModel->SetActRefl(nRefl);
    poModel->SetPointsVecIdx(nRefl - 1);
    poModel->SetPointMeasured(false);
    // Follows SetActRefl, because the configuration key is offered for reflector 1 but not for the
    // later ones.
    SetMeasFunctionKeys(GetState());
    ShowReflector(nRefl);
    const ConfigModelC& oConfig = *poModel->GetConfigModel();
    // The direction to the third reflector is calculated from the model's points, so there is no
    // turn before the first two.
    if (nRefl == 3 && oConfig.m_bAutoPosRefl3 && oConfig.m_bInstrCanPosition)
    {
        TurnToReflector3();
    }
}

void HptSurveyControllerC::TurnToReflector3()
{
    double dHz = 0.0;
    double dV = 0.0;
    HiddenPointCalcC(*GetThpModel(), HiddenPointCalcC::StationS::FromInstrument()).CalcAnglesToRefl3(dHz, dV);
    // A vertical angle beyond pi belongs to the second face: 1.6 rad is aimed in face 1, 4.7 rad
    // in face 2.
    const int nFace = dV > std::numbers::pi ? TPI::MeasDataC::FK_Face2 : TPI::MeasDataC::FK_Face1;
    // Stays false when the turn does not start, so that the next finished measurement is not
    // mistaken for its end.
    m_bTurning = MeasTargetPoint(TBL::MeasTargetFlagsC(nFace, dHz, dV, 0));
}

void HptSurveyControllerC::OnQuickCode(long lEventId, long)
{
    ABL::QuickCodeHandlerC* poHandler = GetSurveyDialog()->GetQuickCodeHandler();
    if (lEventId != ABL::QuickCodeHandlerC::EVT_ValidCode || poHandler == nullptr || !poHandler->HasCode())
    {
        return;
    }
    switch (poHandler->GetKind())
    {
    case QC_Measure:
    case QC_MeasureOther:
        // When not idle, F1 would stop the measurement, so the code records with F3 instead.
        if (GetState() == MS_Idle)
        {
            OnF1Pressed();
        }
        else
        {
            OnF3Pressed();
        }
        return;
    case QC_Command:
    case QC_CommandOther:
    {
        // The framework's next set-up step takes the code as its station.
        const bool bKind4 = poHandler->GetKind() == QC_Command;
        ABL::SetupStateC oState;
        // Read before the change, so that Write puts back the rest of the state with just the
        // station replaced. Write comes before the command, which continues from the stored state.
        oState.Read();
        bKind4 ? oState.SetKind4Station(poHandler->GetCode()) : oState.SetKind5Station(poHandler->GetCode());
        oState.Write();
        ABL::CommandFactoryContainerC::Instance()->ExecuteCommand(bKind4 ? ABL::SetupStateC::CMD_ContinueKind4
                                                                         : ABL::SetupStateC::CMD_ContinueKind5);
        // The code is given back last, since GetCode is still needed above.
        poHandler->Release();
        return;
    }
    default:
        return;
    }
}

void HptSurveyControllerC::OnPosition(long, long)
{
    if (m_bMapPage)
    {
        UpdateTarget();
    }
}
} // namespace THP
