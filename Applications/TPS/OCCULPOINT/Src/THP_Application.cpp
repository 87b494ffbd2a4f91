/*
 * Runs the survey as a state machine over controller ids: a controller closes with an exit code,
 * and OnActiveControllerClosed chooses from code and id which one comes next or whether the
 * application ends. The constructor builds the model and the configuration controller, saves the
 * instrument's reflector height and sets it to 0; Close and the destructor give it back. Start
 * picks the first screen, and Activate makes the other controllers when they are first needed. The
 * survey and result controllers share one model, which also carries the flags for a new
 * application and for a configuration opened from the survey.
 */
#include "THP_Application.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/RunApplication.h"
#include "THP_ConfigController.h"
#include "THP_ConfigModel.h"
#include "THP_HptResult.h"
#include "THP_HptSurvey.h"
#include "THP_Model.h"
#include "THP_VersionAbout.h"
#include "GUI/FunctionKeyI.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

#include <new>

namespace THP
{
namespace
{
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long TOK_RodData = 30;
constexpr unsigned long CAP_PrismSearch = 0x8;
constexpr unsigned long CAP_PrismLock = 0x10;

const ABL::ApplicationCommandFactoryC<THPApplicationC, THPApplicationC::APP_ID, 2, 0, 1, THPApplicationC::APP_ID,
                                      ABL::DefaultExecuteTesterC>
    s_oCommandFactory;

// Measuring the rod needs the reflector's centre: the instrument's reflector height is 0.
void SetReflectorHeight(float fHeight)
{
    TPI::MeasConfigC oConfig;
    // A height the configuration does not accept is not activated, and the caller is not told.
    if (oConfig.SetReflectorHeight(fHeight))
    {
        oConfig.Activate();
    }
}
} // namespace

THPApplicationC::THPApplicationC() : m_oJobCommand(this, &THPApplicationC::OnJobChanged)
{
    auto* poConfig = new ConfigModelC();
    auto* poModel = new THPModelC(poConfig);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ModelHandlerC::SetModel(pModel)");
    }
    const TPI::MeasConfigC oConfig;
    // The height must be read before the 0 is set below, or the 0 itself would be saved and later
    // given back.
    poModel->SetSavedReflHeight(oConfig.GetReflectorHeight());
    m_bReflectorHeightGiven = true;
    SetReflectorHeight(0.0F);
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, K_CONF_TOK));
    // Either capability is enough. The value must stand before the configuration controller is
    // made, because its dialog decides in its constructor whether to show the automatic
    // positioning line.
    poConfig->m_bInstrCanPosition =
        TPI::OrlaCoreFacade::HasCapability(CAP_PrismSearch) || TPI::OrlaCoreFacade::HasCapability(CAP_PrismLock);
    for (int n = 0; n < 3; ++n)
    {
        poModel->AppendPointsVec();
    }
    // The configuration controller is made here because Activate has no branch that creates it;
    // the calls that open it use SetActiveController directly.
    AddController(CTL_Config, new ConfigControllerC(poModel));
    poModel->SetNewApplNeeded(true);
    poModel->SetJobName(poModel->GetMeasJobName());
    ABL::AppSystemInfoC::Instance()->GetSubject().Attach(&m_oJobCommand);
    AddActivateListener(new ABL::LockActiveMeasSysC());
}

THPApplicationC::~THPApplicationC()
{
    // The command points to this object and is attached to a subject the application does not own,
    // so it is detached before the members go.
    m_oJobCommand.DetachAll();
    GiveBackReflectorHeight();
}

void THPApplicationC::GiveBackReflectorHeight()
{
    // Close and the destructor both come here. The flag lets the saved height be set once, so a
    // second call cannot overwrite a height chosen after the application closed.
    if (THPModelC* poModel = GetThpModel(); poModel != nullptr && m_bReflectorHeightGiven)
    {
        m_bReflectorHeightGiven = false;
        SetReflectorHeight(poModel->GetSavedReflHeight());
    }
}

THPModelC* THPApplicationC::GetThpModel() const
{
    return dynamic_cast<THPModelC*>(GetModel());
}

void THPApplicationC::Start(long lApplicationId)
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        GUI::ApplicationC::Start(lApplicationId);
        return;
    }
    if (poModel->GetConfigModel()->IsRodGeometryIncomplete())
    {
        // Set before the controller is activated, since the dialog looks at this request on
        // activation, moves the focus to the rod length and clears it.
        poModel->SetFocusRodData(true);
        SetActiveController(CTL_Config, false);
        GUI::ApplicationC::Start(lApplicationId);
        ABL::MessageBoxC oBox(3, MSG_RodData, APP_ID, TOK_RodData, GUI::MessageDialogC::BTN_Ok);
        oBox.Run();
        return;
    }
    // The model remembers the job it last worked with; when the measuring job has another name by
    // now, a new application is asked for and the name is taken over.
    if (poModel->GetMeasJobName() != poModel->GetJobName())
    {
        poModel->SetNewApplNeeded(true);
        poModel->SetJobName(poModel->GetMeasJobName());
    }
    Activate(CTL_HptSurvey);
    GUI::ApplicationC::Start(lApplicationId);
}

