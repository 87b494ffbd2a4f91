/*
 * Turns the cxs: cross section elements into sections of an alignment that the parser already
 * holds. Points gather in build forms, build forms in a cross section and cross sections in the
 * block, each handed up when its element ends. The cross section gives its build forms their
 * station; the block holds back the latest build form of a layer, because the next cross section
 * may still move it, and converts the one before into a staged section. Faults climb the same way
 * through TakeFault, and the block's OnEnd either puts the staged layers on the alignment or drops
 * them together.
 */
#include "WFM_XSectionDocObjects.h"
#include "CNV_Parser.h"
#include "GMP/Polyline2DC.h"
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
// Two build forms of a layer closer than this count as lying at one station.
constexpr double SAME_STATION = 0.0001;
// Ten times SAME_STATION, so that a shifted build form no longer counts as lying at the station it
// was moved from.
constexpr double STATION_SHIFT = 0.001;
constexpr double PERCENT = 100.0;

// Compares with case, so "Code" is not "code"; a null name matches nothing.
bool Is(const wchar_t* pszName, const wchar_t* pszWhat)
{
    return pszName != nullptr && std::wcscmp(pszName, pszWhat) == 0;
}

// Any text but "true", in whatever case, gives false; "1" does too.
bool IsTrue(const wchar_t* pszValue)
{
    return HAL::CompareWNoCase(pszValue, L"true") == 0;
}

std::string Quoted(const wchar_t* pszText)
{
    return "\"" + (pszText != nullptr ? HAL::WideToAnsi(pszText) : std::string()) + "\"";
}

// A station as the file writes it, whatever the process's decimal separator.
std::string StationText(double dStation)
{
    // The shortest text that reads back as the same double has at most 24 characters, so the
    // buffer cannot run out. 100.001 gives "100.001".
    char szText[32];
    const std::to_chars_result oResult = std::to_chars(szText, szText + sizeof szText, dStation);
    return std::string(szText, oResult.ptr);
}
} // namespace

// ---------------------------------------------------------------------------------------

void ComposedPntDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (Is(pszName, L"code") && pszValue != nullptr)
    {
        m_sCode = StringC(pszValue);
        return;
    }
    // SetLocation returns false only for a null value, which then falls through to the base class.
    // An unknown word is a fault but still counts as taken, so it is not also noted as unread.
    if (Is(pszName, L"location") && SetLocation(pszValue))
    {
        return;
    }
    // Both attribute names set the one field, so the later of the two stands if a point carries
    // both.
    if ((Is(pszName, L"dataType") || Is(pszName, L"slopeType")) && SetDataType(pszValue))
    {
        return;
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

bool ComposedPntDocObject::SetLocation(const wchar_t* pszValue)
{
    if (pszValue == nullptr)
    {
        return false;
    }
    const std::pair<const wchar_t*, int> aWords[] = {{L"Left", LOC_Left}, {L"Right", LOC_Right}, {L"Center", LOC_Center}};
    for (const auto& [pszWord, nLocation] : aWords)
    {
        if (Is(pszValue, pszWord))
        {
            m_nLocation = nLocation;
            return true;
        }
    }
    // m_nLocation keeps its value, normally LOC_None, and the noted fault makes the block refuse
    // its sections.
    NoteFault("the location " + Quoted(pszValue) + " is not Left, Right or Center");
    return true;
}

bool ComposedPntDocObject::SetDataType(const wchar_t* pszValue)
{
    if (pszValue == nullptr)
    {
        return false;
    }
    const std::pair<const wchar_t*, int> aWords[] = {
        {L"Percent", DT_Percent}, {L"Rate", DT_Rate}, {L"WidthHeight", DT_WidthHeight}};
    for (const auto& [pszWord, nType] : aWords)
    {
        if (Is(pszValue, pszWord))
        {
            m_nDataType = nType;
            return true;
        }
    }
    NoteFault("the data type " + Quoted(pszValue) + " is not Percent, Rate or WidthHeight");
    return true;
}

// The element's text holds both values, so they can be read only here, at its end. If either is
// missing both stay 0.0 and the fault tells the block.
void ComposedPntDocObject::OnEnd()
{
    const wchar_t* pszText = GetText();
    const std::optional<double> oFirst = pszText != nullptr ? ParseDouble(pszText) : std::nullopt;
    std::optional<double> oSecond;
    if (oFirst)
    {
        // Past the first number and the blanks after it.
        const wchar_t* p = pszText;
        // For " 3.5 -2.0" this loop passes the leading blank and the next one "3.5"; ParseDouble
        // then skips the blank before "-2.0" itself.
        while (*p != L'\0' && std::iswspace(*p))
        {
            ++p;
        }
        while (*p != L'\0' && !std::iswspace(*p))
        {
            ++p;
        }
        // A text that ends after the first number, with or without trailing blanks, gives no
        // second value. Anything after the second number is not looked at.
        oSecond = *p != L'\0' ? ParseDouble(p) : std::nullopt;
    }
    if (!oFirst || !oSecond)
    {
        NoteFault("the point needs two numbers, not " + Quoted(pszText != nullptr ? pszText : L""));
        return;
    }
    m_dValue1 = *oFirst;
    m_dValue2 = *oSecond;
}

// Makes a new vertex on each call, holding the two values as they were read. For a Center point
// ConvertBuildForm adds the profile height to it; for side points AddSideVertices overwrites
// offset and height.
CNV::CrVertexRef ComposedPntDocObject::CreateVertex() const
{
    return CNV::CrVertexRef(new CNV::CrVertex(m_sCode, m_dValue1, m_dValue2));
}

// ---------------------------------------------------------------------------------------

void BuildFormDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (Is(pszName, L"name") && pszValue != nullptr)
    {
        m_sName = StringC(pszValue);
        return;
    }
    if (Is(pszName, L"xSectType") && pszValue != nullptr)
    {
        m_sXSectType = StringC(pszValue);
        return;
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

void BuildFormDocObject::OnStart()
{
    XmlDocObject::OnStart();
    // The creator belongs to the controller, not to this object, so OnEnd takes it back by
    // registering nullptr.
    RegisterChild(L"cxs:ComposedPnt", &WFM::Create<ComposedPntDocObject>);
}

void BuildFormDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    auto* pPoint = spChild.As<ComposedPntDocObject>();
    if (pPoint == nullptr)
    {
        spChild.Release();
        return;
    }
    // Done before the switch, so that the fault of a point without a usable location still reaches
    // the block although the point is kept in no list.
    TakeFault(*pPoint);
    // Each list keeps the order of the file, which matters for the sides: AddSideVertices measures
    // each point from the one before it.
    switch (pPoint->GetLocation())
    {
    case ComposedPntDocObject::LOC_Center: m_centerPnts.emplace_back(pPoint); break;
    case ComposedPntDocObject::LOC_Left: m_leftPnts.emplace_back(pPoint); break;
    case ComposedPntDocObject::LOC_Right: m_rightPnts.emplace_back(pPoint); break;
    default: break;
    }
    spChild.Release();
}

void BuildFormDocObject::OnEnd()
{
    RegisterChild(L"cxs:ComposedPnt", nullptr);
    if (WayformParserC* pParser = GetParser())
    {
        // The layer is announced here, before it is known whether the block can be converted;
        // XSectionsDocObject::OnEnd takes it back with DropLayersFrom after a fault.
        pParser->AddLayer(m_sName);
    }
}

// ---------------------------------------------------------------------------------------

void XSectionDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (pszValue != nullptr)
    {
        if (Is(pszName, L"cumulativeDist"))
        {
            const std::optional<double> oValue = ParseDouble(pszValue);
            if (!oValue)
            {
                NoteFault("cumulativeDist " + Quoted(pszValue) + " is not a number");
            }
            // The 0.0 only fills the field: the fault noted above keeps the section from being
            // merged. The flag is set all the same, as the attribute was there.
            m_dCumulativeDist = oValue.value_or(0.0);
            m_bHasCumulativeDist = true;
            return;
        }
        if (Is(pszName, L"controlSect"))
        {
            m_bControlSect = IsTrue(pszValue);
            return;
        }
        if (Is(pszName, L"xSectChg"))
        {
            m_bXSectChg = IsTrue(pszValue);
            return;
        }
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

void XSectionDocObject::OnStart()
{
    XmlDocObject::OnStart();
    // Relies on the attributes having been set before OnStart runs.
    if (!m_bHasCumulativeDist)
    {
        NoteFault("the cross section has no cumulativeDist");
    }
    RegisterChild(L"cxs:BuildForm", &WFM::Create<BuildFormDocObject>);
}

void XSectionDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    auto* pBuildForm = spChild.As<BuildFormDocObject>();
    if (pBuildForm == nullptr)
    {
        spChild.Release();
        return;
    }
    TakeFault(*pBuildForm);
    // A build form has no station of its own in the file. It must have it before the section ends,
    // because Merge compares stations from then on.
    pBuildForm->SetDistance(m_dCumulativeDist);
    // Names are compared without case here, so "Road" and "ROAD" in one cross section are the same
    // layer.
    for (const XML::RGCRefC<BuildFormDocObject>& spKept : m_buildForms)
    {
        // A second build form of a layer at one station is a fault of the file: the first
        // stands, and the warning says which one was dropped.
        if (spKept->GetLayerName().CompareNoCase(pBuildForm->GetLayerName()) == 0)
        {
            pBuildForm->Warn("a second build form of the layer \"" + pBuildForm->GetLayerName().ToUtf8() +
                             "\" in the cross section at " + StationText(m_dCumulativeDist) + " is left out");
            spChild.Release();
            return;
        }
    }
    m_buildForms.emplace_back(pBuildForm);
    spChild.Release();
}

void XSectionDocObject::OnEnd()
{
    RegisterChild(L"cxs:BuildForm", nullptr);
    ReportProgress();
}

// ---------------------------------------------------------------------------------------

void XSectionsDocObject::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (Is(pszName, L"refAlign") && pszValue != nullptr)
    {
        m_sRefAlign = StringC(pszValue);
        return;
    }
    if (Is(pszName, L"refVertical") && pszValue != nullptr)
    {
        m_sRefVertical = StringC(pszValue);
        return;
    }
    XmlDocObject::SetAttribute(pszName, pszValue);
}

