#pragma once
#include "GUI/GModelC.h"

namespace SOA
{
// Where the targets come from: a new point group at first.
class PointsSelectionModelC : public GUI::GModelC
{
public:
    static constexpr long ID_POINTS_SELECTION_METHOD = 1;

    PointsSelectionModelC();
};
} // namespace SOA
