#pragma once
#include "GUI/MapItemC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
// A point of a job as a selectable item of a map layer.
class DbPointMapItemC : public GUI::MapItemC
{
public:
    explicit DbPointMapItemC(const ODM::DbObjectC& oPoint) : m_oPoint(oPoint) {}
    // The job point; unbound (null) when the item was made without one.
    const ODM::DbObjectC& GetPointRef() const { return m_oPoint; }
    unsigned long GetObjectId() const override { return m_oPoint.GetId(); }

private:
    ODM::DbObjectC m_oPoint;
};
} // namespace ABL
