#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
class ProfilePointsTableDlgC;

// The profiles editor's second page: the points of the selected profile; F3 edits the
// selected point in the framework's point editor, whose confirmed id and height the point
// takes back, and the profile is compared with the design anew.
class ProfilePointsTableControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_POINTS = 2;
    static constexpr long CTRL_EditPoint = 1;

    ProfilePointsTableControllerC();

    void OnF3Pressed() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

    ProfilePointsTableDlgC* GetTableDlg() const { return m_poDialog; }

private:
    ProfilePointsTableDlgC* m_poDialog = nullptr;
};
} // namespace CVN
