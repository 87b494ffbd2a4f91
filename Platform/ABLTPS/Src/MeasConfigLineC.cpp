/*
 * Connects a combo box with one value of the survey model's measurement configuration. Refresh
 * carries the value from the model to the box, and OnChoice carries a choice back; the derived
 * line says through GetValue and SetValue which value it is.
 */
#include "TBL/MeasConfigLineC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "TBL/SurveyModelC.h"

namespace TBL
{
MeasConfigLineC::MeasConfigLineC(unsigned short unLineId, unsigned long ulLabelTok)
    : ABL::SurveyModelLineC(IC_ComboBox, ulLabelTok), m_oChoiceObserver(this, &MeasConfigLineC::OnChoice)
{
    SetId(unLineId);
    // Heard before any observer the page attaches, so that the model has the choice first.
    GetSubject().Attach(&m_oChoiceObserver);
}

MeasConfigLineC::~MeasConfigLineC() { m_oChoiceObserver.DetachAll(); }

// Null for a model of another kind as well as for none; Refresh and OnChoice then do nothing.
SurveyModelC* MeasConfigLineC::GetTpsModel() const { return dynamic_cast<SurveyModelC*>(GetModel()); }

void MeasConfigLineC::Refresh()
{
    const SurveyModelC* poModel = GetTpsModel();
    if (poModel != nullptr)
    {
        GetComboBoxInputCtrl()->SetSelectedId(GetValue(poModel->GetConfig()));
    }
}

void MeasConfigLineC::OnChoice(long lEventId, long)
{
    SurveyModelC* poModel = GetTpsModel();
    if (lEventId != EVT_ChoiceChanged || poModel == nullptr || !GetComboBoxInputCtrl()->HasSelection())
    {
        return;
    }
    TPI::MeasConfigC oConfig = poModel->GetConfig();
    if (SetValue(oConfig, GetComboBoxInputCtrl()->GetSelectedId()))
    {
        // The model keeps the configuration as the surveyor's choice, but the instrument is not
        // given it here.
        poModel->SetConfig(oConfig, false, true);
    }
}
} // namespace TBL
