#include "EXP_XlsApplication.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "EXP_LxmlModel.h"
#include "UTL/Report.h"

#include <new>

namespace EXP
{
XlsApplicationC::XlsApplicationC()
{
    auto* poModel = dynamic_cast<LxmlModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->SetStyleSheetMode(true);
}
} // namespace EXP

int Start14056(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) EXP::XlsApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, EXP::XlsApplicationC::START_ID, nArg1, nArg2);
}
