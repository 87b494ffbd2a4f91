// The PI list turned into the elements of the plan: a straight between consecutive PIs, an
// arc fitted into the angle of every curve PI and a transition set at every PI that has one.
#include "CVE_PIList.h"

#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "CVE_PITransitionSet.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "GMP/UndefinedValue.h"
#include "GTK_Azimuth.h"
#include "GTK_Reference2D.h"
#include "MAT/Angle.h"
#include "MAT/Intersection.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace CVE
{
namespace
{
using ResultT = PIListResultC::CodeE;
// Serves both as the shortest straight, single transition or plain curve worth appending and as
// the slack BuildCurve allows when a tangent length slightly exceeds its leg. Sets of several
// elements are appended without testing their lengths against it.
constexpr double MIN_LENGTH = 0.001;
// In radians, like the azimuths it is compared with; it comes to about one second of arc.
constexpr double TANGENT_TOLERANCE = 4.848e-6;
// The largest miss, taken separately in easting and in northing, between the computed and the
// expected end of a clothoid, arc and clothoid set; a miss of exactly this much already fails.
constexpr double END_TOLERANCE = 0.001;
// Both the scratch alignment and the copy handed to the model are made with this type, so the two
// have to stay in step.
constexpr int NEW_REFERENCE_TYPE = 4;
constexpr double QUARTER_TURN = std::numbers::pi / 2.0;

// What a set builder needs for one PI. The last two members are references, so a builder that
// takes the set as const still appends to the caller's alignment and moves the caller's end point.
// It is made for one call and must not outlive the rows and locals it refers to.
struct SetS
{
    const PIRowDataC& oRow;
    double dAzimuthIn;
    double dAzimuthOut;
    GTK::GtkReference2DC& oAlignment;
    GMP::Point3DC& oEnd;
};

// The absolute value makes the order of the two azimuths irrelevant.
bool IsTangent(double dAzimuthA, double dAzimuthB)
{
    return CTT::IsLessEqual(std::fabs(GTK::AzimuthDifference(dAzimuthA, dAzimuthB)), TANGENT_TOLERANCE);
}

GMP::Point3DC Point(double dEasting, double dNorthing)
{
    return GMP::Point3DC(dEasting, dNorthing);
}

// Maps a curve-set type to the code reported when its geometry cannot be made. The types not
// listed, the clothoid sets among them, fall to the clothoid code, so a new family of transitions
// needs its own cases here.
ResultT FamilyCode(PIElementTypeE eType)
{
    switch (eType)
    {
    case PIE_Parabola3:
    case PIE_CurveParabola3:
    case PIE_Parabola3Curve:
    case PIE_Parabola3Parabola3:
    case PIE_Parabola3CurveParabola3: return PIListResultC::RES_Parabola3;
    case PIE_Bloss:
    case PIE_CurveBloss:
    case PIE_BlossCurve:
    case PIE_BlossBloss:
    case PIE_BlossCurveBloss: return PIListResultC::RES_Bloss;
    default: return PIListResultC::RES_Clothoid;
    }
}

// The side follows from the sign of the turn from the incoming to the outgoing tangent. A turn of
// zero counts as clockwise, so there is a defined side even for a PI that does not bend.
bool IsClockwise(const SetS& oSet)
{
    return CTT::IsGreaterEqual(GTK::AzimuthDifference(oSet.dAzimuthOut, oSet.dAzimuthIn), 0.0);
}

// A transition that starts at a point in an azimuth; an undefined radius is the straight end.
bool MakeTransition(GMP::TransitionCurveC& oTransition, const GMP::Point3DC& oFrom, double dAzimuth,
                    double dStartRadius, double dEndRadius, double dLength, bool bClockwise)
{
    // Rows and tangents work in azimuths while the segment takes a direction, hence the
    // conversion. Where an element continues another one, the builders pass that element's
    // GetToDir on directly, which must not be converted again.
    return oTransition.Create(oFrom, MAT::ConvertAzimuthDirection(dAzimuth), dStartRadius, dEndRadius, dLength,
                              bClockwise) == GMP::GMP_S_OK;
}

// The arc of radius R that continues an element ending at oFrom in azimuth dFromAzimuth
// until it runs in azimuth dToAzimuth.
bool MakeArcUntil(GMP::CircularArcC& oArc, const GMP::Point3DC& oFrom, double dFromAzimuth, double dToAzimuth,
                  double dRadius, bool bClockwise)
{
    // The centre lies a quarter turn to the right of travel for a clockwise arc and to the left
    // otherwise, and the end is found by stepping back out from the centre on the other side. From
    // (0, 0) with azimuth 0, target azimuth a quarter turn and radius 100 clockwise, the centre is
    // (100, 0) and the end (100, 100).
    const double dSide = bClockwise ? QUARTER_TURN : -QUARTER_TURN;
    const GMP::Point3DC oCentre = GTK::MoveByAzimuth(oFrom, dRadius, MAT::AdjustAngle(dFromAzimuth + dSide));
    const GMP::Point3DC oTo = GTK::MoveByAzimuth(oCentre, dRadius, MAT::AdjustAngle(dToAzimuth - dSide));
    return oArc.Create(oFrom, oTo, dRadius, bClockwise) == GMP::GMP_S_OK;
}

// The set's own PI: the start tangent of its first element crossed with the end tangent of
// its last one.
bool FindSetPI(const GMP::SegmentC& oFirst, const GMP::SegmentC& oLast, GMP::Point2DC& oPI)
{
    // The elements must already be joined to each other, though they may lie anywhere in the
    // plane. The result is a point in that provisional position, which MoveSet then brings onto
    // the row's PI.
    return MAT::IntersectDirections(oFirst.GetStartPoint().Get2D(), oFirst.GetStartDirection(),
                                    oLast.GetEndPoint().Get2D(), oLast.GetEndDirection(), oPI);
}

// Shifts all elements by the same offset, so their joints, directions and tangency stay as they
// were checked before the move. With the set's PI at (40, 30) and the row at (1040, 530),
// everything moves by 1000 and 500.
void MoveSet(std::initializer_list<GMP::SegmentC*> lstElements, const PIRowDataC& oRow, const GMP::Point2DC& oPI)
{
    for (GMP::SegmentC* poElement : lstElements)
    {
        poElement->Move(oRow.m_dEasting - oPI.GetX(), oRow.m_dNorthing - oPI.GetY());
    }
}

// The straight from the end of what is built to the start of the next element; one shorter
// than the shortest element is left out and its gap stays below the design's gap tolerance.
ResultT ConnectTo(GTK::GtkReference2DC& oAlignment, const GMP::Point3DC& oEnd, const GMP::SegmentC& oFirst,
                  ResultT eCreateFailure)
{
    const GMP::Point3DC oStart = oFirst.GetStartPoint();
    // The distance is measured in plan only. When the gap is this short the direction test below
    // is skipped too, since the azimuth of such a tiny straight would say little.
    if (!CTT::IsGreaterEqual(std::hypot(oStart.GetX() - oEnd.GetX(), oStart.GetY() - oEnd.GetY()), MIN_LENGTH))
    {
        return PIListResultC::RES_Ok;
    }
    GMP::LineC oStraight;
    if (oStraight.Create(oEnd, oStart) != GMP::GMP_S_OK)
    {
        return eCreateFailure;
    }
    // This also catches sets that overlap on a shared leg. With PIs 100 apart and tangent lengths
    // of 60 and 50, the second set starts 10 before the first one ends, so the straight runs
    // backwards, half a turn off the element's start azimuth.
    if (!IsTangent(GTK::LineAzimuth(oStraight), GTK::StartAzimuth(oFirst)))
    {
        return PIListResultC::RES_NotTangent;
    }
    return oAlignment.AppendSegment(&oStraight) == 0 ? PIListResultC::RES_Ok : eCreateFailure;
}

// Stops at the first element refused and leaves the earlier ones in the alignment. That does no
// harm because the target is the scratch alignment, which is dropped on failure.
ResultT AppendAll(GTK::GtkReference2DC& oAlignment, std::initializer_list<const GMP::SegmentC*> lstElements,
                  ResultT eFailure)
{
    for (const GMP::SegmentC* poElement : lstElements)
    {
        if (oAlignment.AppendSegment(poElement) != 0)
        {
            return eFailure;
        }
    }
    return PIListResultC::RES_Ok;
}

// Radius and length of a one-transition set after its input method.
void DeriveRadiusLength(const PIRowDataC& oRow, double dParameter, double& dRadius, double& dLength)
{
    // Rests on parameter squared = radius times length. A parameter of 100 with length 50 gives
    // radius 200, and with radius 200 gives length 50. For other methods, or when the divisor is
    // not positive, both values stay as the caller preset them from the row.
    if (oRow.m_eMethod == PIM_ParamLength && dLength > 0.0)
    {
        dRadius = dParameter * dParameter / dLength;
    }
    else if (oRow.m_eMethod == PIM_RadiusParam && dRadius > 0.0)
    {
        dLength = dParameter * dParameter / dRadius;
    }
}

// Both lengths of a two-transition set: from the parameters when the method gives them.
void DeriveLengths(const PIRowDataC& oRow, bool bFromParameters, double& dLengthIn, double& dLengthOut)
{
    dLengthIn = oRow.m_dLengthIn;
    dLengthOut = oRow.m_dLengthOut;
    // The row's own lengths set above remain in force when the radius is not positive, which also
    // keeps the division away from zero.
    if (bFromParameters && oRow.m_dRadius > 0.0)
    {
        dLengthIn = oRow.m_dParamIn * oRow.m_dParamIn / oRow.m_dRadius;
        dLengthOut = oRow.m_dParamOut * oRow.m_dParamOut / oRow.m_dRadius;
    }
}

ResultT BuildSingleTransition(const SetS& oSet)
{
    const PIRowDataC& oRow = oSet.oRow;
    const std::unique_ptr<GMP::TransitionCurveC> poTransition(PIListIteratorC::CreateTransitionCurve(oRow.m_eType));
    // The factory also makes transitions for types that combine one with an arc or a second
    // transition, so the type is tested again to let only the three single kinds through.
    if (poTransition == nullptr || (oRow.m_eType != PIE_Clothoid && oRow.m_eType != PIE_Parabola3 &&
                                    oRow.m_eType != PIE_Bloss))
    {
        return FamilyCode(oRow.m_eType);
    }
    double dStartRadius = oRow.m_dStartRadius;
    double dEndRadius = oRow.m_dEndRadius;
    // An entry transition keeps its values in the row's incoming fields and an exit transition in
    // the outgoing ones; the parameter further down is picked the same way.
    double dLength = oRow.m_bEntry ? oRow.m_dLengthIn : oRow.m_dLengthOut;
    if (oRow.m_bPartial && oRow.m_eType == PIE_Bloss)
    {
        return PIListResultC::RES_Internal;
    }
    // A partial transition has a radius at both ends and uses the row's two radii and its length
    // as stored. A full one has one straight end, at the start for an entry and at the end for an
    // exit, and only then does the input method matter.
    if (!oRow.m_bPartial)
    {
        double dRadius = oRow.m_dRadius;
        DeriveRadiusLength(oRow, oRow.m_bEntry ? oRow.m_dParamIn : oRow.m_dParamOut, dRadius, dLength);
        dStartRadius = oRow.m_bEntry ? GMP::UNDEFINED_DOUBLE : dRadius;
        dEndRadius = oRow.m_bEntry ? dRadius : GMP::UNDEFINED_DOUBLE;
    }
    // Made at the origin because its place is not known until its own PI is; only the azimuth has
    // to be right at this stage.
    if (!MakeTransition(*poTransition, Point(0.0, 0.0), oSet.dAzimuthIn, dStartRadius, dEndRadius, dLength,
                        IsClockwise(oSet)))
    {
        UTL_ASSERT_TEXT("false");
        return FamilyCode(oRow.m_eType);
    }
    // There is no arc to take up a remainder, so radius and length alone must produce the whole
    // turn at the PI. A clothoid of length 50 onto radius 200 turns 50 / 400 = 0.125 radians, and
    // a PI with another deflection is refused here.
    if (!IsTangent(oSet.dAzimuthOut, GTK::EndAzimuth(*poTransition)))
    {
        return PIListResultC::RES_EndDirection;
    }
    const GMP::Point3DC oPI = poTransition->GetPI();
    if (oPI.IsEmpty())
    {
        return PIListResultC::RES_Internal;
    }
    MoveSet({poTransition.get()}, oRow, oPI.Get2D());
    if (const ResultT eResult = ConnectTo(oSet.oAlignment, oSet.oEnd, *poTransition, PIListResultC::RES_Internal);
        eResult != PIListResultC::RES_Ok)
    {
        return eResult;
    }
    // A transition too short to keep is not appended, yet the end point below still moves to its
    // end, so the next straight starts there.
    if (CTT::IsGreaterEqual(poTransition->GetLength(), MIN_LENGTH) &&
        oSet.oAlignment.AppendSegment(poTransition.get()) != 0)
    {
        return PIListResultC::RES_Internal;
    }
    oSet.oEnd = poTransition->GetEndPoint();
    return PIListResultC::RES_Ok;
}

// Places a set of two elements on the row's PI, joins it and appends it.
ResultT PlaceAndAppend(const SetS& oSet, GMP::SegmentC& oFirst, GMP::SegmentC& oSecond)
{
    GMP::Point2DC oPI;
    if (!FindSetPI(oFirst, oSecond, oPI))
    {
        return PIListResultC::RES_Internal;
    }
    // Has to come before ConnectTo, which measures the gap from the set's final start point.
    MoveSet({&oFirst, &oSecond}, oSet.oRow, oPI);
    if (const ResultT eResult = ConnectTo(oSet.oAlignment, oSet.oEnd, oFirst, PIListResultC::RES_Internal);
        eResult != PIListResultC::RES_Ok)
    {
        return eResult;
    }
    if (AppendAll(oSet.oAlignment, {&oFirst, &oSecond}, PIListResultC::RES_Internal) != PIListResultC::RES_Ok)
    {
        return PIListResultC::RES_Internal;
    }
    oSet.oEnd = oSecond.GetEndPoint();
    return PIListResultC::RES_Ok;
}

// The transition uses up part of the turn and the arc runs on from its end until the outgoing
// azimuth is reached. For a clothoid with radius 200, length 50 and a turn of 0.5 radians, the
// transition takes 0.125 and the arc 0.375.
ResultT BuildTransitionCurve(const SetS& oSet)
{
    const PIRowDataC& oRow = oSet.oRow;
    const std::unique_ptr<GMP::TransitionCurveC> poTransition(PIListIteratorC::CreateTransitionCurve(oRow.m_eType));
    if (poTransition == nullptr)
    {
        return FamilyCode(oRow.m_eType);
    }
    double dRadius = oRow.m_dRadius;
    double dLength = oRow.m_dLengthIn;
    DeriveRadiusLength(oRow, oRow.m_dParamIn, dRadius, dLength);
    const bool bClockwise = IsClockwise(oSet);
    GMP::CircularArcC oArc;
    if (!MakeTransition(*poTransition, Point(0.0, 0.0), oSet.dAzimuthIn, GMP::UNDEFINED_DOUBLE, dRadius, dLength,
                        bClockwise) ||
        !MakeArcUntil(oArc, poTransition->GetEndPoint(), GTK::EndAzimuth(*poTransition), oSet.dAzimuthOut, dRadius,
                      bClockwise))
    {
        UTL_ASSERT_TEXT("false");
        return FamilyCode(oRow.m_eType);
    }
    if (!IsTangent(oSet.dAzimuthOut, GTK::EndAzimuth(oArc)))
    {
        return PIListResultC::RES_EndDirection;
    }
    return PlaceAndAppend(oSet, *poTransition, oArc);
}

ResultT BuildTransitionTransition(const SetS& oSet)
{
    const PIRowDataC& oRow = oSet.oRow;
    const std::unique_ptr<GMP::TransitionCurveC> poEntry(PIListIteratorC::CreateTransitionCurve(oRow.m_eType));
    const std::unique_ptr<GMP::TransitionCurveC> poExit(PIListIteratorC::CreateTransitionCurve(oRow.m_eType));
    // Testing one is enough, as both are requested for the same type.
    if (poEntry == nullptr)
    {
        return FamilyCode(oRow.m_eType);
    }
    double dLengthIn = 0.0;
    double dLengthOut = 0.0;
    DeriveLengths(oRow, oRow.m_eMethod == PIM_RadiusParams, dLengthIn, dLengthOut);
    const bool bClockwise = IsClockwise(oSet);
    if (!MakeTransition(*poEntry, Point(0.0, 0.0), oSet.dAzimuthIn, GMP::UNDEFINED_DOUBLE, oRow.m_dRadius, dLengthIn,
                        bClockwise) ||
        poExit->Create(poEntry->GetEndPoint(), poEntry->GetToDir(), oRow.m_dRadius, GMP::UNDEFINED_DOUBLE,
                       dLengthOut, bClockwise) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        return FamilyCode(oRow.m_eType);
    }
    if (!IsTangent(oSet.dAzimuthOut, GTK::EndAzimuth(*poExit)))
    {
        return PIListResultC::RES_EndDirection;
    }
    return PlaceAndAppend(oSet, *poEntry, *poExit);
}

// Built backwards from the outgoing tangent as a transition and an arc, then made again
// forwards from the arc's start, so that the exit transition is the mirror of an entry.
ResultT BuildCurveTransition(const SetS& oSet)
{
    const PIRowDataC& oRow = oSet.oRow;
    const std::unique_ptr<GMP::TransitionCurveC> poTransition(PIListIteratorC::CreateTransitionCurve(oRow.m_eType));
    if (poTransition == nullptr)
    {
        return FamilyCode(oRow.m_eType);
    }
    double dRadius = oRow.m_dRadius;
    double dLength = oRow.m_dLengthOut;
    // The transition lies on the outgoing side, so its length and parameter come from the row's
    // outgoing fields.
    DeriveRadiusLength(oRow, oRow.m_dParamOut, dRadius, dLength);
    // Travelling backwards swaps the roles of the tangents and turns each by half a circle, which
    // also flips the side. A forward turn from azimuth 0 to 0.5 becomes one from pi + 0.5 to pi, a
    // left turn instead of a right one.
    const double dReversedIn = GTK::ReverseAzimuth(oSet.dAzimuthOut);
    const double dReversedOut = GTK::ReverseAzimuth(oSet.dAzimuthIn);
    const bool bReversedClockwise = CTT::IsGreaterEqual(GTK::AzimuthDifference(dReversedOut, dReversedIn), 0.0);
    GMP::CircularArcC oReversedArc;
    if (!MakeTransition(*poTransition, Point(0.0, 0.0), dReversedIn, GMP::UNDEFINED_DOUBLE, dRadius, dLength,
                        bReversedClockwise) ||
        !MakeArcUntil(oReversedArc, poTransition->GetEndPoint(), GTK::EndAzimuth(*poTransition), dReversedOut,
                      dRadius, bReversedClockwise))
    {
        UTL_ASSERT_TEXT("false");
        return FamilyCode(oRow.m_eType);
    }
    if (!IsTangent(dReversedOut, GTK::EndAzimuth(oReversedArc)))
    {
        return PIListResultC::RES_EndDirection;
    }
    GMP::Point2DC oPI;
    // The reversed set lies on the same two tangent lines as the forward one, so their crossing is
    // the same PI.
    if (!FindSetPI(*poTransition, oReversedArc, oPI))
    {
        return PIListResultC::RES_Internal;
    }
    MoveSet({poTransition.get(), &oReversedArc}, oRow, oPI);
    GMP::CircularArcC oArc;
    // Swapping the arc's end points and its side gives the same curve in the forward direction.
    // The arc must be made first, because the transition object is then reused and created anew
    // from the arc's end with its radii exchanged.
    if (oArc.Create(oReversedArc.GetEndPoint(), oReversedArc.GetStartPoint(), dRadius, !bReversedClockwise) !=
            GMP::GMP_S_OK ||
        poTransition->Create(oArc.GetEndPoint(), oArc.GetToDir(), dRadius, GMP::UNDEFINED_DOUBLE, dLength,
                             !bReversedClockwise) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        return FamilyCode(oRow.m_eType);
    }
    if (const ResultT eResult = ConnectTo(oSet.oAlignment, oSet.oEnd, oArc, PIListResultC::RES_Internal);
        eResult != PIListResultC::RES_Ok)
    {
        return eResult;
    }
    if (AppendAll(oSet.oAlignment, {&oArc, poTransition.get()}, PIListResultC::RES_Internal) != PIListResultC::RES_Ok)
    {
        return PIListResultC::RES_Internal;
    }
    oSet.oEnd = poTransition->GetEndPoint();
    return PIListResultC::RES_Ok;
}

// Clothoids only: the set starts at its tangent length before the PI and must end at its
// tangent length after it.
ResultT BuildClothoidCurveClothoid(const SetS& oSet)
{
    const PIRowDataC& oRow = oSet.oRow;
    // Only the size of the turn is kept here; its side is carried by bClockwise and put back as a
    // sign when the arc's end azimuth is worked out.
    const double dDeflection = std::fabs(GTK::AzimuthDifference(oSet.dAzimuthOut, oSet.dAzimuthIn));
    const bool bClockwise = IsClockwise(oSet);
    const double dRadius = oRow.m_dRadius;
    double dLengthIn = 0.0;
    double dLengthOut = 0.0;
    // Lengths are taken from the row only for PIM_RadiusLengths and PIM_Unknown; under every other
    // method they are derived from the two parameters and the radius.
    DeriveLengths(oRow, oRow.m_eMethod != PIM_RadiusLengths && oRow.m_eMethod != PIM_Unknown, dLengthIn, dLengthOut);
    // The clothoids made first where they start, the set placed once their shift is known.
    GMP::ClothoidC oEntry;
    GMP::CircularArcC oArc;
    GMP::ClothoidC oExit;
    double dTangentIn = 0.0;
    double dTangentOut = 0.0;
    // The exit clothoid gets a dummy position and direction, since just its shape is needed to
    // compute the two tangent lengths. It is created again at its real place once the arc is
    // known.
    if (!MakeTransition(oEntry, Point(0.0, 0.0), oSet.dAzimuthIn, GMP::UNDEFINED_DOUBLE, dRadius, dLengthIn,
                        bClockwise) ||
        oExit.Create(Point(0.0, 0.0), 0.0, dRadius, GMP::UNDEFINED_DOUBLE, dLengthOut, bClockwise) != GMP::GMP_S_OK ||
        !ComputeClothoidSetTangents(SetClothoidOf(oEntry), SetClothoidOf(oExit), dRadius, dDeflection, dTangentIn,
                                    dTangentOut))
    {
        return PIListResultC::RES_Clothoid;
    }
    const GMP::Point3DC oPI = Point(oRow.m_dEasting, oRow.m_dNorthing);
    const GMP::Point3DC oStart = GTK::MoveByAzimuth(oPI, dTangentIn, GTK::ReverseAzimuth(oSet.dAzimuthIn));
    // The entry was made at the origin, so moving it by the start point's coordinates puts its
    // start exactly there.
    oEntry.Move(oStart.GetX(), oStart.GetY());
    // The arc takes what the clothoids leave of the turn, each of them using its length over twice
    // the radius. With a deflection of 0.5, lengths 50 and 30 and radius 200, the arc turns 0.5 -
    // 80 / 400 = 0.3 radians.
    if (!MakeArcUntil(oArc, oEntry.GetEndPoint(), GTK::EndAzimuth(oEntry),
                      MAT::AdjustAngle(GTK::EndAzimuth(oEntry) +
                                       (bClockwise ? 1.0 : -1.0) * (dDeflection - (dLengthIn + dLengthOut) /
                                                                                       (2.0 * dRadius))),
                      dRadius, bClockwise) ||
        oExit.Create(oArc.GetEndPoint(), oArc.GetToDir(), dRadius, GMP::UNDEFINED_DOUBLE, dLengthOut, bClockwise) !=
            GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        return PIListResultC::RES_Clothoid;
    }
    // The end is known in two ways, by measuring the outgoing tangent length from the PI and by
    // chaining the three elements. Comparing them shows whether the set closes on the outgoing
    // tangent before anything is appended.
    const GMP::Point3DC oClose = GTK::MoveByAzimuth(oPI, dTangentOut, oSet.dAzimuthOut);
    if (CTT::IsGreaterEqual(std::fabs(oClose.GetX() - oExit.GetEndPoint().GetX()), END_TOLERANCE) ||
        CTT::IsGreaterEqual(std::fabs(oClose.GetY() - oExit.GetEndPoint().GetY()), END_TOLERANCE))
    {
        return PIListResultC::RES_Clothoid;
    }
    if (const ResultT eResult = ConnectTo(oSet.oAlignment, oSet.oEnd, oEntry, PIListResultC::RES_Clothoid);
        eResult != PIListResultC::RES_Ok)
    {
        return eResult;
    }
    if (AppendAll(oSet.oAlignment, {&oEntry, &oArc, &oExit}, PIListResultC::RES_Clothoid) != PIListResultC::RES_Ok)
    {
        return PIListResultC::RES_Clothoid;
    }
    oSet.oEnd = oExit.GetEndPoint();
    return PIListResultC::RES_Ok;
}

// Picks the builder by the order of elements in the set, not by the family. Plain curves and the
// parabola and Bloss sets with an arc between two transitions are dealt with by the caller and
// would end in the default here.
ResultT BuildTransitionSet(const SetS& oSet)
{
    switch (oSet.oRow.m_eType)
    {
    case PIE_Clothoid:
    case PIE_Parabola3:
    case PIE_Bloss: return BuildSingleTransition(oSet);
    case PIE_ClothoidCurve:
    case PIE_Parabola3Curve:
    case PIE_BlossCurve: return BuildTransitionCurve(oSet);
    case PIE_ClothoidClothoid:
    case PIE_Parabola3Parabola3:
    case PIE_BlossBloss: return BuildTransitionTransition(oSet);
    case PIE_CurveClothoid:
    case PIE_CurveParabola3:
    case PIE_CurveBloss: return BuildCurveTransition(oSet);
    case PIE_ClothoidCurveClothoid: return BuildClothoidCurveClothoid(oSet);
    default: return PIListResultC::RES_Internal;
    }
}

// The arc of the row's radius tangent to both legs of its PI; it must fit on the legs.
ResultT BuildCurve(const PIRowDataC& oPrevious, const PIRowDataC& oRow, const PIRowDataC& oNext,
                   GTK::GtkReference2DC& oAlignment, GMP::Point3DC& oEnd)
{
    double dIn = 0.0;
    double dOut = 0.0;
    PIListIteratorC::GetTangentAzimuths(oPrevious, oRow, oNext, dIn, dOut);
    const double dDeflection = GTK::AzimuthDifference(dOut, dIn);
    // Tangent length = radius times the tangent of half the deflection: radius 200 with a quarter
    // turn needs 200 on both legs.
    const double dTangent = oRow.m_dRadius * std::tan(0.5 * std::fabs(dDeflection));
    const double dLegIn = std::hypot(oRow.m_dEasting - oPrevious.m_dEasting, oRow.m_dNorthing - oPrevious.m_dNorthing);
    const double dLegOut = std::hypot(oNext.m_dEasting - oRow.m_dEasting, oNext.m_dNorthing - oRow.m_dNorthing);
    const GMP::Point3DC oPI = Point(oRow.m_dEasting, oRow.m_dNorthing);
    GMP::CircularArcC oArc;
    // The cheap tests come first, so the arc is created only from a real turn, a positive radius
    // and legs long enough. Each leg is measured from PI to PI; a curve that runs into the
    // previous set on the same leg passes here and is stopped by ConnectTo.
    if (dDeflection == 0.0 || !(oRow.m_dRadius > 0.0) || dTangent > dLegIn + MIN_LENGTH ||
        dTangent > dLegOut + MIN_LENGTH ||
        oArc.Create(GTK::MoveByAzimuth(oPI, dTangent, GTK::ReverseAzimuth(dIn)), GTK::MoveByAzimuth(oPI, dTangent, dOut),
                    oRow.m_dRadius, dDeflection > 0.0) != GMP::GMP_S_OK)
    {
        return PIListResultC::RES_Curve;
    }
    if (const ResultT eResult = ConnectTo(oAlignment, oEnd, oArc, PIListResultC::RES_Curve);
        eResult != PIListResultC::RES_Ok)
    {
        return eResult;
    }
    // As with a single transition, an arc too short to keep is skipped while the end point still
    // advances past it.
    if (CTT::IsGreaterEqual(oArc.GetLength(), MIN_LENGTH) && oAlignment.AppendSegment(&oArc) != 0)
    {
        return PIListResultC::RES_Curve;
    }
    oEnd = oArc.GetEndPoint();
    return PIListResultC::RES_Ok;
}

// The straight on to a PI without a curve set; a PI nearer than the shortest element moves
// the end all the same.
ResultT BuildStraight(const PIRowDataC& oRow, GTK::GtkReference2DC& oAlignment, GMP::Point3DC& oEnd)
{
    // Starts from wherever the previous element ended, not from the previous PI. No tangency is
    // tested, because a PI without a curve set may be a kink.
    const GMP::Point3DC oTo = Point(oRow.m_dEasting, oRow.m_dNorthing);
    if (CTT::IsGreaterEqual(std::hypot(oTo.GetX() - oEnd.GetX(), oTo.GetY() - oEnd.GetY()), MIN_LENGTH))
    {
        GMP::LineC oStraight;
        if (oStraight.Create(oEnd, oTo) != GMP::GMP_S_OK || oAlignment.AppendSegment(&oStraight) != 0)
        {
            return PIListResultC::RES_Internal;
        }
    }
    oEnd = oTo;
    return PIListResultC::RES_Ok;
}
} // namespace

PIListResultC& PIListIteratorC::BuildHorizontalAlignment(PIListResultC& oResult)
{
    oResult = PIListResultC();
    if (IsEmpty() || m_poCVEModel == nullptr)
    {
        oResult.m_eResult = PIListResultC::RES_Internal;
        return oResult;
    }
    // Everything is built into this local alignment, so any failure leaves the model's working
    // copy as it was.
    GTK::GtkReference2DC oNew(NEW_REFERENCE_TYPE, false);
    GMP::Point3DC oEnd;
    double dStartChainage = 0.0;
    PIRowDataC* poPrevious = nullptr;
    PIRowDataC* poCurrent = nullptr;
    unsigned short nCurrent = 0;
    // Fills in the result with the code, the row's index and a pointer to the row, which still
    // belongs to the list. Three of the codes also raise an assertion; the others are reported
    // without one.
    const auto Fail = [&](std::int32_t eCode, unsigned short nIndex, PIRowDataC* poRow) -> PIListResultC& {
        if (eCode == PIListResultC::RES_Internal || eCode == PIListResultC::RES_Curve ||
            eCode == PIListResultC::RES_LastNotPlain)
        {
            UTL_ASSERT_TEXT("false");
        }
        oResult = {eCode, nIndex, poRow};
        return oResult;
    };
    // The loop slides a window of previous, current and next row. A plain row can be built as soon
    // as it is read, while a row with a curve set waits for the next one. With a plain row 0, a
    // curve at 1 and plain rows 2 and 3, row 1 is built when i is 2, and row 2 when i is 3.
    for (unsigned short i = 0; i < GetItemCount(); ++i)
    {
        PIRowDataC* poRow = GetPIRowAt(i);
        if (poRow == nullptr)
        {
            return Fail(PIListResultC::RES_Internal, i, nullptr);
        }
        // The first row only provides the start point and the start chainage; no element is made
        // for it.
        if (poPrevious == nullptr)
        {
            oEnd = Point(poRow->m_dEasting, poRow->m_dNorthing);
            dStartChainage = poRow->m_dChainage;
            poPrevious = poRow;
            continue;
        }
        PIRowDataC* poLookAhead = nullptr;
        if (poCurrent == nullptr)
        {
            poCurrent = poRow;
            nCurrent = i;
        }
        else
        {
            poLookAhead = poRow;
        }
        std::int32_t eCode = PIListResultC::RES_Ok;
        const PIElementTypeE eType = poCurrent->m_eType;
        if (eType == PIE_None)
        {
            eCode = BuildStraight(*poCurrent, oNew, oEnd);
        }
        else if (eType == PIE_Parabola3CurveParabola3 || eType == PIE_BlossCurveBloss)
        {
            eCode = FamilyCode(eType);
        }
        else if (eType < PIE_Curve || eType > PIE_BlossCurveBloss)
        {
            // Relies on the enumerators from PIE_Curve to PIE_BlossCurveBloss being consecutive; a
            // new curve-set type has to be placed between them to get past this test.
            eCode = PIListResultC::RES_Internal;
        }
        else if (poLookAhead == nullptr)
        {
            // The outgoing tangent is not known yet, so the row stays current and is tried again
            // with the next row in hand.
            continue;
        }
        else if (eType == PIE_Curve)
        {
            eCode = BuildCurve(*poPrevious, *poCurrent, *poLookAhead, oNew, oEnd);
        }
        else
        {
            double dIn = 0.0;
            double dOut = 0.0;
            GetTangentAzimuths(*poPrevious, *poCurrent, *poLookAhead, dIn, dOut);
            eCode = BuildTransitionSet({*poCurrent, dIn, dOut, oNew, oEnd});
        }
        if (eCode != PIListResultC::RES_Ok)
        {
            return Fail(eCode, nCurrent, poCurrent);
        }
        // After a plain row built without a next one, poCurrent becomes null and the following
        // pass picks up a fresh row. Otherwise the next row becomes current, and its index is i.
        poPrevious = poCurrent;
        poCurrent = poLookAhead;
        nCurrent = i;
        if (poLookAhead == nullptr)
        {
            continue;
        }
        // By now poPrevious is the row just built, so it is that row's mark that is cleared.
        poPrevious->m_bNeighbourChanged = false;
        // The last row has been read as the next row and no further pass will build it, so it is
        // finished here. It has to be plain, since a curve set would need a PI beyond it.
        if (i + 1U == GetItemCount())
        {
            if (poLookAhead->m_eType != PIE_None)
            {
                return Fail(PIListResultC::RES_LastNotPlain, i, poLookAhead);
            }
            if (BuildStraight(*poLookAhead, oNew, oEnd) != PIListResultC::RES_Ok)
            {
                return Fail(PIListResultC::RES_Internal, i, poLookAhead);
            }
        }
    }
    // Happens with a single row, or when the points lie too close together for any element. The
    // result is still RES_Ok, but the working copy, the modified mark and the start chainage stay
    // unchanged.
    if (oNew.IsEmpty())
    {
        return oResult;
    }
    auto poCopy = std::make_unique<GTK::GtkReference2DC>(NEW_REFERENCE_TYPE, false);
    if (poCopy->CopyFrom(&oNew, true) != 0)
    {
        return Fail(PIListResultC::RES_Internal, 0, nullptr);
    }
    // Ownership passes to the model only after the copying has succeeded, and the modified mark
    // and the start chainage change together with it, so the list and the working copy agree.
    m_poCVEModel->m_pAlignmentCopy = std::move(poCopy);
    m_bModified = true;
    m_dStartChainage = dStartChainage;
    return oResult;
}
} // namespace CVE
