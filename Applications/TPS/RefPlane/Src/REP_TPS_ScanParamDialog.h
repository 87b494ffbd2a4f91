#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
class TextCtrlC;
} // namespace GUI

namespace REP::TPS
{
class DefScanParamModelC;

// A dialog of the scan settings: each of its input lines carries the id of the setting it
// edits and shows that setting's value whenever the dialog is shown or refreshed.
class ScanParamDialogC : public GUI::StandardDialogC
{
public:
    // Titled for the task: a scan on the plane or of a surface.
    explicit ScanParamDialogC(bool bScanOnPlane);
    void UpdateCtrls() override;

protected:
    DefScanParamModelC* GetScanModel() const;
    GUI::TextCtrlC* AddInstruction(long lModule, unsigned long ulToken);
    void AddEmptyLine();
    // Distances in metres, angles in radians, within the range.
    GUI::ComboLineCtrlC* AddNumberLine(short nInputType, long lId, long lModule, unsigned long ulToken, double dMin,
                                       double dMax);
    // A value shown that cannot take the focus.
    GUI::ComboLineCtrlC* AddDisplayLine(short nInputType, long lId, long lModule, unsigned long ulToken);

private:
    void ShowValue(GUI::BaseCtrlC& oCtrl, const DefScanParamModelC& oModel) const;
};
} // namespace REP::TPS
