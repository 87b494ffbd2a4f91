// A test application of the cross-section templates: the template list of the measurement
// job given to the host (--meas-job), on a configuration with the factory settings (the
// attribute shown is the first) and a total-station survey model for the coding lines.
// The application ends with the list's exit code.
#include "SXS_ConfigModel.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateManagement.h"
#include "SXS_TemplateModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "GUI/ApplicationC.h"
#include "UTL/Report.h"

namespace
{
constexpr long CTL_Templates = 3;

class XsTemplatesApplicationC : public GUI::ApplicationC
{
public:
    XsTemplatesApplicationC()
    {
        auto* poConfig = new SXS::SxsConfigModelC();
        m_oConfigHolder.SetModel(poConfig);
        poConfig->SetMethod(SXS::SMT_Alternating);
        poConfig->SetDirection(SXS::SDR_FirstToLast);
        m_oHelper.SetConfigModel(poConfig);
        ODM::DbDatabaseC* poDatabase =
            ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
        if (poDatabase != nullptr)
        {
            m_oHelper.SetDatabase(poDatabase);
            // A job that refuses the templates has shown its box; the list starts empty.
            m_oHelper.ReadTemplates(true);
        }
        auto* poModel = new SXS::TemplateModelC();
        poModel->SetTemplateHelper(&m_oHelper);
        poModel->SetConfigModel(poConfig);
        poModel->SetSurveyModel(new SXS::TPS::TpsSxsSurveyModelC());
        auto* poList = new SXS::TemplatesManagementControllerC();
        UTL_VERIFY(poList->SetModel(poModel));
        AddController(CTL_Templates, poList, true);
    }

private:
    GUI::ModelHandlerC m_oConfigHolder;
    SXS::TemplateHelperC m_oHelper;
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99010(int nArg1, int nArg2)
{
    return ABL::RunApplication(new XsTemplatesApplicationC(), new ABL::DefaultExecuteTesterC(), 99010, nArg1, nArg2);
}