void XSectionsDocObject::OnStart()
{
    XmlDocObject::OnStart();
    WayformParserC* pParser = GetParser();
    if (pParser == nullptr)
    {
        return;
    }
    // Counted before any build form of this block can add a layer, so that OnEnd can drop exactly
    // the layers from this index on.
    m_nLayersBefore = pParser->GetLayerCount();
    // Only a block that names neither is caught here; one missing name fails at the lookup below.
    // On each early return m_bResolved stays false and no creator for cxs:XSection is registered.
    if (m_sRefAlign.IsEmpty() && m_sRefVertical.IsEmpty())
    {
        Warn("the cross sections name no alignment (refAlign, refVertical) and are left out");
        return;
    }
    m_spAlg = pParser->GetAlignments() != nullptr ? CNV::FindAlignment(m_sRefAlign, *pParser->GetAlignments())
                                               : CNV::AlignmentRef();
    const CNV::AlignmentRef spVt = pParser->FindProfile(m_sRefVertical);
    // A profile without segments is treated like one that was not found, since no height could be
    // computed on it. If both names fail, the warning speaks of refAlign alone.
    if (!m_spAlg || !spVt || spVt->GetVerticalAlignment().GetSegmentCount() == 0)
    {
        Warn(std::string(!m_spAlg ? "refAlign " + Quoted(m_sRefAlign.GetWStr()) + " names no alignment"
                                  : "refVertical " + Quoted(m_sRefVertical.GetWStr()) + " names no profile") +
             "; the cross sections are left out");
        m_spAlg = CNV::AlignmentRef();
        return;
    }
    // Points into the found alignment and not at a copy, so that alignment has to stay alive until
    // OnEnd has converted the last build form.
    m_pProfile = &spVt->GetVerticalAlignment();
    m_bResolved = true;
    RegisterChild(L"cxs:XSection", &WFM::Create<XSectionDocObject>);
}

void XSectionsDocObject::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    const auto* pSection = spChild.As<XSectionDocObject>();
    if (pSection != nullptr)
    {
        TakeFault(*pSection);
        // After the first fault nothing more is merged, because the whole block will be left out
        // anyway; progress is still reported.
        if (GetFault().empty())
        {
            Merge(*pSection);
        }
        ReportProgress();
    }
    spChild.Release();
}

