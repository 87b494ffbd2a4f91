#include "SES_ZonesDataFile.h"

#include "GMP/LineC.h"
#include "MAT/Angle.h"
#include "MAT/Intersection.h"
#include "SES_PolygonZone.h"
#include "SES_ShotpegModel.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>
#include <vector>

namespace SES
{
namespace
{
// Sides whose directions differ by less than this run on as one.
constexpr double COLLINEAR_ANGLE = 0.0001;

bool AreCollinear(double dA, double dB)
{
    return std::fabs(dA - dB) < COLLINEAR_ANGLE || std::fabs(MAT::AdjustAngle(dA + COLLINEAR_ANGLE) - dB) < COLLINEAR_ANGLE ||
           std::fabs(dA - MAT::AdjustAngle(dB + COLLINEAR_ANGLE)) < COLLINEAR_ANGLE;
}
} // namespace

ZonesDataFileC* ZonesDataFileC::s_poInstance = nullptr;

ZonesDataFileC* ZonesDataFileC::Instance()
{
    if (s_poInstance == nullptr)
        s_poInstance = new ZonesDataFileC();
    return s_poInstance;
}

void ZonesDataFileC::DestroyInstance()
{
    delete s_poInstance;
    s_poInstance = nullptr;
}

bool ZonesDataFileC::SetModel(ShotpegModelC* poModel)
{
    return m_oModelHandler.SetModel(poModel);
}

ShotpegModelC* ZonesDataFileC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(m_oModelHandler.GetModel());
}

bool ZonesDataFileC::IsExtentNearPosition(const GMP::Point2DC& oPosition, double dRadius,
                                          const GMP::EnvelopeC& oExtent) const
{
    double dX1 = 0.0, dY1 = 0.0, dX2 = 0.0, dY2 = 0.0;
    if (oExtent.GetCoords(dX1, dY1, dX2, dY2) != GMP::GMP_S_OK)
        return false;
    const double dX = oPosition.GetX();
    const double dY = oPosition.GetY();
    return dX1 <= dX + dRadius && dX2 >= dX - dRadius && dY1 <= dY + dRadius && dY2 >= dY - dRadius;
}

bool ZonesDataFileC::IsClockwise(const GMP::Point2DC* poVertices, long nVertices) const
{
    if (poVertices == nullptr || nVertices < 3)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    double dSum = 0.0;
    for (long k = 1; k <= nVertices; ++k)
        dSum += (poVertices[k].GetX() - poVertices[k + 1].GetX()) * (poVertices[k].GetY() + poVertices[k + 1].GetY());
    return !(dSum > 0.0);
}

bool ZonesDataFileC::OffsetPolygon(PolygonZoneC& oPolygon, double dDistance) const
{
    const size_t nSides = oPolygon.GetSegmentCount();
    if (nSides == 0 || UTL::IsEqual(dDistance, 0.0))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Offsets count to the right of the way along a side, where a clockwise ring has its
    // inside: a buffer enlarges the zone, so it goes to the left there.
    if (IsClockwise(oPolygon.GetVertices(), oPolygon.GetVertexCount()))
        dDistance = -dDistance;
    std::vector<GMP::Point2DC> vecVertices;
    const GMP::SegmentC* pCurrent = oPolygon.GetSegment(0);
    for (size_t i = 0; i < nSides; ++i)
    {
        const GMP::SegmentC* pNext = oPolygon.GetSegment((i + 1) % nSides);
        const auto* pA = dynamic_cast<const GMP::LineC*>(pCurrent);
        const auto* pB = dynamic_cast<const GMP::LineC*>(pNext);
        if (pA == nullptr || pB == nullptr)
            return false;
        if (AreCollinear(MAT::AdjustAngle(pA->GetDirection()), MAT::AdjustAngle(pB->GetDirection())))
            continue;
        GMP::Point2DC oCorner;
        if (!MAT::IntersectOffsetLines(pA->GetFromPoint().Get2D(), pA->GetToPoint().Get2D(), dDistance,
                                       pB->GetFromPoint().Get2D(), pB->GetToPoint().Get2D(), dDistance, oCorner))
            continue;
        vecVertices.push_back(oCorner);
        pCurrent = pNext;
    }
    return oPolygon.SetRing(vecVertices);
}
} // namespace SES
