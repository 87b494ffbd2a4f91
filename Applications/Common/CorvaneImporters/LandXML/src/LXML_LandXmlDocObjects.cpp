/*
 * Builds the plan geometry of LandXML alignments from the events sent while the file is read.
 * Containers register creators for their child elements when they start and clear them when they
 * end, so those names are bound only inside them. A geometry element gathers its attributes and
 * points first and builds its segment in OnEnd; CoordGeomDocObject then hands it to the alignment,
 * which adds segments in file order and goes to the parser when its own element ends. Elements
 * whose data make no segment end the reading through Read::Fail, while trouble in splitting a long
 * arc is logged.
 */
#include "LXML_LandXmlDocObjects.h"
#include "HAL/WideStrings.h"
#include "LXML_CrossSectsDocObjects.h"
#include "LXML_XmlParser.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <cmath>
#include <cwchar>
#include <numbers>

namespace LXML
{
namespace
{
constexpr double PI = std::numbers::pi;
// A full circle needs the most parts: 2 * PI * r over the limit of 0.95 * PI * r is 2.1, hence
// three.
constexpr int MOST_ARC_PARTS = 3;

// Gives 1 for cw and 2 for ccw, not 0, which the callers keep as the mark of an element without
// rot.
int Rotation(const XML::XMLDocObjectC& oObject, const wchar_t* pszValue)
{
    if (HAL::CompareW(pszValue, L"cw") == 0)
    {
        return 1;
    }
    if (HAL::CompareW(pszValue, L"ccw") == 0)
    {
        return 2;
    }
    Read::Fail(oObject, "rot \"" + Read::Narrow(pszValue) + "\" is neither cw nor ccw");
}

bool IsInfinite(const wchar_t* pszValue)
{
    return HAL::CompareWNoCase(pszValue, L"INF") == 0 || HAL::CompareWNoCase(pszValue, L"Infinity") == 0;
}

// Reads a spiral's end radius in metres and keeps its sign. INF, Infinity and any value closer to
// zero than 1e-6 become the empty value, so a radius of 0 counts as a straight end.
double Radius(const XML::XMLDocObjectC& oObject, const wchar_t* pszName, const wchar_t* pszValue)
{
    // Tested before the number is read, because Read::Length ends the reading on anything that is
    // not a finite number.
    if (IsInfinite(pszValue))
    {
        return GMP::EmptyValue();
    }
    const double dRadius = Read::Length(oObject, pszName, pszValue);
    return std::fabs(dRadius) < 1e-6 ? GMP::EmptyValue() : dRadius;
}

// Rotates a point about a centre, counter-clockwise for a positive angle in radians: (10, 0) about
// (0, 0) by PI / 2 gives (0, 10). The height is left empty.
GMP::Point3DC Turned(const GMP::Point3DC& oPoint, const GMP::Point3DC& oCentre, double dAngle)
{
    const double dx = oPoint.GetX() - oCentre.GetX();
    const double dy = oPoint.GetY() - oCentre.GetY();
    return GMP::Point3DC(oCentre.GetX() + dx * std::cos(dAngle) - dy * std::sin(dAngle),
                         oCentre.GetY() + dx * std::sin(dAngle) + dy * std::cos(dAngle), GMP::EmptyValue());
}
} // namespace

// The caller's reference is released here, so spChild must not be used after the call.
void PassAlignment(XML::RGCRefC<XML::XMLDocObjectC>& spChild, AlignmentDocObjectC* pAlignment)
{
    if (auto* pChild = spChild.As<AlignmentChild>())
    {
        pChild->SetAlignment(pAlignment);
    }
    spChild.Release();
}

void AlignmentsDocObjectC::OnStart()
{
    if (XmlParserC* pParser = Read::ParserOf(*this))
    {
        pParser->SetLengthsRead();
    }
    GetController()->RegisterCreator(L"Alignment", &Create<AlignmentDocObjectC>);
}

void AlignmentsDocObjectC::OnEnd()
{
    GetController()->RegisterCreator(L"Alignment", nullptr);
}

void AlignmentDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (HAL::CompareW(pszName, L"staStart") == 0 && pszValue != nullptr)
    {
        m_dStaStart = Read::Length(*this, pszName, pszValue);
        return;
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

void AlignmentDocObjectC::OnStart()
{
    GetController()->RegisterCreator(L"CrossSects", &Create<CrossSectsDocObjectC>);
    GetController()->RegisterCreator(L"CoordGeom", &Create<CoordGeomDocObject>);
    // CoordGeom adds its segments to this element, so it must exist before the first of them ends.
    // An Alignment without a name gets an empty one.
    m_spAlignment = new CNV::AlignmentElmC(StringC(GetName() != nullptr ? GetName() : L""));
}

void AlignmentDocObjectC::OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    PassAlignment(spChild, this);
}

void AlignmentDocObjectC::OnEnd()
{
    GetController()->RegisterCreator(L"CrossSects", nullptr);
    GetController()->RegisterCreator(L"CoordGeom", nullptr);
    if (m_spAlignment)
    {
        m_spAlignment->AddStation({0, m_dStaStart, 0.0});
    }
    if (XmlParserC* pParser = GetParser())
    {
        // Comes last, so that the parser receives the alignment with its segments and its start
        // station in place.
        pParser->AddAlignment(*this);
    }
}

// Adds a child's segment, which the child's OnEnd must have built. Arcs go in whole only below 190
// gon, or 171 degrees; longer ones, and those whose own length is 0, are split. With a radius of
// 100 m the limit is 298.45 m: a quarter circle of 157.08 m stays whole, a half circle of 314.16 m
// does not.
void AlignmentDocObjectC::AddCoordGeomChild(AnyCoordGeomChildDocObject& oChild)
{
    const GMP::SegmentC& oGeometry = oChild.GetGeometry();
    if (oGeometry.GetGeometryType() != GMP::GeometryBaseC::GT_CircularArcSegment)
    {
        m_spAlignment->AddSegment(oGeometry);
        return;
    }
    const auto& oArc = static_cast<const GMP::CircularArcC&>(oGeometry);
    const double dLimit = std::fabs(oArc.GetRadius()) * 190.0 * PI / 200.0;
    if (oArc.GetLength() > 0.0 && oArc.GetLength() < dLimit)
    {
        m_spAlignment->AddSegment(oArc);
        return;
    }
    AddSplitArc(oArc, oChild);
}

// Cuts an arc into equal parts, each built from three points on the circle. For a radius of 100 m
// and a length of 314.16 m, 314.16 / 298.45 is cut to 1 and gives 2 parts; the five points lie 0,
// 45, 90, 135 and 180 degrees from the start, and the parts take points 0 to 2 and 2 to 4.
void AlignmentDocObjectC::AddSplitArc(const GMP::CircularArcC& oArc, AnyCoordGeomChildDocObject& oChild)
{
    const auto* pCurve = dynamic_cast<const CurveDocObject*>(&oChild);
    if (pCurve == nullptr)
    {
        UTL_ASSERT_TEXT("pCurveXml");
        return;
    }
    const double dRadius = std::fabs(oArc.GetRadius());
    const double dLimit = dRadius * 190.0 * PI / 200.0;
    double dLength = oArc.GetLength();
    if (dLength == 0.0)
    {
        // The arc itself cannot tell its length when its start and end meet: the file's length
        // attribute decides, and without one a whole turn is taken.
        dLength = pCurve->GetLengthAttribute() != 0.0 ? pCurve->GetLengthAttribute() : 2.0 * PI * dRadius;
    }
    // A limit of 0 means a radius of 0, and both are divisors below.
    if (dLength == 0.0 || dLimit == 0.0)
    {
        UTL_ASSERT_TEXT("false");
        UTL::Log::Instance().CannotReadAt(m_spAlignment->GetLength());
        return;
    }
    const double dAngle = dLength / dRadius;
    const int nParts = static_cast<int>(dLength / dLimit) + 1;
    UTL_VERIFY(nParts <= MOST_ARC_PARTS);
    const GMP::Point3DC oCentre(oArc.GetCenter().GetX(), oArc.GetCenter().GetY(), GMP::EmptyValue());
    const double dSense = pCurve->IsClockwise() ? -1.0 : 1.0;
    const GMP::Point3DC oStart(oArc.GetFromPoint().GetX(), oArc.GetFromPoint().GetY(), GMP::EmptyValue());
    std::vector<GMP::Point3DC> vecPoints;
    for (int k = 0; k <= 2 * nParts; ++k)
    {
        // Neighbouring parts share a point, hence 2 * nParts + 1 points in all.
        vecPoints.push_back(Turned(oStart, oCentre, dSense * k * dAngle / (2.0 * nParts)));
    }
    for (int i = 1; i <= nParts; ++i)
    {
        GMP::CircularArcC oPart;
        const size_t n = static_cast<size_t>(2 * i);
        if (oPart.Create(vecPoints[n - 2], vecPoints[n - 1], vecPoints[n]) != GMP::GMP_S_OK ||
            m_spAlignment->AddSegment(oPart) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("false");
            UTL::Log::Instance().CannotReadAt(m_spAlignment->GetLength());
        }
    }
}

void CoordGeomDocObject::OnStart()
{
    GetController()->RegisterCreator(L"Line", &Create<LineDocObject>);
    GetController()->RegisterCreator(L"Curve", &Create<CurveDocObject>);
    GetController()->RegisterCreator(L"Spiral", &Create<SpiralDocObject>);
    GetController()->RegisterCreator(L"IrregularLine", &Create<IrregularLineDocObject>);
}

void CoordGeomDocObject::OnEnd()
{
    // These must be the names OnStart registers, or a creator would outlive its CoordGeom.
    for (const wchar_t* pszName : {L"Line", L"Curve", L"Spiral", L"IrregularLine"})
    {
        GetController()->RegisterCreator(pszName, nullptr);
    }
}

// Relies on the child's OnEnd having built the segment. Children of other kinds are dropped
// without a message.
void CoordGeomDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    auto* pGeometry = spChild.As<AnyCoordGeomChildDocObject>();
    if (pGeometry != nullptr && GetAlignmentObject() != nullptr)
    {
        GetAlignmentObject()->AddCoordGeomChild(*pGeometry);
    }
    spChild.Release();
}

