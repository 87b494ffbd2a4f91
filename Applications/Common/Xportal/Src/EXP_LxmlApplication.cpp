#include "EXP_LxmlApplication.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "EXP_LxmlController.h"
#include "EXP_LxmlModel.h"
#include "UTL/Report.h"

#include <new>

namespace EXP
{
LxmlApplicationC::LxmlApplicationC()
{
    if (!SetModel(new LxmlModelC()))
    {
        UTL_ASSERT_TEXT("LxmlApplicationC::SetModel( poModel )");
    }
}

void LxmlApplicationC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetController(CTL_Main) == nullptr)
    {
        AddController(CTL_Main, new LxmlControllerC(poModel));
    }
    SetActiveController(CTL_Main, IsActive());
}

void LxmlApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_Main)
    {
        Close(lExitCode);
    }
}
} // namespace EXP

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<EXP::LxmlApplicationC, EXP::LxmlApplicationC::APP_ID, 2, 0, 1,
                                EXP::LxmlApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start14052(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) EXP::LxmlApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, EXP::LxmlApplicationC::APP_ID, nArg1, nArg2);
}
