#pragma once
#include "CV_GeneralMeasDialog.h"

namespace GUI
{
class ControllerC;
}

namespace CVN
{
class ScanModelC;

// The general page (19) of the four tunnel methods: the road's point id and chainage lines,
// the reflector radius of the profile check and, for the profile scan, the scan area behind
// and ahead of the scan's reference chainage, as distances along the centreline or as
// chainages by the configuration, each limit kept in both forms.
class TunnelGeneralMeasDialogC : public CV::GeneralMeasDialogC
{
public:
    enum LineE : long
    {
        LINE_ReflectorRadius = 9,
        LINE_BackDistance = 10,
        LINE_BackInterval = 11,
        LINE_BackChainage = 12,
        LINE_ForwardDistance = 13,
        LINE_ForwardInterval = 14,
        LINE_ForwardChainage = 15,
        LINE_AreaText = 16
    };
    // A scan-area line that may not be edited while the area is closed.
    static constexpr GUI::BaseCtrlC::CtrlStateE CS_Locked = static_cast<GUI::BaseCtrlC::CtrlStateE>(2);

    explicit TunnelGeneralMeasDialogC(GUI::ControllerC* poController);
    ~TunnelGeneralMeasDialogC() override;

    long GetCtrlLineId(long lPosition) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    // The configuration changed on its pages (5021): the lines follow it.
    void OnConfigChanged(long lChangeId, long lArgument) override;
    // An entered limit moves the focus on to the forward limit.
    void OnModelItemChanged(long lItemId, long lArgument) override;
    void OnCommand(long lEventId, long lArgument) override;
    // Shows the model's value in one line; a line the page has not is skipped.
    virtual void UpdateLine(long lLineId);

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    // The focus moved: while scanning, F2 follows whether an area line has it.
    void SetCurrentLine(long lLineId) override;
    // While scanning: measures the area limit whose line has the focus.
    void OnF2Pressed() override;
    // While scanning: whether an area limit line has the focus and the area is open.
    bool IsAreaLineFocused() const;
    // While the scan is ready F2 measures an area limit (when a limit line has the focus).
    void UpdateScanAreaKey();

    GUI::ControllerC* GetController() const { return m_poController; }

private:
    void RebuildLines();
    void SwapLine(long lOldId, long lNewId);
    void RebuildReflectorLine();
    void TakeScanInput(long lLineId);
    void TakeReflectorRadius();
    void UpdateScanLine(ScanModelC& oScan, long lLineId);

    GUI::ControllerC* m_poController;
};
} // namespace CVN
