#include "SES_PolygonZone.h"

#include "GMP/LineC.h"
#include "SES_PolygonData.h"
#include "UTL/Report.h"

namespace SES
{
PolygonZoneC::PolygonZoneC(const PolygonZoneC& rOther) : GMP::RefCountC(), GMP::Area2DC(), ExclusionZoneC()
{
    m_eZoneKind = ZONE_Polygon;
    m_strName = rOther.m_strName;
    m_strType = rOther.m_strType;
    for (size_t i = 0; i < rOther.GetSegmentCount(); ++i)
    {
        GMP::RefCountPtrC<GMP::SegmentC> spSegment;
        if (!UTL_VERIFY(rOther.GetSegment(i, spSegment) == GMP::GMP_S_OK) ||
            !UTL_VERIFY(AddSegment(spSegment) == GMP::GMP_S_OK))
            return;
    }
    m_nVertices = rOther.m_nVertices;
    if (!rOther.m_vecVertices.empty())
        UTL_VERIFY(BuildVertices());
}

int PolygonZoneC::AppendPolygonData(const PolygonDataC& oChunk)
{
    if (!UTL_VERIFY(oChunk.GetSegmentCount() > 0))
        return 1;
    for (size_t i = 0; i < oChunk.GetSegmentCount(); ++i)
    {
        GMP::RefCountPtrC<GMP::SegmentC> spSegment;
        if (!UTL_VERIFY(oChunk.GetSegment(i, spSegment) == GMP::GMP_S_OK) ||
            !UTL_VERIFY(AddSegment(spSegment) == GMP::GMP_S_OK))
            return 1;
    }
    if (m_nVertices == 0)
        m_nVertices = 1;
    m_nVertices += static_cast<long>(oChunk.GetSegmentCount());
    if (!oChunk.m_bLastChunk)
        return 0;
    m_strName = oChunk.m_strName;
    m_strType = oChunk.m_strType;
    if (!UTL_VERIFY(m_vecVertices.empty()))
        return 1;
    return BuildVertices() ? 0 : 1;
}

bool PolygonZoneC::BuildVertices()
{
    std::vector<GMP::Point2DC> vecVertices(GetSegmentCount() + 3);
    for (size_t k = 0; k < GetSegmentCount(); ++k)
    {
        const auto* pLine = dynamic_cast<const GMP::LineC*>(GetSegment(k));
        if (!UTL_VERIFY(pLine != nullptr))
        {
            m_vecVertices.clear();
            m_oBands.Clear();
            m_oExtent = GMP::EnvelopeC();
            return false;
        }
        if (k == 0)
            vecVertices[1] = pLine->GetFromPoint().Get2D();
        vecVertices[k + 2] = pLine->GetToPoint().Get2D();
    }
    const size_t nCount = GetSegmentCount() + 1;
    vecVertices[0] = vecVertices[nCount];
    vecVertices[nCount + 1] = vecVertices[1];
    m_nVertices = static_cast<long>(nCount);
    m_vecVertices = std::move(vecVertices);
    m_oBands.Build(m_vecVertices.data(), m_nVertices);
    m_oExtent = GMP::EnvelopeC();
    for (size_t k = 1; k <= nCount; ++k)
        m_oExtent.Add(GMP::Point3DC(m_vecVertices[k]));
    return true;
}

bool PolygonZoneC::SetRing(const std::vector<GMP::Point2DC>& vecVertices)
{
    if (vecVertices.size() < 3)
        return false;
    Clear();
    for (size_t k = 0; k < vecVertices.size(); ++k)
    {
        const GMP::Point2DC& oTo = vecVertices[(k + 1) % vecVertices.size()];
        GMP::LineC oSide;
        if (oSide.Create(GMP::Point3DC(vecVertices[k]), GMP::Point3DC(oTo)) != GMP::GMP_S_OK ||
            AddSegment(oSide) != GMP::GMP_S_OK)
        {
            m_vecVertices.clear();
            m_oBands.Clear();
            return false;
        }
    }
    return BuildVertices();
}

bool PolygonZoneC::IsInside(const GMP::Point2DC& oPoint) const
{
    return m_oBands.IsInside(oPoint);
}

bool PolygonZoneC::LoadFromRecord(GMP::GeometryRecordC&)
{
    UTL_ASSERT_TEXT("false");
    return false;
}

bool PolygonZoneC::GetExtent(GMP::EnvelopeC& oExtent) const
{
    if (m_vecVertices.empty())
        return GetEnvelope(oExtent) == GMP::GMP_S_OK;
    oExtent = m_oExtent;
    return !m_oExtent.IsEmpty();
}
} // namespace SES
