#pragma once
#include "GMP/GeometryBaseC.h"
#include "GMP/Point3DC.h"

#include <vector>

namespace GMP
{
// A set of points in space, each with an enabled flag (whether it takes part in what is
// computed from the set) and a 32-bit attribute of the owner's choice (the defining
// points of a reference plane keep their job point's key there).
class MultipointC : public GeometryBaseC
{
public:
    MultipointC() = default;
    MultipointC(const MultipointC&) = default;
    MultipointC& operator=(const MultipointC&) = default;
    ~MultipointC() override = default;

    void AddPoint(const Point3DC& oPoint, bool bEnabled = true, unsigned long ulAttribute = 0);
    // False for an index out of range; the others as well.
    bool RemovePoint(size_t nIndex);
    bool SetPoint(size_t nIndex, const Point3DC& oPoint);
    bool SetEnabled(size_t nIndex, bool bEnabled);
    bool SetAttribute(size_t nIndex, unsigned long ulAttribute);
    size_t GetPointCount() const { return m_aoEntries.size(); }
    size_t GetEnabledCount() const;
    // Asked out of range: an empty point, disabled, attribute 0.
    Point3DC GetPoint(size_t nIndex) const;
    bool IsEnabled(size_t nIndex) const;
    unsigned long GetAttribute(size_t nIndex) const;


    GeometryTypeE GetGeometryType() const override { return GT_Multipoint; }
    bool IsEmpty() const override { return m_aoEntries.empty(); }
    void SetEmpty() override { m_aoEntries.clear(); }
    MultipointC* CloneGeometry() const override { return new MultipointC(*this); }
    void Move(double dTx, double dTy) override;
    void Rotate(double dAngle, const Point2DC& oCentre) override;
    ResultT GetEnvelope(EnvelopeC& oEnvelope) const override;

private:
    struct EntryS
    {
        Point3DC oPoint;
        bool bEnabled = true;
        unsigned long ulAttribute = 0;
    };
    std::vector<EntryS> m_aoEntries;
};
} // namespace GMP
