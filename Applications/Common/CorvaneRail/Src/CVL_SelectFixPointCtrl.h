#pragma once
#include "GUI/ControllerC.h"

namespace CVL
{
class SelectFixPointModelC;
class SelectFixPtDynTableDlgC;

// The fix-point table of the rail job: F1 takes the fix point of the selected row, F2 a
// new one, F3 edits the selected one, F4 removes it unless the offsets page uses it.
class SelectFixPointCtrlC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Table = 1;
    static constexpr long CTL_Edit = 1;
    static constexpr long CTL_New = 2;
    static constexpr long EXIT_Confirmed = 1;

    explicit SelectFixPointCtrlC(SelectFixPointModelC* poModel);

    SelectFixPtDynTableDlgC* GetTableDlg() const { return m_pDynTableDlg; }
    void UpdateFunctionKeys();

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    SelectFixPointModelC* GetDynTableModel() const;
    void ShowNoFixPoint(unsigned long ulToken) const;
    // Whether the selected row is the fix point the offsets page's box stands on.
    bool IsSelectedInUse() const;
    void AfterEdit();
    void AfterNew();

    SelectFixPtDynTableDlgC* m_pDynTableDlg = nullptr;
};
} // namespace CVL
