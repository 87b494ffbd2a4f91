#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
class CogoJobDetailsC;

// The first step of the COGO tool: the job whose points are used, remembered per
// application type; continue opens the alignment information on it.
class CogoJobSelectionControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_ID_COGO_ROAD_RAIL_SELECT_JOB = 2036;
    static constexpr unsigned long COGO_JOB_SET = 29;
    static constexpr unsigned long COGO_JOB_VERSION = 2;

    CogoJobSelectionControllerC();
    ~CogoJobSelectionControllerC() override;

    // Stored results close the whole tool; a step backed out of stays for the next time.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;

    bool LoadCfgSetData();
    bool StoreCfgSetData();
    bool GetJobDetails(CogoJobDetailsC& oDetails) const;
};
} // namespace CV
