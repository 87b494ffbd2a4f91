#include "CV_Application.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/LockActiveMeasSysC.h"
#include "ABL/RunApplication.h"
#include "ABL/SystemStateC.h"
#include "CV_ModelManager.h"
#include "CV_TpsInformation.h"
#include "CV_TpsRoadModel.h"
#include "UTL/Report.h"

#include <new>

namespace CV
{
namespace
{
constexpr char TASK_EDIT_VIEW = '1';
}

RoadApplicationC::RoadApplicationC(bool bCheck) : RoadApplicationBaseC(bCheck)
{
    RegisterRoadModel();
    AddActivateListener(new ABL::LockActiveMeasSysC());
    if (ABL::SystemStateC::Instance()->GetPreselectedTaskCode() != 0)
    {
        StartPreselectedTask();
    }
}

RoadApplicationC::~RoadApplicationC()
{
    TpsInformationC::DeleteInstance();
}

void RoadApplicationC::RegisterRoadModel()
{
    ModelManagerC* poManager = ModelManagerC::Instance();
    // A second run within one library load finds the first run's road model in slot 1;
    // the new run works with its own model, so the old one gives way.
    if (poManager->GetModel(MODEL_Road) != nullptr)
    {
        poManager->RemoveModel(MODEL_Road);
    }
    GUI::ModelC* poModel = new TpsRoadModelC();
    if (!poManager->AddModel(poModel, MODEL_Road))
    {
        UTL_ASSERT_TEXT("false");
        delete poModel;
        poModel = nullptr;
    }
    UTL_VERIFY(RoadApplicationBaseC::SetModel(poModel));
}

void RoadApplicationC::StartPreselectedTask()
{
    // The start for a task chosen beforehand needs the road loader and the measuring
    // controller; without them the application runs without a first controller.
    UTL_LOG(UTL::LOG_Warning, "preselected task '%c' cannot be started in this build",
            ABL::SystemStateC::Instance()->GetPreselectedTaskCode());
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
