#pragma once
#include "CV_ObjectWizardModel.h"
#include "KRT/ChainageC.h"

namespace CVN
{
// The settings a tunnel task adds to a road task: the tunnel shift, the jumbo guidance of
// the face stake-out, the reflector of the profile check and the scan of the profile scan.
struct TunnelTaskDataS
{
    bool bApplyShift = false;
    long lShiftMethod = 1;
    double dShift = 0.0;
    double dShiftEnd = 0.0;
    KRT::ChainageC oShiftBegin{0.0};
    KRT::ChainageC oShiftEnd{0.0};
    bool bApplyJumboGuidance = false;
    bool bCheckJumboPosition = false;
    double dJumboLength = 2.0;
    double dJumboLengthTolerance = 0.1;
    double dJumboDrillLength = 1.0;
    // Kept in the task defaults only, never in a task record nor in the saved copy.
    bool bDrillPatternOption = false;
    bool bApplyReflectorRadius = false;
    double dReflectorRadius = 0.25;
    long lScanTask = 0;
    long lScanMode = 1;
    double dScanInterval = 0.5;
    bool bScanHandleOn = false;
    long lScanHandleType = 0;
};

struct TunnelTaskRecordsS;

// The tunnel's object wizard model (model 13): the road task with the tunnel settings, in
// the task record, a saved copy and the task defaults set (10130, 6), version 3.
class TunnelObjectWizardModelC : public CV::ObjectWizardModelC
{
public:
    enum ResetE : int
    {
        RESET_All = 0,
        RESET_Method = 1,
        RESET_Shift = 2
    };
    static constexpr unsigned long CFG_SET_TaskDefaults = 6;
    static constexpr unsigned long CFG_VERSION_TaskDefaults = 3;

    TunnelObjectWizardModelC();
    ~TunnelObjectWizardModelC() override;

    // The road reset, then the tunnel settings of the mode: all, the method's or the shift.
    void Reset(int nMode) override;
    // The tunnel's fields of the active method into or out of a tunnel task record.
    void StoreTaskExtra(CV::DbRoadTaskAccessorC* poAccessor) override;
    void LoadTaskExtra(CV::DbRoadTaskAccessorC* poAccessor) override;
    void SaveTaskData() override;
    void RestoreTaskData() override;
    // False, and nothing changed, without a defaults set of version 3.
    bool LoadExtraDefaults() override;
    bool SaveExtraDefaults() override;
    // "CVN" for the tunnel methods; empty (reported) for any other.
    std::string GetTaskTypeShortName(long lMethodId) override;
    CV::DbRoadTaskAccessorC* CreateTaskAccessor() override;
    void GetTaskTypeText(StringC& strTaskTypeStr) override;

    TunnelTaskDataS& GetTunnelTask();
    const TunnelTaskDataS& GetTunnelTask() const;
    // The status the tunnel layer left for the selected task's section; 0 for none.
    long GetProfileError() const { return m_lProfileError; }
    void SetProfileError(long lError) { m_lProfileError = lError; }

private:
    TunnelTaskRecordsS* m_poRecords;
    long m_lProfileError = 0;
};
} // namespace CVN
