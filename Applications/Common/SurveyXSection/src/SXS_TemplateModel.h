#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

namespace ABL
{
class SurveyModelC;
}

namespace SXS
{
class SxsConfigModelC;
class TemplateCollectionC;
class TemplateHelperC;

// What the template list, the editors and the picker share: the helper with the job's
// templates, the configuration, the survey model and a template name. Its modified flag
// says that the collection differs from what the job holds.
class TemplateModelC : public GUI::ModelC
{
public:
    TemplateModelC() = default;
    ~TemplateModelC() override = default;

    void SetTemplateHelper(TemplateHelperC* poTemplateHelper);
    TemplateHelperC* GetTemplateHelper() const { return m_poTemplateHelper; }
    TemplateCollectionC* GetTemplateCollection() const;
    void SetConfigModel(SxsConfigModelC* poConfigModel);
    SxsConfigModelC* GetConfigModel() const;
    void SetSurveyModel(ABL::SurveyModelC* poSurveyModel);
    ABL::SurveyModelC* GetSurveyModel() const;
    const StringC& GetTemplateName() const { return m_strTemplateName; }
    void SetTemplateName(const StringC& strName) { m_strTemplateName = strName; }

private:
    TemplateHelperC* m_poTemplateHelper = nullptr;
    GUI::ModelHandlerC m_oSurveyModelHanlder;
    GUI::ModelHandlerC m_oConfigModelHanlder;
    StringC m_strTemplateName;
};
} // namespace SXS
