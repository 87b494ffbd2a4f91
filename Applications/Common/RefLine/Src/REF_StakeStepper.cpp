/*
 * Moves the model's defined point one station along the reference line, stopping earlier at
 * special points the settings ask for. StakeStep reads the model into a StepS, takes the next
 * regular station as target, and lets the walks over horizontal elements, line ends and vertical
 * elements pull the new position nearer. The walks also feed SpecialPointListC, from which the
 * caller's record gets the next point ahead. The base station, stepper state, defined corner point
 * and loaded line stay in the model between steps, so a step depends on what the last one left
 * there.
 */
#include "REF_StakeStepper.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_RefStakeoutController.h"
#include "REF_ReflineLoader.h"

#include "ABL/ReportDbError.h"
#include "GMP/CircularArcC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace REF
{
namespace
{
using ControllerT = RefStakeoutControllerC;
constexpr double PI = std::numbers::pi;
// A line whose two ends lie nearer to each other than this counts as closed.
constexpr double CLOSED_LINE = 0.001;
constexpr double SAME_CORNER = 0.01;
// An arc's centre has no distance of its own along the line. It gets the place just before the
// middle, 49.999 for a middle at 50, so that steps can stop at both in turn.
constexpr double CENTRE_BEFORE_MIDDLE = 0.001;
// A joint whose directions differ by less than this runs straight through.
constexpr double STRAIGHT_THROUGH = 0.01 / 2000.0;
// The radius given for a place that lies on no arc.
constexpr double NO_RADIUS = 1000000.0;
// In these two height modes a corner gets the vertical offset, and the shift where shifts apply,
// on top of the joint's height.
constexpr long HEIGHT_MODE_LINE = 1;
constexpr long HEIGHT_MODE_START = 3;

// The angle from a to b, in (-pi, pi].
double AngleFrom(double dA, double dB)
{
    // The remainder brings the difference to the shortest turn: from 3.0 to -3.0 the difference is
    // -6.0 and the result about 0.283. It can also give exactly -pi, which the next line turns
    // into pi.
    double dAngle = std::remainder(dB - dA, 2.0 * PI);
    return dAngle <= -PI ? dAngle + 2.0 * PI : dAngle;
}

// The direction is an angle from the X axis towards the Y axis. A negative distance moves the
// opposite way, which is how a left offset works with directions that point to the right. The
// height is kept.
GMP::Point3DC Moved(const GMP::Point3DC& oPoint, double dDirection, double dDistance)
{
    return GMP::Point3DC(oPoint.GetX() + dDistance * std::cos(dDirection), oPoint.GetY() + dDistance * std::sin(dDirection),
                         oPoint.GetZ());
}

// The corner states, 1 to 4 in the stored direction of the line, that repeated steps at a
// joint of an offset line visit: {state, found}.
struct CornerS
{
    long lState;
    bool bFound;
};

// Each table is indexed by the present state. Forward runs 0, 1, 2, 3, 4 and then ends; backward
// runs 0, 4, 3, 2, 1 and then ends. State 0 means that the last step did not stop at a corner, and
// a state out of range is treated the same.
CornerS NextCorner(long lState, bool bForward)
{
    static const CornerS s_aForward[] = {{1, true}, {2, true}, {3, true}, {4, true}, {0, false}};
    static const CornerS s_aBackward[] = {{4, true}, {0, false}, {1, true}, {2, true}, {3, true}};
    const long lIndex = lState >= 0 && lState <= 4 ? lState : 0;
    return bForward ? s_aForward[lIndex] : s_aBackward[lIndex];
}

long CornerType(long lState)
{
    switch (lState)
    {
    case 1:
        return ControllerT::DPT_CORNER_1;
    case 2:
        return ControllerT::DPT_CORNER_2;
    case 3:
        return ControllerT::DPT_CORNER_3;
    default:
        return ControllerT::DPT_CORNER_4;
    }
}

// The two nearest special points ahead of "from" within the step's reach.
class SpecialPointListC
{
public:
    SpecialPointListC(double dFrom, double dTo) : m_dFrom(dFrom), m_dTo(dTo) {}

    // Takes a point if it lies within reach and not at the start itself. Distances 8, 5 and 6,
    // given in that order, leave 5 as the nearest and 6 as the second: the 5 pushes the 8 down,
    // then the 6 replaces it.
    void Consider(long lHzType, long lVtType, double dPosition)
    {
        if (!IsBetween(dPosition, m_dFrom, m_dTo) || IsNearlyEqual(dPosition, m_dFrom))
        {
            return;
        }
        const PointS oPoint{std::fabs(dPosition - m_dFrom), lHzType, lVtType};
        if (!HasNearest() || (oPoint.dDistance < m_oNearest.dDistance && !IsNearlyEqual(oPoint.dDistance, m_oNearest.dDistance)))
        {
            m_oSecond = m_oNearest;
            m_oNearest = oPoint;
        }
        else if (IsNearlyEqual(oPoint.dDistance, m_oNearest.dDistance) ||
                 (HasSecond() && IsNearlyEqual(oPoint.dDistance, m_oSecond.dDistance)))
        {
            return;
        }
        else if (!HasSecond() || oPoint.dDistance < m_oSecond.dDistance)
        {
            m_oSecond = oPoint;
        }
    }
    // The second slot keeps its point, so after one call both slots hold the same one. If there
    // was no second, the list reads as empty.
    void PopNearest() { m_oNearest = m_oSecond; }
    bool HasNearest() const { return m_oNearest.dDistance > 0.0; }
    bool HasSecond() const { return m_oSecond.dDistance > 0.0; }
    long GetHzType() const { return m_oNearest.lHzType; }
    long GetVtType() const { return m_oNearest.lVtType; }
    double GetDistance() const { return m_oNearest.dDistance; }

private:
    struct PointS
    {
        // A negative distance marks an empty slot. Points at the start are refused, so a point
        // held has a distance above zero, and that is what HasNearest and HasSecond test.
        double dDistance = -1.0;
        long lHzType = ControllerT::DPT_REGULAR;
        long lVtType = ControllerT::DPT_REGULAR;
    };
    double m_dFrom;
    double m_dTo;
    PointS m_oNearest;
    PointS m_oSecond;
};

// For a missing or empty item the result is false and dValue keeps what the caller put there,
// which is why callers preset it.
bool ReadReal(const RefLineModelC& oModel, long lId, double& dValue)
{
    return oModel.HasItem(lId) && !oModel.IsItemEmpty(lId) && oModel.GetItemVal(lId, dValue);
}

// A missing or empty flag reads as false, as if the setting were off.
bool ReadFlag(const RefLineModelC& oModel, long lId)
{
    bool bValue = false;
    return oModel.HasItem(lId) && !oModel.IsItemEmpty(lId) && oModel.GetItemVal(lId, bValue) && bValue;
}

enum ElementClassE
{
    EC_STRAIGHT,
    EC_ARC,
};

// Everything one step works with, in distances from the stored start of the whole line.
struct StepS
{
    RefLineModelC* poModel = nullptr;
    bool bForward = true;
    bool bReverse = false;
    bool bSegmentTask = false;
    double dSegmentStartDist = 0.0;
    double dLineLength = 0.0;
    double dUsedLength = 0.0;
    // Where the step starts from, which may be a special point between two stations.
    double dDefined = 0.0;
    // The regular station that the increments count from. It moves on when a step ends at its
    // target, not when it stops early, so the stations stay evenly spaced.
    double dBase = 0.0;
    double dSegStart = 0.0;
    double dIncrement = 0.0;
    double dOffset = 0.0;
    bool bOffset = false;
    // In the order in which GetDesignFlags fills them; the accessors below give the entries their
    // meaning.
    bool abOptions[6] = {};
    long lOldState = 0;
    GMP::Point3DC oPrevious;
    double dTarget = 0.0;
    // Starts at dTarget and is moved nearer to dDefined by the walks whenever a special point
    // comes first.
    double dNewPos = 0.0;
    long lHzType = ControllerT::DPT_REGULAR;
    long lVtType = ControllerT::DPT_REGULAR;
    double dCentreOffset = 0.0;

    bool StopAtJoints() const { return abOptions[0]; }
    bool StopAtVertical() const { return abOptions[1]; }
    bool StopAtMiddles() const { return abOptions[2]; }
    bool StopAtCentres() const { return abOptions[3]; }
    bool Corner2() const { return abOptions[4]; }
    bool Corner3() const { return abOptions[5]; }

    // With a line of 100 and a segment starting at 30, the working distance 5 is 35 on the line,
    // or 65 when the line is reversed. ToWorking undoes this: 100 - 65 - 30 = 5.
    double ToLine(double dWorking) const
    {
        const double dDistance = dWorking + (bSegmentTask ? dSegmentStartDist : 0.0);
        return bReverse ? dLineLength - dDistance : dDistance;
    }
    double ToWorking(double dLine) const
    {
        const double dDistance = bReverse ? dLineLength - dLine : dLine;
        return dDistance - (bSegmentTask ? dSegmentStartDist : 0.0);
    }
};

// A corner point of the offset line at the joint P between the direction coming in and the
// one going out; corner 2 lies on the bisector at the offsets' intersection, which a line
// doubling back does not have.
bool ComputeCorner(const StepS& oStep, long lState, const GMP::Point3DC& oJoint, double dDirIn, double dDirOut,
                   GMP::Point3DC& oCorner)
{
    // Corner 1 lies square to the element used first and corner 4 square to the one used next,
    // both on the right for a positive offset. On a reversed line the stored outgoing element is
    // used first, so the two directions change places and the right-hand side is found by adding
    // the quarter turn.
    const double dA1 = oStep.bReverse ? dDirOut + 0.5 * PI : dDirIn - 0.5 * PI;
    const double dA2 = oStep.bReverse ? dDirIn + 0.5 * PI : dDirOut - 0.5 * PI;
    const double dHalf = 0.5 * AngleFrom(dA1, dA2);
    const double dBisector = dA1 + dHalf;
    switch (lState)
    {
    case 1:
        oCorner = Moved(oJoint, dA1, oStep.dOffset);
        break;
    case 2:
        if (IsNearlyZero(std::cos(dHalf)))
        {
            return false;
        }
        // For a line coming in along X, turning left by a quarter and offset by 2, the half angle
        // is 45 degrees and the distance 2 / cos 45 = 2.83. From the joint, corner 1 is (0, -2),
        // corner 2 (2, -2), corner 3 (1.41, -1.41) and corner 4 (2, 0).
        oCorner = Moved(oJoint, dBisector, oStep.dOffset / std::cos(dHalf));
        break;
    case 3:
        oCorner = Moved(oJoint, dBisector, oStep.dOffset);
        break;
    default:
        oCorner = Moved(oJoint, dA2, oStep.dOffset);
        break;
    }
    const ConfigModelC* poConfig = oStep.poModel->GetConfigModel();
    const long lMode = poConfig != nullptr ? poConfig->GetHeightMode() : 0;
    double dHeightOffset = 0.0;
    if (lMode == HEIGHT_MODE_LINE || lMode == HEIGHT_MODE_START)
    {
        dHeightOffset = oStep.poModel->GetDefinedVerticalOffset();
        if (oStep.poModel->GetApplyShifts())
        {
            dHeightOffset += oStep.poModel->GetItemValue(RefLineModelC::MI_VERTICAL_SHIFT).m_dValue;
        }
    }
    // A joint without a height gives a corner without one; adding the offset to an undefined
    // height would make a number that looks real.
    oCorner.SetZ(oJoint.HasHeight() ? oJoint.GetZ() + dHeightOffset : GMP::UNDEFINED_DOUBLE);
    return true;
}

// The corner of a state that the step may stop at: one the settings offer, that can be
// computed and that is not the point the step started from.
bool AcceptCorner(const StepS& oStep, long lState, const GMP::Point3DC& oJoint, double dDirIn, double dDirOut,
                  GMP::Point3DC& oCorner)
{
    // The two middle corners depend on the settings, while 1 and 4 are open to any offset line.
    if ((lState == 2 && !oStep.Corner2()) || (lState == 3 && !oStep.Corner3()))
    {
        return false;
    }
    if (!ComputeCorner(oStep, lState, oJoint, dDirIn, dDirOut, oCorner))
    {
        return false;
    }
    // Where the line bends little or not at all the corners fall together. Without this test the
    // next step would stop on the same spot again. With no previous point there is nothing to
    // compare.
    return oStep.oPrevious.IsEmpty() || oCorner.GetClosestDistance(oStep.oPrevious, 1) >= SAME_CORNER;
}

// From the corner the step started at, the next corner the step may stop at.
CornerS AdvanceCorner(const StepS& oStep, const GMP::Point3DC& oJoint, double dDirIn, double dDirOut,
                      GMP::Point3DC& oCorner)
{
    CornerS oNext = NextCorner(oStep.lOldState, oStep.bForward);
    // With corners 2 and 3 switched off, a forward step from corner 1 refuses both and takes 4;
    // from 4 the table ends and the joint is done. If none is found oCorner may still hold a
    // refused point, so callers have to look at bFound.
    while (oNext.bFound && !AcceptCorner(oStep, oNext.lState, oJoint, dDirIn, dDirOut, oCorner))
    {
        oNext = NextCorner(oNext.lState, oStep.bForward);
    }
    return oNext;
}

void StopAt(StepS& oStep, double dPosition, long lHzType)
{
    oStep.dNewPos = dPosition;
    oStep.lHzType = lHzType;
}

// Decides whether the step stops at the joint where this element begins. Without an offset the
// joint is one point; with one it is a row of corners sharing the same line distance, which
// repeated steps visit one after the other. The corner reached is kept in the model as the defined
// point and the stepper state.
void CheckJoint(StepS& oStep, SpecialPointListC& oList, const KRT::StringlineC& oLine, const GMP::SegmentC& oElement,
                double dElemStart, ElementClassE eClass, ElementClassE ePrevious, double dPrevEndDir)
{
    RefLineModelC& oModel = *oStep.poModel;
    const bool bAtDefined = IsNearlyEqual(dElemStart, oStep.dDefined);
    // A joint at the present end of the step is left out here: the step ends there anyway, and the
    // joint just counts as a point ahead.
    const bool bInRange = IsBetween(dElemStart, oStep.dDefined, oStep.dNewPos) && !IsNearlyEqual(dElemStart, oStep.dNewPos);
    if (!bAtDefined && !bInRange)
    {
        // A joint the step does not reach is only a point ahead.
        oList.Consider(ControllerT::DPT_STRAIGHT_JOINT, ControllerT::DPT_REGULAR, dElemStart);
        return;
    }
    GMP::Point3DC oJoint = oElement.GetFromPoint();
    if (!oJoint.HasHeight())
    {
        oJoint.SetZ(GetHeightOnLine(GMP::Point3DC(oJoint.GetX(), oJoint.GetY()), LinePtrT(const_cast<KRT::StringlineC*>(&oLine))));
    }
    const double dDirOut = oElement.GetFromDir();
    // A step that comes to the joint meets corner 1 when it runs forward and corner 4 when it runs
    // backward.
    CornerS oCorner{oStep.bForward ? 1L : 4L, true};
    GMP::Point3DC oCornerPoint;
    if (oStep.bOffset)
    {
        if (bAtDefined)
        {
            // The step starts at this joint, so it goes on from the corner that the last step left
            // in the stepper state.
            oCorner = AdvanceCorner(oStep, oJoint, dPrevEndDir, dDirOut, oCornerPoint);
        }
        else
        {
            // The result needs no test, as corner 2 is the one that can fail and this is 1 or 4.
            ComputeCorner(oStep, oCorner.lState, oJoint, dPrevEndDir, dDirOut, oCornerPoint);
        }
    }
    // A step that starts at the joint can stop there again if another corner is left; otherwise it
    // moves on along the line.
    const bool bStopPossible = !bAtDefined || (oStep.bOffset && oCorner.bFound);
    if (bStopPossible && bInRange)
    {
        long lType = 0;
        if (!oStep.bOffset)
        {
            if (eClass == EC_ARC)
            {
                // Start and end of a curve are named in the direction of use, so on a reversed
                // line the place where a stored straight meets an arc is the curve's end.
                lType = oStep.bReverse && ePrevious == EC_STRAIGHT ? ControllerT::DPT_CURVE_END : ControllerT::DPT_CURVE_START;
            }
            else if (ePrevious == EC_STRAIGHT)
            {
                lType = ControllerT::DPT_STRAIGHT_JOINT;
            }
            else
            {
                lType = oStep.bReverse ? ControllerT::DPT_CURVE_START : ControllerT::DPT_CURVE_END;
            }
            // Without an offset the distance alone fixes the point, and a corner point in the
            // model would contradict it.
            oModel.ClearDefinedPoint();
        }
        else
        {
            oModel.SetDefinedPoint(oCornerPoint);
            oModel.SetStepperState(oCorner.lState);
            lType = CornerType(oCorner.lState);
            const bool bOuterCorner = lType == ControllerT::DPT_CORNER_1 || lType == ControllerT::DPT_CORNER_4;
            // At a tangent joint corners 1 and 4 are the same point and the word corner would say
            // nothing, so the change between straight and arc names it. Between two straights the
            // corner type stays.
            if (bOuterCorner && std::fabs(AngleFrom(dPrevEndDir, dDirOut)) < STRAIGHT_THROUGH)
            {
                if (eClass == EC_ARC)
                {
                    lType = oStep.bReverse && ePrevious != EC_ARC ? ControllerT::DPT_CURVE_END : ControllerT::DPT_CURVE_START;
                }
                else if (ePrevious == EC_ARC)
                {
                    lType = oStep.bReverse ? ControllerT::DPT_CURVE_START : ControllerT::DPT_CURVE_END;
                }
            }
        }
        StopAt(oStep, dElemStart, lType);
    }
    if (bStopPossible)
    {
        oList.Consider(ControllerT::DPT_STRAIGHT_JOINT, ControllerT::DPT_REGULAR, dElemStart);
    }
}

void CheckArc(StepS& oStep, SpecialPointListC& oList, const GMP::SegmentC& oElement, double dElemStart)
{
    RefLineModelC& oModel = *oStep.poModel;
    const double dMiddle = dElemStart + 0.5 * oElement.GetLength();
    if (oStep.StopAtMiddles())
    {
        if (IsBetween(dMiddle, oStep.dDefined, oStep.dNewPos) && !IsNearlyEqual(dMiddle, oStep.dDefined))
        {
            StopAt(oStep, dMiddle, ControllerT::DPT_ARC_MIDDLE);
            oModel.ClearDefinedPoint();
        }
        oList.Consider(ControllerT::DPT_ARC_MIDDLE, ControllerT::DPT_REGULAR, dMiddle);
    }
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oElement);
    // The middle is tested first. In the stored direction the centre then lies just inside the new
    // end and replaces it, so the centre comes first and the middle with the next step; against
    // the stored direction the order is the other way round.
    const double dCentre = dMiddle - CENTRE_BEFORE_MIDDLE;
    if (oStep.StopAtCentres() && poArc != nullptr && IsBetween(dCentre, oStep.dDefined, oStep.dNewPos) &&
        !IsNearlyEqual(dCentre, oStep.dDefined))
    {
        StopAt(oStep, dCentre, ControllerT::DPT_ARC_CENTRE);
        // The line distance names a place on the arc, so the centre itself has to be handed over
        // as the defined point.
        oModel.SetDefinedPoint(poArc->GetCenterPoint());
        // The centre lies on the inside of the arc: left (negative offset) of a left-hand arc.
        const double dSide = poArc->EvaluateCurvature(0.0) > 0.0 ? -1.0 : 1.0;
        // A left-hand arc of radius 50 gives -50. Used in reverse the same arc turns right, and
        // the offset is 50.
        oStep.dCentreOffset = (oStep.bReverse ? -dSide : dSide) * poArc->GetRadius();
    }
}

// The ends of the used part: its start (4) and its end (8), on a closed offset line the
// corners the settings offer there.
struct LineEndsS
{
    GMP::Point3DC oStart;
    GMP::Point3DC oEnd;
    double dStartDir = 0.0;
    double dEndDir = 0.0;
};

void CheckEnd(StepS& oStep, double dPosition, const GMP::Point3DC& oPoint, const LineEndsS& oEnds, bool bClosed,
              bool bStart)
{
    RefLineModelC& oModel = *oStep.poModel;
    const bool bCornerOptions = oStep.Corner2() || oStep.Corner3();
    // The corner a step arriving from the line's inside takes first.
    const bool bClosedCorner = bClosed && oStep.bOffset && (bStart ? oStep.bForward : !oStep.bForward);
    // The line's end is treated as the place before a joint and its start as the place after one.
    // So the plain end is corner 1, square to the last element used, and the plain start is corner
    // 4, square to the first.
    long lState = bStart ? 4 : 1;
    if (bClosedCorner)
    {
        const bool bFirst = bStart ? oStep.Corner2() : oStep.Corner3();
        const bool bSecond = bStart ? oStep.Corner3() : oStep.Corner2();
        const long lFirst = bStart ? 2 : 3;
        const long lSecond = bStart ? 3 : 2;
        lState = bFirst ? lFirst : (bSecond ? lSecond : lState);
    }
    bool bStop = false;
    if (IsBetween(dPosition, oStep.dDefined, oStep.dNewPos) && !IsNearlyEqual(dPosition, oStep.dDefined))
    {
        bStop = true;
    }
    else if (IsNearlyEqual(dPosition, oStep.dDefined) && oStep.bOffset && bClosed && bCornerOptions)
    {
        const long lPlain = bStart ? 4 : 1;
        // On a closed offset line the step may stay at the same distance and visit the corners
        // still open. Standing at the end in state 1 with corner 3 alone offered, a forward step
        // passes over 2 and stops at 3; the next one passes over 4, finds no more and leaves the
        // end.
        CornerS oNext = NextCorner(oStep.lOldState, oStep.bForward);
        while (oNext.bFound && oNext.lState != lPlain && !(oNext.lState == 2 && oStep.Corner2()) &&
               !(oNext.lState == 3 && oStep.Corner3()))
        {
            oNext = NextCorner(oNext.lState, oStep.bForward);
        }
        bStop = oNext.bFound;
        lState = oNext.lState;
    }
    if (!bStop)
    {
        return;
    }
    GMP::Point3DC oCorner;
    // The end's direction goes in as the incoming one and the start's as the outgoing one, as if
    // the two ends met in a joint. On a closed line they do; on an open one the plain states use
    // just the direction of their own end.
    if (oStep.bOffset && ComputeCorner(oStep, lState, oPoint, oEnds.dEndDir, oEnds.dStartDir, oCorner))
    {
        oModel.SetDefinedPoint(oCorner);
    }
    else
    {
        oModel.ClearDefinedPoint();
    }
    oModel.SetStepperState(lState);
    const long lPlainType = bStart ? ControllerT::DPT_START : ControllerT::DPT_END;
    StopAt(oStep, dPosition, lState == 2 ? ControllerT::DPT_CORNER_2 : (lState == 3 ? ControllerT::DPT_CORNER_3 : lPlainType));
}

// Adds up the element lengths in stored order, so dElemStart is a line distance. The nearest stop
// wins in either direction: stepping up, the first one found shortens the step and later ones lie
// beyond it; stepping down, each nearer one replaces the one before. False means that there is no
// line to walk, and then the step writes no new position.
bool WalkElements(StepS& oStep, SpecialPointListC& oList, LineEndsS& oEnds)
{
    LinePtrT spLine = LoadModelLine(oStep.poModel);
    if (!spLine || spLine->GetHorizontalCount() == 0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const size_t nCount = spLine->GetHorizontalCount();
    double dElemStart = 0.0;
    ElementClassE eClass = EC_STRAIGHT;
    ElementClassE ePrevious = EC_STRAIGHT;
    double dPrevEndDir = 0.0;
    // A segment task uses the chosen segment alone: its ends are that element's.
    const size_t nFirst = oStep.bSegmentTask ? oStep.poModel->GetSegmentIndex() : 0;
    const size_t nLast = oStep.bSegmentTask ? nFirst : nCount - 1;
    for (size_t n = 0; n < nCount; ++n)
    {
        const GMP::SegmentC* poElement = spLine->GetHorizontalElement(n);
        switch (poElement->GetGeometryType())
        {
        case GMP::GeometryBaseC::GT_Multipoint:
        case GMP::GeometryBaseC::GT_LineSegment:
        case GMP::GeometryBaseC::GT_MultipointCurve:
            eClass = EC_STRAIGHT;
            break;
        case GMP::GeometryBaseC::GT_CircularArcSegment:
            eClass = EC_ARC;
            break;
        default:
            // A transition keeps the class of the element before it (a straight at the start).
            break;
        }
        if (n == nFirst)
        {
            oEnds.oStart = poElement->GetFromPoint();
            oEnds.dStartDir = poElement->GetFromDir();
        }
        if (n == nLast)
        {
            oEnds.oEnd = poElement->GetToPoint();
            oEnds.dEndDir = poElement->GetToDir();
        }
        // Inside a chosen segment there are no joints to stop at, and arc middles and centres are
        // skipped too; its two ends are still checked by CheckLineEnds.
        if (!oStep.bSegmentTask)
        {
            // The first element's start is the start of the line and not a joint.
            if (oStep.StopAtJoints() && n > 0)
            {
                CheckJoint(oStep, oList, *spLine, *poElement, dElemStart, eClass, ePrevious, dPrevEndDir);
            }
            if (eClass == EC_ARC)
            {
                CheckArc(oStep, oList, *poElement, dElemStart);
            }
        }
        dElemStart += poElement->GetLength();
        dPrevEndDir = poElement->GetToDir();
        ePrevious = eClass;
    }
    return true;
}

// The ends are tested whatever the settings say, so a step does not run past them unnoticed. This
// comes after the elements, and an end lying nearer than the stop found so far replaces it.
void CheckLineEnds(StepS& oStep, SpecialPointListC& oList, const LineEndsS& oEnds)
{
    const bool bClosed = oEnds.oEnd.GetClosestDistance(oEnds.oStart, 1) < CLOSED_LINE;
    // Reversed, the line is used from its stored end.
    const bool bSwap = oStep.bReverse && !bClosed;
    // In line distances a reversed part runs downwards: with a line of 100 and a segment from 30
    // with length 20, the start is at 70 and the end at 50.
    const double dEnd = oStep.dSegStart + (oStep.bReverse ? -oStep.dUsedLength : oStep.dUsedLength);
    CheckEnd(oStep, oStep.dSegStart, bSwap ? oEnds.oEnd : oEnds.oStart, oEnds, bClosed, true);
    CheckEnd(oStep, dEnd, bSwap ? oEnds.oStart : oEnds.oEnd, oEnds, bClosed, false);
    oList.Consider(ControllerT::DPT_START, ControllerT::DPT_REGULAR, oStep.dSegStart);
    oList.Consider(ControllerT::DPT_END, ControllerT::DPT_REGULAR, dEnd);
}

// A vertical element's high or low point, from its start; false when it has none inside.
bool FindExtremum(const GMP::SegmentC& oElement, double& dAt, bool& bHigh)
{
    // In a vertical element X is the distance along the line and the slope is the grade.
    const double dS = oElement.GetFromPoint().GetX();
    const double dE = oElement.GetToPoint().GetX();
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oElement))
    {
        // An arc is level right above or below its centre, so the centre's distance is the place,
        // provided that it falls inside the element.
        const double dCentre = poArc->GetCenterPoint().GetX();
        if (dCentre > std::min(dS, dE) && dCentre < std::max(dS, dE))
        {
            dAt = dCentre - dS;
            bHigh = poArc->EvaluateCurvature(0.0) < 0.0;
            return true;
        }
        return false;
    }
    if (oElement.GetGeometryType() == GMP::GeometryBaseC::GT_Parabola2Segment ||
        oElement.GetGeometryType() == GMP::GeometryBaseC::GT_Parabola3Segment)
    {
        const double dG1 = std::tan(oElement.GetFromDir());
        const double dG2 = std::tan(oElement.GetToDir());
        if ((dG1 > 0.0) != (dG2 > 0.0) && !IsNearlyEqual(dG1, dG2))
        {
            // The grade changes evenly along a parabola. From 0.02 to -0.03 over 100 it is zero at
            // -0.02 * 100 / -0.05 = 40, and as the grade falls this is a high point.
            dAt = -dG1 * (dE - dS) / (dG2 - dG1);
            bHigh = dG1 > dG2;
            return true;
        }
    }
    return false;
}

