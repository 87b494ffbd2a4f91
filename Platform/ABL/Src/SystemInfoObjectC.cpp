/*
 * Registers the object with AppSystemInfoC on construction and removes it on destruction, so no
 * pointer to a dead object stays there.
 */
#include "ABL/SystemInfoObjectC.h"

#include "ABL/AppSystemInfoC.h"

namespace ABL
{
SystemInfoObjectC::SystemInfoObjectC(long lRequest, SurveyModelC* poSurveyModel)
    : m_lRequest(lRequest), m_poSurveyModel(poSurveyModel)
{
    AppSystemInfoC::Instance()->AddInfoObject(this);
}

SystemInfoObjectC::~SystemInfoObjectC()
{
    AppSystemInfoC::Instance()->RemoveInfoObject(this);
}
} // namespace ABL
