#pragma once
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's line 154, the 3D coordinate quality of the current position. It only
// shows: on a GNSS survey model the receiver's quality of each new position, else 0 for a
// 3D position of the total station, whose simulated measurements are exact; empty while
// the survey model has no position of its kind.
class CoordQualityLineC : public SurveyModelLineC
{
public:
    // Its label, a common text.
    static constexpr unsigned long LABEL_TOK = 10894;
    static constexpr unsigned short LINE_ID = 154;

    CoordQualityLineC();
    void Refresh() override;
};
} // namespace ABL