void WalkVerticalElements(StepS& oStep, SpecialPointListC& oList)
{
    LinePtrT spLine = LoadModelLine(oStep.poModel);
    if (!spLine)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A line without grades is a line keyed in without heights: it has no vertical points to
    // stop at, and that is no fault.
    RefLineModelC& oModel = *oStep.poModel;
    auto fnConsider = [&](double dPosition, long lVtType) {
        // A horizontal special point at the same place keeps its class; of two vertical
        // points at one place (a curve's end where a grade begins) the later names it.
        const bool bBlocked = oStep.lHzType != ControllerT::DPT_REGULAR && IsNearlyEqual(dPosition, oStep.dNewPos);
        if (IsBetween(dPosition, oStep.dDefined, oStep.dNewPos) && !IsNearlyEqual(dPosition, oStep.dDefined) && !bBlocked)
        {
            // The step now ends at another place, so the horizontal type found before no longer
            // fits. Back at regular, it is classified anew by StakeStep.
            oStep.lHzType = ControllerT::DPT_REGULAR;
            oStep.lVtType = lVtType;
            oStep.dNewPos = dPosition;
            oModel.ClearDefinedPoint();
        }
        oList.Consider(ControllerT::DPT_REGULAR, lVtType, dPosition);
    };
    for (size_t n = 0; n < spLine->GetVerticalCount(); ++n)
    {
        const GMP::SegmentC* poElement = spLine->GetVerticalElement(n);
        // Vertical elements count from the stored start of the line, as the step's own positions
        // do, so no conversion is needed.
        const double dPos = poElement->GetFromPoint().GetX();
        const double dLength = std::fabs(poElement->GetToPoint().GetX() - dPos);
        if (poElement->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment)
        {
            // A straight grade offers its start alone; its end is the start of the next element.
            fnConsider(dPos, ControllerT::DPT_STRAIGHT_JOINT);
            continue;
        }
        fnConsider(dPos, ControllerT::DPT_CURVE_START);
        fnConsider(dPos + dLength, ControllerT::DPT_CURVE_END);
        double dAt = 0.0;
        bool bHigh = false;
        if (FindExtremum(*poElement, dAt, bHigh))
        {
            fnConsider(dPos + dAt, bHigh ? ControllerT::DPT_HIGH_POINT : ControllerT::DPT_LOW_POINT);
        }
    }
}

