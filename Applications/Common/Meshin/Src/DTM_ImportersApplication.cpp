/*
 * Starts the DTM import with one main controller and decides when it ends. The application comes
 * up through the registered command or through Start14002, and both use the same id.
 */
#include "DTM_ImportersApplication.h"
#include "DTM_MainController.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "UTL/Report.h"

#include <new>

namespace DTM
{
void ImportersApplicationC::Start(long lApplicationId)
{
    // An existing main controller is kept, so a repeated Start adds no second one. It is made
    // active before the base class starts.
    if (GetController(CID_Main) == nullptr && !AddController(CID_Main, new MainControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CID_Main , new MainControllerC(this))");
    }
    if (!SetActiveController(CID_Main, false))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Main)");
    }
    GUI::ApplicationC::Start(lApplicationId);
}

void ImportersApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // ESC ends the import only from the main controller, while EC_END does so from whichever
    // controller closes.
    if (lExitCode == MainControllerC::EC_END || (lCtrlId == CID_Main && lExitCode == GUI::EC_KEY_ESC))
    {
        Close(lExitCode);
    }
}
} // namespace DTM

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<DTM::ImportersApplicationC, DTM::ImportersApplicationC::APP_ID, 2, 0, 1,
                                DTM::ImportersApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start14002(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) DTM::ImportersApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, DTM::ImportersApplicationC::APP_ID, nArg1, nArg2);
}
