#include "KRT/StringlineC.h"
#include "GMP/CircularArcC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "KRT/RoadJobLayout.h"
#include "KRT/StationRounding.h"
#include "ODM/DbDatabaseC.h"
#include "PieceIndex.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <typeinfo>

namespace KRT
{
namespace
{
using Detail::BoxS;
using Detail::ElementTreeS;
using Detail::PieceIndexS;
using Detail::VertexS;

constexpr double DEFAULT_SEARCH_BAND = 1.0;
// Other foot points count while they are no farther than this many times the nearest one
// (plus the band): those a surveyor could mean, as on both sides of a bend.
constexpr double SEARCH_FACTOR = 2.0;
constexpr double JOINT_TOLERANCE = 1e-9;
// Profiles read from files of few decimals (feet to four places) rebuild their curves from
// radius and grades, so a curve can end a fraction of a millimetre past the next element's
// start; such a joint is accepted, a real overlap is not.
constexpr double VERTICAL_JOINT_TOLERANCE = 1e-3;
// An element starting farther than this from its predecessor's end starts another path.
constexpr double PATH_JUMP = 1e-4;
// How far beyond its ends an element that an evaluation already stands on keeps a distance.
constexpr double KEPT_SLACK = 1e-9;
// How close to a normal a foot still counts, and how far off the normals of a piece's two
// ends a point must lie before the piece is passed over unsolved (wide enough for the feet
// that elements in closed form clamp onto their ends).
constexpr double FOOT_SLACK = 1e-9;
constexpr double PIECE_MARGIN = 1e-6;

GMP::Point2DC RightNormal(double dDirection)
{
    return {std::sin(dDirection), -std::cos(dDirection)};
}

double Normalize(double dAngle)
{
    const double dTurn = 2.0 * std::numbers::pi;
    // Within a turn the remainder is the angle itself, as fmod gives it.
    if (dAngle >= 0.0 && dAngle < dTurn)
    {
        return dAngle;
    }
    double d = std::fmod(dAngle, dTurn);
    return d < 0.0 ? d + dTurn : d;
}

// Of an element of the geometry type given, which the caller has looked up once for the
// values it writes.
int SegmentTypeOf(const GMP::SegmentC& oElement, GMP::GeometryBaseC::GeometryTypeE eType, bool bVertical)
{
    switch (eType)
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        return bVertical ? SEG_Grade : SEG_Line;
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        return bVertical ? SEG_VerticalArc : SEG_Arc;
    case GMP::GeometryBaseC::GT_Parabola2Segment:
        return SEG_VerticalParabola;
    case GMP::GeometryBaseC::GT_MultipointCurve:
        return SEG_Multipoint;
    case GMP::GeometryBaseC::GT_ClothoidSegment:
    case GMP::GeometryBaseC::GT_Parabola3Segment:
    case GMP::GeometryBaseC::GT_BlossSegment:
    {
        const auto& oTransition = static_cast<const GMP::TransitionCurveC&>(oElement);
        const int nBase = eType == GMP::GeometryBaseC::GT_ClothoidSegment       ? SEG_ClothoidEntry
                          : eType == GMP::GeometryBaseC::GT_Parabola3Segment ? SEG_CubicParabolaEntry
                                                                             : SEG_BlossEntry;
        switch (oTransition.GetSpiralSubType())
        {
        case GMP::TransitionCurveC::ST_FullEntry:
            return nBase;
        case GMP::TransitionCurveC::ST_FullExit:
            return nBase + 1;
        default:
            return nBase + 2;
        }
    }
    default:
        return SEG_Unknown;
    }
}

// A straight has none: its curvature is zero everywhere.
ValueC RadiusAt(const GMP::SegmentC& oElement, GMP::GeometryBaseC::GeometryTypeE eType, double dS)
{
    if (eType == GMP::GeometryBaseC::GT_LineSegment)
    {
        return ValueC();
    }
    if (eType == GMP::GeometryBaseC::GT_Parabola2Segment)
    {
        return ValueC(std::fabs(static_cast<const GMP::Parabola2C&>(oElement).GetParameter()));
    }
    const double dCurvature = oElement.EvaluateCurvature(std::clamp(dS, 0.0, oElement.GetLength()));
    return dCurvature != 0.0 ? ValueC(1.0 / std::fabs(dCurvature)) : ValueC();
}

// The plan point and direction at s, on the end tangents beyond the element.
void PointOnOrBeyond(const GMP::SegmentC& oElement, double dS, GMP::Point2DC& oPoint, double& dDirection)
{
    const double dLength = oElement.GetLength();
    const double dEnd = std::clamp(dS, 0.0, dLength);
    dDirection = oElement.EvaluateDirection(dEnd);
    oPoint = oElement.EvaluatePoint(dEnd);
    if (dS != dEnd)
    {
        oPoint = oPoint + GMP::Point2DC::FromDirection(dDirection) * (dS - dEnd);
    }
}

class Polyline3DInfoC : public Polyline3DInfoI
{
public:
    struct AlignmentS
    {
        size_t nIndex = 0;
        ValueC oStart;
        ValueC oLength;
        int nStatus = EXT_Invalid;
        GMP::Point3DC oStartPoint;
        GMP::Point3DC oEndPoint;
        bool bFirst = false;
        bool bLast = false;
    };
    AlignmentS aoAlignment[2];
    size_t nPath = 0;

    // The profile's values as a new information has them: a projection writes the plan's and
    // the path over the old ones, the profile's only where the line has a profile there, and
    // then with the status of a found element; still invalid, they are as new.
    void ResetProfile()
    {
        AlignmentS& oAlignment = aoAlignment[1];
        if (oAlignment.nStatus == EXT_Invalid)
        {
            return;
        }
        oAlignment.nIndex = 0;
        oAlignment.oStart.SetInvalid();
        oAlignment.oLength.SetInvalid();
        oAlignment.nStatus = EXT_Invalid;
        for (GMP::Point3DC* poPoint : {&oAlignment.oStartPoint, &oAlignment.oEndPoint})
        {
            poPoint->SetEmpty();
            poPoint->SetSpatialReference(nullptr);
        }
        oAlignment.bFirst = false;
        oAlignment.bLast = false;
    }

    size_t GetElementIndex(AlignmentE e) const override { return Get(e).nIndex; }
    ValueC GetStartDistance(AlignmentE e) const override { return Get(e).oStart; }
    ValueC GetLength(AlignmentE e) const override { return Get(e).oLength; }
    int GetExtStatus(AlignmentE e) const override { return Get(e).nStatus; }
    GMP::Point3DC GetStartPoint(AlignmentE e) const override { return Get(e).oStartPoint; }
    GMP::Point3DC GetEndPoint(AlignmentE e) const override { return Get(e).oEndPoint; }
    size_t GetPathIndex() const override { return nPath; }
    bool IsFirst(AlignmentE e) const override { return Get(e).bFirst; }
    bool IsLast(AlignmentE e) const override { return Get(e).bLast; }

private:
    const AlignmentS& Get(AlignmentE e) const { return aoAlignment[e == ALN_Vertical ? 1 : 0]; }
};

// A found place on the plan alignment before it becomes a result.
struct CandidateS
{
    CandidateS() = default;
    CandidateS(size_t nOnElement, double dWithin, double dAlong, int nExtStatus)
        : nElement(nOnElement), dS(dWithin), dDistance(dAlong), nStatus(nExtStatus)
    {
    }
    size_t nElement = 0;
    double dS = 0.0; // within the element (beyond its ends on a tangent)
    double dDistance = 0.0;
    int nStatus = EXT_None;
    GMP::Point2DC oBase; // its plan point and direction once located
    double dDirection = 0.0;
    double dApart = 0.0; // from the projected point
    GMP::Point2DC oNormal; // to the right of that direction
};

// What a projection collects, kept from one search to the next so that a search allocates
// nothing once the first ones have run.
struct SearchS
{
    std::vector<CandidateS> vecCandidates;
    std::vector<double> vecFeet;
    std::vector<std::pair<double, int>> vecHeap; // squared box distance, tree node
    Detail::CellMemoS oCell; // of the last point, for the next
    // What the search has taken of each piece, its feet or the gap before it, so that a piece
    // that several cells and the tree hand on is taken once: the few a search takes as a
    // list, and once they grow many, as the search that last took each.
    enum TakenE
    {
        TK_Feet,
        TK_Gap
    };
    std::vector<std::uint32_t> vecTaken;
    bool bMarked = false;
    std::vector<std::uint32_t> vecTakenBy;
    std::uint32_t nSearch = 0;
    // The places the last projections handed out: those that no one holds any longer are
    // filled again rather than freed and made anew.
    struct PlaceS
    {
        GMP::RefCountPtrC<Project3DResultC> spResult;
        GMP::RefCountPtrC<Polyline3DInfoC> spInfo;
    };
    std::vector<PlaceS> vecPlaces;

    // Each thread searches with its own: looked up once a projection.
    [[gnu::noinline]] static SearchS& OfThisThread()
    {
        thread_local SearchS s_oSearch;
        return s_oSearch;
    }

