#include "CV_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/RunApplication.h"
#include "ABL/SystemStateC.h"
#include "CV_PreselectedTaskStart.h"
#include "UTL/Report.h"

#include <new>

namespace CV
{
namespace
{
int RunRoadApplication(GUI::ApplicationC* poApplication, long lAppId, int nArg1, int nArg2)
{
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, lAppId, nArg1, nArg2);
}
} // namespace

void RoadApplicationC::SetUpBuild(GUI::ModelC* poRoadModel, const PreselectedStartS& oPreselectedStart)
{
    RegisterRoadModel(*this, poRoadModel);
    AddActivateListener(new ABL::LockActiveMeasSysC());
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0)
    {
        StartPreselectedTask(*this, oPreselectedStart);
    }
}

void RoadApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() == TASK_EDIT_VIEW)
    {
        UTL_VERIFY(Close(lExitCode));
        return;
    }
    RoadApplicationBaseC::OnActiveControllerClosed(lCtrlId, lExitCode);
}

RoadStakeApplicationC::RoadStakeApplicationC() : RoadApplicationC(false)
{
}

RoadStakeApplicationC::~RoadStakeApplicationC() = default;

RoadCheckApplicationC::RoadCheckApplicationC() : RoadApplicationC(true)
{
}

RoadCheckApplicationC::~RoadCheckApplicationC() = default;
} // namespace CV

int Start10051(int nArg1, int nArg2)
{
    return CV::RunRoadApplication(new (std::nothrow) CV::RoadStakeApplicationC(), CV::APP_ID_ROAD_STAKE, nArg1, nArg2);
}

int Start10052(int nArg1, int nArg2)
{
    return CV::RunRoadApplication(new (std::nothrow) CV::RoadCheckApplicationC(), CV::APP_ID_ROAD_CHECK, nArg1, nArg2);
}
