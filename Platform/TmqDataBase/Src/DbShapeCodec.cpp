#include "DbShapeCodec.h"

#include "GMP/Area2DC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/MultipointC.h"
#include "GMP/Parabola2C.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Polyline3DC.h"
#include "GMP/TransitionCurveC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbUndefined.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace ODM::Detail
{
namespace
{
using GMP::GeometryBaseC;
constexpr double CHORD_TOLERANCE = 0.001;
constexpr int MAX_CHORDS = 1000;

[[noreturn]] void Refuse(const std::string& strWhy)
{
    throw DbErrorC(DBE_InvalidArgument, "geometry cannot be stored: " + strWhy);
}

class WriterC
{
public:
    void Number(double dValue)
    {
        char acBuffer[32];
        const auto oResult = std::to_chars(acBuffer, acBuffer + sizeof(acBuffer), dValue);
        m_str.append(acBuffer, oResult.ptr);
        m_str.push_back(' ');
    }
    void Point(const GMP::Point3DC& oPoint)
    {
        Number(oPoint.GetX());
        Number(oPoint.GetY());
        Number(oPoint.GetZ());
        Number(static_cast<double>(oPoint.GetJobPointId()));
    }
    void Element(const GMP::SegmentC& oElement)
    {
        const int nKind = oElement.GetGeometryType();
        Number(nKind);
        Point(oElement.GetFromPoint());
        Point(oElement.GetToPoint());
        switch (nKind)
        {
        case GeometryBaseC::GT_LineSegment:
            break;
        case GeometryBaseC::GT_CircularArcSegment:
        {
            const auto& oArc = dynamic_cast<const GMP::CircularArcC&>(oElement);
            Point(oArc.GetCenter());
            Number(oArc.GetRadius());
            Number(oArc.GetLength());
            Number(oArc.IsClockwise() ? 1 : 0);
            break;
        }
        case GeometryBaseC::GT_ClothoidSegment:
        case GeometryBaseC::GT_Parabola3Segment:
        case GeometryBaseC::GT_BlossSegment:
        {
            const auto& oTransition = dynamic_cast<const GMP::TransitionCurveC&>(oElement);
            Number(oTransition.GetTransitionType());
            Number(oTransition.GetFromDir());
            Number(oTransition.GetStartRadius());
            Number(oTransition.GetEndRadius());
            Number(oTransition.GetLength());
            Number(oTransition.IsClockwise() ? 1 : 0);
            break;
        }
        case GeometryBaseC::GT_Parabola2Segment:
            Number(dynamic_cast<const GMP::Parabola2C&>(oElement).GetParameter());
            break;
        default:
            Refuse("element kind " + std::to_string(nKind));
        }
        m_str.back() = '\n';
    }
    void Chain(const GMP::PolycurveC& oChain)
    {
        for (size_t i = 0; i < oChain.GetSegmentCount(); ++i)
        {
            Element(*oChain.GetSegment(i));
        }
    }
    // One line a point: its coordinates (undefined ones as the marker), use flag, attribute.
    void Points(const GMP::MultipointC& oPoints)
    {
        for (size_t i = 0; i < oPoints.GetPointCount(); ++i)
        {
            const GMP::Point3DC oPoint = oPoints.GetPoint(i);
            Number(oPoint.GetX());
            Number(oPoint.GetY());
            Number(oPoint.GetZ());
            Number(oPoints.IsEnabled(i) ? 1 : 0);
            Number(static_cast<double>(oPoints.GetAttribute(i)));
            m_str.back() = '\n';
        }
    }
    std::string Take() { return std::move(m_str); }

private:
    std::string m_str;
};

class ReaderC
{
public:
    explicit ReaderC(const std::string& strText) : m_pNext(strText.data()), m_pEnd(strText.data() + strText.size()) {}
    bool AtEnd() const { return m_pNext >= m_pEnd; }
    double Number()
    {
        while (m_pNext < m_pEnd && (*m_pNext == ' ' || *m_pNext == '\n'))
        {
            ++m_pNext;
        }
        double dValue = 0.0;
        const auto oResult = std::from_chars(m_pNext, m_pEnd, dValue);
        if (oResult.ec != std::errc())
        {
            throw DbErrorC(DBE_InvalidArgument, "stored geometry cannot be read");
        }
        m_pNext = oResult.ptr;
        while (m_pNext < m_pEnd && (*m_pNext == ' ' || *m_pNext == '\n'))
        {
            ++m_pNext;
        }
        return dValue;
    }
    GMP::Point3DC Point()
    {
        const double dX = Number();
        const double dY = Number();
        const double dZ = Number();
        GMP::Point3DC oPoint(dX, dY, dZ);
        oPoint.SetJobPointId(static_cast<unsigned long>(Number()));
        return oPoint;
    }
    GMP::RefCountPtrC<GMP::SegmentC> Element()
    {
        const int nKind = static_cast<int>(Number());
        const GMP::Point3DC oFrom = Point();
        const GMP::Point3DC oTo = Point();
        GMP::ResultT nResult = GMP::GMP_E_FAIL;
        GMP::RefCountPtrC<GMP::SegmentC> spElement;
        switch (nKind)
        {
        case GeometryBaseC::GT_LineSegment:
        {
            auto* poLine = new GMP::LineC;
            spElement = poLine;
            nResult = poLine->Create(oFrom, oTo);
            break;
        }
        case GeometryBaseC::GT_CircularArcSegment:
        {
            auto* poArc = new GMP::CircularArcC;
            spElement = poArc;
            const GMP::Point3DC oCentre = Point();
            const double dRadius = Number();
            const double dLength = Number();
            nResult = poArc->CreateExact(oFrom, oTo, oCentre, dRadius, dLength, Number() != 0.0);
            break;
        }
        case GeometryBaseC::GT_ClothoidSegment:
        case GeometryBaseC::GT_Parabola3Segment:
        case GeometryBaseC::GT_BlossSegment:
        {
            auto* poTransition =
                new GMP::TransitionCurveC(static_cast<GMP::TransitionCurveC::TransitionTypeE>(Number()));
            spElement = poTransition;
            const double dDirection = Number();
            const double dStartRadius = Number();
            const double dEndRadius = Number();
            const double dLength = Number();
            nResult = poTransition->Create(oFrom, dDirection, dStartRadius, dEndRadius, dLength, Number() != 0.0);
            poTransition->SetToPoint(oTo);
            break;
        }
        case GeometryBaseC::GT_Parabola2Segment:
        {
            auto* poParabola = new GMP::Parabola2C;
            spElement = poParabola;
            nResult = poParabola->Create(oFrom, oTo, Number());
            break;
        }
        default:
            break;
        }
        if (nResult != GMP::GMP_S_OK)
        {
            throw DbErrorC(DBE_InvalidArgument, "stored element cannot be built");
        }
        return spElement;
    }
    void Points(GMP::MultipointC& oPoints)
    {
        while (!AtEnd())
        {
            const double dX = Number();
            const double dY = Number();
            const double dZ = Number();
            const double dEnabled = Number();
            const double dAttribute = Number();
            if ((dEnabled != 0.0 && dEnabled != 1.0) || !(dAttribute >= 0.0 && dAttribute <= 4294967295.0))
            {
                throw DbErrorC(DBE_InvalidArgument, "stored point cannot be read");
            }
            oPoints.AddPoint(GMP::Point3DC(dX, dY, dZ), dEnabled == 1.0, static_cast<unsigned long>(dAttribute));
        }
    }
    template <class ChainT>
    void Chain(ChainT& oChain)
    {
        while (!AtEnd())
        {
            oChain.AddSegment(*Element());
        }
    }

private:
    const char* m_pNext;
    const char* m_pEnd;
};

void AddChords(const GMP::SegmentC& oElement, std::vector<DbVertexS>& vecVertices)
{
    const double dLength = oElement.GetLength();
    int nChords = 1;
    if (oElement.GetGeometryType() != GeometryBaseC::GT_LineSegment)
    {
        double dSharpest = 0.0;
        for (const double dS : {0.0, 0.5 * dLength, dLength})
        {
            dSharpest = std::max(dSharpest, std::fabs(oElement.EvaluateCurvature(dS)));
        }
        // A chord c over a radius r stands off the curve by c^2 / (8 r).
        const double dChord = dSharpest > 0.0 ? std::sqrt(8.0 * CHORD_TOLERANCE / dSharpest) : dLength;
        nChords = std::clamp(static_cast<int>(std::ceil(dLength / dChord)), 1, MAX_CHORDS);
    }
    for (int i = vecVertices.empty() ? 0 : 1; i <= nChords; ++i)
    {
        const GMP::Point2DC oPoint = oElement.EvaluatePoint(dLength * i / nChords);
        vecVertices.push_back({oPoint.GetX(), oPoint.GetY(), DB_UNDEFINED_DOUBLE});
    }
}
} // namespace

ShapeTextS EncodeShape(const GMP::GeometryBaseC& oShape)
{
    ShapeTextS oText;
    oText.nType = oShape.GetGeometryType();
    WriterC oPlan;
    WriterC oProfile;
    switch (oText.nType)
    {
    case GeometryBaseC::GT_Polyline2D:
    case GeometryBaseC::GT_Area2D:
        oPlan.Chain(dynamic_cast<const GMP::PolycurveC&>(oShape));
        break;
    case GeometryBaseC::GT_Polyline3D:
    {
        const auto& o3D = dynamic_cast<const GMP::Polyline3DC&>(oShape);
        oPlan.Chain(o3D);
        oProfile.Chain(o3D.GetVerticalAlignment());
        break;
    }
    case GeometryBaseC::GT_Multipoint:
        oPlan.Points(dynamic_cast<const GMP::MultipointC&>(oShape));
        break;
    default:
        Refuse("geometry type " + std::to_string(oText.nType));
    }
    oText.strPlan = oPlan.Take();
    oText.strProfile = oProfile.Take();
    const GMP::RefCountPtrC<GMP::SpatialReferenceC> spReference = oShape.GetSpatialReference();
    if (spReference)
    {
        oText.strReference = spReference->GetName();
    }
    return oText;
}

GMP::RefCountPtrC<GMP::GeometryBaseC> DecodeShape(const ShapeTextS& oText)
{
    GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
    ReaderC oPlan(oText.strPlan);
    switch (oText.nType)
    {
    case GeometryBaseC::GT_Polyline2D:
    {
        auto* poLine = new GMP::Polyline2DC;
        spShape = poLine;
        oPlan.Chain(*poLine);
        break;
    }
    case GeometryBaseC::GT_Area2D:
    {
        auto* poArea = new GMP::Area2DC;
        spShape = poArea;
        oPlan.Chain(*poArea);
        break;
    }
    case GeometryBaseC::GT_Polyline3D:
    {
        auto* po3D = new GMP::Polyline3DC;
        spShape = po3D;
        oPlan.Chain(*po3D);
        ReaderC oProfile(oText.strProfile);
        oProfile.Chain(po3D->GetVerticalAlignment());
        break;
    }
    case GeometryBaseC::GT_Multipoint:
    {
        auto* poPoints = new GMP::MultipointC;
        spShape = poPoints;
        oPlan.Points(*poPoints);
        break;
    }
    default:
        throw DbErrorC(DBE_InvalidArgument, "stored geometry of an unknown type");
    }
    if (!oText.strReference.empty())
    {
        spShape->SetSpatialReference(new GMP::SpatialReferenceC(oText.strReference));
    }
    return spShape;
}

std::vector<DbVertexS> DrawShape(const GMP::GeometryBaseC& oShape)
{
    std::vector<DbVertexS> vecVertices;
    const auto* poChain = dynamic_cast<const GMP::PolycurveC*>(&oShape);
    for (size_t i = 0; poChain != nullptr && i < poChain->GetSegmentCount(); ++i)
    {
        AddChords(*poChain->GetSegment(i), vecVertices);
    }
    return vecVertices;
}

GMP::RefCountPtrC<GMP::GeometryBaseC> ShapeFromVertices(short nKind, const std::vector<DbVertexS>& vecVertices)
{
    if (vecVertices.size() < 2)
    {
        return {};
    }
    const bool bHeights = std::all_of(vecVertices.begin(), vecVertices.end(), [](const DbVertexS& oVertex) {
        return !ODM::IsUndefined(oVertex.m_dHeight);
    });
    GMP::PolycurveC* poChain = nullptr;
    GMP::Polyline3DC* po3D = nullptr;
    GMP::RefCountPtrC<GMP::GeometryBaseC> spShape;
    if (nKind == DbFeatureC::GK_Area)
    {
        poChain = new GMP::Area2DC;
    }
    else if (bHeights)
    {
        po3D = new GMP::Polyline3DC;
        poChain = po3D;
    }
    else
    {
        poChain = new GMP::Polyline2DC;
    }
    spShape = poChain;
    std::vector<DbVertexS> vecCorners = vecVertices;
    if (nKind == DbFeatureC::GK_Area &&
        (vecCorners.front().m_dEast != vecCorners.back().m_dEast ||
         vecCorners.front().m_dNorth != vecCorners.back().m_dNorth))
    {
        vecCorners.push_back(vecCorners.front());
    }
    double dDistance = 0.0;
    for (size_t i = 1; i < vecCorners.size(); ++i)
    {
        const DbVertexS& oA = vecCorners[i - 1];
        const DbVertexS& oB = vecCorners[i];
        GMP::LineC oLine;
        if (oLine.Create(GMP::Point3DC(oA.m_dEast, oA.m_dNorth, bHeights ? oA.m_dHeight : GMP::UNDEFINED_DOUBLE),
                         GMP::Point3DC(oB.m_dEast, oB.m_dNorth, bHeights ? oB.m_dHeight : GMP::UNDEFINED_DOUBLE)) !=
            GMP::GMP_S_OK)
        {
            continue; // a repeated vertex
        }
        if (po3D != nullptr)
        {
            // The spatial line keeps its plan in paths of its own as well.
            po3D->AddSegment(oLine);
        }
        else
        {
            poChain->AddSegment(oLine);
        }
        if (po3D != nullptr)
        {
            GMP::LineC oGrade;
            if (oGrade.Create(GMP::Point3DC(dDistance, oA.m_dHeight), GMP::Point3DC(dDistance + oLine.GetLength(), oB.m_dHeight)) == GMP::GMP_S_OK)
            {
                po3D->GetVerticalAlignment().AddSegment(oGrade);
            }
        }
        dDistance += oLine.GetLength();
    }
    return spShape;
}
} // namespace ODM::Detail
