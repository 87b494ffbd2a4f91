/*
 * Forwards the task model, point id and annotation to a continued model, or uses its own base
 * class when there is none. The continued model is held by a counted reference. It may itself be a
 * delegator, so calls can pass along a chain, which must not lead back to its start.
 */
#include "ABL/SurveyModelDelegatorC.h"

#include <utility>

namespace ABL
{
SurveyModelDelegatorC::~SurveyModelDelegatorC()
{
    if (m_poContinued != nullptr)
    {
        m_poContinued->Release();
    }
}

bool SurveyModelDelegatorC::ContinueFrom(SurveyModelC* poOther)
{
    // A chain leading back here would send forwarded calls round without end, so it is refused and
    // the present link stays.
    if (ReachesThis(poOther))
    {
        return false;
    }
    if (poOther != nullptr)
    {
        // The new reference is taken before the old one is released. If both are the same model,
        // its count cannot fall to zero in between.
        poOther->AddRef();
    }
    if (m_poContinued != nullptr)
    {
        m_poContinued->Release();
    }
    m_poContinued = poOther;
    return true;
}

bool SurveyModelDelegatorC::ReachesThis(const SurveyModelC* poModel) const
{
    // If A continues B, then B asking to continue A visits A, then B, and finds itself. A plain
    // model or null ends the walk.
    while (poModel != nullptr)
    {
        if (poModel == this)
        {
            return true;
        }
        const auto* poDelegator = dynamic_cast<const SurveyModelDelegatorC*>(poModel);
        poModel = poDelegator == nullptr ? nullptr : poDelegator->m_poContinued;
    }
    return false;
}

SurveyModelC& SurveyModelDelegatorC::GetTaskModel()
{
    return m_poContinued == nullptr ? SurveyModelC::GetTaskModel() : m_poContinued->GetTaskModel();
}

const SurveyModelC& SurveyModelDelegatorC::GetTaskModel() const
{
    // as_const selects the const overload, since a const method makes the pointer const but not
    // the model behind it.
    return m_poContinued == nullptr ? SurveyModelC::GetTaskModel() : std::as_const(*m_poContinued).GetTaskModel();
}

StringC SurveyModelDelegatorC::GetPointId() const
{
    return m_poContinued == nullptr ? SurveyModelC::GetPointId() : m_poContinued->GetPointId();
}

void SurveyModelDelegatorC::SetPointId(const StringC& strPointId)
{
    if (m_poContinued == nullptr)
    {
        SurveyModelC::SetPointId(strPointId);
        return;
    }
    m_poContinued->SetPointId(strPointId);
}

StringC SurveyModelDelegatorC::GetPointAnnotation() const
{
    return m_poContinued == nullptr ? SurveyModelC::GetPointAnnotation() : m_poContinued->GetPointAnnotation();
}

void SurveyModelDelegatorC::SetPointAnnotation(const StringC& strAnnotation)
{
    if (m_poContinued == nullptr)
    {
        SurveyModelC::SetPointAnnotation(strAnnotation);
        return;
    }
    m_poContinued->SetPointAnnotation(strAnnotation);
}
} // namespace ABL
