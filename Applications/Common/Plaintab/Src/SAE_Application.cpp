/*
 * Starts the ASCII export and ends it with its single controller. The constructor sets up the
 * export model around a new configuration model, and Start hands that model to the controller, so
 * the model must be in place before Start runs. The application can be created through the
 * registered command or through the exported function, and both use the same id and the same kind
 * of execute tester.
 */
#include "SAE_Application.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "SAE_ConfigModel.h"
#include "SAE_ExportController.h"
#include "SAE_Model.h"
#include "UTL/Report.h"

#include <new>

namespace SAE
{
PlaintabApplicationC::PlaintabApplicationC()
{
    if (!SetModel(new ExportModelC(new ConfigModelC())))
    {
        UTL_ASSERT_TEXT("PlaintabApplicationC::SetModel( poModel )");
    }
}

void PlaintabApplicationC::Start(long lApplicationId)
{
    GUI::ApplicationC::Start(lApplicationId);
    auto* poModel = dynamic_cast<ExportModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The controller is made on the first start only; a repeated Start activates the one already
    // there.
    if (GetController(CTL_Export) == nullptr)
    {
        AddController(CTL_Export, new ExportControllerC(poModel));
    }
    SetActiveController(CTL_Export, IsActive());
}

void PlaintabApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // However the export ended, the application reports the same close to the framework.
    if (lCtrlId == CTL_Export)
    {
        Close(EC_APP_CLOSED);
    }
}
} // namespace SAE

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<SAE::PlaintabApplicationC, SAE::PlaintabApplicationC::APP_ID, 2, 0, 1,
                                SAE::PlaintabApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start14055(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) SAE::PlaintabApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, SAE::PlaintabApplicationC::APP_ID, nArg1, nArg2);
}
