#pragma once
#include "CV_ApplicationBase.h"

namespace GUI
{
class ModelC;
}

namespace CV
{
struct PreselectedStartS;

// Application ids of the road applications of every sensor build.
enum RoadApplicationIdE : long
{
    APP_ID_ROAD_STAKE = 10051,
    APP_ID_ROAD_CHECK = 10052
};

// The road application of a sensor build: registers the build's road model as model 1,
// keeps the active measuring system locked while it runs, and hands over to the
// preselected-task start when the framework holds a task code. Each build defines its
// constructor and destructor (the GNSS build's framework also starts it as its command
// 10040); the rest is the same in every build.
class RoadApplicationC : public RoadApplicationBaseC
{
public:
    explicit RoadApplicationC(bool bCheck = false);
    ~RoadApplicationC() override;

    // With the edit/view task code '1' every closing controller ends the application
    // with its exit code; otherwise the base's flow.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

protected:
    // The constructor's steps after the base: the build's road model, the lock of the
    // measuring system, and the start on a preselected task.
    void SetUpBuild(GUI::ModelC* poRoadModel, const PreselectedStartS& oPreselectedStart);
};

class RoadStakeApplicationC : public RoadApplicationC
{
public:
    RoadStakeApplicationC();
    ~RoadStakeApplicationC() override;
};

class RoadCheckApplicationC : public RoadApplicationC
{
public:
    RoadCheckApplicationC();
    ~RoadCheckApplicationC() override;
};
} // namespace CV

// The framework starts the applications through these two named exports.
extern "C" __attribute__((visibility("default"))) int Start10051(int nArg1, int nArg2);
extern "C" __attribute__((visibility("default"))) int Start10052(int nArg1, int nArg2);
