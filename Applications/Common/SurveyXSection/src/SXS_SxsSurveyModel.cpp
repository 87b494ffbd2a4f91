/*
 * Holds what the survey page shares about the cross section, with the largest double standing for
 * an unknown distance to the last point.
 */
#include "SXS_SxsSurveyModel.h"

#include <limits>
#include "ABL/AppSystemInfoC.h"
#include "SXS_ConfigModel.h"
#include "SXS_TemplateHelper.h"
#include "UTL/Report.h"

namespace SXS
{
SxsSurveyModelC::SxsSurveyModelC() : m_dDistToLast(std::numeric_limits<double>::max()) {}

SxsSurveyModelC::~SxsSurveyModelC()
{
    delete m_poTemplateHelper;
}

void SxsSurveyModelC::SetConfigModel(SxsConfigModelC* poConfigModel)
{
    if (!m_oConfigModelHandler.SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("m_oConfigModelHandler.SetModel( poConfigModel )");
    }
}

SxsConfigModelC* SxsSurveyModelC::GetConfigModel() const
{
    return dynamic_cast<SxsConfigModelC*>(m_oConfigModelHandler.GetModel());
}

// Created on first use and kept until the destructor deletes it, so callers must not delete it.
TemplateHelperC* SxsSurveyModelC::GetTemplateHelper()
{
    if (m_poTemplateHelper == nullptr)
    {
        m_poTemplateHelper = new TemplateHelperC();
    }
    return m_poTemplateHelper;
}

// A missing job database is reported but still returned as null; callers have to test it.
ODM::DbDatabaseC* SxsSurveyModelC::GetDatabase() const
{
    ODM::DbDatabaseC* poDatabase =
        ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    UTL_VERIFY(0 != poDatabase);
    return poDatabase;
}

// The marker value is copied to dDist even when the result is false, so use dDist only after true.
bool SxsSurveyModelC::GetDistToLast(double& dDist) const
{
    dDist = m_dDistToLast;
    return m_dDistToLast != std::numeric_limits<double>::max();
}

void SxsSurveyModelC::ResetDistToLast()
{
    m_dDistToLast = std::numeric_limits<double>::max();
}
} // namespace SXS