// Matches by object type and element name. The null test comes first, so an empty reference gives
// false.
bool AnyCoordGeomChildDocObject::IsPoint(const XML::RGCRefC<XML::XMLDocObjectC>& spChild, const wchar_t* pszName)
{
    return spChild && spChild.As<XML::AnyXMLDocObjectC>() != nullptr &&
           HAL::CompareW(spChild->GetElementName(), pszName) == 0;
}

void LineDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (IsPoint(spChild, L"Start"))
    {
        m_oStartPt = Read::PlanPoint(*this, *spChild);
    }
    else if (IsPoint(spChild, L"End"))
    {
        m_oEndPt = Read::PlanPoint(*this, *spChild);
    }
}

void LineDocObject::OnEnd()
{
    if (m_oStartPt.IsEmpty() || m_oEndPt.IsEmpty())
    {
        Read::Fail(*this, "a line needs its Start and its End");
    }
    if (m_oLine.Create(m_oStartPt, m_oEndPt) != GMP::GMP_S_OK)
    {
        Read::Fail(*this, "the line's Start and End are the same point");
    }
}

void CurveDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszValue != nullptr && HAL::CompareW(pszName, L"rot") == 0)
    {
        m_nRot = Rotation(*this, pszValue);
        return;
    }
    if (pszValue != nullptr && HAL::CompareW(pszName, L"length") == 0)
    {
        m_dLength = Read::Length(*this, pszName, pszValue);
        return;
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

void CurveDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (IsPoint(spChild, L"Start"))
    {
        m_oStartPt = Read::PlanPoint(*this, *spChild);
    }
    else if (IsPoint(spChild, L"End"))
    {
        m_oEndPt = Read::PlanPoint(*this, *spChild);
    }
    else if (IsPoint(spChild, L"Center"))
    {
        m_oCenterPt = Read::PlanPoint(*this, *spChild);
    }
}

