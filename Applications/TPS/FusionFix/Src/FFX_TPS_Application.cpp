/*
 * Runs the application through which a machine system drives the total station: it opens the link,
 * adds the settings and tracking controllers, prepares the measuring configuration and carries out
 * search and positioning requests. Requests that move the telescope pass through
 * ControllerForMove, which ends tracking first. Closing has two stages: Close hands the exit code
 * to the sub-pixel switch, and the switch's callback reaches Shutdown, which closes the
 * framework's application. The destructor detaches the observers before it deletes the
 * controllers, and the link goes last.
 */
#include "FFX_TPS_Application.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "CPI/ResultCodes.h"
#include "FFX_TPS_ComInterface.h"
#include "FFX_TPS_ConfigController.h"
#include "FFX_TPS_MainTrackController.h"
#include "FFX_TPS_TpsConfigModel.h"
#include "GMP/Point3DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/SystemMessagesC.h"
#include "TBL/LockOut.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <new>

namespace FFX::TPS
{
namespace
{
constexpr int nAUTOMATION_Positioning = 5;
constexpr int nAUTOMATION_Searching = 6;
// The machine system's own reflector: a 360-degree prism of its kind.
constexpr int nREFLECTOR_TYPE_MachineSystem = 12;
constexpr double dREFLECTOR_CONSTANT_MachineSystem = 0.0231;
constexpr unsigned long ulTOK_MachineSystemReflector = 7655;
// Messages of this kind stay on the controller.
constexpr long lKIND_NotForwarded = 4;
} // namespace

TpsFusionfixApplC* GetAppl()
{
    // Looked up by id on each call; an application of another type under this id gives null as
    // well.
    auto* poAppl = dynamic_cast<TpsFusionfixApplC*>(GUI::AppManagerC::Instance().GetApplication(TpsFusionfixApplC::APP_ID));
    if (poAppl == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poAppl");
    }
    return poAppl;
}

TpsFusionfixApplC::TpsFusionfixApplC() = default;

TpsFusionfixApplC::~TpsFusionfixApplC()
{
    // Both observers call back into this object, so they leave their subjects before anything is
    // taken down.
    m_oConfigObserver.DetachAll();
    m_oSystemMessageObserver.DetachAll();
    DeleteControllers();
    ComInterfaceC::DestroyInstance();
}

void TpsFusionfixApplC::Start(long lApplicationId)
{
    // The returned link is not used here; the call has it in place before the controllers are
    // created.
    ComInterfaceC::Instance();
    if (TPI::Sensor()->SetAutoModeOnlyFastInc(true) != CPI::RC_OK)
    {
        UTL_ASSERT_TEXT("CPI::RC_OK == TPI::Sensor()->SetAutoModeOnlyFastInc(true)");
    }
    auto* poConfigController = new ConfigControllerC();
    if (!AddController(CTL_Config, poConfigController, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, poConfigController, false)");
    }
    // Null when the base class holds no model of this type. The tracking controller is handed the
    // pointer as it is, and the uses further down test it.
    TpsConfigModelC* poConfigModel = GetTpsConfigModel();
    // The tracking controller is activated only when it could be added; either failure is reported
    // and the start goes on.
    if (!AddController(CTL_MainTrack, new MainTrackControllerC(poConfigModel), false) ||
        !SetActiveController(CTL_MainTrack, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_MainTrack, poMainController, true)");
    }
    FusionfixApplC::Start(lApplicationId);
    GUI::SystemMessagesC::GetSubject().Attach(&m_oSystemMessageObserver);
    if (poConfigModel != nullptr && poConfigModel->GetSubpixel())
    {
        // Asks for the mode on, with no end of the application after it; Close passes the opposite
        // pair together with an exit code.
        SetSubPixel({true, false, 0, -1});
    }
    if (poConfigModel != nullptr)
    {
        poConfigModel->GetNotifier().Attach(&m_oConfigObserver);
    }
}

void TpsFusionfixApplC::OnApplicationStarted()
{
    TPI::MeasConfigC oMeasConfig;
    const bool bSuccess = oMeasConfig.Get();
    // Without a configuration nothing is set on the instrument, but the base class still gets its
    // call at the end.
    if (!bSuccess)
    {
        UTL_ASSERT_TEXT("bSuccess");
    }
    else
    {
        bool bKnown = false;
        for (const TPI::MeasConfigC::ReflectorS& oReflector : oMeasConfig.GetReflectors())
        {
            // The "or" keeps an earlier hit: types 3, 12, 7 give false, true, true, so the
            // reflector is not added a second time.
            bKnown = bKnown || oReflector.nType == nREFLECTOR_TYPE_MachineSystem;
        }
        if (!bKnown)
        {
            oMeasConfig.AddReflector({StringC(0, ulTOK_MachineSystemReflector), nREFLECTOR_TYPE_MachineSystem,
                                      static_cast<float>(dREFLECTOR_CONSTANT_MachineSystem)});
        }
        // A refused setting is reported and the rest still follow. All of them have to be made
        // before the one Activate below, which puts them into force together.
        if (!oMeasConfig.SetATRMode(TPI::MeasConfigC::AM_Lock))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetATRMode(SDI::TPSMeasDataC::AM_Lock)");
        }
        if (const TpsConfigModelC* poModel = GetTpsConfigModel())
        {
            oMeasConfig.SetReflectorHeight(static_cast<float>(poModel->GetReflectorHeight()));
            oMeasConfig.SetReflectorHeightKind(REFLECTOR_HEIGHT_KIND);
        }
        oMeasConfig.SetSwitch(0, true);
        oMeasConfig.SetSwitch(1, true);
        if (!oMeasConfig.Activate())
        {
            UTL_ASSERT_TEXT("oMeasConfig.Activate()");
        }
    }
    FusionfixApplC::OnApplicationStarted();
}

