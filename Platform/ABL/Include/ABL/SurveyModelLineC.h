#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class SurveyModelC;

// A framework line that shows a value of the survey model or of the sensor behind it: it
// shows the value anew whenever the model announces a change or a new position, and a
// value the surveyor enters goes to the model before the line announces it.
class SurveyModelLineC : public GUI::ComboLineCtrlC, public GUI::ModelHandlerC
{
public:
    // The label is a common text.
    SurveyModelLineC(short nInputType, unsigned long ulLabelTok);
    ~SurveyModelLineC() override;

    // Only a survey model is taken.
    bool SetModel(GUI::ModelC* poModel) override;
    // Shows the value as the model and the sensor have it now.
    virtual void Refresh() = 0;

protected:
    // The models the line shows a value of: survey models, unless the line says more.
    virtual bool Accepts(const GUI::ModelC* poModel) const;
    // Null while the line has no model.
    SurveyModelC* GetSurveyModel() const;
    // What the surveyor entered, before the line announces it.
    virtual void OnEntered() {}

private:
    void OnModelChanged(long lEventId, long lArgument);
    void OnOwnEvent(long lEventId, long lArgument);

    OBS::MemberCommandC<SurveyModelLineC> m_oModelObserver;
    OBS::MemberCommandC<SurveyModelLineC> m_oOwnObserver;
};
} // namespace ABL