void CurveDocObject::OnEnd()
{
    // Checked before Create, where 0 would pass for counter-clockwise, as the argument is m_nRot
    // == 1.
    if (m_nRot == 0)
    {
        Read::Fail(*this, "a curve needs rot");
    }
    if (m_oArc.Create(m_oStartPt, m_oEndPt, m_oCenterPt, m_nRot == 1, 0.001) != GMP::GMP_S_OK)
    {
        Read::Fail(*this, "the curve's Start, Center and End do not make an arc");
    }
}

void SpiralDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszValue == nullptr)
    {
        XMLDocObjectC::SetAttribute(pszName, pszValue);
        return;
    }
    if (HAL::CompareW(pszName, L"spiType") == 0)
    {
        // Cleared first, so that an unknown type leaves no curve behind and OnEnd ends the
        // reading.
        m_poTransitionCurve.Reset();
        if (HAL::CompareW(pszValue, L"clothoid") == 0)
        {
            m_poTransitionCurve = new GMP::ClothoidC;
        }
        else if (HAL::CompareW(pszValue, L"cubic") == 0 || HAL::CompareW(pszValue, L"cubicParabola") == 0)
        {
            m_poTransitionCurve = new GMP::Parabola3C;
        }
        else if (HAL::CompareW(pszValue, L"bloss") == 0)
        {
            m_poTransitionCurve = new GMP::BlossC;
        }
        else
        {
            XMLDocObjectC::SetAttribute(pszName, pszValue);
        }
        return;
    }
    if (HAL::CompareW(pszName, L"radiusStart") == 0)
    {
        m_dRadiusStart = Radius(*this, pszName, pszValue);
    }
    else if (HAL::CompareW(pszName, L"radiusEnd") == 0)
    {
        m_dRadiusEnd = Radius(*this, pszName, pszValue);
    }
    else if (HAL::CompareW(pszName, L"length") == 0)
    {
        m_dLength = Read::Length(*this, pszName, pszValue);
    }
    else if (HAL::CompareW(pszName, L"rot") == 0)
    {
        m_nRot = Rotation(*this, pszValue);
    }
    else
    {
        XMLDocObjectC::SetAttribute(pszName, pszValue);
    }
}

void SpiralDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (IsPoint(spChild, L"Start"))
    {
        m_oStartPt = Read::PlanPoint(*this, *spChild);
    }
    else if (IsPoint(spChild, L"End"))
    {
        m_oEndPt = Read::PlanPoint(*this, *spChild);
    }
}

void SpiralDocObject::OnEnd()
{
    if (!m_poTransitionCurve)
    {
        Read::Fail(*this, "a spiral needs a spiType of clothoid, cubic or bloss");
    }
    if (m_nRot == 0)
    {
        Read::Fail(*this, "a spiral needs rot");
    }
    // Only a negative result counts as failure here, unlike the comparisons with GMP_S_OK for
    // lines and arcs.
    if (m_poTransitionCurve->Create(m_oStartPt, m_oEndPt, m_dRadiusStart, m_dRadiusEnd, m_dLength, m_nRot == 1, 0.005) < 0)
    {
        Read::Fail(*this, "the spiral does not meet its Start and End");
    }
}

void IrregularLineDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    const bool b2D = IsPoint(spChild, L"PntList2D");
    if (b2D || IsPoint(spChild, L"PntList3D"))
    {
        const size_t nDimension = b2D ? 2 : 3;
        const std::vector<double> vecValues = Read::ListNumbers(*this, spChild->GetElementName(), spChild->GetText());
        // Seven numbers in a PntList3D leave 7 % 3 = 1 and end the reading, as an empty list does.
        if (vecValues.empty() || vecValues.size() % nDimension != 0)
        {
            Read::Fail(*this, Read::Narrow(spChild->GetElementName()) + " holds " + std::to_string(vecValues.size()) +
                                  " numbers, not whole points");
        }
        // ListNumbers returns unscaled numbers, so the unit factor has to be applied here.
        const XmlParserC* pParser = GetParser();
        const double dFactor = pParser != nullptr ? pParser->GetLinearUnitFactor() : 1.0;
        for (size_t i = 0; i < vecValues.size(); i += nDimension)
        {
            // The file puts northing before easting, while X holds the easting, so each pair is
            // swapped: "100 200 110 210" with a factor of 1 gives (200, 100) and (210, 110). The
            // third number of a 3D point is dropped.
            m_oCurve.AddPoints({GMP::Point3DC(vecValues[i + 1] * dFactor, vecValues[i] * dFactor, GMP::EmptyValue())});
        }
        return;
    }
    if (IsPoint(spChild, L"Start"))
    {
        const GMP::Point3DC oPoint = Read::PlanPoint(*this, *spChild);
        m_oCurve.SetFromPoint(GMP::Point3DC(oPoint.GetX(), oPoint.GetY(), GMP::EmptyValue()));
        m_bHasStart = true;
    }
    else if (IsPoint(spChild, L"End"))
    {
        const GMP::Point3DC oPoint = Read::PlanPoint(*this, *spChild);
        m_oCurve.SetToPoint(GMP::Point3DC(oPoint.GetX(), oPoint.GetY(), GMP::EmptyValue()));
        m_bHasEnd = true;
    }
}

