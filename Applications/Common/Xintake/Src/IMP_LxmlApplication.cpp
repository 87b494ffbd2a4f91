#include "IMP_LxmlApplication.h"
#include "IMP_LxmlController.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "UTL/Report.h"

#include <new>

namespace IMP
{
void LxmlApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == LxmlControllerC::EC_END || (lCtrlId == CID_Main && lExitCode == GUI::EC_KEY_ESC))
    {
        Close(lExitCode);
    }
}

void LxmlApplicationC::Start(long lApplicationId)
{
    if (GetController(CID_Main) == nullptr && !AddController(CID_Main, new LxmlControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CID_Main , new IMP::LxmlControllerC())");
    }
    if (!SetActiveController(CID_Main, false))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Main)");
    }
    GUI::ApplicationC::Start(lApplicationId);
}
} // namespace IMP

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<IMP::LxmlApplicationC, IMP::LxmlApplicationC::APP_ID, 2, 0, 1,
                                IMP::LxmlApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start14003(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) IMP::LxmlApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, IMP::LxmlApplicationC::APP_ID, nArg1, nArg2);
}
