#pragma once
#include "GUI/GModelC.h"

namespace SOA
{
// The way points are added to a group; measuring new points at first.
class AddPointsToGroupModelC : public GUI::GModelC
{
public:
    static constexpr long ID_POINTS_IMPORT_METHOD = 1;

    AddPointsToGroupModelC();
};
} // namespace SOA
