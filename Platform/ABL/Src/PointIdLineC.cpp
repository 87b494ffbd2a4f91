#include "ABL/PointIdLineC.h"

#include "ABL/SurveyModelC.h"
#include "GUI/ComboLineStringInputC.h"

namespace ABL
{
PointIdLineC::PointIdLineC() : SurveyModelLineC(IC_String, LABEL_TOK)
{
    SetId(LINE_ID);
    GetInputCtrl()->SetEmptyAllowed(false);
}

void PointIdLineC::Refresh()
{
    const SurveyModelC* poModel = GetSurveyModel();
    GetStringInputCtrl()->SetString(poModel == nullptr ? StringC() : poModel->GetPointId());
}

void PointIdLineC::OnEntered()
{
    if (SurveyModelC* poModel = GetSurveyModel())
    {
        poModel->SetPointId(GetStringInputCtrl()->GetString());
    }
}
} // namespace ABL
