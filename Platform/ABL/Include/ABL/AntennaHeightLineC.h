#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 240, the antenna height of the satellite sensor. It only shows;
// no satellite sensor is connected to this controller, so it stays empty.
class AntennaHeightLineC : public SurveyModelLineC
{
public:
    // Its label, a common text.
    static constexpr unsigned long LABEL_TOK = 10893;
    static constexpr unsigned short LINE_ID = 240;

    AntennaHeightLineC();
    void Refresh() override;
};
} // namespace ABL
