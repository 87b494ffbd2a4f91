#pragma once
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "REP_TPS_AreaManager.h"
#include <vector>

namespace REP
{
class REP_PlaneC;
}

namespace REP::TPS
{
// A scan area on the reference plane: corners in plane-local coordinates of which local X
// and local Z count. The flat computations take a corner (X, Y, Z) as the point (X, Z).
class PlaneAreaManagerC : public AreaManagerC
{
public:
    // An edge of the outline and its length, as the inside test takes it.
    struct EdgeS
    {
        GMP::Point3DC oA;
        GMP::Point3DC oB;
        double dLength;
    };

    void Clear() override
    {
        m_vecPoints.clear();
        m_vecEdges.clear();
    }
    void RemoveLastPoint() override;
    uint16_t GetPointCount() const override { return static_cast<uint16_t>(m_vecPoints.size()); }
    // Corners are kept to a tenth of a millimetre.
    virtual void AddPoint(const GMP::Point3DC& oPoint);
    virtual void InsertPoint(uint16_t unIndex, const GMP::Point3DC& oPoint);
    bool GetPoint(uint16_t unIndex, GMP::Point3DC& oPoint) const;
    virtual bool IsInside(const GMP::Point3DC& oPoint) const;
    // Square metres.
    virtual double GetAreaSize() const;
    virtual bool GetLimitPoints(GMP::Point3DC& oPoint1, GMP::Point3DC& oPoint2) const;
    // The limits in the frame of the plane's grid orientation; a rectangle given by two
    // corners is turned into the four corners of the rectangle in that frame.
    virtual bool GetRotatedLimitPoints(GMP::Point3DC& oPoint1, GMP::Point3DC& oPoint2, const REP_PlaneC& oPlane);
    uint16_t CountCrossings(const GMP::Point3DC& oPoint) const;
    // The crossings of a line in the (X, Z) frame with the border, as plane points (x, 0, y).
    bool IntersectBorder(const GMP::LineC& oLine, std::vector<GMP::Point3DC>& vecOut) const;

private:
    std::vector<GMP::Point3DC> GetOutline() const;
    // Made on the first inside test after the corners changed.
    const std::vector<EdgeS>& GetEdges() const;
    std::vector<GMP::Point3DC> m_vecPoints;
    mutable std::vector<EdgeS> m_vecEdges;
};
} // namespace REP::TPS
