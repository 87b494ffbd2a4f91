#include "ABL/SystemSubject.h"

#include "GUI/ConfigC.h"

namespace ABL
{
namespace
{
// Hears the settings' own notifiers and announces their changes on the system subject. Made
// after the settings, it goes before them at the end.
class SettingsRelayC : public OBS::ObserverC
{
public:
    SettingsRelayC()
    {
        GUI::ConfigC::Instance()->GetCoordinateOrderNotifier().Attach(this);
        GUI::ConfigC::Instance()->GetDirectionFormatNotifier().Attach(this);
    }
    void OnNotify(OBS::SubjectC*, long, long lArgument) override
    {
        m_oSubject.Notify(EVT_SystemSettingsChanged, lArgument);
    }
    OBS::SubjectC m_oSubject;
};
} // namespace

OBS::SubjectC& GetSystemSubject()
{
    static SettingsRelayC s_oRelay;
    return s_oRelay.m_oSubject;
}
} // namespace ABL
