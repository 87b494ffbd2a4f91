/*
 * Reads the wfm: elements of a design into alignments with their profiles, and provides the base
 * class that the other document objects build on. Elements collect attributes and children while
 * the file is read; the work is done in OnEnd, where Horizontal and Vertical convert what they
 * hold and turn a BadContentC into a warning that costs only that one alignment or profile. A
 * horizontal alignment must come before the vertical one that refers to it, since the parser looks
 * it up by name at that moment. Creators for child elements live in the controller, so OnStart
 * registers them and OnEnd takes them back.
 */
#include "WFM_XmlDocObjects.h"
#include "CNV_HorizontalAlignmentBuilder.h"
#include "CNV_JobProperties.h"
#include "CNV_Progress.h"
#include "CNV_VerticalAlignmentBuilder.h"
#include "GMP/GeometryBaseC.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "HAL/WideStrings.h"
#include "UTL/Report.h"
#include "WFM_WayformParser.h"
#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace WFM
{
namespace
{
// A VCR smaller than this in magnitude means that the PVI has no curve.
constexpr double NO_CURVE = 0.0001;

bool Is(const wchar_t* pszName, const wchar_t* pszWhat)
{
    return pszName != nullptr && std::wcscmp(pszName, pszWhat) == 0;
}

std::string Narrow(const wchar_t* pszText)
{
    return pszText != nullptr ? HAL::WideToAnsi(pszText) : std::string();
}

std::string Quoted(const StringC& strText)
{
    return "\"" + strText.ToUtf8() + "\"";
}
} // namespace

// Reads one number at the start of a text, after any blanks, and ignores what follows it: "12.5 m"
// gives 12.5. ComposedPntDocObject::OnEnd relies on this to read two numbers from one text. A text
// that does not begin with a number gives nullopt.
std::optional<double> ParseDouble(const wchar_t* pszValue)
{
    if (!UTL_VERIFY(pszValue != 0))
    {
        return std::nullopt;
    }
    while (*pszValue != L'\0' && std::iswspace(*pszValue))
    {
        ++pszValue;
    }
    // The numbers of the file are ASCII: the digits, signs, point and exponent before the first other character.
    const auto IsNumberCharacter = [](wchar_t c) {
        return (c >= L'0' && c <= L'9') || c == L'+' || c == L'-' || c == L'.' || c == L'e' || c == L'E';
    };
    const wchar_t* pszEnd = pszValue;
    while (IsNumberCharacter(*pszEnd))
    {
        ++pszEnd;
    }
    // Narrowed into a buffer of the stack: every point of a design has its numbers read here.
    const size_t nLength = static_cast<size_t>(pszEnd - pszValue);
    char aShort[64];
    std::string strLong;
    char* pNumber = aShort;
    // Exactly 64 characters still fit, because from_chars takes the end as a pointer and needs no
    // terminating zero.
    if (nLength > sizeof(aShort))
    {
        strLong.resize(nLength);
        pNumber = strLong.data();
    }
    for (size_t i = 0; i < nLength; ++i)
    {
        // Loses nothing, as the run holds only the ASCII characters admitted above.
        pNumber[i] = static_cast<char>(pszValue[i]);
    }
    const char* pBegin = pNumber;
    const char* pNumberEnd = pNumber + nLength;
    // from_chars takes a leading minus but no plus, so "+3.2" would fail without this step.
    if (nLength > 0 && *pBegin == '+')
    {
        ++pBegin;
    }
    double dValue = 0.0;
    // Unlike wcstod, from_chars does not depend on the locale: the decimal separator is the point
    // everywhere.
    const auto oResult = std::from_chars(pBegin, pNumberEnd, dValue);
    // An empty run and a value beyond the range of double, such as 1e999, both end here.
    if (oResult.ec != std::errc() || !std::isfinite(dValue))
    {
        return std::nullopt;
    }
    return dValue;
}

// Only the exact word "cw" counts as clockwise. Any other text gives false, which ReadElement
// turns into a negative radius.
bool IsClockwise(const wchar_t* pszValue)
{
    if (!UTL_VERIFY(pszValue != 0))
    {
        return false;
    }
    return std::wcscmp(pszValue, L"cw") == 0;
}

// ---------------------------------------------------------------------------------------

bool XmlDocObject::Process()
{
    WayformParserC* pParser = GetParser();
    // Asked for each object that is processed, so a cancelled import stops at the next element; a
    // parser without a progress object cannot be cancelled here.
    if (pParser != nullptr && pParser->GetProgress() != nullptr && pParser->GetProgress()->IsCancelled())
    {
        return false;
    }
    return XMLDocObjectC::Process();
}

// The end of the line for attributes that a derived class did not take: they are noted as unread
// with element and line. An override must therefore return without calling this for what it has
// used.
void XmlDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // Five characters cover both "xmlns" and prefixed forms such as "xmlns:wfm", which are no
    // content worth noting.
    const bool bNamespace = pszName != nullptr && std::wcsncmp(pszName, L"xmlns", 5) == 0;
    // The controller is tested first because GetParser asserts when it finds none.
    WayformParserC* pParser = bNamespace || GetController() == nullptr ? nullptr : GetParser();
    if (pParser != nullptr)
    {
        pParser->NoteUnreadAttribute(Narrow(GetElementName()), Narrow(pszName), GetController()->GetLine());
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

void XmlDocObject::OnStart()
{
    // Kept now because the controller reads on: warnings given at the end of the element should
    // still name the line where it starts. Overrides call this before they warn.
    m_ullLine = GetController() != nullptr ? GetController()->GetLine() : 0;
}

// Returns null, after an assertion, if there is no controller or it is of another class; callers
// have to test the result.
WayformParserC* XmlDocObject::GetParser() const
{
    auto* pParser = dynamic_cast<WayformParserC*>(GetController());
    if (pParser == nullptr)
    {
        UTL_ASSERT_TEXT("pParser");
    }
    return pParser;
}

void XmlDocObject::ReportProgress() const
{
    WayformParserC* pParser = GetParser();
    if (pParser == nullptr)
    {
        return;
    }
    // The position is 64 bits wide and SetPosition takes an int, so large files are held at
    // INT32_MAX instead of wrapping. It must be set before GetPercent is asked below.
    pParser->SetPosition(static_cast<int>(std::min<int64_t>(pParser->XML::ControllerC::GetPosition(), INT32_MAX)));
    if (pParser->GetProgress() != nullptr)
    {
        pParser->GetProgress()->SetProgress(pParser->GetPercent());
    }
}

// Gives path, line and element name, in the form "road.xml:42: wfm:PVI". A question mark stands
// for the path when there is no controller.
std::string XmlDocObject::Where() const
{
    const XML::ControllerC* pController = GetController();
    return (pController != nullptr ? std::string(pController->GetPath()) : std::string("?")) + ":" +
           std::to_string(m_ullLine) + ": " + Narrow(GetElementName());
}

// Only the first fault is kept, because later ones are often its consequences. It does not stop
// the reading; the object that converts the data has to test GetFault.
void XmlDocObject::NoteFault(const std::string& strReason)
{
    if (m_strFault.empty())
    {
        m_strFault = Where() + ": " + strReason;
    }
}

void XmlDocObject::TakeFault(const XmlDocObject& oChild)
{
    if (m_strFault.empty())
    {
        // Copied as it is, so the text still names the child's line and element, not the parent's.
        // A child without a fault leaves this one empty.
        m_strFault = oChild.GetFault();
    }
}

void XmlDocObject::Warn(const std::string& strText) const
{
    WayformParserC* pParser = GetParser();
    if (pParser != nullptr)
    {
        pParser->Warn(Where() + ": " + strText);
    }
}

// For values that conversion cannot do without: a missing or unreadable one throws BadContentC, so
// callers need a handler around them. The name serves only for the message.
double XmlDocObject::Required(const wchar_t* pszName, const wchar_t* pszValue) const
{
    if (pszValue == nullptr)
    {
        throw BadContentC(Narrow(pszName) + " is missing");
    }
    const std::optional<double> oValue = ParseDouble(pszValue);
    if (!oValue)
    {
        throw BadContentC(Narrow(pszName) + " \"" + Narrow(pszValue) + "\" is not a number");
    }
    return *oValue;
}

// A null creator takes the registration back. Without that, the element would go on being created
// outside the parent it belongs to.
void XmlDocObject::RegisterChild(const wchar_t* pszElement, XML::CreatorT pfnCreator) const
{
    if (GetController() != nullptr)
    {
        GetController()->RegisterCreator(pszElement, pfnCreator);
    }
}

// ---------------------------------------------------------------------------------------

void WayformDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // With no value, the attribute goes on to the base class and is noted as unread.
    if (Is(pszName, L"RouteName") && pszValue != nullptr && SetRouteName(pszValue))
    {
        return;
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

bool WayformDocObject::SetRouteName(const wchar_t* pszName)
{
    if (pszName == nullptr)
    {
        return false;
    }
    m_sRouteName = StringC(pszName);
    WayformParserC* pParser = GetParser();
    // The parser may run without job properties; the name is then kept only here.
    if (pParser != nullptr && pParser->GetJobProperties() != nullptr)
    {
        pParser->GetJobProperties()->SetName(m_sRouteName);
    }
    return true;
}

void WayformDocObject::OnStart()
{
    XmlDocObject::OnStart();
    RegisterChild(L"wfm:Alignments", &WFM::Create<AlignmentsDocObject>);
}

void WayformDocObject::OnEnd()
{
    RegisterChild(L"wfm:Alignments", nullptr);
}

void AlignmentsDocObject::OnStart()
{
    XmlDocObject::OnStart();
    RegisterChild(L"wfm:Alignment", &WFM::Create<AlignmentDocObject>);
}

void AlignmentsDocObject::OnEnd()
{
    RegisterChild(L"wfm:Alignment", nullptr);
}

void AlignmentDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (Is(pszName, L"Name") && pszValue != nullptr)
    {
        // The flag tells only that the attribute was there; an empty name is caught separately in
        // OnStart.
        m_sName = StringC(pszValue);
        m_bHasName = true;
        return;
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

// An alignment without a name, or with the name of one before it, would reach the job as
// a line it refuses or mistakes for the other: nothing inside it is read.
void AlignmentDocObject::OnStart()
{
    XmlDocObject::OnStart();
    WayformParserC* pParser = GetParser();
    if (pParser == nullptr)
    {
        return;
    }
    if (!m_bHasName || m_sName.IsEmpty())
    {
        Warn("the alignment has no Name and is left out");
        return;
    }
    // BeginAlignment refuses a name that it has seen before, which makes the first alignment of a
    // name the one that stands.
    if (!pParser->BeginAlignment(m_sName))
    {
        Warn("a second alignment is named " + Quoted(m_sName) + "; it is left out");
        return;
    }
    // Everything that OnEnd undoes is done after this point, so the flag tells it whether there is
    // anything to undo.
    m_bAccepted = true;
    RegisterChild(L"wfm:Horizontal", &WFM::Create<HorizontalDocObject>);
    RegisterChild(L"wfm:Vertical", &WFM::Create<VerticalDocObject>);
    // The parser carries the name while the content of this alignment is read; OnEnd sets it back
    // to empty.
    pParser->SetAlignmentName(m_sName);
}

void AlignmentDocObject::OnEnd()
{
    // A refused alignment registered nothing and set no name, so it leaves the parser's state
    // alone.
    if (!m_bAccepted)
    {
        return;
    }
    RegisterChild(L"wfm:Horizontal", nullptr);
    RegisterChild(L"wfm:Vertical", nullptr);
    if (WayformParserC* pParser = GetParser())
    {
        pParser->SetAlignmentName(StringC());
    }
}

// ---------------------------------------------------------------------------------------

void HzPointDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszValue != nullptr)
    {
        if (Is(pszName, L"Name"))
        {
            m_sName = StringC(pszValue);
            return;
        }
        // "x" is the point's Y and "y" its X.
        const bool bX = Is(pszName, L"x");
        // The axes are swapped: x="10" y="20" E="5" gives a point with X 20, Y 10 and Z 5.
        if (bX || Is(pszName, L"y") || Is(pszName, L"E"))
        {
            const std::optional<double> oValue = ParseDouble(pszValue);
            if (!oValue)
            {
                NoteFault(Narrow(pszName) + " \"" + Narrow(pszValue) + "\" is not a number");
            }
            // The 0.0 is never used in an alignment, because the noted fault makes Convert refuse
            // the points. The flags below are set even so, since the attribute was there.
            const double dValue = oValue.value_or(0.0);
            if (bX)
            {
                m_point.SetY(dValue);
                m_bHasX = true;
            }
            else if (Is(pszName, L"y"))
            {
                m_point.SetX(dValue);
                m_bHasY = true;
            }
            else
            {
                // The height has no flag: a point without E keeps the default of its Z and is no
                // fault.
                m_point.SetZ(dValue);
            }
            return;
        }
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

void HzPointDocObject::OnEnd()
{
    // Both plan coordinates are required. If both are missing, the fault names x.
    if (!m_bHasX || !m_bHasY)
    {
        NoteFault(std::string("the element point has no ") + (m_bHasX ? "y" : "x"));
    }
}

void ElementPntsDocObject::OnStart()
{
    XmlDocObject::OnStart();
    RegisterChild(L"wfm:ElementPnt", &WFM::Create<HzPointDocObject>);
}

void ElementPntsDocObject::OnEnd()
{
    RegisterChild(L"wfm:ElementPnt", nullptr);
}

void ElementPntsDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (auto* pPoint = spChild.As<HzPointDocObject>())
    {
        TakeFault(*pPoint);
        // Must run before the point is appended, as the size is then the index the point will get.
        // emplace leaves an existing key alone, so with two points of one name the lookup finds
        // the first.
        m_mapIndex.emplace(HAL::FoldWNoCase(pPoint->GetPointName().GetWStr()), m_points.size());
        m_points.emplace_back(pPoint);
    }
    spChild.Release();
}

// Finds a point by its name without regard to case, through the same folding that built the index.
// Gives an empty reference if there is none.
XML::RGCRefC<HzPointDocObject> ElementPntsDocObject::FindPoint(const StringC& strName) const
{
    const auto it = m_mapIndex.find(HAL::FoldWNoCase(strName.GetWStr()));
    return it == m_mapIndex.end() ? XML::RGCRefC<HzPointDocObject>() : m_points[it->second];
}

void GmElementDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (Is(pszName, L"StartElementPnt") && pszValue != nullptr)
    {
        m_sStartElementPnt = StringC(pszValue);
        return;
    }
    if (Is(pszName, L"EndElementPnt") && pszValue != nullptr)
    {
        m_sEndElementPnt = StringC(pszValue);
        return;
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

void GmElementDocObject::OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    // The geometry's line is taken as it starts and kept apart until it ends. It is needed for
    // messages because this class registers no document object of its own for the geometry.
    m_ullStartingLine = GetController() != nullptr ? GetController()->GetLine() : 0;
    spChild.Release();
}

void GmElementDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    // Not a fault: the later geometry replaces the earlier one, together with its line.
    if (m_xmlChild)
    {
        Warn("the geometry element holds a second geometry; the later one is used");
    }
    m_xmlChild = std::move(spChild);
    m_ullChildLine = m_ullStartingLine;
}

// ---------------------------------------------------------------------------------------

struct HorizontalDocObject::ElementS
{
    int nType = GMP::GeometryBaseC::GT_Unknown;
    GMP::Point3DC ptStart;
    GMP::Point3DC ptEnd;
    double dLength = 0.0;
    // Signed radius at the start of the element, positive for clockwise; it stays 0.0 for a line.
    double dR = 0.0;
    // Signed radius at the end, filled only for a clothoid, whose radius changes along its length.
    double dRe = 0.0;
};

void HorizontalDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (Is(pszName, L"CumulativeDist") && pszValue != nullptr)
    {
        // Kept as text and read in Convert, where a bad number becomes a warning that names this
        // alignment.
        m_sCumulativeDist = StringC(pszValue);
        m_bHasCumulativeDist = true;
        return;
    }
    if (Is(pszName, L"Name") && pszValue != nullptr)
    {
        m_sName = StringC(pszValue);
        m_bHasName = true;
        return;
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

void HorizontalDocObject::OnStart()
{
    XmlDocObject::OnStart();
    RegisterChild(L"wfm:ElementPnts", &WFM::Create<ElementPntsDocObject>);
    RegisterChild(L"wfm:GmElement", &WFM::Create<GmElementDocObject>);
}

void HorizontalDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (auto* pPoints = spChild.As<ElementPntsDocObject>())
    {
        // A second list of element points replaces the first.
        m_spElementPnts = XML::RGCRefC<ElementPntsDocObject>(pPoints);
    }
    else if (auto* pElement = spChild.As<GmElementDocObject>())
    {
        // The order of the file is the order along the alignment: Convert adds up the chainage in
        // it.
        m_gmElements.emplace_back(pElement);
    }
    spChild.Release();
}

void HorizontalDocObject::OnEnd()
{
    // Taken back before anything can fail, so that no early return below leaves the creators
    // registered.
    RegisterChild(L"wfm:ElementPnts", nullptr);
    RegisterChild(L"wfm:GmElement", nullptr);
    WayformParserC* pParser = GetParser();
    if (pParser == nullptr)
    {
        return;
    }
    // Whatever Convert refuses ends here as one warning; the import goes on with the next element.
    try
    {
        Convert(*pParser);
    }
    catch (const BadContentC& oFault)
    {
        pParser->Warn(Where() + " " + Quoted(m_sName) + " is left out: " + oFault.GetReason());
        return;
    }
    ReportProgress();
}

CNV::AlignmentRef HorizontalDocObject::CreateAlignment() const
{
    if (!m_bHasName || m_sName.IsEmpty())
    {
        throw BadContentC("the horizontal alignment has no Name");
    }
    CNV::AlignmentRef spAlignment(new CNV::AlignmentElmC(m_sName));
    // Records where the alignment was read from: the path and this element's starting line.
    spAlignment->SetSource(GetController() != nullptr ? GetController()->GetPath() : "", GetLine());
    return spAlignment;
}

GMP::Point3DC HorizontalDocObject::PointOf(const StringC& strName, const GmElementDocObject& oElement) const
{
    // Uses the list of points without a test, so Convert must have made sure that there is one.
    const XML::RGCRefC<HzPointDocObject> rPt = m_spElementPnts->FindPoint(strName);
    if (!rPt)
    {
        throw BadContentC("line " + std::to_string(oElement.GetLine()) + ": the geometry element names the element point " +
                          Quoted(strName) + ", which the alignment does not hold");
    }
    return rPt->GetPoint();
}

// Reads one geometry element into type, end points, length and signed radii. Its own lacks are
// reported with the element's line, those of the geometry inside with the geometry's line and
// name.
HorizontalDocObject::ElementS HorizontalDocObject::ReadElement(const GmElementDocObject& oElement) const
{
    const XML::RGCRefC<XML::XMLDocObjectC> spChild = oElement.GetXmlChild();
    const std::string strAt = "line " + std::to_string(oElement.GetLine()) + ": ";
    if (!spChild)
    {
        throw BadContentC(strAt + "the geometry element holds no geometry");
    }
    ElementS e;
    e.ptStart = PointOf(oElement.GetStartElementPnt(), oElement);
    e.ptEnd = PointOf(oElement.GetEndElementPnt(), oElement);
    const wchar_t* pszKind = spChild->GetElementName();
    const std::string strChildAt = "line " + std::to_string(oElement.GetChildLine()) + ": " + Narrow(pszKind) + ": ";
    // The messages thrown inside know only the attribute; the handler below puts the place before
    // them.
    try
    {
        const wchar_t* pszLength = spChild->GetAttribute(L"Length");
        // Length may be missing, but if it is there it must be a number, even for a line or
        // clothoid, which do not use it.
        const double dGivenLength = pszLength != nullptr ? Required(L"Length", pszLength) : GMP::UNDEFINED_DOUBLE;
        if (Is(pszKind, L"wfm:Line"))
        {
            e.nType = GMP::GeometryBaseC::GT_LineSegment;
            // A line is as long as its two points are apart, whatever Length says.
            e.dLength = GMP::LineC(e.ptStart, e.ptEnd).GetLength();
        }
        else if (Is(pszKind, L"wfm:Curve"))
        {
            e.nType = GMP::GeometryBaseC::GT_CircularArcSegment;
            // A sign in the file is dropped, since Direction alone decides it: a radius of -300
            // with "cw" gives 300, and with another direction -300.
            e.dR = std::fabs(Required(L"Radius", spChild->GetAttribute(L"Radius")));
            const wchar_t* pszDirection = spChild->GetAttribute(L"Direction");
            if (pszDirection == nullptr)
            {
                throw BadContentC("Direction is missing");
            }
            e.dR = IsClockwise(pszDirection) ? e.dR : -e.dR;
            // The length that follows from the points and the radius goes first, so that the
            // chainage fits the geometry. The given Length serves only when none can be computed.
            if (!CNV::HorizontalAlignmentBuilderC::ComputeCircularLength(e.dLength, e.ptStart, e.ptEnd, e.dR))
            {
                if (GMP::IsUndefined(dGivenLength))
                {
                    throw BadContentC("Length is missing and the points give none");
                }
                e.dLength = dGivenLength;
            }
        }
        else if (Is(pszKind, L"wfm:Clothoid"))
        {
            e.nType = GMP::GeometryBaseC::GT_ClothoidSegment;
            double dA = Required(L"A", spChild->GetAttribute(L"A"));
            e.dR = std::fabs(Required(L"StartRadius", spChild->GetAttribute(L"StartRadius")));
            e.dRe = std::fabs(Required(L"EndRadius", spChild->GetAttribute(L"EndRadius")));
            const wchar_t* pszDirection = spChild->GetAttribute(L"Direction");
            if (pszDirection == nullptr)
            {
                throw BadContentC("Direction is missing");
            }
            // Both radii must take the same sign before the length is computed from them.
            if (!IsClockwise(pszDirection))
            {
                e.dR = -e.dR;
                e.dRe = -e.dRe;
            }
            // The length comes from the two radii and A; neither the end point nor a given Length
            // enters.
            CNV::HorizontalAlignmentBuilderC::ComputeClothoidLength(e.dLength, e.dR, e.dRe, dA);
        }
        else
        {
            throw BadContentC("a geometry of this kind is not known");
        }
    }
    catch (const BadContentC& oFault)
    {
        throw BadContentC(strChildAt + oFault.GetReason());
    }
    return e;
}

// The builder gets each element's start point, chainage and start radius, then the last
// element's end point: the alignment runs through the element points.
void HorizontalDocObject::Convert(WayformParserC& oParser)
{
    // A fault noted while reading is turned into a refusal here, before anything is built.
    if (!GetFault().empty())
    {
        throw BadContentC(GetFault());
    }
    // Must precede ReadElement, because PointOf uses the list untested.
    if (!m_spElementPnts || m_spElementPnts->GetPointCount() == 0)
    {
        throw BadContentC("the horizontal alignment has no element points");
    }
    // One bad point refuses the alignment, even if no geometry element names it.
    if (!m_spElementPnts->GetFault().empty())
    {
        throw BadContentC(m_spElementPnts->GetFault());
    }
    // The closing tangent below needs a last element, so an empty list has to stop here.
    if (m_gmElements.empty())
    {
        throw BadContentC("the horizontal alignment has no geometry elements");
    }
    // CreateAlignment also refuses a missing name, so the lookup that follows has a name to search
    // for.
    CNV::AlignmentRef spAlg = CreateAlignment();
    if (oParser.FindAlignment(m_sName))
    {
        throw BadContentC("a second horizontal alignment is named " + Quoted(m_sName));
    }
    // Without job properties the builder works in metres.
    const int nUnit = oParser.GetJobProperties() != nullptr ? oParser.GetJobProperties()->GetLinearUnit() : CNV::UD_Meter;
    CNV::HorizontalAlignmentBuilderC builder(spAlg.Get(), nUnit);
    // The chainage begins at 0 unless CumulativeDist is given; if given, it must be a number.
    double chainage = m_bHasCumulativeDist ? Required(L"CumulativeDist", m_sCumulativeDist.GetWStr()) : 0.0;
    double dParameter = 0.0;
    // Declared outside the loop because the closing step needs the last element's end point and
    // radius.
    ElementS e;
    for (size_t n = 0; n < m_gmElements.size(); ++n)
    {
        e = ReadElement(*m_gmElements[n]);
        // The first element opens the alignment with a call of its own. Starting at 100 with
        // lengths of 50 and 30, the elements are added at 100 and 150 and the end at 180.
        const bool bAdded = n == 0 ? builder.AddFirstTangent(e.nType, e.ptStart, chainage, e.dR, dParameter)
                                   : builder.AddTangent(e.nType, e.ptStart, chainage, e.dR, dParameter);
        if (!bAdded)
        {
            throw BadContentC("line " + std::to_string(m_gmElements[n]->GetLine()) +
                              ": the geometry element cannot be built from its points and values");
        }
        chainage += e.dLength;
    }
    // At its end a clothoid has its end radius; an arc or a line still has the radius it started
    // with.
    double dClosing = e.nType == GMP::GeometryBaseC::GT_ClothoidSegment ? e.dRe : e.dR;
    // The end point begins no further element, hence the unknown type.
    if (!builder.AddTangent(GMP::GeometryBaseC::GT_Unknown, e.ptEnd, chainage, dClosing, dParameter))
    {
        throw BadContentC("line " + std::to_string(m_gmElements.back()->GetLine()) +
                          ": the last geometry element cannot be built from its points and values");
    }
    // Only a completely built alignment is handed over; each failure above throws before the
    // parser sees it.
    if (!oParser.AddAlignment(spAlg, m_sName))
    {
        throw BadContentC("the parser refuses the alignment");
    }
}

// ---------------------------------------------------------------------------------------

bool PviDocObject::HasCurve() const
{
    // A missing VCR counts as no curve, as does one like 0.00005; -500 is a curve, since only the
    // magnitude is tested.
    return m_dVCR && std::fabs(*m_dVCR) >= NO_CURVE;
}

void PviDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    // No creator is registered for the point element, so it is known by its name and read through
    // its attributes.
    if (!Is(spChild->GetElementName(), L"wfm:PVIPnt"))
    {
        spChild.Release();
        return;
    }
    m_bHasPoint = true;
    // The exception must not leave this handler for the reader, so it becomes a fault that
    // VerticalDocObject::Convert throws again later.
    try
    {
        m_dStation = Required(L"CumulativeDist", spChild->GetAttribute(L"CumulativeDist"));
        m_dHeight = Required(L"E", spChild->GetAttribute(L"E"));
        const wchar_t* pszVCL = spChild->GetAttribute(L"VCL");
        const wchar_t* pszVCR = spChild->GetAttribute(L"VCR");
        // A missing attribute and a bad one differ: the first gives nullopt, the second throws.
        m_dVCL = pszVCL != nullptr ? std::optional<double>(Required(L"VCL", pszVCL)) : std::nullopt;
        m_dVCR = pszVCR != nullptr ? std::optional<double>(Required(L"VCR", pszVCR)) : std::nullopt;
        // The length is required only where there is a curve; VCL may be missing beside a VCR near
        // zero.
        if (HasCurve() && !m_dVCL)
        {
            throw BadContentC("a curve is given by VCR without its length VCL");
        }
    }
    catch (const BadContentC& oFault)
    {
        NoteFault("wfm:PVIPnt: " + oFault.GetReason());
    }
    spChild.Release();
}

void VerticalDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszValue != nullptr)
    {
        if (Is(pszName, L"Name"))
        {
            m_sName = StringC(pszValue);
            m_bHasName = true;
            return;
        }
        // The two arrays run in parallel: the name at an index fills the text at the same index.
        // An addition needs an entry in both and a higher loop bound.
        StringC* const apTexts[] = {&m_sStartAddDist, &m_sCumulativeDist, &m_sRefHorizontalName};
        const wchar_t* const apszNames[] = {L"StartAddDist", L"CumulativeDist", L"RefHorizontalName"};
        for (size_t n = 0; n < 3; ++n)
        {
            if (Is(pszName, apszNames[n]))
            {
                *apTexts[n] = StringC(pszValue);
                return;
            }
        }
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

void VerticalDocObject::OnStart()
{
    XmlDocObject::OnStart();
    RegisterChild(L"wfm:PVI", &WFM::Create<PviDocObject>);
}

void VerticalDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (auto* pPvi = spChild.As<PviDocObject>())
    {
        // Kept in file order; Convert checks that the stations rise in it.
        m_pvis.emplace_back(pPvi);
    }
    spChild.Release();
}

