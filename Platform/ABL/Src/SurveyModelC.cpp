#include "ABL/SurveyModelC.h"

namespace ABL
{
void SurveyModelC::SetCurrentRecord(const TPI::MeasDataC& oRecord)
{
    m_oRecord = oRecord;
    m_bHasRecord = true;
}
} // namespace ABL
