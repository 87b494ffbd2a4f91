#pragma once
#include "GUI/TableDialogC.h"

namespace CVN
{
class ShotDiagramPointsDynCtrlC;

// The points page of the automatic face stake-out: the drilling pattern's points, F4 (USE)
// switching whether the current one is staked, kept in its job point at once and told to
// the map. The column set shown is kept in set (10130, 14) when the set-up is left with CONT.
class StakeFaceAutoPointsTableDlgC : public GUI::TableDialogC
{
public:
    static constexpr unsigned long CFG_SET_Columns = 14;
    static constexpr long CONTEXT_Number = 667;

    StakeFaceAutoPointsTableDlgC();

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void OnF4Pressed() override;

    bool ReadCfgSetData();
    bool StoreCfgSetData();
    ShotDiagramPointsDynCtrlC* GetTableCtrl() const { return m_poTableCtrl; }

private:
    unsigned short m_unConfig = 0;
    ShotDiagramPointsDynCtrlC* m_poTableCtrl = nullptr;
};
} // namespace CVN