// At one station two build forms of a layer take the station and the station 1 mm on;
// "xSectChg" keeps the earlier-read one first.
void XSectionsDocObject::Merge(const XSectionDocObject& oSection)
{
    for (const XML::RGCRefC<BuildFormDocObject>& spB : oSection.BuildForms())
    {
        // Looked up before a pending entry is made: most build forms replace one.
        const auto it = m_pendingBuildForms.find(spB->GetLayerName());
        // The first build form of a layer only waits: whether its station must move is known when
        // the next one arrives.
        if (it == m_pendingBuildForms.end())
        {
            m_pendingBuildForms.emplace(spB->GetLayerName(), spB);
            continue;
        }
        const XML::RGCRefC<BuildFormDocObject> spE = it->second;
        if (std::fabs(spB->GetDistance() - spE->GetDistance()) < SAME_STATION)
        {
            // With the pending form and the new one both at 100.0 and no xSectChg, the pending one
            // moves to 100.001 and goes on waiting, while the new one is converted at 100.0. With
            // xSectChg the pending one is converted at 100.0 and the new one waits at 100.001.
            if (!oSection.IsXSectChg())
            {
                spE->SetDistance(spB->GetDistance() + STATION_SHIFT);
                ConvertBuildForm(spB);
                continue;
            }
            spB->SetDistance(spE->GetDistance() + STATION_SHIFT);
        }
        // The pending form goes out before the new one takes its place, which keeps the stations
        // of the layer rising as ConvertBuildForm demands.
        ConvertBuildForm(spE);
        it->second = spB;
    }
}

void XSectionsDocObject::OnEnd()
{
    RegisterChild(L"cxs:XSection", nullptr);
    // The last build form of each layer is still pending. It is converted before the fault is
    // tested again below, since this conversion can itself note one.
    if (GetFault().empty())
    {
        for (const auto& [strName, spBuildForm] : m_pendingBuildForms)
        {
            ConvertBuildForm(spBuildForm);
        }
    }
    m_pendingBuildForms.clear();
    WayformParserC* pParser = GetParser();
    if (m_bResolved && pParser != nullptr)
    {
        if (!GetFault().empty())
        {
            // Goes straight to the parser because the fault text already carries its own place;
            // Warn of this class would put a second one before it.
            pParser->Warn(GetFault() + "; the cross sections of " + m_sRefAlign.ToUtf8() + " are left out");
            pParser->DropLayersFrom(m_nLayersBefore);
        }
        else
        {
            CNV::CrLayerIterator itr;
            m_oStaged.GetLayers(itr);
            while (itr.Advance())
            {
                // The first moment at which the alignment is changed; until here the sections lie
                // only in m_oStaged.
                m_spAlg->CrossSections()->AddLayer(itr.Current());
            }
        }
    }
    m_spAlg = CNV::AlignmentRef();
}

void XSectionsDocObject::ConvertBuildForm(const XML::RGCRefC<BuildFormDocObject>& spBuildForm)
{
    // Once a fault stands the staged sections will not be used, so OnEnd's loop over the pending
    // forms does no more work.
    if (!GetFault().empty())
    {
        return;
    }
    const BuildFormDocObject& oB = *spBuildForm;
    // Lives for one section, so names are unique within a section and may come back in the next.
    CNV::UniqueNameMapC oNames;
    // Puts the layer name before the vertex name: "CL" in the layer "Road" becomes "RoadCL". The
    // centre is renamed first, ahead of the side points.
    const auto rename = [&](const CNV::CrVertexRef& spVertex) {
        spVertex->SetName(oNames.MakeUniqueName(oB.GetLayerName() + spVertex->GetName()));
    };
    if (oB.CenterPoints().empty())
    {
        LeaveOut(oB, "has no Center point");
        return;
    }
    if (oB.CenterPoints().size() > 1)
    {
        oB.Warn("the cross section of the layer " + oB.GetLayerName().ToUtf8() + " at " + StationText(oB.GetDistance()) +
                " has more than one Center point; the last one is used");
    }
    const CNV::CrVertexRef rCenterV = oB.CenterPoints().back()->CreateVertex();
    rename(rCenterV);
    GMP::Point3DC oPoint;
    // The curve is asked by the distance from its start: with a profile that begins at 1000, the
    // station 1250 gives 250.
    const double dX = oB.GetDistance() - m_pProfile->GetFromPoint().GetX();
    // eExtendNone keeps the profile from being prolonged, so a station before its start or past
    // its end costs this section.
    if (m_pProfile->ComputePointAlongCurve(dX, 0.0, oPoint, GMP::CurveC::eProjAlongX, GMP::CurveC::eExtendNone) < 0)
    {
        LeaveOut(oB, "lies outside the profile");
        return;
    }
    // The file gives the centre's height relative to the profile: 0.05 over a profile height of
    // 212.40 becomes 212.45. This must precede both AddSideVertices calls, which build on the
    // centre's height.
    rCenterV->SetHeight(rCenterV->GetHeight() + oPoint.GetY());
    CNV::CrSectionRef spSection(new CNV::CrSection(oB.GetDistance()));
    std::vector<CNV::CrVertexRef> vecSide;
    CNV::CrVertexRef spStart = rCenterV;
    AddSideVertices(vecSide, spStart, oB.LeftPoints(), Left);
    // The left points were built from the centre outwards. Running backwards makes the section go
    // from the outermost left point over the centre to the outermost right one.
    for (auto it = vecSide.rbegin(); it != vecSide.rend(); ++it)
    {
        rename(*it);
        spSection->AddVertex(*it);
    }
    spSection->AddVertex(rCenterV);
    // AddSideVertices has moved spStart to the last left vertex; without this reset the right side
    // would begin at the left edge.
    spStart = rCenterV;
    AddSideVertices(vecSide, spStart, oB.RightPoints(), Right);
    for (const CNV::CrVertexRef& spVertex : vecSide)
    {
        rename(spVertex);
        spSection->AddVertex(spVertex);
    }
    // A layer whose stations fall would run back along the alignment.
    const auto itLast = m_mapLastStation.find(oB.GetLayerName());
    // An equal station passes; only a falling one is refused. Unlike LeaveOut, this is a fault and
    // costs the whole block.
    if (itLast != m_mapLastStation.end() && oB.GetDistance() < itLast->second)
    {
        NoteFault("the stations of the layer " + oB.GetLayerName().ToUtf8() + " fall at " +
                  StationText(oB.GetDistance()));
        return;
    }
    // Set only for sections that are staged, so one that was left out does not count in the
    // comparison.
    m_mapLastStation[oB.GetLayerName()] = oB.GetDistance();
    m_oStaged.AddSection(spSection, oB.GetLayerName());
}