    void Start(size_t nPieces)
    {
        vecCandidates.clear();
        vecFeet.clear();
        vecHeap.clear();
        vecTaken.clear();
        bMarked = false;
        if (++nSearch == 0)
        {
            std::fill(vecTakenBy.begin(), vecTakenBy.end(), 0);
            nSearch = 1;
        }
        if (vecTakenBy.size() < 2 * nPieces)
        {
            vecTakenBy.resize(2 * nPieces, 0);
        }
    }
    // The result and information of a projection's nth place, as new.
    void NewPlace(size_t nPlace, Project3DResultC*& poResult, Polyline3DInfoC*& poInfo)
    {
        constexpr size_t KEPT_PLACES = 4;
        if (nPlace >= KEPT_PLACES)
        {
            poResult = new Project3DResultC;
            poInfo = new Polyline3DInfoC;
            return;
        }
        if (vecPlaces.size() <= nPlace)
        {
            vecPlaces.resize(nPlace + 1);
        }
        PlaceS& oPlace = vecPlaces[nPlace];
        // A result kept is filled again whole, as a new one.
        if (!oPlace.spResult || oPlace.spResult->GetRefCount() != 1)
        {
            oPlace.spResult = new Project3DResultC;
        }
        if (oPlace.spInfo && oPlace.spInfo->GetRefCount() == 1)
        {
            oPlace.spInfo->ResetProfile();
        }
        else
        {
            oPlace.spInfo = new Polyline3DInfoC;
        }
        poResult = oPlace.spResult.Get();
        poInfo = oPlace.spInfo.Get();
    }
    // False when the search has taken it before. Inline: a search takes a piece's feet and
    // its gap, twice a piece it visits.
    [[gnu::always_inline]] bool Take(size_t nPiece, TakenE eWhat)
    {
        constexpr size_t LIST_LENGTH = 24;
        const std::uint32_t nKey = static_cast<std::uint32_t>(2 * nPiece + eWhat);
        if (bMarked)
        {
            return std::exchange(vecTakenBy[nKey], nSearch) != nSearch;
        }
        if (std::find(vecTaken.begin(), vecTaken.end(), nKey) != vecTaken.end())
        {
            return false;
        }
        vecTaken.push_back(nKey);
        if (vecTaken.size() == LIST_LENGTH)
        {
            for (std::uint32_t nTaken : vecTaken)
            {
                vecTakenBy[nTaken] = nSearch;
            }
            bMarked = true;
        }
        return true;
    }
};

// The normal is taken here, beside the point: a foot's sine and cosine then run while its
// point is still being evaluated, rather than after the whole search.
void Locate(const GMP::SegmentC& oElement, CandidateS& oCandidate)
{
    PointOnOrBeyond(oElement, oCandidate.dS, oCandidate.oBase, oCandidate.dDirection);
    oCandidate.oNormal = RightNormal(oCandidate.dDirection);
}

// A place on a straight from its start vertex, as the straight evaluates it but with the
// vertex's unit vector instead of a sine and cosine each time; the end vertex holds its length.
void LocateOnStraight(const GMP::SegmentC& oStraight, const VertexS& oStart, const VertexS& oEnd, CandidateS& oCandidate)
{
    oCandidate.oBase = oCandidate.dS == oEnd.dS ? oStraight.GetEndPointRef().Get2D()
                                                : oStraight.GetStartPointRef().Get2D() + oStart.oTangent * oCandidate.dS;
    oCandidate.dDirection = oStart.dDirection;
    oCandidate.oNormal = GMP::Point2DC(oStart.oTangent.GetY(), -oStart.oTangent.GetX());
}

// The two parts of a result as found are the same: each value goes to both as it is made.
// Copied afterwards, the values were read back just after they were stored, the element kind
// with the geometry type in one load wider than either store, and such a load waits for the
// stores to reach the cache; the copy also took and let go of the base point's reference.
template <typename SetT>
[[gnu::always_inline]] inline void InBothParts(const SetT& fnSet)
{
    fnSet(0);
    fnSet(1);
}

// At a joint the profile may change too: of an element's end, the values off the plan are
// those of its own side, found by an evaluation just inside it.
void TakeOffPlanValues(Compute3DResultC& oEnd, const Compute3DResultC& oInside)
{
    oEnd.SetElementType(ALN_Vertical, oInside.GetElementType(ALN_Vertical));
    oEnd.SetSecondCode(ALN_Vertical, oInside.GetSecondCode(ALN_Vertical));
    oEnd.SetRadius(ALN_Vertical, oInside.GetRadius(ALN_Vertical));
    oEnd.SetExtStatus(ALN_Vertical, oInside.GetExtStatus(ALN_Vertical));
    oEnd.SetDirection(ALN_Vertical, oInside.GetDirection(ALN_Vertical));
    oEnd.SetElementDistance(ALN_Horizontal, oInside.GetElementDistance(ALN_Horizontal));
    oEnd.SetHeight(oInside.GetHeight());
    GMP::Point3DC oBase = oEnd.GetBasePt();
    oBase.SetZ(oInside.GetBasePt().GetZ());
    oEnd.SetBasePt(oBase);
    GMP::Point3DC oPoint = oEnd.GetPoint();
    oPoint.SetZ(oInside.GetPoint().GetZ());
    oEnd.SetPoint(oPoint);
}

struct EquationS
{
    double dDistance;
    double dBack;
    double dAhead;
};

// A piece of the plan after the first: where it starts along the line, and the design's
// chainage there.
struct PieceStartS
{
    double dDistance;
    double dChainage;
};
} // namespace

struct StringlineC::DataS
{
    std::uint32_t ulUniqueId = 0;
    std::string strName;
    bool bExtensionsUsed = true;
    std::map<int, bool> mapFlags;
    bool bInLayerSurface = true;
    std::vector<GMP::RefCountPtrC<GMP::SegmentC>> vecHorizontal;
    std::vector<double> vecStarts{0.0};
    std::vector<GMP::RefCountPtrC<GMP::SegmentC>> vecVertical;
    double dStartChainage = 0.0;
    std::vector<PieceStartS> vecPieces;
    std::vector<EquationS> vecEquations;
    // Added to every chainage the design gives; the job database keeps it beside the design.
    double dChainageShift = 0.0;
    ODM::DbDatabaseC* poDatabase = nullptr;
    double dSearchBand = DEFAULT_SEARCH_BAND;
    PolylineC oPolyline;
    mutable std::shared_ptr<const ElementTreeS> spTree;
    mutable std::shared_ptr<const PieceIndexS> spPieces;
    // What the results on a plan element write of it, found once for every element: the path
    // it belongs to (a new path starts where an element does not begin at its predecessor's
    // end), its kinds and length, and its radius where that is one all along.
    struct ElementFactsS
    {
        size_t nPath = 0;
        GMP::GeometryBaseC::GeometryTypeE eType = GMP::GeometryBaseC::GT_Unknown;
        int nSegmentType = SEG_Unknown;
        double dLength = 0.0;
        bool bOneRadius = false;
        ValueC oRadius;
    };
    mutable std::vector<ElementFactsS> vecFacts;

    const ElementFactsS& FactsOf(size_t nElement) const
    {
        if (vecFacts.size() != vecHorizontal.size())
        {
            FindFacts();
        }
        return vecFacts[nElement];
    }
    // Apart from FactsOf, which every result asks and which finds them once.
    [[gnu::noinline]] void FindFacts() const
    {
        vecFacts.assign(vecHorizontal.size(), ElementFactsS());
        for (size_t i = 0; i < vecHorizontal.size(); ++i)
        {
            const GMP::SegmentC& oElement = *vecHorizontal[i];
            ElementFactsS& oFacts = vecFacts[i];
            if (i > 0)
            {
                const double dJump = oElement.GetFromPoint().Get2D().DistanceTo(vecHorizontal[i - 1]->GetToPoint().Get2D());
                oFacts.nPath = vecFacts[i - 1].nPath + (dJump > PATH_JUMP ? 1 : 0);
            }
            oFacts.eType = oElement.GetGeometryType();
            oFacts.nSegmentType = SegmentTypeOf(oElement, oFacts.eType, false);
            oFacts.dLength = oElement.GetLength();
            // A straight has no radius; an arc's curvature is the same at every s.
            oFacts.bOneRadius = oFacts.eType == GMP::GeometryBaseC::GT_LineSegment || typeid(oElement) == typeid(GMP::CircularArcC);
            if (oFacts.bOneRadius)
            {
                oFacts.oRadius = RadiusAt(oElement, oFacts.eType, 0.0);
            }
        }
    }

    const PieceIndexS& Pieces() const
    {
        if (!spPieces)
        {
            spPieces = std::make_shared<PieceIndexS>(vecHorizontal);
        }
        return *spPieces;
    }

    const ElementTreeS& Tree() const
    {
        if (!spTree)
        {
            std::vector<BoxS> vecBoxes(vecHorizontal.size());
            for (size_t i = 0; i < vecHorizontal.size(); ++i)
            {
                vecHorizontal[i]->GetBounds(vecBoxes[i].oMin, vecBoxes[i].oMax);
            }
            auto spNew = std::make_shared<ElementTreeS>();
            spNew->vecNodes.reserve(2 * vecBoxes.size());
            spNew->Build(vecBoxes, 0, vecBoxes.size());
            spTree = spNew;
        }
        return *spTree;
    }

    // The design's chainage at a distance, before any station equation: each piece runs on
    // from its own start. At a piece's start, the end of the piece before when asked.
    double DesignChainageAt(double dDistance, bool bEndOfBefore = false) const
    {
        double dFrom = 0.0;
        double dChainage = dStartChainage;
        for (const PieceStartS& oPiece : vecPieces)
        {
            if (oPiece.dDistance > dDistance || (bEndOfBefore && oPiece.dDistance == dDistance))
            {
                break;
            }
            dFrom = oPiece.dDistance;
            dChainage = oPiece.dChainage;
        }
        return dChainage + (dDistance - dFrom);
    }

