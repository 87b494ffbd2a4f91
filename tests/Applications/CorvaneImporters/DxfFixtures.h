#pragma once
#include "DXF_Arc.h"
#include "DXF_DxfProcessor.h"
#include "DXF_Line.h"
#include "DXF_Point.h"
#include "DXF_Polyline.h"
#include <string>
#include <utility>
#include <vector>

namespace TestSupport
{
using DxfPairs = std::vector<std::pair<int, std::string>>;

// Pairs as AutoCAD writes them: the code right-aligned in three places, then the value.
std::string DxfText(const DxfPairs& vecPairs, const std::string& strLineEnd = "\n");
// The pairs of an ENTITIES section ending the file, around the given entity pairs.
DxfPairs InEntities(const DxfPairs& vecEntities);

// One delivered polyline segment, as plain values.
struct SegmentS
{
    int nType = 0;
    GMP::Point3DC oFrom, oTo;
    GMP::Point3DC oCentre;
    double dRadius = 0.0;
    bool bClockwise = false;
};
struct PolylineS
{
    std::string strLayer;
    bool bClosed = false;
    uint32_t ulRgb = 0;
    std::vector<SegmentS> vecSegments;
};

// Keeps copies of everything the reader delivers; optionally takes the faces.
class RecordingProcessorC : public DXF::DxfProcessorI
{
public:
    explicit RecordingProcessorC(bool bTakeFaces = false) : m_bTakeFaces(bTakeFaces) {}
    bool OnEntity(const int& nKind) override;
    void OnPoint(const DXF::PointC& oPoint) override { m_vecPoints.push_back(oPoint); }
    void OnInsert(const DXF::PointC& oPoint) override { m_vecInserts.push_back(oPoint); }
    void OnLine(const DXF::LineC& oLine) override { m_vecLines.push_back(oLine.GetLayerName()); }
    void OnArc(const DXF::ArcC& oArc) override;
    void OnPolyline(const DXF::PolylineC& oPolyline) override;
    bool OnFace(const DXF::AttributesC& oAttributes, const DXF::PointC& oCorner0, const DXF::PointC& oCorner1,
                const DXF::PointC& oCorner2) override;
    void OnLayer(const char* pszName) override { m_vecLayers.push_back(pszName); }
    void OnLeftOut(const char* pszKind, const DXF::AttributesC& oAttributes, unsigned int nLine,
                   const char* /*pszWhy*/) override
    {
        m_vecLeftOut.push_back({pszKind, oAttributes.GetLayerName(), oAttributes.GetHandle(), nLine});
    }

    bool m_bTakeFaces;
    // The kinds OnEntity refuses, as bits.
    int m_nRefusedKinds = 0;
    struct LeftOutS
    {
        std::string strKind, strLayer, strHandle;
        unsigned int nLine;
    };
    std::vector<LeftOutS> m_vecLeftOut;
    std::vector<int> m_vecKinds;
    std::vector<DXF::PointC> m_vecPoints;
    std::vector<DXF::PointC> m_vecInserts;
    std::vector<std::string> m_vecLines;
    std::vector<SegmentS> m_vecArcs;
    std::vector<PolylineS> m_vecPolylines;
    std::vector<std::vector<GMP::Point3DC>> m_vecFaces;
    std::vector<std::string> m_vecLayers;
};
} // namespace TestSupport