// Drops a first or last list point that repeats the Start or the End. With Start (0, 0), End (9,
// 9) and the list (0, 0), (5, 5), (9, 9), only (5, 5) stays in the list.
void IrregularLineDocObject::OnEnd()
{
    if (m_oCurve.IsEmpty())
    {
        UTL::Log::Instance().CannotReadAt(static_cast<double>(GetController()->GetPosition()));
        Read::Fail(*this, "an irregular line needs at least two points");
    }
    const size_t nCount = m_oCurve.GetPointCount();
    if (nCount == 0)
    {
        return;
    }
    GMP::Point3DC oFirst;
    GMP::Point3DC oLast;
    // The four points are read before anything is removed, since removing the first one shifts the
    // indexes.
    m_oCurve.GetPoint(0, oFirst);
    m_oCurve.GetPoint(nCount - 1, oLast);
    const GMP::Point3DC oFrom = m_oCurve.GetFromPoint();
    const GMP::Point3DC oTo = m_oCurve.GetToPoint();
    if (m_bHasStart && oFrom.IsEqual(oFirst, 1e-9))
    {
        m_oCurve.RemovePoints(0, 1);
    }
    // The count is asked again because a list of one point may just have been emptied.
    if (m_bHasEnd && m_oCurve.GetPointCount() > 0 && oTo.IsEqual(oLast, 1e-9))
    {
        m_oCurve.RemovePoints(m_oCurve.GetPointCount() - 1, 1);
    }
}

// Made in memory and not read from a file, so it sets its element name itself. The polyline is not
// copied and must live until ModificationBagC has written this object.
ProfileDocObjectC::ProfileDocObjectC(const GMP::Polyline2DC* pProfile, const StringC& strName) : m_poAlignment(pProfile)
{
    SetElementName(L"Profile");
    SetName(strName.GetWStr());
}
} // namespace LXML