    // The distance of a design chainage between two distances; false when it falls between
    // two pieces or outside.
    bool DistanceAt(double dChainage, double dFrom, double dTo, double dSlack, double& dDistance) const
    {
        auto itNext = std::upper_bound(vecPieces.begin(), vecPieces.end(), dFrom,
                                       [](double d, const PieceStartS& oPiece) { return d < oPiece.dDistance; });
        for (double dStart = dFrom;; ++itNext)
        {
            const double dEnd = itNext != vecPieces.end() && itNext->dDistance < dTo ? itNext->dDistance : dTo;
            const double dStartChainage = DesignChainageAt(dStart);
            if (dChainage >= dStartChainage - dSlack && dChainage <= DesignChainageAt(dEnd, true) + dSlack)
            {
                dDistance = std::clamp(dStart + (dChainage - dStartChainage), dStart, dEnd);
                return true;
            }
            if (!(dEnd < dTo))
            {
                return false;
            }
            dStart = dEnd;
        }
    }

    std::vector<ScopeC> Scopes() const
    {
        std::vector<ScopeC> vecScopes;
        ScopeC oScope;
        oScope.dStartChainage = dStartChainage + dChainageShift;
        const auto fnEnd = [this](const ScopeC& o) {
            return o.dStartChainage + (DesignChainageAt(o.dEndDistance, true) - DesignChainageAt(o.dStartDistance));
        };
        for (const EquationS& oEquation : vecEquations)
        {
            oScope.dEndDistance = oEquation.dDistance;
            oScope.dEndChainage = fnEnd(oScope);
            vecScopes.push_back(oScope);
            oScope = ScopeC();
            oScope.nScopeId = static_cast<std::uint16_t>(vecScopes.size());
            oScope.dStartDistance = oEquation.dDistance;
            oScope.dStartChainage = oEquation.dAhead + dChainageShift;
            oScope.bHasEquation = true;
            oScope.dBackChainage = oEquation.dBack + dChainageShift;
            oScope.dAheadChainage = oEquation.dAhead + dChainageShift;
        }
        oScope.dEndDistance = vecStarts.back();
        oScope.dEndChainage = fnEnd(oScope);
        vecScopes.push_back(oScope);
        return vecScopes;
    }

    // The profile element at a distance: index, or -1 before, -2 after, -3 in a gap.
    int VerticalAt(double dDistance) const
    {
        if (vecVertical.empty())
        {
            return -3;
        }
        const double dSlack = JOINT_TOLERANCE * std::max(1.0, std::fabs(dDistance));
        if (dDistance < vecVertical.front()->GetFromPoint().GetX() - dSlack)
        {
            return -1;
        }
        if (dDistance > vecVertical.back()->GetToPoint().GetX() + dSlack)
        {
            return -2;
        }
        const auto itAfter = std::upper_bound(vecVertical.begin(), vecVertical.end(), dDistance,
                                              [](double d, const GMP::RefCountPtrC<GMP::SegmentC>& sp) { return d < sp->GetFromPoint().GetX(); });
        const size_t nIndex = itAfter == vecVertical.begin() ? 0 : static_cast<size_t>(itAfter - vecVertical.begin()) - 1;
        return dDistance <= vecVertical[nIndex]->GetToPoint().GetX() + dSlack ? static_cast<int>(nIndex) : -3;
    }

    // Where a distance lies in the profile, whose x runs with the design's chainage from the
    // start: past a piece that starts at a chainage of its own, the profile's x jumps with it.
    double ProfileX(double dDistance) const { return DesignChainageAt(dDistance) - dStartChainage; }

    // Height, direction angle of the profile and status at a distance.
    // An element the caller already stands on keeps a distance at its ends (nKept, -1 none).
    // The distance within the element found on the way, when asked: its curvature follows
    // from it.
    bool ProfileAt(double dAlong, double& dHeight, double& dDirection, int& nStatus, int& nElement, int nKept = -1,
                   std::optional<double>* poWithin = nullptr) const
    {
        if (vecVertical.empty())
        {
            nElement = -3;
            nStatus = EXT_Invalid;
            return false;
        }
        const double dDistance = ProfileX(dAlong);
        nElement = VerticalAt(dDistance);
        if (nKept >= 0 && static_cast<size_t>(nKept) < vecVertical.size() &&
            dDistance >= vecVertical[nKept]->GetFromPoint().GetX() - KEPT_SLACK &&
            dDistance <= vecVertical[nKept]->GetToPoint().GetX() + KEPT_SLACK)
        {
            nElement = nKept;
        }
        if (nElement == -3)
        {
            nStatus = EXT_InGap;
            return false;
        }
        const bool bBefore = nElement == -1;
        nStatus = nElement >= 0 ? EXT_None : (bBefore ? EXT_Before : EXT_After);
        if (nElement < 0 && !bExtensionsUsed)
        {
            return false;
        }
        const GMP::SegmentC& oElement = nElement >= 0 ? *vecVertical[nElement] : bBefore ? *vecVertical.front() : *vecVertical.back();
        GMP::Point3DC oPoint;
        const GMP::CurveC::ExtensionModeE eExtension = bBefore ? GMP::CurveC::eExtendLineBefore : GMP::CurveC::eExtendLineAfter;
        const double dFromX = oElement.GetFromPoint().GetX();
        double dPointDirection = 0.0;
        std::optional<double> oWithin;
        if (oElement.ComputePointAlongX(dDistance - dFromX, 0.0, oPoint, nElement >= 0 ? GMP::CurveC::eExtendNone : eExtension,
                                        dPointDirection, oWithin) != GMP::GMP_S_OK)
        {
            return false;
        }
        // The point was searched at the x rebuilt from the element's start: where that is the
        // x itself, its arc length and direction are the ones a search of the x gives.
        if (dFromX + (dDistance - dFromX) != dDistance)
        {
            double dS = 0.0;
            oWithin = oElement.FindDistanceAtX(dDistance, dS) ? std::optional<double>(dS) : std::nullopt;
            dPointDirection = oWithin ? oElement.EvaluateDirection(dS) : 0.0;
        }
        else if (oWithin && !(*oWithin >= 0.0 && *oWithin <= oElement.GetLength()))
        {
            dPointDirection = oElement.EvaluateDirection(*oWithin);
        }
        dDirection = oWithin ? dPointDirection : (bBefore ? oElement.GetFromDir() : oElement.GetToDir());
        if (poWithin != nullptr)
        {
            *poWithin = oWithin;
        }
        dHeight = oPoint.GetY();
        return true;
    }

    // Whether the plan element an information stands on keeps a distance at its ends.
    bool Keeps(const Polyline3DInfoC* poInfo, double dDistance) const
    {
        if (poInfo == nullptr || poInfo->aoAlignment[0].nStatus != EXT_None || poInfo->aoAlignment[0].nIndex >= vecHorizontal.size())
        {
            return false;
        }
        const size_t nKept = poInfo->aoAlignment[0].nIndex;
        return dDistance >= vecStarts[nKept] - KEPT_SLACK && dDistance <= vecStarts[nKept + 1] + KEPT_SLACK;
    }

    // The distance within the profile element at a distance along the line, the element the
    // information stands on kept at its ends; none where the profile gives no height.
    ValueC ProfileElementDistance(double dDistance, const Polyline3DInfoC::AlignmentS& oProfile) const
    {
        double dHeight = 0.0;
        double dDirection = 0.0;
        int nStatus = EXT_Invalid;
        int nElement = -3;
        const int nKept = oProfile.nStatus == EXT_None ? static_cast<int>(oProfile.nIndex) : -1;
        if (!ProfileAt(dDistance, dHeight, dDirection, nStatus, nElement, nKept))
        {
            return ValueC();
        }
        const size_t nIndex = nElement >= 0 ? static_cast<size_t>(nElement) : (nElement == -1 ? 0 : vecVertical.size() - 1);
        return ValueC(ProfileX(dDistance) - vecVertical[nIndex]->GetFromPoint().GetX());
    }

