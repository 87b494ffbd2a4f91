/*
 * Reads and writes the elements of a LandXML file, from the root down to the lines, curves and
 * spirals of an alignment. When reading, a container registers the creators of its children at its
 * beginning and withdraws them at its end, while a geometry element collects attributes and points
 * and builds its curve in OnEndProcess. CoordGeom then appends the finished curve to the
 * alignment, found by name in XMLManagerC. That singleton also holds the linear factor applied to
 * lengths and points, so the units must be read before them. The constructors that take a segment
 * or centre line prepare an element for writing.
 */
#include "CVE_LandXmlDocObjects.h"
#include "CVE_NumberWriting.h"
#include "CVE_ProfileDocObjects.h"
#include "CVE_StationEquationDocObject.h"
#include "CVE_CrossSectsDocObjects.h"
#include "CVE_XMLManager.h"
#include "LandXml/LinearUnit.h"
#include "LandXml/NumberListC.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"
#include "XML/WriterC.h"
#include <cmath>
#include <ctime>
#include <cwchar>
#include <stdexcept>

namespace CVE
{
namespace
{
constexpr long EDITOR_MODULE = 10120;
// Plan and profile elements shorter than this are left out of the alignment. It is compared after
// the linear factor has been applied.
constexpr double MIN_ELEMENT_LENGTH = 0.001;


// What a length in the file is multiplied by to get metres. It is asked for at each use, so a
// value read before the units element gets whatever factor was set until then.
double Factor()
{
    return XMLManagerC::Instance()->GetLinearFactor();
}

// The cross sections of an alignment, read into the design's template store.
XML::XMLDocObjectC* CreateCrossSects()
{
    return new CrossSectsDocObjectC(XMLManagerC::Instance()->GetTemplateStore(), Factor());
}
// A unit that the element's system does not give leaves the lengths in metres.
bool SetLinearFactor(const wchar_t* pszValue, bool bImperial)
{
    // False only when there is no value, which the callers then leave to their base class. An
    // unknown unit, or one of the other system such as a metre under Imperial, still returns true
    // and sets the factor to 1.0.
    if (pszValue == nullptr)
    {
        return false;
    }
    const LandXml::LinearUnitS* poUnit = LandXml::FindLinearUnit(StringC(pszValue).ToUtf8());
    const bool bKnown = poUnit != nullptr && poUnit->bImperial == bImperial;
    XMLManagerC::Instance()->SetLinearFactor(bKnown ? UTL::GetUnitFactor(poUnit->nCode) : 1.0);
    return true;
}
} // namespace

// Being noreturn, it can end a function that has to return a value, as in ParseRot, and callers
// may use an optional's value right after the check that calls it.
[[noreturn]] void RaiseReadError(const char* pszText)
{
    throw std::runtime_error(pszText);
}

// Scales both coordinates and leaves the height out: with a factor of 0.3048 an easting of 100
// becomes 30.48. Text that is no point raises the caller's message.
GMP::Point3DC ReadPlanPoint(const wchar_t* pszText, const char* pszError)
{
    const std::optional<LandXml::PointS> oPoint = LandXml::ReadPoint(LandXml::TextOf(pszText));
    if (!oPoint)
    {
        RaiseReadError(pszError);
    }
    return GMP::Point3DC(oPoint->dEast * Factor(), oPoint->dNorth * Factor());
}

// The length in metres; text that is no number raises the caller's message and never counts as 0.
double ReadLength(const wchar_t* pszValue, const char* pszError)
{
    const std::optional<double> oValue = LandXml::ReadNumber(LandXml::TextOf(pszValue));
    if (!oValue)
    {
        RaiseReadError(pszError);
    }
    return *oValue * Factor();
}

// ---------------------------------------------------------------------------------------
void RootDocObjectC::WriteRootAttributes()
{
    SetTag(L"LandXML");
    SetAttribute(L"xmlns", StringC(EDITOR_MODULE, 29));
    SetAttribute(L"xmlns:xsi", StringC(EDITOR_MODULE, 30));
    SetAttribute(L"xsi:schemaLocation", StringC(EDITOR_MODULE, 31));
    // The joined name is a temporary that lives until the call ends, so its pointer must not be
    // kept beyond this statement.
    SetAttribute((StringC(L"xmlns:") + TEMPLATES_PREFIX).GetWStr(), XMLManagerC::TEMPLATES_NAMESPACE);
    SetAttribute(L"version", StringC(EDITOR_MODULE, 34));
    const std::time_t tNow = std::time(nullptr);
    std::tm oNow{};
    // Fills the caller's own structure, unlike localtime, whose shared buffer another call could
    // overwrite.
    localtime_r(&tNow, &oNow);
    // tm_year counts from 1900 and tm_mon from 0, so January, stored as 0, is written as 01.
    SetAttribute(L"date", StringC::Format(L"%4d-%02d-%02d", oNow.tm_year + 1900, oNow.tm_mon + 1, oNow.tm_mday));
    SetAttribute(L"time", StringC::Format(L"%02d:%02d:%02d", oNow.tm_hour, oNow.tm_min, oNow.tm_sec));
    SetAttribute(L"readOnly", L"false");
    SetAttribute(L"language", L"english");
}

// ---------------------------------------------------------------------------------------
void UnitsDocObjectC::OnBeginProcess()
{
    Register(L"Metric", &Create<MetricDocObjectC>);
    Register(L"Imperial", &Create<ImperialDocObjectC>);
}

// Has to name every child registered in OnBeginProcess; one added there must be added here too.
void UnitsDocObjectC::OnEndProcess()
{
    Withdraw({L"Metric", L"Imperial"});
}

void UnitsDocObjectC::MetricDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // A unit that was taken is not also stored as an attribute. A missing value goes on to the
    // base class.
    if (IsName(pszName, L"linearUnit") && ParseLinearUnit(pszValue))
    {
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

bool UnitsDocObjectC::MetricDocObjectC::ParseLinearUnit(const wchar_t* pszValue)
{
    // Under Metric only a unit that is not imperial sets its own factor.
    return SetLinearFactor(pszValue, false);
}

void UnitsDocObjectC::ImperialDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (IsName(pszName, L"linearUnit") && ParseLinearUnit(pszValue))
    {
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

bool UnitsDocObjectC::ImperialDocObjectC::ParseLinearUnit(const wchar_t* pszValue)
{
    return SetLinearFactor(pszValue, true);
}

// ---------------------------------------------------------------------------------------
void ApplicationDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (IsName(pszName, L"name") && pszValue != nullptr)
    {
        XMLManagerC::Instance()->SetFileApplicationName(pszValue);
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void AuthorDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (IsName(pszName, L"createdBy") && pszValue != nullptr && ParseCreatedBy(pszValue))
    {
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

// Takes whatever it is given, so a createdBy with a value never reaches the base class.
bool AuthorDocObjectC::ParseCreatedBy(const wchar_t* pszValue)
{
    XMLManagerC::Instance()->SetAuthor(pszValue);
    return true;
}

void ProjectDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszValue != nullptr && IsName(pszName, L"name"))
    {
        XMLManagerC::Instance()->SetProjectName(pszValue);
        return;
    }
    if (pszValue != nullptr && IsName(pszName, L"desc"))
    {
        XMLManagerC::Instance()->SetProjectDescription(pszValue);
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void ProjectDocObjectC::OnEndProcess()
{
    // For a read that wants no more than the project: it stops at the element's end, when name and
    // description have been taken.
    if (m_bStopAfterProject)
    {
        Stop();
    }
}

void AlignmentsDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszValue != nullptr && IsName(pszName, L"name"))
    {
        XMLManagerC::Instance()->SetAlignmentsName(pszValue);
    }
    // Unlike the project's name, this one is also handed to the base class after the manager has
    // received it.
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void AlignmentsDocObjectC::OnBeginProcess()
{
    Register(L"Alignment", &Create<AlignmentDocObjectC>);
}

void AlignmentsDocObjectC::OnEndProcess()
{
    // Registering a null creator withdraws the name.
    Register(L"Alignment", nullptr);
}

// ---------------------------------------------------------------------------------------
AlignmentDocObjectC::AlignmentDocObjectC() : m_pAlignment(new GTK::GtkReference3DC(5)) {}

// For writing. The centre line stays the caller's, so m_bGivenAway is set from the start and the
// destructor leaves it alone. The running station is already the end of the line: a start of 100
// and a length of 250 give 350. Without a centre line the length is 0.
AlignmentDocObjectC::AlignmentDocObjectC(GTK::GtkReference3DC* pCenterLine, const StringC& strName, double dStaStart)
    : m_pAlignment(pCenterLine), m_bGivenAway(true)
{
    SetTag(L"Alignment");
    SetName(strName);
    m_dStaStart = dStaStart;
    m_dLength = pCenterLine != nullptr ? pCenterLine->GetLength() : 0.0;
    m_dRunningStation = m_dStaStart + m_dLength;
    SetAttribute(L"length", FormatNumber(m_dLength));
    SetAttribute(L"staStart", FormatNumber(m_dStaStart));
}

AlignmentDocObjectC::~AlignmentDocObjectC()
{
    if (!m_bGivenAway)
    {
        delete m_pAlignment;
    }
}

void AlignmentDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // Values are parsed only while a controller reads the file. The formatted attributes that the
    // writing constructor sets go to the base class instead, and so are not scaled by the factor.
    if (GetController() != nullptr && pszValue != nullptr)
    {
        if (IsName(pszName, L"length"))
        {
            m_dLength = ReadLength(pszValue, "Invalid <Alignment> element");
            return;
        }
        if (IsName(pszName, L"staStart") && ParseStaStart(pszValue))
        {
            return;
        }
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

// Sets the running station back to the start, so it must run before the first element adds its
// length. In XML an element's attributes come before its children, which gives that order.
bool AlignmentDocObjectC::ParseStaStart(const wchar_t* pszValue)
{
    if (pszValue == nullptr)
    {
        return false;
    }
    m_dStaStart = ReadLength(pszValue, "Invalid <Alignment> element");
    m_dRunningStation = m_dStaStart;
    m_pAlignment->SetStartChainage(m_dStaStart);
    return true;
}

void AlignmentDocObjectC::OnChildCreated(HandleT spChild)
{
    if (auto* pChild = dynamic_cast<AlignmentChildDocObjectC*>(spChild.Get()))
    {
        // Children find this alignment in the manager by its name. A missing name becomes an empty
        // one, just as OnBeginProcess registers it; the two must agree or the lookup fails.
        pChild->SetAlignmentName(GetName() != nullptr ? GetName() : L"");
    }
    if (auto* pSections = spChild.As<CrossSectsDocObjectC>())
    {
        pSections->SetAlignment(*this);
    }
    spChild.Release();
}

void AlignmentDocObjectC::OnBeginProcess()
{
    Register(L"CoordGeom", &Create<CoordGeomDocObjectC>);
    Register(L"Profile", &Create<ProfileDocObjectC>);
    Register(L"StaEquation", &Create<StationEquationDocObjectC>);
    Register(L"CrossSects", &CreateCrossSects);
    const StringC strName(GetName() != nullptr ? GetName() : L"");
    // A design's one alignment ends the read: another of its name can only stand inside it.
    if (XMLManagerC::Instance()->GetAlignment(strName) != nullptr)
    {
        RaiseReadError("Invalid <Alignment> element");
    }
    // Makes the alignment known to its children, so it follows the check for a second one of that
    // name and comes before any child is processed.
    XMLManagerC::Instance()->AddAlignment(strName, HandleT(this));
    XMLManagerC::Instance()->AddStationEquationList(strName);
}

void AlignmentDocObjectC::OnEndProcess()
{
    Withdraw({L"CoordGeom", L"Profile", L"StaEquation", L"CrossSects"});
    Stop(); // one alignment per design
}

// Hands the alignment over: from now on the destructor does not delete it and the caller must. The
// pointer is kept, so a second call returns the same object and not a new one.
GTK::GtkReference3DC* AlignmentDocObjectC::TakeAlignment()
{
    m_bGivenAway = true;
    return m_pAlignment;
}

// Called in file order, as each segment goes at the end of the alignment. At running station 100
// an element of length 50 moves the station to 150; one of 0.0004 is left out and moves nothing.
void AlignmentDocObjectC::AddCoordGeomElement(const GMP::SegmentC& oElement)
{
    if (oElement.GetLength() < MIN_ELEMENT_LENGTH)
    {
        return;
    }
    if (m_pAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pAlignment");
        return;
    }
    m_pAlignment->AppendSegment(&oElement);
    m_dRunningStation += oElement.GetLength();
}

// Leaves the running station alone, since that counts along the plan elements. The vertical
// alignment must exist; without it the element is dropped with an assertion.
void AlignmentDocObjectC::AddProfileElement(const GMP::SegmentC& oElement)
{
    if (oElement.GetLength() < MIN_ELEMENT_LENGTH)
    {
        return;
    }
    if (m_pAlignment == nullptr || m_pAlignment->GetVerticalAlignment() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pAlignment");
        return;
    }
    m_pAlignment->GetVerticalAlignment()->AppendSegment(&oElement);
}

// ---------------------------------------------------------------------------------------
void AlignmentContainerDocObjectC::OnChildCreated(HandleT spChild)
{
    if (auto* pChild = dynamic_cast<AlignmentChildDocObjectC*>(spChild.Get()))
    {
        // Passes the name one level further down, so elements nested in a container can look up
        // the alignment as well.
        pChild->SetAlignmentName(GetAlignmentName());
    }
    spChild.Release();
}

void CoordGeomDocObjectC::OnBeginProcess()
{
    Register(L"Line", &Create<LineDocObjectC>);
    Register(L"Curve", &Create<CurveDocObjectC>);
    Register(L"Spiral", &Create<SpiralDocObjectC>);
    Register(L"IrregularLine", &Create<IrregularLineDocObjectC>);
}

void CoordGeomDocObjectC::OnEndProcess()
{
    Withdraw({L"Line", L"Curve", L"Spiral", L"IrregularLine"});
}

// Runs when a child has ended and its geometry is complete. A child without geometry, or one that
// is no plan element, adds nothing.
void CoordGeomDocObjectC::OnChildProcessed(HandleT spChild)
{
    const auto* pElement = dynamic_cast<const AnyCoordGeomChildDocObjectC*>(spChild.Get());
    AlignmentDocObjectC* pAlignment = XMLManagerC::Instance()->GetAlignment(GetAlignmentName());
    if (pElement != nullptr && pAlignment != nullptr && pElement->GetGeometry() != nullptr)
    {
        pAlignment->AddCoordGeomElement(*pElement->GetGeometry());
    }
    spChild.Release();
}

// ---------------------------------------------------------------------------------------
AnyCoordGeomChildDocObjectC::AnyCoordGeomChildDocObjectC(const wchar_t* pszTag, double dStaStart)
    : m_dStaStart(dStaStart)
{
    SetTag(pszTag);
    // During this constructor the call reaches this class's SetAttribute and not an override of
    // Line, Curve or Spiral, whose parts do not exist yet.
    SetAttribute(L"staStart", FormatNumber(dStaStart));
}

void AnyCoordGeomChildDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (GetController() != nullptr && pszValue != nullptr && IsName(pszName, L"staStart"))
    {
        m_dStaStart = ReadLength(pszValue, GetErrorText());
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

// Passes on the three points that the geometry is built from; other children, such as a spiral's
// PI, are ignored. A point without text is skipped here and noticed in OnEndProcess, where it is
// still empty.
void AnyCoordGeomChildDocObjectC::OnChildProcessed(HandleT spChild)
{
    const wchar_t* pszText = spChild->GetText();
    const StringC strTag(spChild->GetElementName());
    if (pszText != nullptr && (strTag == StringC(L"Start") || strTag == StringC(L"End") ||
                               strTag == StringC(L"Center")))
    {
        TakePoint(strTag, ReadPlanPoint(pszText, GetErrorText()));
    }
    spChild.Release();
}

// Points are written in the order they are added. The tag is kept as a pointer until Write, so
// pass a literal. Once the array is full, a further point is dropped with an assertion.
void AnyCoordGeomChildDocObjectC::AddPointChild(const wchar_t* pszTag, const GMP::Point3DC& oPoint)
{
    if (m_nPoints == m_aPoints.size())
    {
        UTL_ASSERT_TEXT("m_nPoints < 3");
        return;
    }
    m_aPoints[m_nPoints++] = {pszTag, oPoint};
}

void AnyCoordGeomChildDocObjectC::Write(XML::WriterC& oWriter) const
{
    oWriter.StartElement(GetElementName());
    if (GetName() != nullptr)
    {
        oWriter.Attribute(L"name", GetName());
    }
    for (auto it = AttributesBegin(); it != AttributesEnd(); ++it)
    {
        oWriter.Attribute(it->first.GetWStr(), it->second.GetWStr());
    }
    oWriter.Text(GetText());
    // Northing first, as points are written.
    thread_local std::wstring s_strPoint;
    for (size_t i = 0; i < m_nPoints; ++i)
    {
        // The buffer outlives the loop and the call, so it still holds the previous point. An
        // easting of 200 and a northing of 500 are written as 500, a space and 200.
        s_strPoint.clear();
        AppendNumber(s_strPoint, m_aPoints[i].oPoint.GetY());
        s_strPoint += L' ';
        AppendNumber(s_strPoint, m_aPoints[i].oPoint.GetX());
        oWriter.StartElement(m_aPoints[i].pszTag);
        oWriter.Text(s_strPoint.c_str());
        oWriter.EndElement(m_aPoints[i].pszTag);
    }
    oWriter.EndElement(GetElementName());
}

void AnyCoordGeomChildDocObjectC::Fail() const
{
    RaiseReadError(GetErrorText());
}

// ---------------------------------------------------------------------------------------
LineDocObjectC::LineDocObjectC(const GMP::SegmentC& oElement, double dStaStart)
    : AnyCoordGeomChildDocObjectC(L"Line", dStaStart)
{
    // Only the two end points are taken over from the segment; if they make no line, the
    // constructor throws and nothing is written for it.
    if (m_oLine.Set(oElement.GetStartPoint(), oElement.GetEndPoint()) != GMP::GMP_S_OK)
    {
        RaiseReadError("Invalid <Line> element");
    }
    AddPointChild(L"Start", m_oLine.GetStartPoint());
    AddPointChild(L"End", m_oLine.GetEndPoint());
}

// A Center is accepted and ignored, as a line has no use for it.
bool LineDocObjectC::TakePoint(const StringC& strTag, const GMP::Point3DC& oPoint)
{
    if (strTag == StringC(L"Start"))
        m_oStart = oPoint;
    else if (strTag == StringC(L"End"))
        m_oEnd = oPoint;
    return true;
}

void LineDocObjectC::OnEndProcess()
{
    // Built only now, since Start and End may come in either order. A line that Set accepts but
    // leaves empty is refused as well.
    if (m_oStart.IsEmpty() || m_oEnd.IsEmpty() || m_oLine.Set(m_oStart, m_oEnd) != GMP::GMP_S_OK || m_oLine.IsEmpty())
    {
        Fail();
    }
}

// ---------------------------------------------------------------------------------------
CurveDocObjectC::CurveDocObjectC(const GMP::SegmentC& oElement, double dStaStart)
    : AnyCoordGeomChildDocObjectC(L"Curve", dStaStart)
{
    // Anything but a circular arc gives null, which is tested before Create uses it. The arc is
    // rebuilt by the same call as in OnEndProcess, so writing and reading apply the same check.
    const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(&oElement);
    if (pArc == nullptr || m_oArc.Create(pArc->GetStartPoint(), pArc->GetEndPoint(), pArc->GetCenter(),
                                         pArc->IsClockwise(), 0.001) != GMP::GMP_S_OK)
    {
        RaiseReadError("Invalid <Curve> element");
    }
    SetAttribute(L"rot", m_oArc.IsClockwise() ? L"cw" : L"ccw");
    SetAttribute(L"crvType", L"arc");
    SetAttribute(L"radius", FormatNumber(m_oArc.GetRadius()));
    AddPointChild(L"Start", m_oArc.GetStartPoint());
    AddPointChild(L"Center", m_oArc.GetCenter());
    AddPointChild(L"End", m_oArc.GetEndPoint());
}

// 1 is clockwise and 2 counter-clockwise; 0 is left to mean that no "rot" was read. A curve takes
// 0 as counter-clockwise, while a spiral refuses it. Any other text raises the caller's message.
int CurveDocObjectC::ParseRot(const wchar_t* pszValue, const char* pszError)
{
    if (IsName(pszValue, L"cw"))
        return 1;
    if (IsName(pszValue, L"ccw"))
        return 2;
    RaiseReadError(pszError);
}

void CurveDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (GetController() != nullptr && pszValue != nullptr && IsName(pszName, L"rot"))
    {
        m_nDirection = ParseRot(pszValue, "unknown value for <Curve> attribute 'rot'");
        return;
    }
    AnyCoordGeomChildDocObjectC::SetAttribute(pszName, pszValue);
}

// The last branch needs no test for Center, because OnChildProcessed passes on no tag but Start,
// End and Center.
bool CurveDocObjectC::TakePoint(const StringC& strTag, const GMP::Point3DC& oPoint)
{
    if (strTag == StringC(L"Start"))
        m_oStart = oPoint;
    else if (strTag == StringC(L"End"))
        m_oEnd = oPoint;
    else
        m_oCentre = oPoint;
    return true;
}

void CurveDocObjectC::OnEndProcess()
{
    // Files that leave out "rot" mean counter-clockwise.
    if (m_oStart.IsEmpty() || m_oEnd.IsEmpty() || m_oCentre.IsEmpty() ||
        m_oArc.Create(m_oStart, m_oEnd, m_oCentre, m_nDirection == 1, 0.001) != GMP::GMP_S_OK)
    {
        Fail();
    }
}

// ---------------------------------------------------------------------------------------
SpiralDocObjectC::SpiralDocObjectC(const GMP::SegmentC& oElement, double dStaStart)
    : AnyCoordGeomChildDocObjectC(L"Spiral", dStaStart)
{
    const auto* pTransition = dynamic_cast<const GMP::TransitionCurveC*>(&oElement);
    if (pTransition == nullptr)
    {
        return;
    }
    // A copy owned by this element, so the segment passed in need not outlive it.
    m_pTransition.reset(pTransition->CloneGeometry());
    switch (m_pTransition->GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_ClothoidSegment: SetAttribute(L"spiType", L"clothoid"); break;
    case GMP::GeometryBaseC::GT_Parabola3Segment: SetAttribute(L"spiType", L"cubicParabola"); break;
    case GMP::GeometryBaseC::GT_BlossSegment: SetAttribute(L"spiType", L"bloss"); break;
    default: UTL_ASSERT_TEXT("false"); return;
    }
    // An undefined radius is the straight side and is written as INF, which ParseRadius reads back
    // as undefined. An entry of radius 300 gets INF as radiusStart and 300 as radiusEnd.
    const auto Radius = [](double dRadius) {
        return GMP::IsUndefined(dRadius) ? StringC(L"INF") : FormatNumber(dRadius);
    };
    SetAttribute(L"length", FormatNumber(m_pTransition->GetLength()));
    SetAttribute(L"rot", m_pTransition->IsClockwise() ? L"cw" : L"ccw");
    SetAttribute(L"radiusStart", Radius(m_pTransition->GetStartRadius()));
    SetAttribute(L"radiusEnd", Radius(m_pTransition->GetEndRadius()));
    AddPointChild(L"Start", m_pTransition->GetStartPoint());
    AddPointChild(L"PI", m_pTransition->GetPI());
    AddPointChild(L"End", m_pTransition->GetEndPoint());
}

// The radii, length and direction are only collected here, as attributes may come in any order;
// OnEndProcess builds the curve from them. A type that ParseSpiType does not know falls through to
// the base class and is kept as a plain attribute.
void SpiralDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (GetController() == nullptr || pszValue == nullptr)
    {
        AnyCoordGeomChildDocObjectC::SetAttribute(pszName, pszValue);
        return;
    }
    if (IsName(pszName, L"spiType"))
    {
        ParseSpiType(pszValue);
        if (m_pTransition)
        {
            return;
        }
    }
    else if (IsName(pszName, L"radiusStart"))
    {
        ParseRadius(pszValue, m_dRadiusStart);
        return;
    }
    else if (IsName(pszName, L"radiusEnd"))
    {
        ParseRadius(pszValue, m_dRadiusEnd);
        return;
    }
    else if (IsName(pszName, L"length"))
    {
        m_dLength = ReadLength(pszValue, GetErrorText());
        return;
    }
    else if (IsName(pszName, L"rot"))
    {
        m_nDirection = CurveDocObjectC::ParseRot(pszValue, "unknown value for <Spiral> attribute 'rot'");
        return;
    }
    AnyCoordGeomChildDocObjectC::SetAttribute(pszName, pszValue);
}

void SpiralDocObjectC::ParseSpiType(const wchar_t* pszValue)
{
    // Cleared first, so that an unknown type leaves no curve behind from an earlier value.
    m_pTransition.reset();
    if (IsName(pszValue, L"clothoid"))
        m_pTransition = std::make_unique<GMP::ClothoidC>();
    else if (IsName(pszValue, L"cubicParabola") || IsName(pszValue, L"cubic")) // older editor files say "cubic"
        m_pTransition = std::make_unique<GMP::Parabola3C>();
    else if (IsName(pszValue, L"bloss"))
        m_pTransition = std::make_unique<GMP::BlossC>();
    // Any other type leaves none: the spiral's end refuses the file.
}

// The sign is dropped, as the turn comes from "rot": -300 with a factor of 1 gives 300. INF and
// values below 1e-6, so also 0, mean a straight side and become undefined. That limit applies to
// the number as it stands in the file, before the factor.
void SpiralDocObjectC::ParseRadius(const wchar_t* pszValue, double& dRadius) const
{
    if (IsName(pszValue, L"INF"))
    {
        dRadius = GMP::UNDEFINED_DOUBLE;
        return;
    }
    const std::optional<double> oValue = LandXml::ReadNumber(LandXml::TextOf(pszValue));
    if (!oValue)
    {
        Fail();
    }
    dRadius = std::fabs(*oValue) < 1e-6 ? GMP::UNDEFINED_DOUBLE : std::fabs(*oValue) * Factor();
}

// A Center is ignored; the curve is made from its end points, radii and length.
bool SpiralDocObjectC::TakePoint(const StringC& strTag, const GMP::Point3DC& oPoint)
{
    if (strTag == StringC(L"Start"))
        m_oStart = oPoint;
    else if (strTag == StringC(L"End"))
        m_oEnd = oPoint;
    return true;
}

void SpiralDocObjectC::OnEndProcess()
{
    // Checked before the rest, because the type decides which class's Create is called below.
    if (!m_pTransition)
    {
        RaiseReadError("Unsupported spiral type");
    }
    // Direction and both points are required. Only a negative result of Create refuses the spiral,
    // whereas lines and arcs must return GMP_S_OK.
    if (m_nDirection == 0 || m_oStart.IsEmpty() || m_oEnd.IsEmpty() ||
        m_pTransition->Create(m_oStart, m_oEnd, m_dRadiusStart, m_dRadiusEnd, m_dLength, m_nDirection == 1, 0.005) < 0)
    {
        Fail();
    }
}

// ---------------------------------------------------------------------------------------
void IrregularLineDocObjectC::OnEndProcess()
{
    // Raises whatever the element contains, so a file with such a line is refused and not read
    // with a gap in the alignment.
    Fail();
}
} // namespace CVE
