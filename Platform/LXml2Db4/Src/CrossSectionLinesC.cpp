#include "LandXmlToJbX/CrossSectionLinesC.h"

#include "LandXmlToJbX/LandXmlErrorC.h"
#include "LandXmlToJbX/PlanGeometryC.h"
#include "LandXmlToJbX/ProfileGeometryC.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

namespace LandXmlToJbX
{
namespace
{
using DesignC = LandXmlDesignC;
using LinesC = CrossSectionLinesC;

// A point of a stringline: where it stands across its section.
struct StopS
{
    double dStation;
    double dOffset;
    double dHeight;
};

std::string Folded(const std::string& strName)
{
    std::string str = strName;
    std::transform(str.begin(), str.end(), str.begin(), [](unsigned char c) { return std::tolower(c); });
    return str;
}

// The index of a vertex by name, ignoring case, as the design names them.
int IndexOf(const LinesC::SectionS& oSection, const std::string& strName)
{
    const std::string strKey = Folded(strName);
    for (size_t n = 0; n < oSection.vecVertices.size(); ++n)
        if (Folded(oSection.vecVertices[n].strName) == strKey)
            return static_cast<int>(n);
    return -1;
}

[[noreturn]] void Fail(const LinesC::SectionS& oSection, const std::string& strProblem)
{
    throw LandXmlErrorC(oSection.strElement, oSection.nLine, strProblem);
}

int Require(const LinesC::SurfaceS& oSurface, size_t nSection, size_t nOf, const std::string& strName,
            const char* pszWhat)
{
    const int nIndex = IndexOf(oSurface.vecSections[nOf], strName);
    if (nIndex < 0)
        Fail(oSurface.vecSections[nSection],
             std::string("the ") + pszWhat + " \"" + LandXmlErrorC::Excerpt(strName) + "\" of the surface \"" +
                 LandXmlErrorC::Excerpt(oSurface.strName) + "\" is no vertex of its " +
                 (nOf == nSection ? "section" : "section before"));
    return nIndex;
}

const DesignC::HzElementS* ElementAt(const DesignC::AlignmentS& oCentre, double dStation)
{
    for (const DesignC::HzElementS& e : oCentre.vecHz)
        if (dStation >= e.dStation - DesignC::STATION_ROUNDING &&
            dStation <= e.dStation + e.dLength + DesignC::STATION_ROUNDING)
            return &e;
    return nullptr;
}

DesignC::PlanPointS PlanPoint(const DesignC::AlignmentS& oCentre, double dStation, double dOffset)
{
    const DesignC::HzElementS* pElement = ElementAt(oCentre, dStation);
    if (pElement == nullptr)
        throw LandXmlErrorC("CrossSect", 0, "a stringline of the cross sections of \"" +
                                                LandXmlErrorC::Excerpt(oCentre.strName) +
                                                "\" runs where the alignment has a gap");
    double dDirection = 0.0;
    const double dDist = std::clamp(dStation - pElement->dStation, 0.0, pElement->dLength);
    DesignC::PlanPointS oPoint = PlanGeometryC::PointAt(*pElement, dDist, &dDirection);
    oPoint.dEast += dOffset * std::sin(dDirection);
    oPoint.dNorth -= dOffset * std::cos(dDirection);
    return oPoint;
}

// The sharpest curvature of the centreline between two stations.
double MaxCurvature(const DesignC::AlignmentS& oCentre, double dFrom, double dTo)
{
    double dMax = 0.0;
    for (const DesignC::HzElementS& e : oCentre.vecHz)
        if (e.dStation <= dTo && e.dStation + e.dLength >= dFrom)
            dMax = std::max({dMax, std::fabs(e.dStartCurvature), std::fabs(e.dEndCurvature)});
    return dMax;
}

// The sharpest bend of the profile between two stations: the largest second derivative of
// its heights over chainage.
double MaxBend(const std::vector<DesignC::VtElementS>& vecVt, double dFrom, double dTo)
{
    double dMax = 0.0;
    for (const DesignC::VtElementS& e : vecVt)
    {
        if (e.dStation >= dTo || e.dStation + e.dLength <= dFrom)
            continue;
        if (e.eKind == DesignC::VTK_Parabola && e.dLength > 0.0)
            dMax = std::max(dMax, std::fabs(e.dEndGrade - e.dStartGrade) / e.dLength);
        else if (e.eKind == DesignC::VTK_Arc && e.dRadius != 0.0)
        {
            const double dGrade = std::max(std::fabs(e.dStartGrade), std::fabs(e.dEndGrade));
            dMax = std::max(dMax, std::pow(1.0 + dGrade * dGrade, 1.5) / std::fabs(e.dRadius));
        }
    }
    return dMax;
}

// The end of the unbroken run of plan or profile elements that holds the chainage; false
// when none holds it.
template <typename ElementT>
bool RunEnd(const std::vector<ElementT>& vecElements, double dFrom, double* pdEnd)
{
    size_t n = 0;
    while (n < vecElements.size() && !(dFrom >= vecElements[n].dStation - DesignC::STATION_ROUNDING &&
                                       dFrom <= vecElements[n].dStation + vecElements[n].dLength + DesignC::STATION_ROUNDING))
        ++n;
    if (n == vecElements.size())
        return false;
    double dEnd = vecElements[n].dStation + vecElements[n].dLength;
    for (++n; n < vecElements.size() && std::fabs(vecElements[n].dStation - dEnd) <= DesignC::STATION_ROUNDING; ++n)
        dEnd = vecElements[n].dStation + vecElements[n].dLength;
    *pdEnd = dEnd;
    return true;
}

// The height of the profile that a surface's heights stand on; 0 for heights of their own.
double Base(const std::vector<DesignC::VtElementS>* pProfile, double dStation)
{
    double dHeight = 0.0;
    if (pProfile != nullptr)
        ProfileGeometryC::HeightAt(*pProfile, dStation, &dHeight);
    return dHeight;
}

// How many chords the stretch from a to b needs between two of its stations: each keeps
// within the chord tolerance of the offset curve in plan and of the heights on the profile.
double ChordsBetween(const DesignC::AlignmentS& oCentre, const std::vector<DesignC::VtElementS>* pProfile,
                     const StopS& a, const StopS& b, double dFrom, double dTo)
{
    const double dSpan = dTo - dFrom;
    double dChords = 1.0;
    const double dCurvature = MaxCurvature(oCentre, dFrom, dTo);
    if (dCurvature > 0.0)
    {
        // The offset curve bends at most as sharply as a circle of radius 1/k - |o|; its
        // chord of length c stands c²/(8r) from it.
        const double dOffset = std::max(std::fabs(a.dOffset), std::fabs(b.dOffset));
        const double dRadius = std::max(1.0 / dCurvature - dOffset, 1e-3);
        const double dStep = std::sqrt(8.0 * PlanGeometryC::CHORD_TOLERANCE * dRadius) * 0.5;
        const double dLength = dSpan * (1.0 + dOffset * dCurvature) +
                               std::fabs(b.dOffset - a.dOffset) * dSpan / (b.dStation - a.dStation);
        dChords = std::max(dChords, std::ceil(dLength / dStep));
    }
    // Heights of second derivative h'' stand h''c²/8 from their chord of span c.
    const double dBend = pProfile != nullptr ? MaxBend(*pProfile, dFrom, dTo) : 0.0;
    if (dBend > 0.0)
        dChords = std::max(dChords, std::ceil(dSpan / (std::sqrt(8.0 * PlanGeometryC::CHORD_TOLERANCE / dBend) * 0.5)));
    return dChords;
}

// The chord ends of the stretch from a to b after a, b's station the last: the profile's
// element joints among them, so that a change of grade stands where the profile has it.
std::vector<double> ChordStations(const DesignC::AlignmentS& oCentre, const std::vector<DesignC::VtElementS>* pProfile,
                                  const StopS& a, const StopS& b, const std::string& strLine)
{
    std::vector<double> vecBreaks{a.dStation};
    if (pProfile != nullptr)
        for (const DesignC::VtElementS& e : *pProfile)
            if (e.dStation > a.dStation + DesignC::STATION_ROUNDING && e.dStation < b.dStation - DesignC::STATION_ROUNDING)
                vecBreaks.push_back(e.dStation);
    vecBreaks.push_back(b.dStation);
    std::vector<double> vecStations;
    for (size_t k = 1; k < vecBreaks.size(); ++k)
    {
        const double dChords = ChordsBetween(oCentre, pProfile, a, b, vecBreaks[k - 1], vecBreaks[k]);
        if (!(dChords + static_cast<double>(vecStations.size()) <= static_cast<double>(PlanGeometryC::MAX_CHORDS)))
            throw LandXmlErrorC("CrossSect", 0,
                                "the stringline \"" + LandXmlErrorC::Excerpt(strLine) + "\" would need more than " +
                                    std::to_string(PlanGeometryC::MAX_CHORDS) + " chords between two sections");
        const size_t nChords = static_cast<size_t>(dChords);
        const double dSpan = vecBreaks[k] - vecBreaks[k - 1];
        for (size_t n = 1; n < nChords; ++n)
            vecStations.push_back(vecBreaks[k - 1] + dSpan * static_cast<double>(n) / static_cast<double>(nChords));
        vecStations.push_back(vecBreaks[k]);
    }
    return vecStations;
}

// Straights through points of the offset curve close enough that each keeps within the
// chord tolerance of it, with grades between their heights; offset and height run linearly
// in chainage, the height above the profile when the surface stands on it.
void AddStretch(const DesignC::AlignmentS& oCentre, const std::vector<DesignC::VtElementS>* pProfile, const StopS& a,
                const StopS& b, DesignC::AlignmentS& oLine)
{
    const double dSpan = b.dStation - a.dStation;
    DesignC::PlanPointS oFrom = PlanPoint(oCentre, a.dStation, a.dOffset);
    double dHeight = a.dHeight + Base(pProfile, a.dStation);
    for (const double dStation : ChordStations(oCentre, pProfile, a, b, oLine.strName))
    {
        const bool bEnd = dStation == b.dStation;
        const double dT = (dStation - a.dStation) / dSpan;
        const double dOffsetAt = bEnd ? b.dOffset : a.dOffset + dT * (b.dOffset - a.dOffset);
        const double dHeightAt = (bEnd ? b.dHeight : a.dHeight + dT * (b.dHeight - a.dHeight)) + Base(pProfile, dStation);
        const DesignC::PlanPointS oTo = PlanPoint(oCentre, dStation, dOffsetAt);
        const double dLength = std::hypot(oTo.dEast - oFrom.dEast, oTo.dNorth - oFrom.dNorth);
        if (dLength <= 1e-9)
            continue;
        DesignC::HzElementS oElement;
        oElement.eKind = DesignC::HZK_Line;
        oElement.dStation = oLine.dStartStation + oLine.dLength;
        oElement.dLength = dLength;
        oElement.oStart = oFrom;
        oElement.oEnd = oTo;
        oElement.dStartDirection = oElement.dEndDirection = std::atan2(oTo.dNorth - oFrom.dNorth, oTo.dEast - oFrom.dEast);
        DesignC::VtElementS oGrade;
        oGrade.eKind = DesignC::VTK_Grade;
        oGrade.dStation = oElement.dStation;
        oGrade.dLength = dLength;
        oGrade.dStartHeight = dHeight;
        oGrade.dStartGrade = oGrade.dEndGrade = (dHeightAt - dHeight) / dLength;
        oLine.vecHz.push_back(oElement);
        oLine.vecVt.push_back(oGrade);
        oLine.dLength += dLength;
        oFrom = oTo;
        dHeight = dHeightAt;
    }
}

// Where the surface's heights stand on the profile, and to where its last section holds:
// the end of the plan or of the profile beyond it, whichever comes first. False when the
// surface gives heights of its own, or the profile does not run through all its sections.
bool ProfileSpan(const DesignC::AlignmentS& oCentre, const LinesC::SurfaceS& oSurface, double* pdEnd)
{
    if (!oSurface.bOnProfile || oSurface.vecSections.empty())
        return false;
    const double dFirst = oSurface.vecSections.front().dStation, dLast = oSurface.vecSections.back().dStation;
    double dProfileEnd = 0.0, dPlanEnd = 0.0;
    if (!RunEnd(oCentre.vecVt, dFirst, &dProfileEnd) || dProfileEnd < dLast - DesignC::STATION_ROUNDING ||
        !RunEnd(oCentre.vecHz, dLast, &dPlanEnd))
        return false;
    *pdEnd = std::min(dProfileEnd, dPlanEnd);
    return true;
}

struct ChainS
{
    std::string strName;
    std::vector<StopS> vecStops;
};

// vecBase holds the profile's height at each section that the surface stands on, else 0.
StopS StopOf(const LinesC::SurfaceS& oSurface, const std::vector<double>& vecBase, size_t nSection, int nVertex)
{
    const LinesC::SectionS& oSection = oSurface.vecSections[nSection];
    const LinesC::VertexS& oVertex = oSection.vecVertices[static_cast<size_t>(nVertex)];
    return {oSection.dStation, oVertex.dOffset, oVertex.dHeight - vecBase[nSection]};
}
} // namespace

std::string CrossSectionLinesC::UniqueName(const std::string& strName, const std::string& strSurface, std::set<std::string>& setNames)
{
    std::string strCandidate = strName.empty() ? strSurface : strName;
    if (setNames.count(strCandidate) != 0)
        strCandidate = strName + " (" + strSurface + ")";
    const std::string strBase = strCandidate;
    for (int n = 2; setNames.count(strCandidate) != 0; ++n)
        strCandidate = strBase + " " + std::to_string(n);
    setNames.insert(strCandidate);
    return strCandidate;
}

DesignC::LayerS CrossSectionLinesC::Build(const DesignC::AlignmentS& oCentre, const SurfaceS& oSurface,
                                          std::set<std::string>& setNames, std::vector<DesignC::AlignmentS>& vecLines)
{
    const std::vector<SectionS>& vecSections = oSurface.vecSections;
    // For every vertex: the chain it belongs to (-1 none yet), and whether its chain may still
    // grow before or after it.
    std::vector<std::vector<int>> vecChainOf(vecSections.size());
    std::vector<std::vector<int>> vecNext(vecSections.size()), vecPrevious(vecSections.size());
    for (size_t s = 0; s < vecSections.size(); ++s)
    {
        const SectionS& oSection = vecSections[s];
        if (ElementAt(oCentre, oSection.dStation) == nullptr)
            Fail(oSection, "the cross section lies beyond the alignment \"" + LandXmlErrorC::Excerpt(oCentre.strName) + "\"");
        if (s > 0 && !(oSection.dStation > vecSections[s - 1].dStation))
            Fail(oSection, "the sections of the surface \"" + LandXmlErrorC::Excerpt(oSurface.strName) +
                               "\" do not follow each other along the alignment");
        if (s == 0 && (!oSection.vecInterpolate.empty() || !oSection.vecLink.empty() || !oSection.vecContinue.empty()))
            Fail(oSection, "the first section of the surface \"" + LandXmlErrorC::Excerpt(oSurface.strName) +
                               "\" has no section before it to be joined to");
        vecChainOf[s].assign(oSection.vecVertices.size(), -1);
        vecNext[s].assign(oSection.vecVertices.size(), -1);
        vecPrevious[s].assign(oSection.vecVertices.size(), -1);
    }
    double dEnd = 0.0;
    const bool bOnProfile = ProfileSpan(oCentre, oSurface, &dEnd);
    const std::vector<DesignC::VtElementS>* pProfile = bOnProfile ? &oCentre.vecVt : nullptr;
    std::vector<double> vecBase;
    for (const SectionS& oSection : vecSections)
        vecBase.push_back(Base(pProfile, oSection.dStation));
    for (size_t s = 1; s < vecSections.size(); ++s)
        for (const JoinS& oJoin : vecSections[s].vecInterpolate)
        {
            const int nFrom = Require(oSurface, s, s - 1, oJoin.strFrom, "joined vertex");
            const int nTo = Require(oSurface, s, s, oJoin.strTo, "joined vertex");
            if (vecNext[s - 1][nFrom] >= 0 || vecPrevious[s][nTo] >= 0)
                Fail(vecSections[s], "the vertex \"" + LandXmlErrorC::Excerpt(oJoin.strFrom) +
                                         "\" is interpolated twice; a second join is a link");
            vecNext[s - 1][nFrom] = nTo;
            vecPrevious[s][nTo] = nFrom;
        }

    std::vector<ChainS> vecChains;
    for (size_t s = 0; s < vecSections.size(); ++s)
        for (size_t v = 0; v < vecSections[s].vecVertices.size(); ++v)
        {
            if (vecPrevious[s][v] >= 0)
                continue;
            ChainS oChain;
            oChain.strName = vecSections[s].vecVertices[v].strName;
            int nVertex = static_cast<int>(v);
            for (size_t k = s; nVertex >= 0; ++k)
            {
                vecChainOf[k][static_cast<size_t>(nVertex)] = static_cast<int>(vecChains.size());
                oChain.vecStops.push_back(StopOf(oSurface, vecBase, k, nVertex));
                nVertex = k + 1 < vecSections.size() ? vecNext[k][static_cast<size_t>(nVertex)] : -1;
            }
            vecChains.push_back(std::move(oChain));
        }

    // Links and continues grow a chain at its free end, or stand as a line of their own.
    std::vector<ChainS> vecExtra;
    const auto isChainStart = [&](size_t s, int v) { return vecPrevious[s][static_cast<size_t>(v)] < 0; };
    const auto isChainEnd = [&](size_t s, int v) { return s + 1 >= vecSections.size() || vecNext[s][static_cast<size_t>(v)] < 0; };
    std::vector<std::vector<bool>> vecGrownBefore(vecSections.size()), vecGrownAfter(vecSections.size());
    for (size_t s = 0; s < vecSections.size(); ++s)
    {
        vecGrownBefore[s].assign(vecSections[s].vecVertices.size(), false);
        vecGrownAfter[s].assign(vecSections[s].vecVertices.size(), false);
    }
    for (size_t s = 1; s < vecSections.size(); ++s)
    {
        for (const JoinS& oJoin : vecSections[s].vecLink)
        {
            const int nFrom = Require(oSurface, s, s - 1, oJoin.strFrom, "linked vertex");
            const int nTo = Require(oSurface, s, s, oJoin.strTo, "linked vertex");
            const StopS oFrom = StopOf(oSurface, vecBase, s - 1, nFrom), oTo = StopOf(oSurface, vecBase, s, nTo);
            if (isChainStart(s, nTo) && !vecGrownBefore[s][nTo])
            {
                ChainS& oChain = vecChains[vecChainOf[s][nTo]];
                oChain.vecStops.insert(oChain.vecStops.begin(), oFrom);
                vecGrownBefore[s][nTo] = true;
            }
            else if (isChainEnd(s - 1, nFrom) && !vecGrownAfter[s - 1][nFrom])
            {
                vecChains[vecChainOf[s - 1][nFrom]].vecStops.push_back(oTo);
                vecGrownAfter[s - 1][nFrom] = true;
            }
            else
                vecExtra.push_back({oJoin.strTo, {oFrom, oTo}});
        }
        for (const std::string& strName : vecSections[s].vecContinue)
        {
            const int nVertex = Require(oSurface, s, s - 1, strName, "continued vertex");
            StopS oOn = StopOf(oSurface, vecBase, s - 1, nVertex);
            oOn.dStation = vecSections[s].dStation;
            if (isChainEnd(s - 1, nVertex) && !vecGrownAfter[s - 1][nVertex])
            {
                vecChains[vecChainOf[s - 1][nVertex]].vecStops.push_back(oOn);
                vecGrownAfter[s - 1][nVertex] = true;
            }
            else
                vecExtra.push_back({strName, {StopOf(oSurface, vecBase, s - 1, nVertex), oOn}});
        }
    }
    const size_t nLast = vecSections.size() - 1;
    // The last template holds on to the end.
    if (bOnProfile && dEnd > vecSections[nLast].dStation + DesignC::STATION_ROUNDING)
        for (size_t v = 0; v < vecSections[nLast].vecVertices.size(); ++v)
        {
            StopS oOn = StopOf(oSurface, vecBase, nLast, static_cast<int>(v));
            oOn.dStation = dEnd;
            vecChains[static_cast<size_t>(vecChainOf[nLast][v])].vecStops.push_back(oOn);
        }
    // A vertex of the last section that nothing joins stretches back to the section before,
    // as an unjoined vertex of any other section goes on to the next.
    for (size_t v = 0; nLast > 0 && v < vecSections[nLast].vecVertices.size(); ++v)
    {
        ChainS& oChain = vecChains[static_cast<size_t>(vecChainOf[nLast][v])];
        if (oChain.vecStops.size() == 1)
        {
            StopS oBack = oChain.vecStops.front();
            oBack.dStation = vecSections[nLast - 1].dStation;
            oChain.vecStops.insert(oChain.vecStops.begin(), oBack);
        }
    }
    for (ChainS& oChain : vecExtra)
        vecChains.push_back(std::move(oChain));

    DesignC::LayerS oLayer;
    oLayer.strName = oSurface.strName;
    oLayer.strCentreline = oCentre.strName;
    oLayer.vecExcluded.push_back(oCentre.strName);
    for (const ChainS& oChain : vecChains)
    {
        if (oChain.vecStops.size() < 2)
            continue;
        DesignC::AlignmentS oLine;
        oLine.strName = UniqueName(oChain.strName, oSurface.strName, setNames);
        oLine.strDescription = oSurface.strName;
        oLine.dStartStation = oChain.vecStops.front().dStation;
        for (size_t n = 1; n < oChain.vecStops.size(); ++n)
            AddStretch(oCentre, pProfile, oChain.vecStops[n - 1], oChain.vecStops[n], oLine);
        if (oLine.vecHz.empty())
            continue;
        oLayer.vecIncluded.push_back(oLine.strName);
        vecLines.push_back(std::move(oLine));
    }
    return oLayer;
}
} // namespace LandXmlToJbX
