/*
 * Restores exclusion zones from the cache, joins polygons stored in pieces, enlarges them by their
 * buffer and tests which zones hold a position. ReadCachedZones walks the records and hands
 * complete zones to a visitor; LoadZonesNearPosition passes one that fills the model's graphics
 * layer, and FindZonesAtPosition later searches that layer, not the cache. One shared instance
 * holds the model pointer and the cache file, so SetModel must come first, and a cache path must
 * be attached before a walk.
 */
#include "SES_ZonesDataFile.h"

#include "ABLMap/GraphicsLayerC.h"
#include "CVT/ConverterC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "GMP/LineC.h"
#include "GUI/MapDialogC.h"
#include "GUI/ProgressDialogC.h"
#include "SES_CircleZone.h"
#include "SES_ConfigModel.h"
#include "SES_InnerPolygonZone.h"
#include "SES_PolygonData.h"
#include "SES_RectangleZone.h"
#include "MAT/Angle.h"
#include "MAT/Intersection.h"
#include "SES_PolygonZone.h"
#include "SES_ShotpegModel.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace SES
{
namespace
{
// Sides whose directions differ by less than this run on as one.
constexpr double COLLINEAR_ANGLE = 0.0001;
// Record types of the zone cache.
constexpr std::uint32_t REC_CacheHeader = 2;
constexpr std::uint32_t REC_PolygonData = 7;
constexpr unsigned short ZONE_LINE_WIDTH = 3;
constexpr double PROGRESS_STEP = 5.0;

// Takes adjusted angles. Two directions on either side of the point where such angles wrap differ
// by nearly a full turn although the sides run on; shifting one by the tolerance and adjusting it
// again brings it next to the other. Opposite directions, half a turn apart, do not count as
// collinear.
bool AreCollinear(double dA, double dB)
{
    return std::fabs(dA - dB) < COLLINEAR_ANGLE || std::fabs(MAT::AdjustAngle(dA + COLLINEAR_ANGLE) - dB) < COLLINEAR_ANGLE ||
           std::fabs(dA - MAT::AdjustAngle(dB + COLLINEAR_ANGLE)) < COLLINEAR_ANGLE;
}
} // namespace

ZonesDataFileC* ZonesDataFileC::s_poInstance = nullptr;

ZonesDataFileC::ZonesDataFileC() = default;

ZonesDataFileC::~ZonesDataFileC() = default;

ZonesDataFileC* ZonesDataFileC::Instance()
{
    if (s_poInstance == nullptr)
        s_poInstance = new ZonesDataFileC();
    return s_poInstance;
}

void ZonesDataFileC::DestroyInstance()
{
    // Pointers got from Instance() dangle after this. The reset to null lets the next Instance()
    // build a new object, which has no model until SetModel is called.
    delete s_poInstance;
    s_poInstance = nullptr;
}

bool ZonesDataFileC::SetModel(ShotpegModelC* poModel)
{
    const bool bSet = m_oModelHandler.SetModel(poModel);
    // Left null when the handler holds no model after the call, so the null checks elsewhere stay
    // meaningful.
    m_poShotpegModel = m_oModelHandler.GetModel() == nullptr ? nullptr : poModel;
    return bSet;
}

ShotpegModelC* ZonesDataFileC::GetShotpegModel() const
{
    return m_poShotpegModel;
}

bool ZonesDataFileC::IsExtentNearPosition(const GMP::Point2DC& oPosition, double dRadius,
                                          const GMP::EnvelopeC& oExtent) const
{
    double dX1 = 0.0, dY1 = 0.0, dX2 = 0.0, dY2 = 0.0;
    if (oExtent.GetCoords(dX1, dY1, dX2, dY2) != GMP::GMP_S_OK)
        return false;
    const double dX = oPosition.GetX();
    const double dY = oPosition.GetY();
    // Touching counts: with x = 100 and radius 50, an extent starting at x = 150 passes and one
    // starting at 151 does not.
    return dX1 <= dX + dRadius && dX2 >= dX - dRadius && dY1 <= dY + dRadius && dY2 >= dY - dRadius;
}

bool ZonesDataFileC::IsClockwise(const GMP::Point2DC* poVertices, long nVertices) const
{
    if (poVertices == nullptr || nVertices < 3)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Sums twice the signed area, reading element nVertices + 1 to close the ring. The ring (0,0),
    // (0,1), (1,1), (1,0) gives -2 and is clockwise; walked the other way it gives +2. A ring
    // without area, sum 0, counts as clockwise.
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
    // The corners are gathered apart because the sides are still being read from the polygon;
    // SetRing replaces them only at the end, so an earlier return leaves the ring as it was.
    std::vector<GMP::Point2DC> vecVertices;
    const GMP::SegmentC* pCurrent = oPolygon.GetSegment(0);
    for (size_t i = 0; i < nSides; ++i)
    {
        const GMP::SegmentC* pNext = oPolygon.GetSegment((i + 1) % nSides);
        const auto* pA = dynamic_cast<const GMP::LineC*>(pCurrent);
        const auto* pB = dynamic_cast<const GMP::LineC*>(pNext);
        if (pA == nullptr || pB == nullptr)
            return false;
        // On a skip pCurrent stays, so the next side is compared with the last side kept, not with
        // the one skipped. The last step compares with side 0 again, which closes the ring.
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

// What one walk through the cache carries from record to record.
struct ZonesDataFileC::LoadS
{
    LoadS(ShotpegModelC* poLoadModel, const ZoneVisitorT& fnVisit) : poModel(poLoadModel), fnZone(fnVisit) {}

    ShotpegModelC* poModel;
    // Only a reference: the visitor must outlive the walk.
    const ZoneVisitorT& fnZone;
    long nLoaded = 0;
    double dProgressThreshold = PROGRESS_STEP;
    GMP::RefCountPtrC<PolygonZoneC> spPending;
};

bool ZonesDataFileC::LoadZonesNearPosition(const GMP::Point2DC& oPosition, double dRadius, long& nZoneCount)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr || poModel->m_pZoneGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    nZoneCount = 0;
    // The layer is emptied before the cache is opened, so a cache that cannot be opened leaves no
    // zones and a count of 0.
    poModel->m_pZoneGraphicsLayer->RemoveAll();
    return ReadCachedZones(
        [&](const GMP::RefCountPtrC<GMP::CurveC>& spZone, const GMP::RefCountPtrC<GMP::CurveC>& spInner) {
            GMP::EnvelopeC oExtent;
            if (!UTL_VERIFY(dynamic_cast<const ExclusionZoneC&>(*spZone).GetExtent(oExtent)))
                return false;
            if (IsExtentNearPosition(oPosition, dRadius, oExtent))
            {
                AddZone(spZone, GUI::LIGHTGREEN);
                // Counts zones, not curves: an inner outline adds a curve to the layer but nothing
                // here.
                ++nZoneCount;
                if (spInner)
                    AddZone(spInner, GUI::YELLOW);
            }
            return true;
        });
}

bool ZonesDataFileC::ReadCachedZones(const ZoneVisitorT& fnZone)
{
    ShotpegModelC* poModel = GetShotpegModel();
    // Opens whatever path was last attached to the cache file; IsCacheValid and the start of an
    // import attach one.
    if (poModel == nullptr || m_oCacheFile.Open() != GMP::GMP_S_OK)
        return false;
    LoadS oLoad(poModel, fnZone);
    bool bLoaded = true;
    for (size_t n = 0; n < m_oCacheFile.GetRecordCount() && bLoaded; ++n)
    {
        GMP::GeometryRecordC oRecord;
        bLoaded = m_oCacheFile.ReadRecord(n, oRecord) == GMP::GMP_S_OK && LoadRecord(oLoad, oRecord);
    }
    if (bLoaded && oLoad.spPending)
        UTL_ASSERT_TEXT("false");
    m_oCacheFile.Close();
    return bLoaded;
}

void ZonesDataFileC::ShowProgress(long nDone, double& dThreshold) const
{
    const ShotpegModelC* poModel = GetShotpegModel();
    const long nPoints = poModel->m_nZonePointCount;
    // The loader counts two points for a rectangle, so a chain of 3 points, stored as 2
    // rectangles, comes to 4; the test against nPoints keeps the bar from passing 100. The model
    // is not checked here: callers have done so.
    if (nPoints == 0 || poModel->m_pProgressDialog == nullptr || nDone == 0 || nDone > nPoints)
        return;
    const double dPercent = static_cast<double>(nDone) * 100.0 / static_cast<double>(nPoints);
    if (dPercent >= dThreshold)
    {
        poModel->m_pProgressDialog->SetPosition(static_cast<unsigned short>(dPercent));
        dThreshold += PROGRESS_STEP;
    }
}

bool ZonesDataFileC::LoadRecord(LoadS& oLoad, GMP::GeometryRecordC& oRecord)
{
    ShowProgress(oLoad.nLoaded, oLoad.dProgressThreshold);
    switch (oRecord.GetType())
    {
    case REC_CacheHeader:
        return true;
    case ExclusionZoneC::ZONE_Circle:
    case ExclusionZoneC::ZONE_Rectangle:
    {
        const bool bCircle = oRecord.GetType() == ExclusionZoneC::ZONE_Circle;
        GMP::RefCountPtrC<GMP::CurveC> spZone;
        ExclusionZoneC* poZone = nullptr;
        if (bCircle)
        {
            auto* poCircle = new CircleZoneC();
            // The counted pointer takes the new zone at once, so the early return below frees it;
            // the plain pointer only gives access to the zone's own methods.
            spZone = poCircle;
            poZone = poCircle;
        }
        else
        {
            auto* poRectangle = new RectangleZoneC();
            spZone = poRectangle;
            poZone = poRectangle;
        }
        GMP::EnvelopeC oExtent;
        if (!poZone->LoadFromRecord(oRecord) || !poZone->GetExtent(oExtent))
            return false;
        oLoad.nLoaded += bCircle ? 1 : 2;
        return oLoad.fnZone(spZone, nullptr);
    }
    case REC_PolygonData:
        return LoadPolygonData(oLoad, oRecord);
    default:
        UTL_ASSERT_TEXT("false");
        return true;
    }
}

bool ZonesDataFileC::LoadPolygonData(LoadS& oLoad, GMP::GeometryRecordC& oRecord)
{
    PolygonDataC oChunk;
    if (!oChunk.LoadFromRecord(oRecord))
        return false;
    if (!oLoad.spPending)
        oLoad.spPending = new PolygonZoneC();
    oLoad.nLoaded += static_cast<long>(oChunk.GetSegmentCount());
    if (oLoad.spPending->AppendPolygonData(oChunk) != 0)
    {
        oLoad.spPending = nullptr;
        return false;
    }
    if (!oChunk.m_bLastChunk)
        return true;
    const GMP::RefCountPtrC<PolygonZoneC> spPolygon = oLoad.spPending;
    // Emptied before the buffer and the visit, so the next piece starts a new polygon whatever
    // their outcome.
    oLoad.spPending = nullptr;
    GMP::RefCountPtrC<InnerPolygonZoneC> spInner;
    if (!UTL::IsEqual(oChunk.m_dBufferDistance, 0.0))
    {
        const ConfigModelC* poConfig = oLoad.poModel->GetSeismicConfigModel();
        // The copy must be taken before OffsetPolygon, which changes the polygon in place.
        if (poConfig != nullptr && poConfig->m_bInnerPolygonZones)
            spInner = new InnerPolygonZoneC(*spPolygon);
        if (!UTL_VERIFY(OffsetPolygon(*spPolygon, oChunk.m_dBufferDistance)))
            return false;
    }
    return oLoad.fnZone(spPolygon, spInner);
}

bool ZonesDataFileC::AddZone(const GMP::RefCountPtrC<GMP::CurveC>& spZone, unsigned long ulColour)
{
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, GUI::SOLID_PATTERN, ulColour, ZONE_LINE_WIDTH);
    return UTL_VERIFY(GetShotpegModel()->m_pZoneGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, spZone, oPen));
}

