#pragma once
#include "GUI/TableDialogC.h"

namespace CVN
{
class ProfilePointsDynCtrlC;

// The points page's table: F4 deletes the selected point after asking and rebuilds the
// measured section; SHIFT F4 asks for the telescope to be turned to it. The column set
// shown is kept in set (10130, 9) when the editor is left with CONT.
class ProfilePointsTableDlgC : public GUI::TableDialogC
{
public:
    static constexpr unsigned long CFG_SET_Columns = 9;

    ProfilePointsTableDlgC() = default;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void OnF4Pressed() override;
    void OnShiftF4Pressed() override;

    bool ReadCfgSetData();
    bool StoreCfgSetData();
    ProfilePointsDynCtrlC* GetTableCtrl() const { return m_poTableCtrl; }

private:
    unsigned short m_unConfig = 0;
    ProfilePointsDynCtrlC* m_poTableCtrl = nullptr;
};
} // namespace CVN