    // The base point too: the plan place with the height the profile gives there. Every
    // vertical value is written, those the profile does not give as a new result has them.
    void FillVertical(Project3DResultC& oResult, const GMP::Point2DC& oPlanBase, double dDistance, double dPointHeight,
                      Polyline3DInfoC* poInfo) const
    {
        double dHeight = 0.0;
        double dDirection = 0.0;
        int nStatus = EXT_Invalid;
        int nElement = -3;
        const int nKept = poInfo != nullptr && poInfo->aoAlignment[1].nStatus == EXT_None
                              ? static_cast<int>(poInfo->aoAlignment[1].nIndex)
                              : -1;
        std::optional<double> oWithin;
        // A line without profile has no height anywhere: nothing to look up.
        const bool bHeight = !vecVertical.empty() && ProfileAt(dDistance, dHeight, dDirection, nStatus, nElement, nKept, &oWithin);
        InBothParts([&](int nPart) { oResult.SetExtStatus(ALN_Vertical, nStatus, nPart); });
        InBothParts([&](int nPart) { oResult.SetDistance(ALN_Vertical, ValueC(dDistance), nPart); });
        if (!bHeight)
        {
            InBothParts([&](int nPart) { oResult.SetElementType(ALN_Vertical, vecVertical.empty() ? SEG_None : (nStatus == EXT_InGap ? SEG_Gap : SEG_None), nPart); });
            InBothParts([&](int nPart) { oResult.SetBasePt(oPlanBase, GMP::UNDEFINED_DOUBLE, nPart); });
            InBothParts([&](int nPart) { oResult.SetHeight(ValueC(), nPart); });
            InBothParts([&](int nPart) { oResult.SetDirection(ALN_Vertical, ValueC(), nPart); });
            InBothParts([&](int nPart) { oResult.SetOffset(ALN_Vertical, ValueC(), nPart); });
            InBothParts([&](int nPart) { oResult.SetRadius(ALN_Vertical, ValueC(), nPart); });
            InBothParts([&](int nPart) { oResult.SetElementDistance(ALN_Vertical, ValueC(), nPart); });
            InBothParts([&](int nPart) { oResult.SetSecondCode(ALN_Vertical, 0, nPart); });
            return;
        }
        InBothParts([&](int nPart) { oResult.SetBasePt(oPlanBase, dHeight, nPart); });
        InBothParts([&](int nPart) { oResult.SetHeight(ValueC(dHeight), nPart); });
        // The grade as an angle from the vertical; the offset across the grade from its angle.
        const double dGradeAngle = std::atan(std::tan(dDirection));
        const ValueC oGrade(0.5 * std::numbers::pi - dGradeAngle);
        const ValueC oAbove = GMP::IsUndefined(dPointHeight) ? ValueC() : ValueC((dPointHeight - dHeight) * std::cos(dGradeAngle));
        InBothParts([&](int nPart) { oResult.SetDirection(ALN_Vertical, oGrade, nPart); });
        InBothParts([&](int nPart) { oResult.SetOffset(ALN_Vertical, oAbove, nPart); });
        const size_t nIndex = nElement >= 0 ? static_cast<size_t>(nElement) : (nElement == -1 ? 0 : vecVertical.size() - 1);
        const GMP::SegmentC& oElement = *vecVertical[nIndex];
        const double dX = ProfileX(dDistance);
        const double dWithin = dX - oElement.GetFromPoint().GetX();
        InBothParts([&](int nPart) { oResult.SetElementDistance(ALN_Vertical, ValueC(dWithin), nPart); });
        const GMP::GeometryBaseC::GeometryTypeE eType = oElement.GetGeometryType();
        const int nSegmentType = SegmentTypeOf(oElement, eType, true);
        const ValueC oRadius = oWithin ? RadiusAt(oElement, eType, *oWithin) : ValueC();
        InBothParts([&](int nPart) { oResult.SetElementType(ALN_Vertical, nSegmentType, nPart); });
        InBothParts([&](int nPart) { oResult.SetSecondCode(ALN_Vertical, eType, nPart); });
        InBothParts([&](int nPart) { oResult.SetRadius(ALN_Vertical, oRadius, nPart); });
        if (poInfo != nullptr)
        {
            auto& oInfo = poInfo->aoAlignment[1];
            oInfo.nIndex = nIndex;
            oInfo.oStart = ValueC(oElement.GetFromPoint().GetX());
            oInfo.oLength = ValueC(oElement.GetToPoint().GetX() - oElement.GetFromPoint().GetX());
            oInfo.nStatus = nStatus;
            oInfo.oStartPoint = oElement.GetFromPoint();
            oInfo.oEndPoint = oElement.GetToPoint();
            oInfo.bFirst = nIndex == 0;
            oInfo.bLast = nIndex + 1 == vecVertical.size();
        }
    }

    // Plan values of a candidate; the vertical values follow from its distance. Every value is
    // written to both parts.
    void FillResult(Project3DResultC& oResult, const CandidateS& oCandidate, const GMP::Point2DC& oQuery,
                    double dPointHeight, Polyline3DInfoC* poInfo) const
    {
        const GMP::SegmentC& oElement = *vecHorizontal[oCandidate.nElement];
        const ElementFactsS& oFacts = FactsOf(oCandidate.nElement);
        const GMP::Point2DC oBase = oCandidate.oBase;
        double dDirection = oCandidate.dDirection;
        InBothParts([&](int nPart) { oResult.SetExtStatus(ALN_Horizontal, oCandidate.nStatus, nPart); });
        InBothParts([&](int nPart) { oResult.SetDistance(ALN_Horizontal, ValueC(oCandidate.dDistance), nPart); });
        InBothParts([&](int nPart) { oResult.SetElementDistance(ALN_Horizontal, ValueC(oCandidate.dS), nPart); });
        if (oCandidate.nStatus == EXT_InGap)
        {
            const double dBefore = vecHorizontal[oCandidate.nElement - 1]->GetToDir();
            dDirection = Normalize(dBefore + 0.5 * std::remainder(dDirection - dBefore, 2.0 * std::numbers::pi));
            const GMP::Point2DC oDelta = oQuery - oBase;
            const ValueC oOffset(std::copysign(oDelta.Length(), oDelta.Dot(RightNormal(dDirection))));
            InBothParts([&](int nPart) { oResult.SetOffset(ALN_Horizontal, oOffset, nPart); });
            InBothParts([&](int nPart) { oResult.SetRadius(ALN_Horizontal, ValueC(), nPart); });
            InBothParts([&](int nPart) { oResult.SetElementType(ALN_Horizontal, SEG_Gap, nPart); });
            InBothParts([&](int nPart) { oResult.SetSecondCode(ALN_Horizontal, 0, nPart); });
        }
        else
        {
            const ValueC oOffset((oQuery - oBase).Dot(oCandidate.oNormal));
            InBothParts([&](int nPart) { oResult.SetOffset(ALN_Horizontal, oOffset, nPart); });
            const bool bInside = oCandidate.nStatus == EXT_None;
            const GMP::GeometryBaseC::GeometryTypeE eType = bInside ? oFacts.eType : GMP::GeometryBaseC::GT_LineSegment;
            const ValueC oRadius = !bInside ? ValueC() : oFacts.bOneRadius ? oFacts.oRadius : RadiusAt(oElement, eType, oCandidate.dS);
            InBothParts([&](int nPart) { oResult.SetRadius(ALN_Horizontal, oRadius, nPart); });
            InBothParts([&](int nPart) { oResult.SetElementType(ALN_Horizontal, bInside ? oFacts.nSegmentType : SEG_Line, nPart); });
            InBothParts([&](int nPart) { oResult.SetSecondCode(ALN_Horizontal, eType, nPart); });
        }
        const ValueC oDirection(Normalize(dDirection));
        InBothParts([&](int nPart) { oResult.SetDirection(ALN_Horizontal, oDirection, nPart); });
        if (poInfo != nullptr)
        {
            auto& oInfo = poInfo->aoAlignment[0];
            oInfo.nIndex = oCandidate.nElement;
            oInfo.oStart = ValueC(vecStarts[oCandidate.nElement]);
            oInfo.oLength = ValueC(oFacts.dLength);
            oInfo.nStatus = oCandidate.nStatus;
            oInfo.oStartPoint = oElement.GetStartPointRef();
            oInfo.oEndPoint = oElement.GetEndPointRef();
            oInfo.bFirst = oCandidate.nElement == 0;
            oInfo.bLast = oCandidate.nElement + 1 == vecHorizontal.size();
            poInfo->nPath = oFacts.nPath;
        }
        FillVertical(oResult, oBase, oCandidate.dDistance, dPointHeight, poInfo);
    }

    // How far a candidate lies from the query, which only ranks and bounds the candidates: the
    // root of the squares rather than hypot, a call that guards against overflow that
    // differences of a few kilometres cannot reach.
    static double Apart(const GMP::Point2DC& oQuery, const GMP::Point2DC& oBase)
    {
        const GMP::Point2DC oDelta = oBase - oQuery;
        return std::sqrt(oDelta.Dot(oDelta));
    }

    // A foot's candidate is made in its place among the others and located there: one made
    // beside them and copied in would be read back in wider loads than its fields were just
    // written with, which waits for those stores to reach the cache, a foot at a time.
    static CandidateS& NewFoot(std::vector<CandidateS>& vecCandidates, size_t nElement, double dS, double dDistance)
    {
        return vecCandidates.emplace_back(nElement, dS, dDistance, EXT_None);
    }

    // A place on the end tangent of a cached vertex.
    static void AddOnTangent(CandidateS oCandidate, const VertexS& oEnd, const GMP::Point2DC& oQuery,
                             std::vector<CandidateS>& vecCandidates)
    {
        oCandidate.oBase = oEnd.oPoint + oEnd.oTangent * (oCandidate.dS - oEnd.dS);
        oCandidate.dDirection = oEnd.dDirection;
        oCandidate.oNormal = GMP::Point2DC(oEnd.oTangent.GetY(), -oEnd.oTangent.GetX());
        oCandidate.dApart = Apart(oQuery, oCandidate.oBase);
        vecCandidates.push_back(oCandidate);
    }

