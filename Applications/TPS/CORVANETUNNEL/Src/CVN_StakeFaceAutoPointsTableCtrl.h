/*
 * Declares a controller with a single table dialog; callers of GetTableDlg must check for null,
 * the result when the dialog could not be added.
 */
#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
class StakeFaceAutoPointsTableDlgC;

// The automatic face stake-out's points page.
class StakeFaceAutoPointsTableCtrlC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Points = 2;

    StakeFaceAutoPointsTableCtrlC();

    StakeFaceAutoPointsTableDlgC* GetTableDlg() const { return m_poDialog; }

private:
    StakeFaceAutoPointsTableDlgC* m_poDialog = nullptr;
};
} // namespace CVN
