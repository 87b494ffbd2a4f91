#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 281, the height of the current position (the ground point under the
// receiver's antenna, or the total station's target), in the job's system. It only shows,
// and stays empty while the position has no height.
class CurrentHeightLineC : public SurveyModelLineC
{
public:
    // Its label, a common text.
    static constexpr unsigned long LABEL_TOK = 10895;
    static constexpr unsigned short LINE_ID = 281;

    CurrentHeightLineC();
    void Refresh() override;
};
} // namespace ABL
