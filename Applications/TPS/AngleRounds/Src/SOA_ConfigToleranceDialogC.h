#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SOA
{
class SetsModelC;

// The tolerances page of the configuration: whether each measurement is checked against
// its prediction, and the tolerances in Hz, V and distance, shown only while the check is
// on. Fixed while sets exist, and open only while the group may be changed.
class ConfigToleranceDialogC : public GUI::StandardDialogC
{
public:
    enum CtrlIdE : long
    {
        CTRL_UseTolerance = 1,
        CTRL_HzTolerance = 2,
        CTRL_VTolerance = 3,
        CTRL_DistTolerance = 4
    };

    explicit ConfigToleranceDialogC(SetsModelC* poSetsModel);
    ~ConfigToleranceDialogC() override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    GUI::ComboLineCtrlC* AddValueLine(long lId, short nType, unsigned long ulLabel, double dMax);
    void OnUseToleranceToggled(long lEvent, long lId);
    // The three value lines follow the box.
    void FollowUseTolerance();

    SetsModelC* m_poSetsModel;
    GUI::CheckBoxCtrlC* m_pUseToleranceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pHzToleranceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pVToleranceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pDistToleranceCtrl = nullptr;
    OBS::MemberCommandC<ConfigToleranceDialogC> m_oUseToleranceObserver;
};
} // namespace SOA
