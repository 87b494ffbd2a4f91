#pragma once

namespace REP::TPS
{
// Walks the directions of a scan one after the other.
class PointsIteratorI
{
public:
    virtual ~PointsIteratorI() = default;
    virtual void Reset() = 0;
    // Not to be called once IsAtEnd.
    virtual void Next() = 0;
    virtual bool IsAtEnd() const = 0;
    virtual bool GetPointDir(double& dHz, double& dV) = 0;
    // -1, -1 for a point on the area border between grid nodes.
    virtual bool GetPointInfo(int& nColumn, int& nRow) = 0;
};
} // namespace REP::TPS