    // Feet on one piece.
    void CollectFeet(const PieceIndexS& oPieces, size_t nPiece, const GMP::Point2DC& oQuery, SearchS& oSearch) const
    {
        const PieceIndexS::PieceS& oPiece = oPieces.vecPieces[nPiece];
        const VertexS& oA = oPieces.vecVertices[oPiece.nVertex];
        const VertexS& oB = oPieces.vecVertices[oPiece.nVertex + 1];
        const double dAheadA = oA.Ahead(oQuery);
        const double dAheadB = oB.Ahead(oQuery);
        // Over a piece the foot function changes sign once at most: a piece with the point
        // clearly ahead of both normals, or behind both, holds no foot.
        if ((dAheadA > PIECE_MARGIN && dAheadB > PIECE_MARGIN) || (dAheadA < -PIECE_MARGIN && dAheadB < -PIECE_MARGIN))
        {
            return;
        }
        const GMP::SegmentC& oElement = *vecHorizontal[oPiece.nElement];
        if (oPiece.bStraight)
        {
            // The straight's one foot as it finds it itself: how far the point lies ahead of its
            // start, the start vertex's value, held to the straight.
            if (dAheadA < -FOOT_SLACK || dAheadA > oB.dS + FOOT_SLACK)
            {
                return;
            }
            const double dS = std::clamp(dAheadA, 0.0, oB.dS);
            if (dS >= oA.dS && (dS < oB.dS || (oPiece.bLast && dS <= oB.dS)))
            {
                CandidateS& oCandidate = NewFoot(oSearch.vecCandidates, oPiece.nElement, dS, vecStarts[oPiece.nElement] + dS);
                LocateOnStraight(oElement, oA, oB, oCandidate);
                oCandidate.dApart = Apart(oQuery, oCandidate.oBase);
            }
            return;
        }
        oSearch.vecFeet.clear();
        oElement.FindPieceFeet(oQuery, oA.dS, oB.dS, dAheadA, dAheadB, oPiece.bLast, FOOT_SLACK, oSearch.vecFeet);
        for (double dS : oSearch.vecFeet)
        {
            CandidateS& oCandidate = NewFoot(oSearch.vecCandidates, oPiece.nElement, dS, vecStarts[oPiece.nElement] + dS);
            Locate(oElement, oCandidate);
            oCandidate.dApart = Apart(oQuery, oCandidate.oBase);
        }
    }

    // The gap before an element, from its first piece.
    void CollectGap(const PieceIndexS& oPieces, size_t nPiece, const GMP::Point2DC& oQuery, std::vector<CandidateS>& vecCandidates) const
    {
        const PieceIndexS::PieceS& oPiece = oPieces.vecPieces[nPiece];
        if (oPiece.nElement == 0 || !oPiece.bFirst)
        {
            return;
        }
        const VertexS& oA = oPieces.vecVertices[oPiece.nVertex];
        const VertexS& oBeforeEnd = oPieces.vecVertices[oPiece.nVertex - 1];
        if (oBeforeEnd.Ahead(oQuery) > 0.0 && oA.Ahead(oQuery) < 0.0)
        {
            AddOnTangent({oPiece.nElement, 0.0, vecStarts[oPiece.nElement], EXT_InGap}, oA, oQuery, vecCandidates);
        }
    }

    // Collects the places of a projection from the pieces that the grid or the tree hand on,
    // each piece once, keeping the nearest distance found and the reach it gives.
    class FootSearchC final : public Detail::PieceVisitorI
    {
    public:
        FootSearchC(const DataS& oData, const PieceIndexS& oPieces, const GMP::Point2DC& oQuery, SearchS& oSearch)
            : m_oData(oData), m_oPieces(oPieces), m_oQuery(oQuery), m_oSearch(oSearch)
        {
        }
        void Visit(size_t nPiece, bool bFeet, bool bGap) override
        {
            const size_t nBefore = m_oSearch.vecCandidates.size();
            if (bFeet && m_oSearch.Take(nPiece, SearchS::TK_Feet))
            {
                m_oData.CollectFeet(m_oPieces, nPiece, m_oQuery, m_oSearch);
            }
            if (bGap && m_oSearch.Take(nPiece, SearchS::TK_Gap))
            {
                m_oData.CollectGap(m_oPieces, nPiece, m_oQuery, m_oSearch.vecCandidates);
            }
            TakeBest(nBefore);
        }
        double Reach2() const override { return m_dReach2; }
        double Best() const { return m_dBest; }

        // The candidates from nBefore on may bring the nearest distance closer.
        void TakeBest(size_t nBefore)
        {
            const std::vector<CandidateS>& vecCandidates = m_oSearch.vecCandidates;
            if (nBefore == vecCandidates.size())
            {
                return;
            }
            for (size_t i = nBefore; i < vecCandidates.size(); ++i)
            {
                m_dBest = std::min(m_dBest, vecCandidates[i].dApart);
            }
            const double dReach = SEARCH_FACTOR * m_dBest + m_oData.dSearchBand;
            m_dReach2 = dReach * dReach;
        }

        // Nearest box first, so that the nearest foot bounds the search early; the heap keeps
        // its storage from one search to the next.
        void SearchTree()
        {
            const ElementTreeS& oTree = m_oPieces.oTree;
            std::vector<std::pair<double, int>>& vecHeap = m_oSearch.vecHeap;
            const auto fnPush = [&](int nNode) {
                const double dBox2 = oTree.vecNodes[nNode].oBox.SquaredDistanceTo(m_oQuery);
                if (dBox2 > m_dReach2)
                {
                    return;
                }
                // A run whose ends show it holds no foot is passed over whole; only the gap
                // before its first element may still hold a place.
                bool bBehindStart = false;
                if (m_oPieces.HoldsNoFoot(nNode, m_oQuery, 2.0 * PIECE_MARGIN, bBehindStart))
                {
                    if (bBehindStart)
                    {
                        Visit(oTree.vecNodes[nNode].nFirst, false, true);
                    }
                    return;
                }
                vecHeap.emplace_back(dBox2, nNode);
                std::push_heap(vecHeap.begin(), vecHeap.end(), std::greater<>());
            };
            fnPush(0);
            while (!vecHeap.empty())
            {
                std::pop_heap(vecHeap.begin(), vecHeap.end(), std::greater<>());
                const auto [dBox2, nNode] = vecHeap.back();
                vecHeap.pop_back();
                if (dBox2 > m_dReach2)
                {
                    break;
                }
                const ElementTreeS::NodeS& oNode = oTree.vecNodes[nNode];
                if (oNode.nLeft >= 0)
                {
                    fnPush(oNode.nLeft);
                    fnPush(oNode.nRight);
                    continue;
                }
                Visit(oNode.nFirst, true, true);
            }
        }

    private:
        const DataS& m_oData;
        const PieceIndexS& m_oPieces;
        const GMP::Point2DC m_oQuery;
        SearchS& m_oSearch;
        double m_dBest = std::numeric_limits<double>::max();
        double m_dReach2 = std::numeric_limits<double>::max();
    };

    bool JoinsNext(size_t nElement) const
    {
        return nElement + 1 < vecHorizontal.size() &&
               vecHorizontal[nElement]->GetToPoint().GetDistance2D(vecHorizontal[nElement + 1]->GetFromPoint()) <= 1e-6;
    }

    // A place on a joint is found on both elements; it belongs to the following one.
    void RemoveJointDuplicates(std::vector<CandidateS>& vecCandidates) const
    {
        if (vecCandidates.size() < 2)
        {
            return;
        }
        std::sort(vecCandidates.begin(), vecCandidates.end(), [](const CandidateS& oA, const CandidateS& oB) {
            return oA.dDistance != oB.dDistance ? oA.dDistance < oB.dDistance : oA.nElement < oB.nElement;
        });
        size_t nKept = 0;
        for (const CandidateS& oCandidate : vecCandidates)
        {
            CandidateS* poLast = nKept > 0 ? &vecCandidates[nKept - 1] : nullptr;
            if (poLast != nullptr && oCandidate.nStatus == EXT_None && poLast->nStatus == EXT_None &&
                oCandidate.nElement == poLast->nElement + 1 && JoinsNext(poLast->nElement) &&
                std::fabs(oCandidate.dDistance - poLast->dDistance) <= JOINT_TOLERANCE * std::max(1.0, oCandidate.dDistance))
            {
                *poLast = oCandidate;
                continue;
            }
            vecCandidates[nKept++] = oCandidate;
        }
        vecCandidates.resize(nKept);
    }

    // Points before the start or after the end, on the end tangents.
    void CollectExtensions(const PieceIndexS& oPieces, const GMP::Point2DC& oQuery, std::vector<CandidateS>& vecCandidates) const
    {
        if (!bExtensionsUsed || vecHorizontal.empty())
        {
            return;
        }
        const VertexS& oStart = oPieces.vecVertices.front();
        const double dAhead = oStart.Ahead(oQuery);
        if (dAhead < 0.0)
        {
            AddOnTangent({0, dAhead, dAhead, EXT_Before}, oStart, oQuery, vecCandidates);
        }
        const VertexS& oEnd = oPieces.vecVertices.back();
        const double dBeyond = oEnd.Ahead(oQuery);
        if (dBeyond > 0.0)
        {
            AddOnTangent({vecHorizontal.size() - 1, oEnd.dS + dBeyond, vecStarts.back() + dBeyond, EXT_After}, oEnd, oQuery,
                         vecCandidates);
        }
    }
};

StringlineC::StringlineC() : m_poData(std::make_unique<DataS>()) {}

StringlineC::StringlineC(const StringlineC& oOther) : GMP::RefCountC(), m_poData(std::make_unique<DataS>(*oOther.m_poData)) {}