// Reads what the step needs; false (reported) when something is missing.
bool PrepareStep(StepS& oStep)
{
    RefLineModelC& oModel = *oStep.poModel;
    if (!ReadFlag(oModel, RefLineModelC::MI_USE_INCREMENTS))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oStep.dDefined = oModel.GetItemValue(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE).m_dValue;
    // A base that cannot be read is reported, but the step goes on with 0, the start of the used
    // part.
    if (!ReadReal(oModel, RefLineModelC::MI_BASE_DIST_ALONG_LINE, oStep.dBase))
    {
        UTL_ASSERT_TEXT("pModel->GetItemVal(pModel->MI_BASE_DIST_ALONG_LINE, dBaseDistance)");
    }
    if (!ReadReal(oModel, RefLineModelC::MI_LINE_LENGTH, oStep.dLineLength))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oStep.bReverse = oModel.IsReverseLine();
    oStep.bSegmentTask = IsSegmentTask(oModel.GetTask());
    oStep.dUsedLength = oStep.dLineLength;
    if (oStep.bSegmentTask)
    {
        ReadReal(oModel, RefLineModelC::MI_SEGMENT_START_DIST, oStep.dSegmentStartDist);
        ReadReal(oModel, RefLineModelC::MI_SEGMENT_LENGTH, oStep.dUsedLength);
    }
    // The conversion has to wait until the line's length, its direction of use and the segment's
    // start are known, since ToLine uses all three.
    oStep.dDefined = oStep.ToLine(oStep.dDefined);
    oStep.dBase = oStep.ToLine(oStep.dBase);
    oStep.dSegStart = oStep.ToLine(0.0);
    const ConfigModelC* poConfig = oModel.GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool* pb = oStep.abOptions;
    poConfig->GetDesignFlags(&pb[0], &pb[1], &pb[2], &pb[3], &pb[4], &pb[5]);
    // The increment has to be positive: zero would not move the target, and a negative one would
    // turn round the direction that StakeStep sets by sign.
    if (!ReadReal(oModel, RefLineModelC::MI_INCREMENT_VALUE, oStep.dIncrement) || oStep.dIncrement <= 0.0)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    double dOffset = 0.0;
    if (ReadReal(oModel, RefLineModelC::MI_DEFINED_OFFSET, dOffset) && oModel.GetApplyShifts())
    {
        dOffset += oModel.GetItemValue(RefLineModelC::MI_LEFTRIGHT_SHIFT).m_dValue;
    }
    oStep.dOffset = dOffset;
    // A smaller offset counts as none, and the joints are then single points without corners.
    oStep.bOffset = std::fabs(dOffset) >= 1e-10;
    return true;
}

