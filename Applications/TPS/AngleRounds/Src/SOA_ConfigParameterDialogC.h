#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class DisplayMaskCtrlC;
}
namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SOA
{
class SetsModelC;

// The parameters page of the configuration: the display mask, which messages stop the
// measuring and their time-out (none when no message stops it), the remeasure policy, the
// order of the targets by direction and, where the application offers it, the monitoring
// by a timer.
class ConfigParameterDialogC : public GUI::StandardDialogC
{
public:
    enum CtrlIdE : long
    {
        CTRL_StopFor = 2,
        CTRL_TimeOut = 3,
        CTRL_Remeasure = 4,
        CTRL_SortByAngle = 5,
        CTRL_TimerMonitor = 6
    };

    explicit ConfigParameterDialogC(SetsModelC* poSetsModel);
    ~ConfigParameterDialogC() override;

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    GUI::ComboLineCtrlC* AddChoice(long lId, unsigned long ulLabel, std::initializer_list<std::pair<unsigned long, short>> lItems);
    void OnStopForChanged(long lEvent, long lId);
    // No message stops the measuring: no time-out to offer.
    void ApplyStopForRule();
    void SetState(GUI::BaseCtrlC* poCtrl, bool bReadWrite);

    SetsModelC* m_poSetsModel;
    ABL::DisplayMaskCtrlC* m_poDispMaskCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poStopForCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poTimeOutCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poRemeasureCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poPointSortByAngleCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poTimerMonitorCtrl = nullptr;
    OBS::MemberCommandC<ConfigParameterDialogC> m_oStopForObserver;
};
} // namespace SOA