StringlineC& StringlineC::operator=(const StringlineC& oOther)
{
    if (this != &oOther)
    {
        *m_poData = *oOther.m_poData;
    }
    return *this;
}

StringlineC::~StringlineC() = default;

bool StringlineC::LoadFromJob(ODM::DbDatabaseC*, const std::string&, const ODM::DbFeatureC*, int)
{
    return false;
}

bool StringlineC::SetExtensionsUsed(bool bUsed)
{
    return std::exchange(m_poData->bExtensionsUsed, bUsed);
}

bool StringlineC::ReloadFromJob(ODM::DbDatabaseC* poDatabase, const std::string& strJobPath,
                                const ODM::DbFeatureC* poRecord, int nKind)
{
    return LoadFromJob(poDatabase, strJobPath, poRecord, nKind);
}

std::uint32_t StringlineC::GetUniqueId() const { return m_poData->ulUniqueId; }
void StringlineC::SetUniqueId(std::uint32_t ulUniqueId) { m_poData->ulUniqueId = ulUniqueId; }
const std::string& StringlineC::GetStringlineName() const { return m_poData->strName; }
void StringlineC::SetStringlineName(const std::string& strName) { m_poData->strName = strName; }
bool StringlineC::AreExtensionsUsed() const { return m_poData->bExtensionsUsed; }
void StringlineC::SetFlag(bool bValue, int nKind) { m_poData->mapFlags[nKind] = bValue; }

bool StringlineC::IsInLayerSurface() const { return m_poData->bInLayerSurface; }

void StringlineC::SetInLayerSurface(bool bInSurface) { m_poData->bInLayerSurface = bInSurface; }

bool StringlineC::GetFlag(int nKind) const
{
    const auto it = m_poData->mapFlags.find(nKind);
    return it != m_poData->mapFlags.end() && it->second;
}

bool StringlineC::AddHorizontalElement(const GMP::SegmentC& oElement)
{
    if (oElement.IsEmpty() || !(oElement.GetLength() > 0.0))
    {
        return false;
    }
    m_poData->vecHorizontal.emplace_back(oElement.Clone());
    m_poData->vecStarts.push_back(m_poData->vecStarts.back() + oElement.GetLength());
    m_poData->spTree.reset();
    m_poData->spPieces.reset();
    m_poData->vecFacts.clear();
    return true;
}

bool StringlineC::AddVerticalElement(const GMP::SegmentC& oElement)
{
    if (oElement.IsEmpty() || !(oElement.GetToPoint().GetX() > oElement.GetFromPoint().GetX()))
    {
        return false;
    }
    const auto& vecVertical = m_poData->vecVertical;
    if (!vecVertical.empty() && oElement.GetFromPoint().GetX() < vecVertical.back()->GetToPoint().GetX() - VERTICAL_JOINT_TOLERANCE)
    {
        return false;
    }
    m_poData->vecVertical.emplace_back(oElement.Clone());
    return true;
}

void StringlineC::SetStartChainage(double dChainage) { m_poData->dStartChainage = dChainage; }

void StringlineC::StartPiece(double dChainage)
{
    m_poData->vecPieces.push_back({m_poData->vecStarts.back(), dChainage});
}

double StringlineC::GetChainageShift() const { return m_poData->dChainageShift; }

bool StringlineC::SetChainageShift(double dShift)
{
    if (GMP::IsUndefined(dShift) || !std::isfinite(dShift))
    {
        return false;
    }
    m_poData->dChainageShift = dShift;
    return true;
}

void StringlineC::SetJobDatabase(ODM::DbDatabaseC* poDatabase) { m_poData->poDatabase = poDatabase; }
ODM::DbDatabaseC* StringlineC::GetJobDatabase() const { return m_poData->poDatabase; }

bool StringlineC::StoreChainageShift()
{
    ODM::DbDatabaseC* poDatabase = m_poData->poDatabase;
    if (poDatabase == nullptr || m_poData->ulUniqueId == 0)
    {
        return false;
    }
    ODM::DbFeatureC oFeature;
    if (!poDatabase->LoadFeature(ODM::DbObjectC(poDatabase, ODM::OK_Feature, m_poData->ulUniqueId), oFeature) ||
        oFeature.GetRecord()->IsNull())
    {
        return false;
    }
    oFeature.GetRecord()->SetField(RoadJobLayout::FLD_CHAINAGE_SHIFT,
                                   ODM::DbVariantC(ODM::VT_Double, m_poData->dChainageShift, ODM::UK_Length));
    return true;
}

bool StringlineC::AddStationEquation(double dDistance, double dBackChainage, double dAheadChainage)
{
    const double dLast = m_poData->vecEquations.empty() ? 0.0 : m_poData->vecEquations.back().dDistance;
    if (!(dDistance > dLast) || dDistance > GetLength() || GMP::IsUndefined(dAheadChainage))
    {
        return false;
    }
    m_poData->vecEquations.push_back({dDistance, dBackChainage, dAheadChainage});
    return true;
}

void StringlineC::Clear()
{
    m_poData->vecHorizontal.clear();
    m_poData->vecStarts.assign(1, 0.0);
    m_poData->vecVertical.clear();
    m_poData->vecPieces.clear();
    m_poData->vecEquations.clear();
    m_poData->dChainageShift = 0.0;
    m_poData->oPolyline = PolylineC();
    m_poData->spTree.reset();
    m_poData->spPieces.reset();
    m_poData->vecFacts.clear();
}

double StringlineC::GetLength() const { return m_poData->vecStarts.back(); }
const PolylineC& StringlineC::GetPolyline() const { return m_poData->oPolyline; }

void StringlineC::SetProfileCurve(const GMP::RefCountPtrC<GMP::PolycurveC>& spProfile)
{
    m_poData->oPolyline.SetVerticalAlignment(spProfile);
}

bool StringlineC::HasVerticalAlignment() const { return !m_poData->vecVertical.empty(); }
size_t StringlineC::GetHorizontalCount() const { return m_poData->vecHorizontal.size(); }
size_t StringlineC::GetVerticalCount() const { return m_poData->vecVertical.size(); }

const GMP::SegmentC* StringlineC::GetHorizontalElement(size_t nIndex) const
{
    return nIndex < m_poData->vecHorizontal.size() ? m_poData->vecHorizontal[nIndex].Get() : nullptr;
}

const GMP::SegmentC* StringlineC::GetVerticalElement(size_t nIndex) const
{
    return nIndex < m_poData->vecVertical.size() ? m_poData->vecVertical[nIndex].Get() : nullptr;
}

double StringlineC::GetHorizontalStart(size_t nIndex) const
{
    return nIndex < m_poData->vecStarts.size() ? m_poData->vecStarts[nIndex] : GMP::UNDEFINED_DOUBLE;
}

const GMP::SegmentC* StringlineC::GetElementAtDistance(double dDistance, size_t& nIndex, double& dStart) const
{
    const auto& vecStarts = m_poData->vecStarts;
    if (m_poData->vecHorizontal.empty() || !(dDistance >= 0.0) || dDistance > GetLength())
    {
        return nullptr;
    }
    const auto itAfter = std::upper_bound(vecStarts.begin(), vecStarts.end() - 1, dDistance);
    nIndex = static_cast<size_t>(itAfter - vecStarts.begin()) - 1;
    dStart = vecStarts[nIndex];
    return m_poData->vecHorizontal[nIndex].Get();
}

ValueC StringlineC::GetHeightAtDistance(double dDistance) const
{
    double dHeight = 0.0;
    double dDirection = 0.0;
    int nStatus = EXT_Invalid;
    int nElement = 0;
    return m_poData->ProfileAt(dDistance, dHeight, dDirection, nStatus, nElement) ? ValueC(dHeight) : ValueC();
}

ChainageInfoC StringlineC::GetChainageInfo() const
{
    ChainageInfoC oInfo;
    GetChainageInfo(oInfo);
    return oInfo;
}

bool StringlineC::GetChainageInfo(ChainageInfoC& oInfo) const
{
    double dMin = std::numeric_limits<double>::max();
    double dMax = std::numeric_limits<double>::lowest();
    const std::vector<ScopeC> vecScopes = m_poData->Scopes();
    for (const ScopeC& oScope : vecScopes)
    {
        dMin = std::min({dMin, oScope.dStartChainage, oScope.dEndChainage});
        dMax = std::max({dMax, oScope.dStartChainage, oScope.dEndChainage});
    }
    oInfo.oStartChainage = ValueC(vecScopes.front().dStartChainage);
    oInfo.oEndChainage = ValueC(vecScopes.back().dEndChainage);
    oInfo.oMinChainage = ValueC(dMin);
    oInfo.oMaxChainage = ValueC(dMax);
    return true;
}

size_t StringlineC::GetScopeCount() const { return m_poData->vecEquations.size() + 1; }

bool StringlineC::GetScope(size_t nIndex, ScopeC& oScope) const
{
    const std::vector<ScopeC> vecScopes = m_poData->Scopes();
    if (nIndex >= vecScopes.size())
    {
        return false;
    }
    oScope = vecScopes[nIndex];
    return true;
}

bool StringlineC::GetChainage(const ValueC& oDistance, ChainageC& oChainage) const
{
    return ChainageAt(oDistance, false, oChainage);
}

bool StringlineC::GetChainageOnExtensions(const ValueC& oDistance, ChainageC& oChainage) const
{
    return ChainageAt(oDistance, m_poData->bExtensionsUsed && !m_poData->vecHorizontal.empty(), oChainage);
}

