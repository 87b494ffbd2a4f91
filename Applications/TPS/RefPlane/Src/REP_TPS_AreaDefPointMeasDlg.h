#pragma once
#include "REP_TPS_ScanParamDialog.h"

namespace GUI
{
class FunctionKeyEventI;
class ModelC;
class TabbedDialogC;
} // namespace GUI

namespace REP::TPS
{
// Aiming at the corners of the scan area: what to aim at next and the telescope's angles,
// which follow it. F5 closes a polygon of three corners or more. As the page of a tabbed
// dialog its title and F5 are the tabbed dialog's, so that they stay beside the camera's
// image.
class AreaDefPointMeasDlgC : public ScanParamDialogC
{
public:
    static constexpr long LINE_Hz = 311;
    static constexpr long LINE_V = 329;

    // The count of the corners recorded is the controller's; F5 goes to it.
    AreaDefPointMeasDlgC(GUI::ModelC* poSurveyModel, const unsigned short& unIndex, GUI::TabbedDialogC* poTabbedDlg,
                         GUI::FunctionKeyEventI* poController, bool bScanOnPlane);
    // The texts for the corner that comes next.
    void UpdateCtrls() override;

private:
    GUI::TextCtrlC* m_poInstructionCtrl = nullptr;
    const unsigned short& m_unIndex;
    // Null when the dialog is shown alone.
    GUI::TabbedDialogC* m_poTabbedDlg;
    GUI::FunctionKeyEventI* m_poController;
    bool m_bScanOnPlane;
};
} // namespace REP::TPS
