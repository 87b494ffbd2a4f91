#include "ABL/SystemSubject.h"

#include "GUI/ConfigC.h"
#include "GUI/DistanceUnit.h"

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
        GUI::GetDistanceUnitNotifier().Attach(this);
    }
    void OnNotify(OBS::SubjectC* poSubject, long, long lArgument) override
    {
        m_oSubject.Notify(poSubject == &GUI::GetDistanceUnitNotifier() ? EVT_DistanceUnitChanged
                                                                        : EVT_SystemSettingsChanged,
                          lArgument);
    }
    OBS::SubjectC m_oSubject;
};
} // namespace

OBS::SubjectC& GetChangeNotifier()
{
    static SettingsRelayC s_oRelay;
    return s_oRelay.m_oSubject;
}
} // namespace ABL