bool StringlineC::ChainageAt(const ValueC& oDistance, bool bBeyondEnds, ChainageC& oChainage) const
{
    oChainage.Reset();
    const double dSlack = JOINT_TOLERANCE * std::max(1.0, GetLength());
    if (!oDistance.IsValid() || !std::isfinite(oDistance.GetDbl()) ||
        (!bBeyondEnds && (oDistance.GetDbl() < -dSlack || oDistance.GetDbl() > GetLength() + dSlack)))
    {
        return false;
    }
    const std::vector<ScopeC> vecScopes = m_poData->Scopes();
    const double dDistance = oDistance.GetDbl();
    // A distance at an equation belongs to the scope that the equation opens.
    size_t nScope = 0;
    while (nScope + 1 < vecScopes.size() && dDistance >= vecScopes[nScope + 1].dStartDistance)
    {
        ++nScope;
    }
    const ScopeC& oScope = vecScopes[nScope];
    const double dAlong = m_poData->DesignChainageAt(dDistance) - m_poData->DesignChainageAt(oScope.dStartDistance);
    oChainage.Set(ValueC(oScope.dStartChainage + dAlong), oScope.nScopeId);
    return true;
}

bool StringlineC::GetDistance(const ChainageC& oChainage, ValueC& oDistance) const
{
    oDistance.SetInvalid();
    if (!oChainage.IsChainageValid())
    {
        return false;
    }
    const double dChainage = oChainage.GetDbl();
    const std::vector<ScopeC> vecScopes = m_poData->Scopes();
    const auto fnNamed = [&oChainage](const ScopeC& oScope) {
        return oChainage.GetScopeId() == SCOPE_NONE || oChainage.GetScopeId() == oScope.nScopeId;
    };
    for (const ScopeC& oScope : vecScopes)
    {
        if (!fnNamed(oScope))
        {
            continue;
        }
        const double dSlack = JOINT_TOLERANCE * std::max(1.0, std::fabs(dChainage));
        const double dDesign = m_poData->DesignChainageAt(oScope.dStartDistance) + (dChainage - oScope.dStartChainage);
        double dDistance = 0.0;
        if (m_poData->DistanceAt(dDesign, oScope.dStartDistance, oScope.dEndDistance, dSlack, dDistance))
        {
            oDistance = ValueC(std::clamp(dDistance, 0.0, GetLength()));
            return true;
        }
    }
    // A chainage that misses an end of the line by the rounding of its stations belongs to
    // that end, as the line's own length may miss the design's station there.
    const ScopeC& oFirst = vecScopes.front();
    const ScopeC& oLast = vecScopes.back();
    if (fnNamed(oFirst) && dChainage < oFirst.dStartChainage && dChainage >= oFirst.dStartChainage - STATION_ROUNDING)
    {
        oDistance = ValueC(0.0);
        return true;
    }
    if (fnNamed(oLast) && dChainage > oLast.dEndChainage && dChainage <= oLast.dEndChainage + STATION_ROUNDING)
    {
        oDistance = ValueC(GetLength());
        return true;
    }
    return false;
}

bool StringlineC::IsChainageValid(const ChainageC& oChainage) const
{
    ValueC oDistance;
    return GetDistance(oChainage, oDistance);
}

bool StringlineC::ComputeAtDistance(double dDistance, double dHorizontalOffset, double dVerticalOffset,
                                    GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    return Evaluate(dDistance, dHorizontalOffset, dVerticalOffset, nullptr, spResult);
}

bool StringlineC::ComputeAtDistance(double dDistance, double dHorizontalOffset, double dVerticalOffset,
                                    GMP::RefCountPtrC<Polyline3DInfoI>& spInfo,
                                    GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    if (dynamic_cast<Polyline3DInfoC*>(spInfo.Get()) == nullptr)
    {
        spInfo.Reset(new Polyline3DInfoC);
    }
    return Evaluate(dDistance, dHorizontalOffset, dVerticalOffset, spInfo.Get(), spResult);
}

bool StringlineC::Evaluate(double dDistance, double dHorizontalOffset, double dVerticalOffset, Polyline3DInfoI* poInfo,
                           GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    spResult.Release();
    const DataS& oData = *m_poData;
    if (oData.vecHorizontal.empty() || GMP::IsUndefined(dDistance) || GMP::IsUndefined(dHorizontalOffset))
    {
        return false;
    }
    CandidateS oCandidate{0, 0.0, dDistance, EXT_None};
    double dStart = 0.0;
    const auto* poPositioned = dynamic_cast<const Polyline3DInfoC*>(poInfo);
    if (oData.Keeps(poPositioned, dDistance))
    {
        // The element the information stands on keeps a distance at its ends.
        oCandidate.nElement = poPositioned->aoAlignment[0].nIndex;
        oCandidate.dS = dDistance - oData.vecStarts[oCandidate.nElement];
    }
    else if (GetElementAtDistance(dDistance, oCandidate.nElement, dStart) != nullptr)
    {
        oCandidate.dS = dDistance - dStart;
    }
    else if (!oData.bExtensionsUsed)
    {
        return false;
    }
    else if (dDistance < 0.0)
    {
        oCandidate = {0, dDistance, dDistance, EXT_Before};
    }
    else
    {
        const size_t nLast = oData.vecHorizontal.size() - 1;
        oCandidate = {nLast, dDistance - oData.vecStarts[nLast], dDistance, EXT_After};
    }
    Locate(*oData.vecHorizontal[oCandidate.nElement], oCandidate);
    const GMP::Point2DC oAtOffset = oCandidate.oBase + oCandidate.oNormal * dHorizontalOffset;
    auto* poResult = new Compute3DResultC;
    spResult.Reset(poResult);
    oData.FillResult(*poResult, oCandidate, oAtOffset, GMP::UNDEFINED_DOUBLE, dynamic_cast<Polyline3DInfoC*>(poInfo));
    const ValueC oHeight = poResult->GetHeight() + ValueC(dVerticalOffset);
    poResult->SetPoint(GMP::Point3DC(oAtOffset, oHeight.GetDbl()));
    return true;
}

bool StringlineC::ComputeAtElementEnd(double dDistance, const Compute3DResultC& oInside, GMP::RefCountPtrC<Polyline3DInfoI>& spInfo,
                                      GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    const DataS& oData = *m_poData;
    const auto* poInfo = dynamic_cast<const Polyline3DInfoC*>(spInfo.Get());
    if (!oData.Keeps(poInfo, dDistance))
    {
        // Off the element the information stands on, the end is a place of its own.
        if (!ComputeAtDistance(dDistance, 0.0, 0.0, spInfo, spResult))
        {
            return false;
        }
        TakeOffPlanValues(*spResult, oInside);
        return true;
    }
    // Only the plan place differs from the evaluation inside: the rest is taken as it is.
    const size_t nElement = poInfo->aoAlignment[0].nIndex;
    const GMP::SegmentC& oElement = *oData.vecHorizontal[nElement];
    CandidateS oEnd{nElement, dDistance - oData.vecStarts[nElement], dDistance, EXT_None};
    PointOnOrBeyond(oElement, oEnd.dS, oEnd.oBase, oEnd.dDirection);
    auto* poResult = new Compute3DResultC(oInside);
    spResult.Reset(poResult);
    poResult->SetBasePt(GMP::Point3DC(oEnd.oBase, oInside.GetBasePt().GetZ()));
    poResult->SetPoint(GMP::Point3DC(oEnd.oBase, oInside.GetPoint().GetZ()));
    poResult->SetExtStatus(ALN_Horizontal, EXT_None);
    poResult->SetDistance(ALN_Horizontal, ValueC(dDistance));
    poResult->SetOffset(ALN_Horizontal, ValueC(0.0));
    const GMP::GeometryBaseC::GeometryTypeE eType = oElement.GetGeometryType();
    poResult->SetRadius(ALN_Horizontal, RadiusAt(oElement, eType, oEnd.dS));
    poResult->SetElementType(ALN_Horizontal, SegmentTypeOf(oElement, eType, false));
    poResult->SetSecondCode(ALN_Horizontal, eType);
    poResult->SetDirection(ALN_Horizontal, ValueC(Normalize(oEnd.dDirection)));
    poResult->SetDistance(ALN_Vertical, ValueC(dDistance));
    poResult->SetElementDistance(ALN_Vertical, oData.ProfileElementDistance(dDistance, poInfo->aoAlignment[1]));
    poResult->MirrorFirstPart();
    return true;
}

bool StringlineC::GetElementInfo(const ValueC& oDistance, ElementInfoC& oInfo,
                                 GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    spResult.Release();
    if (!oDistance.IsValid() || !std::isfinite(oDistance.GetDbl()))
    {
        return false;
    }
    return FillElementInfo(oDistance.GetDbl(), m_poData->ProfileX(oDistance.GetDbl()), oInfo, spResult);
}