void VerticalDocObject::OnEnd()
{
    RegisterChild(L"wfm:PVI", nullptr);
    WayformParserC* pParser = GetParser();
    if (pParser == nullptr)
    {
        return;
    }
    // One point gives no gradient, so there is nothing to build; this is a warning and Convert is
    // not called.
    if (m_pvis.size() < 2)
    {
        Warn("the vertical alignment " + Quoted(m_sName) + " has fewer than two PVIs and gives no profile");
        return;
    }
    try
    {
        Convert(*pParser);
    }
    catch (const BadContentC& oFault)
    {
        pParser->Warn(Where() + " " + Quoted(m_sName) + " is left out: " + oFault.GetReason());
        return;
    }
    ReportProgress();
}

// The profile is built apart and given to the alignment only whole.
void VerticalDocObject::Convert(WayformParserC& oParser)
{
    if (!m_bHasName || m_sName.IsEmpty())
    {
        throw BadContentC("the vertical alignment has no Name");
    }
    if (m_sRefHorizontalName.IsEmpty())
    {
        throw BadContentC("the vertical alignment names no horizontal alignment (RefHorizontalName)");
    }
    // Cross sections find a profile by this name in refVertical, so it has to be unique.
    if (oParser.HasProfile(m_sName))
    {
        throw BadContentC("a second vertical alignment is named " + Quoted(m_sName));
    }
    // All PVIs are checked before the target alignment is looked up or made, so a bad one is
    // refused before building starts.
    for (size_t n = 0; n < m_pvis.size(); ++n)
    {
        const PviDocObject& oPvi = *m_pvis[n];
        if (!oPvi.GetFault().empty())
        {
            throw BadContentC(oPvi.GetFault());
        }
        // The stations must rise strictly: 100 followed by 100 is refused just like 100 followed
        // by 90.
        if (n > 0 && !(oPvi.GetStation() > m_pvis[n - 1]->GetStation()))
        {
            throw BadContentC("line " + std::to_string(oPvi.GetLine()) +
                              ": the PVI's CumulativeDist does not lie beyond the one before it");
        }
    }
    // Finds only alignments that were already handed to the parser, which
    // HorizontalDocObject::Convert does at its end.
    CNV::AlignmentRef spTarget = oParser.FindAlignment(m_sRefHorizontalName);
    if (!spTarget)
    {
        Warn("the vertical alignment comes before any horizontal alignment named " + Quoted(m_sRefHorizontalName) +
             "; it becomes an alignment of its own");
        // The new alignment takes the vertical one's name and has no horizontal geometry; it
        // reaches the parser through AddProfile below.
        spTarget = CNV::AlignmentRef(new CNV::AlignmentElmC(m_sName));
        spTarget->SetSource(GetController() != nullptr ? GetController()->GetPath() : "", GetLine());
    }
    else if (spTarget->GetVerticalAlignment().GetSegmentCount() > 0)
    {
        // An alignment holds one profile, and the first one stands; assigning below would
        // otherwise overwrite it.
        throw BadContentC("the horizontal alignment " + Quoted(m_sRefHorizontalName) + " has a profile already");
    }
    const int nUnit = oParser.GetJobProperties() != nullptr ? oParser.GetJobProperties()->GetLinearUnit() : CNV::UD_Meter;
    GMP::Polyline2DC oProfile;
    {
        // The builder writes into oProfile by reference; the inner block ends its life before the
        // profile is copied.
        CNV::VerticalAlignmentBuilderC builder(oProfile, nUnit);
        for (size_t n = 0; n < m_pvis.size(); ++n)
        {
            const PviDocObject& oPvi = *m_pvis[n];
            double dStation = oPvi.GetStation();
            double dHeight = oPvi.GetHeight();
            double dLength = oPvi.GetLength();
            // A curve on the first PVI is ignored, because no gradient leads into it; the point
            // itself is still added.
            const bool bAdded = n > 0 && oPvi.HasCurve() ? builder.AddPviPara(dStation, dHeight, dLength)
                                                         : builder.AddPvi(dStation, dHeight);
            if (!bAdded)
            {
                throw BadContentC("line " + std::to_string(oPvi.GetLine()) + ": the PVI cannot be built into the profile");
            }
        }
        // The profile is complete only after End, so its result decides whether it may be used.
        if (!builder.End())
        {
            throw BadContentC("the profile cannot be closed at its last PVI");
        }
    }
    // The one place where the target changes: a throw above leaves an existing alignment as it
    // was.
    spTarget->GetVerticalAlignment() = oProfile;
    // From here on FindProfile can give this profile to cross sections, which therefore have to
    // come later in the file.
    oParser.AddProfile(spTarget, m_sName);
}
} // namespace WFM
