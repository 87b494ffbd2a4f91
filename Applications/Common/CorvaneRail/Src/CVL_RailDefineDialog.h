#pragma once
#include "CV_DefineDialog.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVL
{
class TaskObjectWizardModelC;

// The define page of a rail task: by the active method the track (layer and its chainage
// centreline) with the chainage and the rail to stake, or the gauge device's place on the
// track (the reference rail, the chainage direction and the side of its reflector, in the
// rails-position check its chainage). Every change goes straight into the rail task.
class RailDefineDialogC : public CV::DefineDialogC
{
public:
    enum LineE : long
    {
        LINE_Centreline = 4,
        LINE_Chainage = 5,
        LINE_SelectedRail = 6,
        LINE_SensorPosition = 7,
        LINE_RuleChainage = 8,
        LINE_ChainageDirection = 9,
        LINE_RailDirector = 10
    };
    // Announced to the controller: the chainage is to be re-selected, was entered, or the
    // new layer lies on another centreline.
    enum NotifyE : long
    {
        NOTIFY_Reselect = 1,
        NOTIFY_ChainageDefined = 6,
        NOTIFY_CentrelineChanged = 2000
    };

    RailDefineDialogC();
    ~RailDefineDialogC() override;

    long GetCtrlLineId(unsigned short unIndex) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    void InitCtrl(long lLineId) override;
    void OnCtrlChanged(long lEventId, long lLineId) override;

private:
    GUI::ComboLineCtrlC* GetLine(long lLineId) const;
    void InitCentrelineLine(GUI::ComboLineCtrlC& oLine);
    void InitChainageLine(GUI::ComboLineCtrlC& oLine);
    void InitSelectedRailLine(GUI::ComboLineCtrlC& oLine, TaskObjectWizardModelC& oTask);
    void OnLayerChanged(TaskObjectWizardModelC& oTask);
    void OnChainageEntered(GUI::ComboLineCtrlC& oLine, TaskObjectWizardModelC& oTask);
    void Notify(long lEventId, long lLineId);
};
} // namespace CVL