// A build form that gives no section costs only its own section: its layer's others and the
// other layers come in, and the result names what was left out.
void XSectionsDocObject::LeaveOut(const BuildFormDocObject& oB, const std::string& strReason) const
{
    const std::string strWhat =
        "the cross section at " + StationText(oB.GetDistance()) + " of the layer \"" + oB.GetLayerName().ToUtf8() + "\"";
    // A warning and not a fault: GetFault stays empty, and the block goes on.
    oB.Warn(strWhat + " " + strReason + " and is left out");
    if (WayformParserC* pParser = GetParser())
    {
        pParser->AddLeftOut(StringC::FromUtf8(strWhat));
    }
}

// Builds one side as a chain, each point measured from the vertex before it, beginning at spStart.
// On return spStart is the last vertex built, or unchanged if there are no points; vecList holds
// only this side.
void XSectionsDocObject::AddSideVertices(std::vector<CNV::CrVertexRef>& vecList, CNV::CrVertexRef& spStart,
                                         const BuildFormDocObject::PointsT& vecPoints, SideE eSide)
{
    vecList.clear();
    if (!spStart)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Offsets to the left of the centre are negative.
    const double dSign = eSide == Left ? -1.0 : 1.0;
    for (const XML::RGCRefC<ComposedPntDocObject>& spPoint : vecPoints)
    {
        const double dValue1 = spPoint->GetValue1();
        const double dValue2 = spPoint->GetValue2();
        CNV::CrVertexRef spVertex = spPoint->CreateVertex();
        // The WidthHeight case: the values are the step outwards and the step in height. From
        // offset 0 and height 100, the left point 3.5 -0.07 lies at -3.5 and 99.93.
        double dOffset = spStart->GetOffset() + dSign * dValue1;
        double dHeight = spStart->GetHeight() + dValue2;
        if (spPoint->GetDataType() == ComposedPntDocObject::DT_Percent)
        {
            // The second value is a slope in percent over the width: 3.5 at -2 gives 3.5 * -2 /
            // 100 = -0.07.
            dHeight = spStart->GetHeight() + dValue1 * dValue2 / PERCENT;
        }
        else if (spPoint->GetDataType() == ComposedPntDocObject::DT_Rate)
        {
            // Here the first value is the height step and the second the width per unit of height:
            // -2 and 1.5 give 3 outwards and 2 down. Without fabs a falling slope would run back
            // towards the centre.
            dOffset = spStart->GetOffset() + dSign * std::fabs(dValue1) * dValue2;
            dHeight = spStart->GetHeight() + dValue1;
        }
        spVertex->SetOffset(dOffset);
        spVertex->SetHeight(dHeight);
        vecList.push_back(spVertex);
        spStart = spVertex;
    }
}
} // namespace WFM
