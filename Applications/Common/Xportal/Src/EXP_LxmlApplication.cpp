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
BaseModelC* LxmlApplicationC::CreateModel()
{
    auto* poModel = new LxmlModelC();
    poModel->InitConfigModel();
    return poModel;
}

GUI::ControllerC* LxmlApplicationC::CreateMainController()
{
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return new LxmlControllerC(poModel);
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
