#include "FFX_Application.h"

#include "ABL/AppConfigModelC.h"
#include "FFX_ConfigModel.h"
#include "GUI/AppManagerC.h"
#include "GUI/ControllerC.h"
#include "UTL/Report.h"

namespace FFX
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;
} // namespace

void FusionfixApplC::SetState(long lState)
{
    if (lState != m_lState)
    {
        m_lState = lState;
        Announce(EVT_StateChanged, lState);
    }
}

void FusionfixApplC::Start(long lApplicationId)
{
    m_oNotifier.Attach(&m_oNotifyCommand);
    GUI::ApplicationC::Start(lApplicationId);
}

void FusionfixApplC::OnApplicationStarted()
{
    Announce(EVT_Started, 0);
    LogApplicationVersion();
}

void FusionfixApplC::LogApplicationVersion() const
{
    ABL::AppVersionS oVersion;
    ABL::AppConfigModelC::ReadAppVersion(GetApplicationId(), oVersion);
    UTL_LOG(nLOG_LEVEL, "ApplicationVersion: %d.%d.%d\n", oVersion.usMajor, oVersion.usMinor, oVersion.usBuild);
}

ConfigModelC* FusionfixApplC::GetConfigModel() const
{
    const GUI::ControllerC* poController = GetController(CTL_Config);
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return dynamic_cast<ConfigModelC*>(poController->GetModel());
}

void FusionfixApplC::Announce(long lId, long lValue)
{
    GUI::AppManagerC::Instance().Post(this, [this, lId, lValue]() { m_oNotifier.Notify(lId, lValue); });
}

bool FusionfixApplC::PressTrackingKey()
{
    if (GetActiveControllerId() != CTL_MainTrack)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GUI::ControllerC* poController = GetController(CTL_MainTrack);
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    poController->DispatchFunctionKey(GUI::FKEY_F1);
    return true;
}

bool FusionfixApplC::StartTracking()
{
    return GetState() == ST_Tracking || PressTrackingKey();
}

bool FusionfixApplC::StopTracking()
{
    return GetState() != ST_Tracking || PressTrackingKey();
}
} // namespace FFX