// On tight curves the step is the curve increment: it ends at the first sample that lies
// on an arc tighter than the radius limit.
void LimitOnTightCurves(StepS& oStep, double dCurveIncrement, double dMinRadius)
{
    // The samples count from the base and not from the step's start, so the closer stations stay
    // evenly spaced. With base 100, target 120, curve increment 5 and start 105, the samples 100
    // and 105 are passed over and 110, if it lies on a tight arc, becomes the target. The
    // increment carries the step's sign and must not be zero.
    for (double dSample = oStep.dBase; IsBetween(dSample, oStep.dBase, oStep.dTarget); dSample += dCurveIncrement)
    {
        if (!IsBetween(dSample, oStep.dDefined, oStep.dTarget) || IsNearlyEqual(dSample, oStep.dDefined))
        {
            continue;
        }
        long lHzType = ControllerT::DPT_UNCLASSIFIED;
        long lVtType = ControllerT::DPT_UNCLASSIFIED;
        double dRadius = NO_RADIUS;
        ClassifyLinePosition(oStep.poModel, dSample, &lHzType, &lVtType, &dRadius);
        if (lHzType == ControllerT::DPT_ON_ARC && std::fabs(dRadius) < dMinRadius)
        {
            oStep.dTarget = dSample;
            return;
        }
        // A place without a class, such as one beyond the line's ends, ends the search and leaves
        // the target as it was.
        if (lHzType == ControllerT::DPT_UNCLASSIFIED)
        {
            return;
        }
    }
}