bool StringlineC::GetElementInfoAtVerticalDistance(const ValueC& oVerticalDistance, ElementInfoC& oInfo,
                                                   GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    spResult.Release();
    const DataS& oData = *m_poData;
    if (!oVerticalDistance.IsValid() || !std::isfinite(oVerticalDistance.GetDbl()))
    {
        return false;
    }
    // Beyond the plan's ends the profile runs on with the distance along the extensions.
    const double dVertical = oVerticalDistance.GetDbl();
    const double dEnd = oData.ProfileX(GetLength());
    double dDistance = dVertical < 0.0 ? dVertical : GetLength() + (dVertical - dEnd);
    if (dVertical >= 0.0 && dVertical <= dEnd &&
        !oData.DistanceAt(oData.dStartChainage + dVertical, 0.0, GetLength(), JOINT_TOLERANCE * std::max(1.0, dEnd), dDistance))
    {
        return false;
    }
    return FillElementInfo(dDistance, dVertical, oInfo, spResult);
}

bool StringlineC::FillElementInfo(double dDistance, double dVerticalDistance, ElementInfoC& oInfo,
                                  GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    const DataS& oData = *m_poData;
    oInfo = ElementInfoC();
    if (!ComputeAtDistance(dDistance, 0.0, 0.0, spResult))
    {
        return false;
    }
    spResult->SetDistance(ALN_Vertical, ValueC(dVerticalDistance));
    size_t nIndex = 0;
    double dStart = 0.0;
    if (GetElementAtDistance(dDistance, nIndex, dStart) != nullptr)
    {
        ElementInfoC::AlignmentS& oPlan = oInfo.Set(ALN_Horizontal);
        oPlan = {ValueC(dStart), ValueC(oData.vecStarts[nIndex + 1] - dStart), nIndex + 1 < oData.vecHorizontal.size(),
                 nIndex > 0, nIndex, ElementInfoC::STATE_Design};
    }
    const int nVertical = oData.VerticalAt(dVerticalDistance);
    if (nVertical >= 0)
    {
        const auto nElement = static_cast<size_t>(nVertical);
        const GMP::SegmentC& oElement = *oData.vecVertical[nElement];
        ElementInfoC::AlignmentS& oProfile = oInfo.Set(ALN_Vertical);
        oProfile = {ValueC(oElement.GetFromPoint().GetX()), ValueC(oElement.GetToPoint().GetX() - oElement.GetFromPoint().GetX()),
                    nElement + 1 < oData.vecVertical.size(), nElement > 0, nElement, ElementInfoC::STATE_Design};
    }
    return true;
}

bool StringlineC::ComputePoint(const ValueC& oDistance, double dHorizontalOffset, double dHeight,
                               GMP::RefCountPtrC<Compute3DResultC>& spResult) const
{
    if (!oDistance.IsValid())
    {
        spResult.Release();
        return false;
    }
    return ComputeAtDistance(oDistance.GetDbl(), dHorizontalOffset, dHeight, spResult);
}

bool StringlineC::GetHzGeometry(SegmentCollectionT& oSegments) const
{
    oSegments.Clear();
    for (const auto& spElement : m_poData->vecHorizontal)
    {
        oSegments.AddItem(GMP::RefCountPtrC<GMP::SegmentC>(spElement->Clone()));
    }
    return !oSegments.IsEmpty();
}

int StringlineC::ProjectPointToCurve(const GMP::Point3DC& oPoint, InfoCollectionT& oInfos, ProjectCollectionT& oResults) const
{
    oResults.Clear();
    const DataS& oData = *m_poData;
    if (oPoint.IsEmpty() || oData.vecHorizontal.empty())
    {
        oInfos.Clear();
        return 0;
    }
    const GMP::Point2DC oQuery = oPoint.Get2D();
    const PieceIndexS& oPieces = oData.Pieces();
    SearchS& oSearch = SearchS::OfThisThread();
    oSearch.Start(oPieces.PieceCount());
    std::vector<CandidateS>& vecCandidates = oSearch.vecCandidates;
    DataS::FootSearchC oFeet(oData, oPieces, oQuery, oSearch);
    oData.CollectExtensions(oPieces, oQuery, vecCandidates);
    oFeet.TakeBest(0);
    // The cells around the point hold what lies near it; the tree searches on for a point
    // whose reach leaves them.
    if (!oPieces.VisitNear(oQuery, 2.0 * PIECE_MARGIN, oFeet, oSearch.oCell))
    {
        oFeet.SearchTree();
    }
    oData.RemoveJointDuplicates(vecCandidates);
    const double dLimit = SEARCH_FACTOR * oFeet.Best() + oData.dSearchBand;
    std::erase_if(vecCandidates, [&](const CandidateS& oCandidate) { return !(oCandidate.dApart <= dLimit); });
    // Few candidates as a rule: sorted in place, without the buffer a stable sort takes.
    for (size_t i = 1; i < vecCandidates.size(); ++i)
    {
        for (size_t j = i; j > 0 && vecCandidates[j].dApart < vecCandidates[j - 1].dApart; --j)
        {
            std::swap(vecCandidates[j], vecCandidates[j - 1]);
        }
    }
    oInfos.Clear();
    for (size_t i = 0; i < vecCandidates.size(); ++i)
    {
        const CandidateS& oCandidate = vecCandidates[i];
        Project3DResultC* poResult = nullptr;
        Polyline3DInfoC* poInfo = nullptr;
        oSearch.NewPlace(i, poResult, poInfo);
        oResults.AddItem(GMP::RefCountPtrC<Project3DResultC>(poResult));
        oInfos.AddItem(GMP::RefCountPtrC<Polyline3DInfoI>(poInfo));
        oData.FillResult(*poResult, oCandidate, oQuery, oPoint.GetZ(), poInfo);
    }
    return static_cast<int>(oResults.GetItemCount());
}

int StringlineC::Intersect(const GMP::LineC& oLine, InfoCollectionT& oInfos, IntersectCollectionT& oResults) const
{
    oResults.Clear();
    oInfos.Clear();
    const DataS& oData = *m_poData;
    if (oLine.IsEmpty() || oData.vecHorizontal.empty())
    {
        return 0;
    }
    const GMP::Point2DC oOrigin = oLine.GetFromPoint().Get2D();
    const GMP::Point2DC oUnit = GMP::Point2DC::FromDirection(oLine.GetDirection());
    std::vector<CandidateS> vecCandidates;
    const ElementTreeS& oTree = oData.Tree();
    std::vector<int> vecStack{0};
    while (!vecStack.empty())
    {
        const ElementTreeS::NodeS& oNode = oTree.vecNodes[vecStack.back()];
        vecStack.pop_back();
        if (!oNode.oBox.MeetsLine(oOrigin, oUnit))
        {
            continue;
        }
        if (oNode.nLeft >= 0)
        {
            vecStack.push_back(oNode.nLeft);
            vecStack.push_back(oNode.nRight);
            continue;
        }
        const size_t nElement = oNode.nFirst;
        const GMP::SegmentC& oElement = *oData.vecHorizontal[nElement];
        for (double dS : oElement.FindLineCrossings(oOrigin, oLine.GetDirection()))
        {
            vecCandidates.push_back({nElement, dS, oData.vecStarts[nElement] + dS, EXT_None});
        }
    }
    if (oData.bExtensionsUsed)
    {
        // The end tangents, as far as the line crosses them beyond the ends.
        const GMP::SegmentC& oFirst = *oData.vecHorizontal.front();
        const GMP::SegmentC& oLast = *oData.vecHorizontal.back();
        const auto fnTangentCrossing = [&](const GMP::Point2DC& oEnd, double dDirection, double& dAlong) {
            const GMP::Point2DC oTangent = GMP::Point2DC::FromDirection(dDirection);
            const double dDet = oTangent.Cross(oUnit);
            if (std::fabs(dDet) < 1e-15)
            {
                return false;
            }
            dAlong = (oOrigin - oEnd).Cross(oUnit) / dDet;
            return true;
        };
        double dAlong = 0.0;
        if (fnTangentCrossing(oFirst.EvaluatePoint(0.0), oFirst.GetFromDir(), dAlong) && dAlong < 0.0)
        {
            vecCandidates.push_back({0, dAlong, dAlong, EXT_Before});
        }
        if (fnTangentCrossing(oLast.EvaluatePoint(oLast.GetLength()), oLast.GetToDir(), dAlong) && dAlong > 0.0)
        {
            const size_t nLast = oData.vecHorizontal.size() - 1;
            vecCandidates.push_back({nLast, oLast.GetLength() + dAlong, GetLength() + dAlong, EXT_After});
        }
    }
    oData.RemoveJointDuplicates(vecCandidates);
    for (CandidateS& oCandidate : vecCandidates)
    {
        Locate(*oData.vecHorizontal[oCandidate.nElement], oCandidate);
        const GMP::Point2DC oBase = oCandidate.oBase;
        auto* poResult = new Intersect3DResultC;
        auto* poInfo = new Polyline3DInfoC;
        oResults.AddItem(GMP::RefCountPtrC<Intersect3DResultC>(poResult));
        oInfos.AddItem(GMP::RefCountPtrC<Polyline3DInfoI>(poInfo));
        oData.FillResult(*poResult, oCandidate, oBase, GMP::UNDEFINED_DOUBLE, poInfo);
        const ValueC oAlongLine((oBase - oOrigin).Dot(oUnit));
        poResult->SetLineOffset(oAlongLine);
        poResult->SetLineOffset(oAlongLine, 1);
    }
    return static_cast<int>(oResults.GetItemCount());
}

void StringlineC::SetSearchBand(double dBand) { m_poData->dSearchBand = std::max(0.0, dBand); }
double StringlineC::GetSearchBand() const { return m_poData->dSearchBand; }
} // namespace KRT
