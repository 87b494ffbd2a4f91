#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
}
namespace ABL
{
class DisplayMaskCtrlC;
}

namespace REP
{
class ConfigModelC;

// The parameters page of the configuration: the display mask, the tolerance of the points
// that define a plane, the face-scan distance (total station only) and whether new planes
// use local plane coordinates.
class ParamsDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_UseDisplayMask = 1,
        CTRL_PlaneDefTolerance = 10,
        CTRL_FaceScanDistance = 11,
        CTRL_UseLocalCoordSys = 12,
    };

    explicit ParamsDialogC(ConfigModelC* poModel);
    ~ParamsDialogC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    ConfigModelC* GetConfigModel() const;
    GUI::ComboLineCtrlC* AddDistanceLine(long lId, unsigned long ulPrompt);
    void OnUseDisplayMaskChanged(long lEvent, long lId);
    void FollowDisplayMaskBox();

    GUI::CheckBoxCtrlC* m_poUseDisplayMaskCtrl = nullptr;
    ABL::DisplayMaskCtrlC* m_poDisplayMaskCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poPlaneDefCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poFaceScanCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poUseLocalCoordSysCtrl = nullptr;
    OBS::MemberCommandC<ParamsDialogC> m_oUseDisplayMaskObserver;
};
} // namespace REP
