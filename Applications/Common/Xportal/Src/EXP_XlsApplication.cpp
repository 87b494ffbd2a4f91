/*
 * Runs the LandXML export in its style-sheet mode, by switching the model the base application
 * makes before it is handed out.
 */
#include "EXP_XlsApplication.h"

#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "EXP_LxmlModel.h"

#include <new>

namespace EXP
{
BaseModelC* XlsApplicationC::CreateModel()
{
    // The static cast is unchecked: the base must go on making a LxmlModelC or a class derived
    // from it.
    auto* poModel = static_cast<LxmlModelC*>(LxmlApplicationC::CreateModel());
    poModel->SetStyleSheetMode(true);
    return poModel;
}
} // namespace EXP

int Start14056(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) EXP::XlsApplicationC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, EXP::XlsApplicationC::START_ID, nArg1, nArg2);
}
