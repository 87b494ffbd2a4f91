#pragma once
#include "CV_DefineDialog.h"

namespace CVN
{
// The define screen (dialog 32) of a tunnel task: the layer and its centreline and the
// task's options of the active method, each written into the task as it is changed: the
// jumbo guidance of the face stake-out, the reflector radius of the profile check, the scan
// settings of the profile scan.
class TunnelDefineDialogC : public CV::DefineDialogC
{
public:
    enum LineE : long
    {
        LINE_Centreline = 4,
        LINE_ApplyJumbo = 5,
        LINE_CheckJumbo = 6,
        LINE_JumboLength = 7,
        LINE_JumboTolerance = 8,
        LINE_DrillLength = 9,
        LINE_DrillPattern = 10,
        LINE_ApplyReflRadius = 11,
        LINE_ReflRadius = 12,
        LINE_ScanTask = 13,
        LINE_ScanInterval = 14,
        LINE_ScanMode = 15,
        LINE_ScanHandleOn = 16,
        LINE_ScanHandleType = 17
    };
    // The tolerance of the jumbo's length is at most this part of the length.
    static constexpr double JUMBO_TOLERANCE_PART = 10.0 * 0.01;
    static constexpr double JUMBO_TOLERANCE_MIN = 0.001;

    TunnelDefineDialogC();
    ~TunnelDefineDialogC() override;

    long GetCtrlLineId(unsigned short unIndex) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    void InitCtrl(long lLineId) override;
    void OnCtrlChanged(long lEventId, long lLineId) override;
    // A change of the jumbo guidance type (5101) in the face stake-out puts its lines in.
    void OnConfigChanged(long lCode, long lValue) override;
    // Switches off the lines whose switch is off.
    virtual void UpdateCtrlStates();

    void UpdateCtrls() override;

private:
    void OnComboLineChanged(long lEventId, long lLineId);
    void OnCheckBoxChanged(long lEventId, long lLineId);
    void ChangeJumboLength();
    void RebuildJumboLines(short nGuidanceType);
};
} // namespace CVN
