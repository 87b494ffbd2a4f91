#pragma once
#include "REP_SelectOnPlaneTaskDialog.h"

namespace REP
{
// Measuring to the plane, editing it or ending.
class SelectMeasToPlaneTaskDialogC : public SelectOnPlaneTaskDialogC
{
public:
    SelectMeasToPlaneTaskDialogC();
};
} // namespace REP