void ApplyCurveIncrement(StepS& oStep, double dSign)
{
    RefLineModelC& oModel = *oStep.poModel;
    if (!ReadFlag(oModel, RefLineModelC::MI_USE_DIFFERENT_INCREMENTS))
    {
        return;
    }
    // Values that cannot be read stay 0, and the test below then leaves the normal increment in
    // force.
    double dMinRadius = 0.0;
    double dCurveIncrement = 0.0;
    if (!ReadReal(oModel, RefLineModelC::MI_RADIUS_LIMIT, dMinRadius))
    {
        UTL_ASSERT_TEXT("pModel->GetItemVal(RefLineModelC::MI_RADIUS_LIMIT, dMinRadius)");
    }
    if (!ReadReal(oModel, RefLineModelC::MI_CURVE_INCREMENT_VALUE, dCurveIncrement))
    {
        UTL_ASSERT_TEXT("pModel->GetItemVal(RefLineModelC::MI_CURVE_INCREMENT_VALUE, dCurveIncrement)");
    }
    // A curve increment larger than the increment, or no radius limit, leaves the increment.
    if (dCurveIncrement > 0.0 && dCurveIncrement <= oStep.dIncrement && dMinRadius > 0.0)
    {
        LimitOnTightCurves(oStep, dSign * dCurveIncrement, dMinRadius);
    }
}