void TpsFusionfixApplC::OnApplEvent(long lId, long /*lValue*/)
{
    if (lId == EVT_Started)
    {
        ComInterfaceC::Instance()->SendApplicationStartup();
    }
}

void TpsFusionfixApplC::OnApplicationExit()
{
    // A failure is only reported; the shutdown message goes out all the same.
    if (!TBL::LockOut())
    {
        UTL_ASSERT_TEXT("TBL::LockOut()");
    }
    ComInterfaceC::Instance()->SendApplicationShutdown();
}

void TpsFusionfixApplC::OnSystemMessageEvent(long lId, long lParameter)
{
    if (lId != GUI::SystemMessagesC::EVT_MessageShown)
    {
        return;
    }
    // The event carries only a parameter to find the box by; when no box is found, nothing is
    // sent.
    const GUI::MessageDialogC* poBox = GUI::SystemMessagesC::Find(lParameter);
    if (poBox != nullptr && poBox->GetMessageKind() != lKIND_NotForwarded)
    {
        // The kind is cut to 8 bits, so it has to lie within 0 to 255 to arrive unchanged.
        ComInterfaceC::Instance()->SendInstrumentMessage(0.0, static_cast<uint8_t>(poBox->GetMessageKind()),
                                                         static_cast<int32_t>(poBox->GetMessageNumber()),
                                                         poBox->GetText());
    }
}

long TpsFusionfixApplC::GetState() const
{
    // Tracking outranks the automation's state, and the base class answers only when neither
    // applies. ControllerForMove relies on ST_Tracking to know that tracking has to be stopped.
    if (TPI::Sensor()->IsTrackingPrism())
    {
        return ST_Tracking;
    }
    const int nAutomation = TPI::Sensor()->GetAutomationState();
    if (nAutomation == nAUTOMATION_Positioning || nAutomation == nAUTOMATION_Searching)
    {
        return ST_Busy;
    }
    return FusionfixApplC::GetState();
}

long TpsFusionfixApplC::GetDataSource() const
{
    const ComInterfaceC* poLink = ComInterfaceC::Instance();
    // The GNSS link wins: with both peers linked the result is 1, with only the third class 2.
    // SearchPrism asks for a search direction only on 1.
    if (poLink->GetLink(ComInterfaceC::unROLE_GNSS) != 0)
    {
        return 1;
    }
    return poLink->GetLink(ComInterfaceC::unROLE_THIRD) != 0 ? 2 : 0;
}

void TpsFusionfixApplC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // The end of any other controller, the settings for example, leaves the application running.
    if (lCtrlId != CTL_MainTrack)
    {
        return;
    }
    if (!Close(lExitCode, true) && !SetActiveController(CTL_MainTrack, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_MainTrack, true)");
    }
}

