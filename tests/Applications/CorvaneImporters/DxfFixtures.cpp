/*
 * Turns code and value pairs into DXF text for the tests and records what the reader delivers in
 * return. The recorder copies each arc, polyline and face into plain values during the callback,
 * so a test can inspect them after the reader is done.
 */
#include "DxfFixtures.h"
#include <cstdio>

namespace TestSupport
{
namespace
{
SegmentS SegmentOf(const GMP::SegmentC& oSegment)
{
    SegmentS oValues;
    oValues.nType = oSegment.GetGeometryType();
    oValues.oFrom = oSegment.GetFromPoint();
    oValues.oTo = oSegment.GetToPoint();
    // Other segment types keep the default centre, radius and direction, so a test has to look at
    // nType first.
    if (const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment))
    {
        oValues.oCentre = pArc->GetCenterPoint();
        oValues.dRadius = pArc->GetRadius();
        oValues.bClockwise = pArc->IsClockwise();
    }
    return oValues;
}
} // namespace

std::string DxfText(const DxfPairs& vecPairs, const std::string& strLineEnd)
{
    std::string strText;
    for (const auto& [nCode, strValue] : vecPairs)
    {
        char szCode[16];
        // Pads to three places, so code 0 becomes "  0"; tests that search the text for a pair
        // rely on this width.
        std::snprintf(szCode, sizeof szCode, "%3d", nCode);
        strText += szCode + strLineEnd + strValue + strLineEnd;
    }
    return strText;
}

DxfPairs InEntities(const DxfPairs& vecEntities)
{
    DxfPairs vecPairs{{0, "SECTION"}, {2, "ENTITIES"}};
    vecPairs.insert(vecPairs.end(), vecEntities.begin(), vecEntities.end());
    vecPairs.insert(vecPairs.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return vecPairs;
}

bool RecordingProcessorC::OnEntity(const int& nKind)
{
    // Recorded before the decision, so refused kinds appear in the list too. With no refused bits
    // set, each kind is accepted.
    m_vecKinds.push_back(nKind);
    return (nKind & m_nRefusedKinds) == 0;
}

void RecordingProcessorC::OnArc(const DXF::ArcC& oArc)
{
    m_vecArcs.push_back(SegmentOf(oArc));
}

void RecordingProcessorC::OnPolyline(const DXF::PolylineC& oPolyline)
{
    PolylineS oValues{oPolyline.GetLayerName(), oPolyline.IsClosed(), oPolyline.GetRgb(), {}};
    for (size_t i = 0; i < oPolyline.GetSegmentCount(); ++i)
    {
        oValues.vecSegments.push_back(SegmentOf(*oPolyline.GetSegment(i)));
    }
    m_vecPolylines.push_back(oValues);
}

bool RecordingProcessorC::OnFace(const DXF::AttributesC&, const DXF::PointC& oCorner0, const DXF::PointC& oCorner1,
                                 const DXF::PointC& oCorner2)
{
    if (m_bTakeFaces)
    {
        m_vecFaces.push_back({oCorner0, oCorner1, oCorner2});
    }
    // The return value tells the reader whether the face was taken; by default it is declined and
    // nothing is recorded.
    return m_bTakeFaces;
}
} // namespace TestSupport