void WriteRecord(const StepS& oStep, SpecialPointListC& oList, StakeStepS& oRecord)
{
    RefLineModelC& oModel = *oStep.poModel;
    // The step reached its station, so that station becomes the base of the next one. A special
    // point that falls on the same place counts as the station too.
    if (IsNearlyEqual(oStep.dNewPos, oStep.dTarget))
    {
        oModel.SetItemVal(RefLineModelC::MI_BASE_DIST_ALONG_LINE, oStep.ToWorking(oStep.dTarget));
        if (oList.HasNearest())
        {
            // The list measures from the old point; taking off the length of the step gives the
            // distance from the new one. Starting at 100 and ending at 120, a point at 128 gives
            // 28 - 20 = 8.
            oRecord = {oList.GetHzType(), oList.GetVtType(), oList.GetDistance() - std::fabs(oStep.dTarget - oStep.dDefined)};
        }
        return;
    }
    // In these cases the nearest point in the list is not the one the step stopped at: centres are
    // not listed, and a step between corners of one joint has not moved along the line. The record
    // then stays regular with distance 0.
    if (oStep.lHzType == ControllerT::DPT_ARC_CENTRE || IsNearlyEqual(oStep.dNewPos, oStep.dDefined) || !oList.HasSecond())
    {
        return;
    }
    // The nearest point is where the step stopped, so the second is the next one. Starting at 100
    // and stopping at 107, a second point at 115 gives 15 - 7 = 8.
    oList.PopNearest();
    // The list keeps distances without a sign, so the place is tried on both sides of the start;
    // just the side the target lies on can fit.
    const double dAhead = oStep.dDefined + oList.GetDistance();
    const double dBack = oStep.dDefined - oList.GetDistance();
    // The point the next step stops at: it ends at the target at the latest.
    if (!IsBetween(dAhead, oStep.dDefined, oStep.dTarget) && !IsBetween(dBack, oStep.dDefined, oStep.dTarget))
    {
        return;
    }
    oRecord = {oList.GetHzType(), oList.GetVtType(), oList.GetDistance() - std::fabs(oStep.dNewPos - oStep.dDefined)};
}
} // namespace

