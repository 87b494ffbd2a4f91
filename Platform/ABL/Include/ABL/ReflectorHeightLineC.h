#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 321, the reflector height of the instrument's measurement
// configuration; a height entered becomes the configuration's (a negative one is not
// taken and the line shows the height in force again).
class ReflectorHeightLineC : public SurveyModelLineC
{
public:
    // Its label, a common text.
    static constexpr unsigned long LABEL_TOK = 10892;
    static constexpr unsigned short LINE_ID = 321;

    ReflectorHeightLineC();
    void Refresh() override;

protected:
    void OnEntered() override;
};
} // namespace ABL
