/*
 * Gives the template controllers one place to reach the helper, the configuration and the survey
 * model. The collection is not stored here but fetched from the helper on each call.
 */
#include "SXS_TemplateModel.h"

#include "ABL/SurveyModelC.h"
#include "SXS_ConfigModel.h"
#include "SXS_TemplateHelper.h"
#include "UTL/Report.h"

namespace SXS
{
void TemplateModelC::SetTemplateHelper(TemplateHelperC* poTemplateHelper)
{
    if (m_poTemplateHelper != nullptr)
    {
        UTL_ASSERT_TEXT("0==m_poTemplateHelper");
    }
    // A second helper is reported, yet still replaces the first, which is not deleted here.
    m_poTemplateHelper = poTemplateHelper;
}

TemplateCollectionC* TemplateModelC::GetTemplateCollection() const
{
    // Null until a helper is set, so callers have to check.
    return m_poTemplateHelper != nullptr ? m_poTemplateHelper->GetTemplateCollection() : nullptr;
}

void TemplateModelC::SetConfigModel(SxsConfigModelC* poConfigModel)
{
    if (!m_oConfigModelHanlder.SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("m_oConfigModelHanlder.SetModel( poConfigModel )");
    }
}

SxsConfigModelC* TemplateModelC::GetConfigModel() const
{
    // Null when no model is set or it has another type.
    return dynamic_cast<SxsConfigModelC*>(m_oConfigModelHanlder.GetModel());
}

void TemplateModelC::SetSurveyModel(ABL::SurveyModelC* poSurveyModel)
{
    if (!m_oSurveyModelHanlder.SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("m_oSurveyModelHanlder.SetModel( poSurveyModel )");
    }
}

ABL::SurveyModelC* TemplateModelC::GetSurveyModel() const
{
    return dynamic_cast<ABL::SurveyModelC*>(m_oSurveyModelHanlder.GetModel());
}
} // namespace SXS
