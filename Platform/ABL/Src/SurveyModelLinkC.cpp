/*
 * Observes a survey model and passes events to a stored handler. Only EVT_DataChanged counts as
 * its own event.
 */
#include "ABL/SurveyModelLinkC.h"

#include "ABL/SurveyModelC.h"

namespace ABL
{
SurveyModelLinkC::SurveyModelLinkC(SurveyModelC* poSurveyModel, HandlerT fnHandler)
    : m_poSurveyModel(poSurveyModel), m_fnHandler(std::move(fnHandler))
{
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->GetSubject().Attach(this);
    }
}

SurveyModelLinkC::~SurveyModelLinkC()
{
    DetachAll();
}

bool SurveyModelLinkC::IsOwnEvent(long lCode, long) const
{
    return lCode == SurveyModelC::EVT_DataChanged;
}

bool SurveyModelLinkC::Confirm(long lCode, bool& bResult) const
{
    // On this path bResult is set to false. For EVT_DataChanged the answer is m_bActive and
    // bResult keeps the caller's value.
    if (m_poSurveyModel == nullptr || lCode != SurveyModelC::EVT_DataChanged)
    {
        bResult = false;
        return false;
    }
    return m_bActive;
}

void SurveyModelLinkC::Execute(long lEventId, long lArgument)
{
    // An empty handler is allowed; the event is then dropped.
    if (m_fnHandler)
    {
        m_fnHandler(lEventId, lArgument);
    }
}
} // namespace ABL
