#pragma once
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "SXS_Definitions.h"

namespace SXS
{
// One element of a walk along a template and the point stored for it.
class SurveyElementC
{
public:
    SurveyElementC() = default;
    virtual ~SurveyElementC() = default;
    SurveyElementC(const SurveyElementC&) = default;
    SurveyElementC& operator=(const SurveyElementC&) = default;

    bool IsValid() const { return m_ucTemplateIndex != SXS_NONE && m_ucElementIndex != SXS_NONE; }

    StringC m_strTemplateName;
    unsigned char m_ucTemplateIndex = SXS_NONE;
    unsigned char m_ucElementIndex = SXS_NONE;
    unsigned char m_ucNumOfElements = SXS_NONE;
    ODM::DbObjectC m_oRefMeasPoint;
};
} // namespace SXS
