#include "CV_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/RunApplication.h"
#include "ABL/SystemStateC.h"
#include "CV_MeasController.h"
#include "CV_PreselectedTaskStart.h"
#include "CV_TpsInformation.h"
#include "CV_TpsRoadModel.h"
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

const PreselectedStartS s_oPreselectedStart = {&CreatePreselectedMeasController,
                                               "AddController(CTL_ID_ROAD_TABBED, new MeasControllerC(), true)", true,
                                               false};
} // namespace

RoadApplicationC::RoadApplicationC(bool bCheck) : RoadApplicationBaseC(bCheck)
{
    RegisterRoadModel(*this, new TpsRoadModelC());
    AddActivateListener(new ABL::LockActiveMeasSysC());
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0)
    {
        StartPreselectedTask(*this, s_oPreselectedStart);
    }
}

RoadApplicationC::~RoadApplicationC()
{
    TpsInformationC::DeleteInstance();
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