// Gives the model's line, kept in the model after the first load. One step asks for it several
// times, for each sample on a curve among others, so loading it anew each time would be costly. An
// empty pointer means no line, and callers have to test for it.
LinePtrT LoadModelLine(RefLineModelC* poModel)
{
    ODM::DbDatabaseC* poJob = poModel == nullptr ? nullptr : poModel->GetJobHelper()->GetDatabase();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return LinePtrT();
    }
    long lLineId = 0;
    if (!poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lLineId))
    {
        UTL_ASSERT_TEXT("pModel->GetItemVal(pModel->MI_LINE_INDEX, ulUniqueLineId)");
        return LinePtrT();
    }
    if (lLineId == 0)
    {
        UTL_ASSERT_TEXT("false");
        return LinePtrT();
    }
    RefLineModelC::StepLineS& oKept = poModel->GetStepLine();
    const auto ulLineId = static_cast<unsigned long>(lLineId);
    // Line ids count in each job: another job's line of the same id is another line.
    if (!oKept.spLine || oKept.strJobPath != poJob->GetJobPath() || oKept.ulLineId != ulLineId)
    {
        ReflineLoaderC oLoader;
        LinePtrT spLine;
        try
        {
            oLoader.LoadRefLine(spLine, poJob, ulLineId);
        }
        catch (const ODM::DbErrorC& oError)
        {
            // The step ends without the line; the next step asks the job again.
            ABL::ShowDbErrorMessage(oError);
            return LinePtrT();
        }
        // Stored after the load has succeeded. When it throws, the line kept before stays, and its
        // path and id keep it from being taken for the one asked for.
        oKept = {spLine, poJob->GetJobPath(), ulLineId};
    }
    return oKept.spLine;
}

// Names the kind of element at a line distance, counted from the stored start. Without a model or
// a line the two types are left untouched, so callers preset them; the radius is set in any case.
void ClassifyLinePosition(RefLineModelC* poModel, double dLineDistance, long* plHzType, long* plVtType, double* pdRadius)
{
    *pdRadius = NO_RADIUS;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    LinePtrT spLine = LoadModelLine(poModel);
    if (!spLine)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    *plHzType = ControllerT::DPT_UNCLASSIFIED;
    *plVtType = ControllerT::DPT_UNCLASSIFIED;
    size_t nIndex = 0;
    double dStart = 0.0;
    // Beyond the line's ends (a step past the end) the place has no class.
    const GMP::SegmentC* poElement = spLine->GetElementAtDistance(dLineDistance, nIndex, dStart);
    if (poElement == nullptr)
    {
        return;
    }
    if (IsSegmentTask(poModel->GetTask()))
    {
        double dSegStart = 0.0;
        double dSegLength = 0.0;
        ReadReal(*poModel, RefLineModelC::MI_SEGMENT_START_DIST, dSegStart);
        ReadReal(*poModel, RefLineModelC::MI_SEGMENT_LENGTH, dSegLength);
        double dFrom = dSegStart;
        double dTo = dSegStart + dSegLength;
        // The segment's limits are kept in the direction of use and are turned into line distances
        // here, as ToLine does: 30 and 50 on a reversed line of 100 become 70 and 50.
        if (poModel->IsReverseLine())
        {
            dFrom = spLine->GetLength() - dFrom;
            dTo = spLine->GetLength() - dTo;
        }
        // A place on the line but outside the chosen segment gets no class, just like one beyond
        // the line.
        if (!IsBetween(dLineDistance, dFrom, dTo))
        {
            return;
        }
    }
    switch (poElement->GetGeometryType())
    {
    case GMP::GeometryBaseC::GT_LineSegment:
    case GMP::GeometryBaseC::GT_MultipointCurve:
        *plHzType = ControllerT::DPT_ON_STRAIGHT;
        break;
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        *plHzType = ControllerT::DPT_ON_ARC;
        *pdRadius = poElement->GetFromRadius();
        break;
    default:
        break;
    }
    for (size_t n = 0; n < spLine->GetVerticalCount(); ++n)
    {
        const GMP::SegmentC* poGrade = spLine->GetVerticalElement(n);
        if (!IsBetween(dLineDistance, poGrade->GetFromPoint().GetX(), poGrade->GetToPoint().GetX()))
        {
            continue;
        }
        switch (poGrade->GetGeometryType())
        {
        case GMP::GeometryBaseC::GT_LineSegment:
            *plVtType = ControllerT::DPT_ON_STRAIGHT;
            break;
        case GMP::GeometryBaseC::GT_CircularArcSegment:
        case GMP::GeometryBaseC::GT_VerticalArcSegment:
            *plVtType = ControllerT::DPT_ON_ARC;
            break;
        case GMP::GeometryBaseC::GT_Parabola2Segment:
        case GMP::GeometryBaseC::GT_Parabola3Segment:
            *plVtType = ControllerT::DPT_ON_PARABOLA;
            break;
        default:
            break;
        }
        // The first grade that holds the place decides, also where two grades meet.
        break;
    }
}

