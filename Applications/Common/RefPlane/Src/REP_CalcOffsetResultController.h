#pragma once
#include "GUI/ControllerC.h"

namespace REP
{
class RefPlaneModelC;

// The result page of the comparison with the plane; the keys are the task's.
class CalcOffsetResultControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_CalcOffsetResult = 8;

    explicit CalcOffsetResultControllerC(RefPlaneModelC* poModel);
};
} // namespace REP