bool TpsFusionfixApplC::Close(long lExitCode, bool /*bFromController*/)
{
    // A repeated request is accepted but changes nothing, so the first exit code stands: after
    // StopApplication has closed with 3, a controller closing with 0 gets true and the 3 remains.
    if (m_bClosing)
    {
        return true;
    }
    m_bClosing = true;
    // Nothing ends here yet. The request carries the mode off, the wish to end and the exit code,
    // which the switch later passes to Shutdown.
    SetSubPixel({false, true, 0, static_cast<int32_t>(lExitCode)});
    return true;
}

bool TpsFusionfixApplC::Shutdown(long lExitCode)
{
    // The base class has to be named: a plain Close(lExitCode) would reach this class's override,
    // find m_bClosing set and return true without closing.
    return GUI::ApplicationC::Close(lExitCode);
}

bool TpsFusionfixApplC::StopApplication(bool bPowerOff)
{
    // Closing is requested before the switch-off, and the result tells only of the closing.
    const bool bClosing = Close(EXIT_Quit, false);
    if (bPowerOff)
    {
        TPI::Sensor()->RequestSwitchOff();
    }
    return bClosing;
}

void TpsFusionfixApplC::SetSubPixel(const SubPixelSwitchS& oSwitch)
{
    m_oSubPixelSwitch.Set(oSwitch);
}

void TpsFusionfixApplC::OnSubPixelTimer(long /*lId*/, long /*lArgument*/)
{
    m_oSubPixelSwitch.Retry();
}

TpsConfigModelC* TpsFusionfixApplC::GetTpsConfigModel() const
{
    // Unlike the controller getters below, a null result is not reported here; callers test for
    // it.
    return dynamic_cast<TpsConfigModelC*>(GetConfigModel());
}

ConfigControllerC* TpsFusionfixApplC::GetConfigController() const
{
    auto* poController = dynamic_cast<ConfigControllerC*>(GetController(CTL_Config));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poController;
}

MainTrackControllerC* TpsFusionfixApplC::GetMainTrackController() const
{
    auto* poController = dynamic_cast<MainTrackControllerC*>(GetController(CTL_MainTrack));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poController;
}

MainTrackControllerC* TpsFusionfixApplC::ControllerForMove()
{
    // Tracking is stopped before the active controller is checked, so a call that ends in null may
    // already have ended it. Null also comes back when tracking cannot be stopped or the tracking
    // controller is not found.
    if (GetState() == ST_Tracking && !StopTracking())
    {
        return nullptr;
    }
    if (GetActiveControllerId() != CTL_MainTrack)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return GetMainTrackController();
}

bool TpsFusionfixApplC::SearchPrism(long lMode)
{
    MainTrackControllerC* poController = ControllerForMove();
    if (poController == nullptr || !poController->GetSearchProcedure().SetMode(static_cast<int>(lMode), false))
    {
        return false;
    }
    bool bTurnRight = true;
    double dHz = 0.0;
    // Without the GNSS link, or when no direction can be given, the search runs on the mode alone.
    if (GetDataSource() == 1 && poController->GetSearchDirection(bTurnRight, dHz))
    {
        poController->GetSearchProcedure().SetScanDirection360(bTurnRight, dHz);
    }
    // Announced last, so that mode and direction are already set when the event is handled.
    Announce(EVT_StartSearch, 0);
    return true;
}

bool TpsFusionfixApplC::PositTelescope(GMP::Point3DC& oPoint)
{
    MainTrackControllerC* poController = ControllerForMove();
    return poController != nullptr && poController->PositTelescopeToPoint(oPoint);
}

bool TpsFusionfixApplC::PositTelescopeAngles(double dHz, double dV)
{
    MainTrackControllerC* poController = ControllerForMove();
    if (poController == nullptr)
    {
        return false;
    }
    // No result is looked at, so true means that the move was passed on, not that the angles were
    // reached.
    poController->PositTelescopeToAngles(dHz, dV, true);
    return true;
}
} // namespace FFX::TPS

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<FFX::TPS::TpsFusionfixApplC, FFX::TPS::TpsFusionfixApplC::APP_ID, 2, 0, 1,
                                FFX::TPS::TpsFusionfixApplC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start10142(int nArg1, int nArg2)
{
    // With nothrow a failed allocation gives null instead of an exception, and RunApplication
    // receives that null.
    GUI::ApplicationC* poApplication = new (std::nothrow) FFX::TPS::TpsFusionfixApplC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, FFX::TPS::TpsFusionfixApplC::APP_ID, nArg1, nArg2);
}
