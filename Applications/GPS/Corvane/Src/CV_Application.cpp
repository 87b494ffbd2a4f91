#include "CV_Application.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/RunApplication.h"
#include "ABL/SystemStateC.h"
#include "CV_GpsRoadModel.h"
#include "CV_MeasController.h"
#include "CV_PreselectedTaskStart.h"
#include "UTL/Report.h"

#include <new>

namespace CV
{
namespace
{
GUI::ControllerC* CreatePreselectedMeasController()
{
    return new MeasControllerC();
}

// A receiver measures with no start flag, and the task's DTM selection is left as the
// object wizard has it.
const PreselectedStartS s_oPreselectedStart = {&CreatePreselectedMeasController,
                                               "AddController(CTL_ID_ROAD_TABBED, new MeasControllerC(), true)", false,
                                               true};

// The framework's command 10040 that starts the stake application; built at library load.
constexpr long CMD_ROAD = 10040;
ABL::ApplicationCommandFactoryC<RoadApplicationC, CMD_ROAD, 2, 5259, 0, CMD_ROAD, ABL::DefaultExecuteTesterC>
    s_oRoadCommandFactory;
} // namespace

RoadApplicationC::RoadApplicationC(bool bCheck) : RoadApplicationBaseC(bCheck)
{
    RegisterRoadModel(*this, new GpsRoadModelC());
    AddActivateListener(new ABL::LockActiveMeasSysC());
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0)
    {
        StartPreselectedTask(*this, s_oPreselectedStart);
    }
}

// No total-station information lives in this build.
RoadApplicationC::~RoadApplicationC() = default;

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
    GUI::ApplicationC* poApplication = new (std::nothrow) CV::RoadStakeApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, CV::APP_ID_ROAD_STAKE, nArg1, nArg2);
}

int Start10052(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) CV::RoadCheckApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, CV::APP_ID_ROAD_CHECK, nArg1, nArg2);
}
