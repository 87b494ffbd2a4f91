/*
 * Edits the point id of a model in a text line: Refresh copies the id from the model into the
 * control, OnEntered writes the entered text back, and Accepts admits just the models that are a
 * PointIdModelC.
 */
#include "ABL/PointIdLineC.h"

#include "ABL/PointIdModelC.h"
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
    const auto* poModel = dynamic_cast<const PointIdModelC*>(GetModel());
    GetStringInputCtrl()->SetString(poModel == nullptr ? StringC() : poModel->GetPointId());
}

bool PointIdLineC::Accepts(const GUI::ModelC* poModel) const
{
    return dynamic_cast<const PointIdModelC*>(poModel) != nullptr;
}

void PointIdLineC::OnEntered()
{
    if (auto* poModel = dynamic_cast<PointIdModelC*>(GetModel()))
    {
        poModel->SetPointId(GetStringInputCtrl()->GetString());
    }
}
} // namespace ABL
