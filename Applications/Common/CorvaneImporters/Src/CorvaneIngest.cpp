#include "CorvaneIngest.h"
#include "CVI_Application.h"

#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"

#include <new>

namespace
{
// The framework's command that starts the importer, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<CVI::ImportersApplicationC, CVI::ImportersApplicationC::APP_ID, 2, 1, 1,
                                CVI::ImportersApplicationC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start14001(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) CVI::ImportersApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, CVI::ImportersApplicationC::APP_ID, nArg1, nArg2);
}
