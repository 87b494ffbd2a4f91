#pragma once
#include "SOA_ChoiceControllerC.h"

namespace SOA
{
// The first page of the application: F1 goes to a new group (the sets model made ready
// for new targets) or to the choice of one of the job's groups; SHIFT F2 the configuration.
class PointsSelectionControllerC : public ChoiceControllerC
{
public:
    static constexpr long CTL_Config = 40;
    static constexpr long CTL_SelectPointList = 41;
    static constexpr long CTL_NewPointList = 42;

    explicit PointsSelectionControllerC(SetsModelC* poSetsModel);

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF2Pressed() override;

private:
};
} // namespace SOA
