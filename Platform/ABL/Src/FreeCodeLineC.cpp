/*
 * Edits the survey model's free code in a string input line: Refresh copies the model's code into
 * the control, and OnEntered writes the control's text back.
 */
#include "ABL/FreeCodeLineC.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineStringInputC.h"

namespace ABL
{
FreeCodeLineC::FreeCodeLineC() : SurveyModelLineC(IC_String, LABEL_TOK)
{
    SetId(LINE_ID);
}

void FreeCodeLineC::Refresh()
{
    const SurveyModelC* poModel = GetSurveyModel();
    // Without a model the field is emptied, so no earlier code stays visible.
    GetStringInputCtrl()->SetString(poModel == nullptr ? StringC() : poModel->GetFreeCode());
}

StringC FreeCodeLineC::GetCode() const
{
    // Reads the control, not the model; the two can differ until OnEntered has run.
    return GetStringInputCtrl()->GetString();
}

void FreeCodeLineC::OnEntered()
{
    if (SurveyModelC* poModel = GetSurveyModel())
    {
        poModel->SetFreeCode(GetStringInputCtrl()->GetString());
    }
}
} // namespace ABL
