#pragma once
#include "SOA_ConfigDefaultDialogC.h"

namespace SOA
{
class PointsListsModelC;

// The target settings of the group's current point, on the page of the configuration's
// defaults, with the point's id over them.
class PointPropertyDialogC : public ConfigDefaultDialogC
{
public:
    static constexpr long CTRL_PointId = 100;

    explicit PointPropertyDialogC(PointsListsModelC* pModel);

    void UpdateCtrls() override;
    // Aiming as the point's aiming mode, shown again.
    void SetAiming(unsigned short unAiming);

protected:
    bool ReadSettings(SettingsS& oSettings) const override;
    void WriteSettings(const SettingsS& oSettings) override;
    // A point of a group is measured automatically or not on every instrument.
    bool OffersAutoSurvey() const override { return true; }

private:
    PointsListsModelC* m_pModel;
    GUI::ComboLineCtrlC* m_poPointIdCtrl;
};
} // namespace SOA