bool ZonesDataFileC::FindZonesAtPosition(const GMP::Point2DC& oPosition, std::vector<long>* pvecInsideZones)
{
    if (pvecInsideZones == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return false;
    if (poModel->m_pZoneGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    pvecInsideZones->clear();
    const ABL::GraphicsLayerC& oLayer = *poModel->m_pZoneGraphicsLayer;
    for (size_t i = 0; i < oLayer.GetDrawingCount(); ++i)
    {
        // The indexes count inner outlines too: with a polygon at 0, its inner outline at 1 and a
        // circle at 2, a position in the circle yields 2.
        const auto spCurve = oLayer.GetKeptCurve(i);
        if (!spCurve)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        if (IsInsideZone(oPosition, *spCurve))
            pvecInsideZones->push_back(static_cast<long>(i));
    }
    return !pvecInsideZones->empty();
}

bool ZonesDataFileC::IsInsideZone(const GMP::Point2DC& oPosition, const GMP::CurveC& oZone) const
{
    const ExclusionZoneC* poZone = ExclusionZoneC::FromCurve(oZone);
    GMP::EnvelopeC oExtent;
    if (poZone == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bContains = false;
    if (!poZone->GetExtent(oExtent) || !UTL_VERIFY(oExtent.Contains(GMP::Point3DC(oPosition), bContains) == GMP::GMP_S_OK) ||
        !bContains)
        return false;
    switch (poZone->m_eZoneKind)
    {
    case ExclusionZoneC::ZONE_Circle:
    {
        const auto& oCircle = static_cast<const CircleZoneC&>(*poZone);
        return oCircle.GetCenterPoint().Get2D().DistanceTo(oPosition) < oCircle.GetRadius();
    }
    case ExclusionZoneC::ZONE_Rectangle:
    {
        const auto& oRectangle = static_cast<const RectangleZoneC&>(*poZone);
        if (oRectangle.GetSegmentCount() < 4)
            return false;
        int nSide = 0;
        // Inside means the same turn against all four sides, whichever way round the corners run;
        // the first side only sets the turn to match.
        for (size_t k = 0; k < 4; ++k)
        {
            const GMP::SegmentC* poSide = oRectangle.GetSegment(k);
            const int nTurn = ShotpegModelC::Orientation(poSide->GetFromPoint().Get2D(), oPosition,
                                                         poSide->GetToPoint().Get2D());
            if (k > 0 && nTurn != nSide)
                return false;
            nSide = nTurn;
        }
        return true;
    }
    case ExclusionZoneC::ZONE_Polygon:
    {
        const auto& oPolygon = static_cast<const PolygonZoneC&>(*poZone);
        return oPolygon.IsInside(oPosition);
    }
    // The enlarged polygon made from the same outline answers for the zone, so it is not reported
    // twice.
    case ExclusionZoneC::ZONE_InnerPolygon:
        return false;
    default:
        UTL_ASSERT_TEXT("false");
        return false;
    }
}
} // namespace SES
