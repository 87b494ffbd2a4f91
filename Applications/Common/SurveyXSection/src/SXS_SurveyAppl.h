#pragma once
#include "GUI/ApplicationC.h"
#include "GUI/ModelHandlerC.h"

namespace ABL
{
class SurveyModelC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace SXS
{
class SxsConfigModelC;
class TemplateHelperC;

// The cross-section survey, sensor-neutral: the template list first, then the survey. Its
// model is the survey model, which holds the configuration and the template helper.
class SxsSurveyApplC : public GUI::ApplicationC, public GUI::ModelHandlerC
{
public:
    static constexpr long APP_ID = 12100;
    static constexpr long CTL_Survey = 1;
    static constexpr long CTL_Templates = 3;

    SxsSurveyApplC();
    ~SxsSurveyApplC() override = default;

    virtual SxsConfigModelC* GetConfigModel() = 0;
    virtual TemplateHelperC* GetTemplateHelper() = 0;
    virtual ODM::DbDatabaseC* GetDatabase() = 0;

    ABL::SurveyModelC* GetSurveyModel() const;
    // True when the job holds templates after reading.
    bool ReadTemplates(bool bForceRead);
    // The template list as CTL_Templates; bQuiet leaves out the no-template message.
    void StartTemplatesController(bool bQuiet);
};
} // namespace SXS
