#pragma once
#include "OBS/MemberCommandC.h"
#include "SOA_ConfigDefaultDialogC.h"

namespace SOA
{
class PointsListsModelC;

// The teach-in page: how many points the group will have, the id of the next point, and
// the measuring settings it is taught with (those of the instrument, or those its job
// point was measured with when it was picked from the job).
class DefinePointsForSetDialogC : public ConfigDefaultDialogC
{
public:
    static constexpr long CTRL_PointsMeasured = 101;
    static constexpr long CTRL_PointId = 102;

    explicit DefinePointsForSetDialogC(PointsListsModelC* pModel);
    ~DefinePointsForSetDialogC() override;
    DefinePointsForSetDialogC(const DefinePointsForSetDialogC&) = delete;
    DefinePointsForSetDialogC& operator=(const DefinePointsForSetDialogC&) = delete;

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void FocusPointId();

protected:
    bool ReadSettings(SettingsS& oSettings) const override;
    void WriteSettings(const SettingsS& oSettings) override;

private:
    void OnPointIdEvent(long lEvent, long lId);

    PointsListsModelC* m_pModel;
    GUI::ComboLineCtrlC* m_poPtsMeasuredCtrl;
    GUI::ComboLineCtrlC* m_poPointIdCtrl = nullptr;
    OBS::MemberCommandC<DefinePointsForSetDialogC> m_oPointIdObserver;
};
} // namespace SOA
