/*
 * Ties an input line to a survey model in both directions. One observer hears the model and
 * refreshes the line; the other hears the line's own subject and calls OnEntered for an entered
 * value.
 */
#include "ABL/SurveyModelLineC.h"

#include "ABL/SurveyModelC.h"

namespace ABL
{
SurveyModelLineC::SurveyModelLineC(short nInputType, unsigned long ulLabelTok)
    : GUI::ComboLineCtrlC(nInputType), m_oModelObserver(this, &SurveyModelLineC::OnModelChanged),
      m_oOwnObserver(this, &SurveyModelLineC::OnOwnEvent)
{
    SetLabel(0, ulLabelTok);
    // The model takes the value before anybody else hears of it.
    GetSubject().Attach(&m_oOwnObserver);
}

SurveyModelLineC::~SurveyModelLineC() = default;

bool SurveyModelLineC::SetModel(GUI::ModelC* poModel)
{
    // The checks come before detaching, so a null or refused model leaves the observers of the
    // previous one in place.
    if (poModel == nullptr || !Accepts(poModel) || !GUI::ModelHandlerC::SetModel(poModel))
    {
        return false;
    }
    // Without this the line would go on refreshing for the model it has left.
    m_oModelObserver.DetachAll();
    poModel->GetSubject().Attach(&m_oModelObserver);
    // Positions have a subject of their own; a model offering one is observed on both.
    if (auto* poPosition = dynamic_cast<SurveyModelPositionI*>(poModel))
    {
        poPosition->GetPositionSubject().Attach(&m_oModelObserver);
    }
    Refresh();
    return true;
}

bool SurveyModelLineC::Accepts(const GUI::ModelC* poModel) const
{
    return dynamic_cast<const SurveyModelC*>(poModel) != nullptr;
}

SurveyModelC* SurveyModelLineC::GetSurveyModel() const
{
    return dynamic_cast<SurveyModelC*>(GetModel());
}

void SurveyModelLineC::OnModelChanged(long, long)
{
    Refresh();
}

void SurveyModelLineC::OnOwnEvent(long lEventId, long)
{
    if (lEventId == EVT_ValueEntered)
    {
        OnEntered();
    }
}
} // namespace ABL