void StakeStepForward(RefLineModelC* poModel, StakeStepS* poStep)
{
    StakeStep(poModel, true, poStep);
}

void StakeStepBackward(RefLineModelC* poModel, StakeStepS* poStep)
{
    StakeStep(poModel, false, poStep);
}

void StakeStep(RefLineModelC* poModel, bool bForward, StakeStepS* poStep)
{
    // The caller may pass no record; the step then fills a local one, and the code below needs no
    // further tests.
    StakeStepS oIgnored{};
    StakeStepS& oRecord = poStep != nullptr ? *poStep : oIgnored;
    oRecord = {ControllerT::DPT_REGULAR, ControllerT::DPT_REGULAR, 0.0};
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The items the step writes or counts from have to exist before they are used.
    poModel->DeclareMissingItems({
        REF_LINE_ITEM(MI_BASE_DIST_ALONG_LINE, VT_Real),
        REF_LINE_ITEM(MI_POINT_TYPE_OFFSET, VT_Real),
        REF_LINE_ITEM(MI_DESIGN_POINT_TYPE, VT_Long),
        REF_LINE_ITEM(MI_DESIGN_POINT_VERT_TYPE, VT_Long),
    });
    StepS oStep;
    oStep.poModel = poModel;
    oStep.bForward = bForward;
    // The last point and state are read before they are cleared, since the corner tests need them.
    // Clearing comes before PrepareStep, so a step that ends early leaves no corner of the last
    // one behind.
    poModel->GetDefinedPoint(oStep.oPrevious);
    poModel->ClearDefinedPoint();
    oStep.lOldState = poModel->GetStepperState();
    poModel->SetStepperState(0);
    if (!PrepareStep(oStep))
    {
        return;
    }
    // Forward runs with the direction of use, which on a reversed line is against the
    // stored direction that the line distances count in.
    const double dSign = oStep.bReverse == bForward ? -1.0 : 1.0;
    oStep.dIncrement *= dSign;
    oStep.dTarget = oStep.dBase + oStep.dIncrement;
    // From between two regular stations the step goes to the station it started from first.
    if (!IsBetween(oStep.dDefined, oStep.dBase, oStep.dTarget))
    {
        oStep.dTarget = oStep.dBase;
    }
    // Has to come after the target is fixed and before it is copied to the new position, because a
    // tight curve may shorten it.
    ApplyCurveIncrement(oStep, dSign);
    oStep.dNewPos = oStep.dTarget;
    // The list reaches one increment beyond the target, so that the record can name a point ahead
    // even when the step itself meets none.
    SpecialPointListC oList(oStep.dDefined, oStep.dTarget + oStep.dIncrement);
    LineEndsS oEnds;
    if (!WalkElements(oStep, oList, oEnds))
    {
        return;
    }
    CheckLineEnds(oStep, oList, oEnds);
    if (oStep.StopAtVertical() && !oStep.bSegmentTask)
    {
        // Runs after the horizontal walks, because it gives way to a horizontal special point
        // already found at the same place.
        WalkVerticalElements(oStep, oList);
    }
    double dPointTypeOffset = oStep.lHzType == ControllerT::DPT_ARC_CENTRE ? oStep.dCentreOffset : 0.0;
    // A type that is still regular was not set by a special point, so it is filled from the
    // element at the new place. A special type found in one direction is kept.
    if (oStep.lHzType == ControllerT::DPT_REGULAR || oStep.lVtType == ControllerT::DPT_REGULAR)
    {
        long lHzType = ControllerT::DPT_UNCLASSIFIED;
        long lVtType = ControllerT::DPT_UNCLASSIFIED;
        double dRadius = NO_RADIUS;
        ClassifyLinePosition(poModel, oStep.dNewPos, &lHzType, &lVtType, &dRadius);
        if (oStep.lHzType == ControllerT::DPT_REGULAR)
        {
            oStep.lHzType = lHzType;
            // On an arc the offset item carries the radius, while at an arc's centre it keeps the
            // signed distance to the centre set above.
            dPointTypeOffset = lHzType == ControllerT::DPT_ON_ARC ? dRadius : 0.0;
        }
        if (oStep.lVtType == ControllerT::DPT_REGULAR)
        {
            oStep.lVtType = lVtType;
        }
    }
    poModel->SetItemVal(RefLineModelC::MI_POINT_TYPE_OFFSET, dPointTypeOffset);
    // The model keeps distances in the direction of use from the start of the used part, so the
    // line distance is converted before it and the chainage are stored.
    const double dNewWorking = oStep.ToWorking(oStep.dNewPos);
    poModel->SetItemVal(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE, dNewWorking);
    poModel->SetItemVal(RefLineModelC::MI_DEFINED_CHAINAGE, DistanceToChainage(poModel, dNewWorking));
    WriteRecord(oStep, oList, oRecord);
    poModel->SetItemVal(RefLineModelC::MI_DESIGN_POINT_TYPE, oStep.lHzType);
    poModel->SetItemVal(RefLineModelC::MI_DESIGN_POINT_VERT_TYPE, oStep.lVtType);
}
} // namespace REF
