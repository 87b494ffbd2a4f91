#include "ABL/RunApplication.h"

#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "UTL/ExecuteTesterI.h"

#include <memory>

namespace ABL
{
int RunApplication(GUI::ApplicationC* poApplication, UTL::ExecuteTesterI* poTester, long lApplicationId, int nArg1,
                   int nArg2)
{
    std::unique_ptr<GUI::ApplicationC> poOwned(poApplication);
    std::unique_ptr<UTL::ExecuteTesterI> poOwnedTester(poTester);
    if (poApplication == nullptr || poTester == nullptr || !poTester->IsExecutable())
    {
        return 0;
    }
    GUI::AppManagerC::Instance().StartApplication(poOwned.release(), lApplicationId);
    return 1;
}
} // namespace ABL