void THPApplicationC::Activate(long lCtrlId)
{
    // An existing controller is used again with its state. An id without a branch below leaves the
    // pointer null and ends in the report, with the active controller unchanged.
    if (GetController(lCtrlId) == nullptr)
    {
        GUI::ControllerC* poController = nullptr;
        if (lCtrlId == CTL_HptSurvey)
        {
            poController = new HptSurveyControllerC(GetThpModel());
        }
        else if (lCtrlId == CTL_HptResult)
        {
            poController = new HptResultControllerC(GetThpModel());
        }
        else if (lCtrlId == CTL_VersionAbout)
        {
            poController = new VersionAboutControllerC();
        }
        if (poController == nullptr || !AddController(lCtrlId, poController))
        {
            UTL_ASSERT_TEXT("AddController(lCtrlId, poController)");
            return;
        }
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
    }
}

void THPApplicationC::OnBack(long lCtrlId)
{
    // The model is used without a test here: OnActiveControllerClosed, the one caller, has already
    // returned when there is none.
    THPModelC* poModel = GetThpModel();
    const unsigned short nRefl = poModel->GetActRefl();
    const short nReflectors = poModel->GetConfigModel()->m_nNoOfRefl;
    switch (lCtrlId)
    {
    case CTL_HptSurvey:
        // At the first reflector there is no earlier point to go back to, so the whole application
        // is dropped and the next start needs a new one.
        if (nRefl <= 1)
        {
            poModel->DelApplPoints();
            poModel->DelApplication();
            poModel->SetNewApplNeeded(true);
            RemoveController(CTL_HptSurvey);
            Quit();
            return;
        }
        // A point the job would not delete keeps the surveyor where he was, its error told: the
        // controller that closed opens again on the same reflector, or the screen would be empty.
        if (poModel->DelReflectorPoint(nRefl - 2))
        {
            // With nRefl 3 the point at index 1, the second reflector's, has been deleted, and the
            // survey goes on at reflector 2.
            poModel->SetActRefl(nRefl - 1);
        }
        Activate(CTL_HptSurvey);
        return;
    case CTL_HptResult:
        // Going back from the result deletes the last reflector's point, index 2 with three
        // reflectors and 1 with two; if that fails, the result is shown again.
        Activate(poModel->DelReflectorPoint(nReflectors - 1) ? CTL_HptSurvey : CTL_HptResult);
        return;
    case CTL_VersionAbout:
        SetActiveController(CTL_Config, true);
        return;
    case CTL_Config:
        if (poModel->IsConfigFromSurvey())
        {
            poModel->SetConfigFromSurvey(false);
            Activate(CTL_HptSurvey);
            return;
        }
        Quit();
        return;
    default:
        return;
    }
}

void THPApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    THPModelC* poModel = GetThpModel();
    if (poModel == nullptr)
    {
        return;
    }
    switch (lExitCode)
    {
    case GUI::EC_KEY_CONT:
        if (lCtrlId == CTL_Config)
        {
            Activate(CTL_HptSurvey);
        }
        else if (lCtrlId == CTL_HptResult)
        {
            Close(GUI::EC_KEY_CONT);
        }
        return;
    case GUI::EC_KEY_ESC:
        OnBack(lCtrlId);
        return;
    case GUI::EC_KEY_QUIT:
        Close(GUI::EC_KEY_CONT);
        return;
    // The configuration controller closes with its own constants EXIT_Config and EXIT_Next, 10 and
    // 11; they must stay equal to EC_Config and EC_Next.
    case EC_Config:
        if (lCtrlId == CTL_HptSurvey)
        {
            poModel->SetConfigFromSurvey(true);
            SetActiveController(CTL_Config, true);
        }
        else if (lCtrlId == CTL_Config && poModel->IsConfigFromSurvey())
        {
            poModel->SetConfigFromSurvey(false);
            Activate(CTL_HptSurvey);
        }
        return;
    case EC_Next:
        if (lCtrlId == CTL_Config)
        {
            Activate(CTL_VersionAbout);
        }
        else if (lCtrlId == CTL_VersionAbout)
        {
            SetActiveController(CTL_Config, true);
        }
        else if (lCtrlId == CTL_HptSurvey)
        {
            Activate(CTL_HptResult);
        }
        else if (lCtrlId == CTL_HptResult)
        {
            Activate(CTL_HptSurvey);
        }
        return;
    case EC_Restart:
        Activate(CTL_HptSurvey);
        return;
    default:
        return;
    }
}

bool THPApplicationC::Close(long lExitCode)
{
    GiveBackReflectorHeight();
    return GUI::ApplicationC::Close(lExitCode);
}

void THPApplicationC::Quit()
{
    Close(QUIT_EXIT_CODE);
}

void THPApplicationC::OnF2Pressed()
{
    SetActiveController(CTL_Config, true);
}

void THPApplicationC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}

void THPApplicationC::OnJobChanged(long lEventId, long lArgument)
{
    // Only the flag is set; the stored job name stays as it is until Start compares it.
    if (lEventId == ABL::AppSystemInfoC::EVT_JobChanged && lArgument == ABL::AppSystemInfoC::JM_MeasJob)
    {
        if (THPModelC* poModel = GetThpModel())
        {
            poModel->SetNewApplNeeded(true);
        }
    }
}
} // namespace THP

int Start10160(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) THP::THPApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, THP::THPApplicationC::APP_ID, nArg1, nArg2);
}
