#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 150, the current point id of a point-id model (a survey model or
// any other that proposes ids). The surveyor may type the id of a point measured before to
// measure it again: the model takes the id for the next point.
class PointIdLineC : public SurveyModelLineC
{
public:
    // Its label, a common text.
    static constexpr unsigned long LABEL_TOK = 10891;
    static constexpr unsigned short LINE_ID = 150;

    PointIdLineC();
    void Refresh() override;

protected:
    bool Accepts(const GUI::ModelC* poModel) const override;
    void OnEntered() override;
};
} // namespace ABL
