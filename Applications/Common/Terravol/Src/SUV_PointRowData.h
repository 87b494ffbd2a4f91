#pragma once
#include "SUV_RowData.h"

namespace SUV
{
class SuvPointC;

// A row of a point list: the surface's point it shows, which the surface owns.
class PointRowDataC : public RowDataC
{
public:
    explicit PointRowDataC(SuvPointC* poPoint) : m_poPoint(poPoint) {}
    ~PointRowDataC() override { m_poPoint = nullptr; }

    SuvPointC* m_poPoint;
};
} // namespace SUV
