#pragma once
#include "CVN_OrientationJobConfig.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

#include <memory>

namespace GUI
{
class BaseCtrlC;
}

namespace CVN
{
// The lines of the automatic face stake-out's settings: storing each point, waiting after
// each one (and how long), and the periodic orientation check against a control point of
// a job (its job, point, tolerance and interval). Every edit goes into the stake model at
// once; the control point's grid position (item 359) follows the point chosen.
class StakeFaceAutoGeneralDlgC : public GUI::StandardDialogC, public OBS::CommandC
{
public:
    enum LineE : long
    {
        LINE_WaitSeconds = 2,
        LINE_Job = 3,
        LINE_Point = 4,
        LINE_Period = 5,
        LINE_Tolerance = 6,
        LINE_Wait = 7,
        LINE_StoreEach = 8,
        LINE_Check = 9
    };
    enum ItemE : int
    {
        ITEM_StoreEach = 351,
        ITEM_WaitSeconds = 353,
        ITEM_Wait = 354,
        ITEM_Check = 355,
        ITEM_Job = 356,
        ITEM_Device = 357,
        ITEM_Point = 358,
        ITEM_ControlPoint = 359,
        ITEM_Tolerance = 360,
        ITEM_Period = 361
    };
    static constexpr long CONTEXT_Number = 666;

    StakeFaceAutoGeneralDlgC();
    ~StakeFaceAutoGeneralDlgC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void Execute(long lEventId, long lLineId) override;

    void UpdateCtrl(long lLineId);
    void UpdateCtrlStates();
    void UpdateOrientationPoint();

private:
    GUI::BaseCtrlC* CreateCtrl(long lLineId);
    bool AddLine(GUI::BaseCtrlC* poCtrl, long lLineId);
    void SelectJob();
    void OpenPointJob();

    std::unique_ptr<OrientationJobConfigC> m_poJobConfig;
};
} // namespace CVN
