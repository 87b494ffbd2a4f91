/*
 * Works out the geometry that the current task uses, with its end points, chainages and heights.
 * GetLineGeometry loads the whole line from the job and derives the used part from it: the line
 * itself, one of its elements, or a chord cut out by distance. Results stay in the caller's
 * pointers and are renewed only when the line, task or segment changes. Heights are taken from the
 * point or the foot first, then interpolated between an element's ends. Geometry distances follow
 * the stored direction, while the model's segment start counts in the direction of use.
 */
#include "REF_LineComputations.h"

#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_ReflineLoader.h"

#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace REF
{
namespace
{
// The grades of a segment join its ends to the millimetre's millionth.
constexpr double JOIN_TOLERANCE = 1e-6;

// The grades that cover the range exactly, moved to start at 0; none when one reaches in
// from outside, is no straight grade or leaves a gap.
std::vector<GMP::LineC> GradesOver(const KRT::StringlineC& oWhole, double dStart, double dLength)
{
    std::vector<GMP::LineC> vecGrades;
    // dCur marks how far the range is covered so far. For start 100 and length 50, grades 80-100,
    // 100-130 and 130-150 give two results: the first ends where the range begins and is passed
    // over, the others come back as 0-30 and 30-50.
    double dCur = dStart;
    const double dEnd = dStart + dLength;
    for (size_t n = 0; n < oWhole.GetVerticalCount() && dCur < dEnd - JOIN_TOLERANCE; ++n)
    {
        const GMP::SegmentC* poGrade = oWhole.GetVerticalElement(n);
        const double dFrom = poGrade->GetFromPoint().GetX();
        if (dFrom < dCur - JOIN_TOLERANCE)
        {
            // A grade such as 80-120 for a range starting at 100 would have to be cut, so the
            // whole range is given up.
            if (poGrade->GetToPoint().GetX() > dCur + JOIN_TOLERANCE)
            {
                return {};
            }
            continue;
        }
        // The result is all or nothing: grades already collected are dropped too, so a caller
        // never gets heights for just a part of the segment.
        if (dFrom > dCur + JOIN_TOLERANCE || poGrade->GetGeometryType() != GMP::GeometryBaseC::GT_LineSegment)
        {
            return {};
        }
        GMP::Point3DC oFrom = poGrade->GetFromPoint();
        GMP::Point3DC oTo = poGrade->GetToPoint();
        // X is the distance along the line in a grade, so only X is moved and the heights in Z
        // stay as they are.
        oFrom.SetX(oFrom.GetX() - dStart);
        oTo.SetX(oTo.GetX() - dStart);
        GMP::LineC oMoved;
        if (oMoved.Create(oFrom, oTo) != GMP::GMP_S_OK)
        {
            return {};
        }
        vecGrades.push_back(oMoved);
        dCur = poGrade->GetToPoint().GetX();
    }
    // Catches both a line whose grades stop early and a last grade that runs past the end: with
    // the range ending at 150, a grade 130-160 leaves dCur at 160 and yields none.
    if (std::fabs(dCur - dEnd) > JOIN_TOLERANCE)
    {
        return {};
    }
    return vecGrades;
}

// The height between an element's end heights by the distance along it from its start.
double HeightAlong(double dFrom, double dTo, double dLength, double dAlong)
{
    // Rejecting a length of zero here also keeps the division below defined.
    if (GMP::IsUndefined(dFrom) || GMP::IsUndefined(dTo) || dLength <= 0.0)
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    // The share is limited to the element, so a point beyond an end takes that end's height. With
    // heights 10 and 12 over a length of 40, a distance of 30 gives 11.5 and a distance of 50
    // gives 12.
    const double dShare = std::clamp(dAlong / dLength, 0.0, 1.0);
    return dFrom + dShare * (dTo - dFrom);
}

// A line without grades whose vertices have heights (a quickline between two job points):
// the height between the element's ends by the distance along it; undefined otherwise.
// The element a foot was found on is the one its distance is looked up on, but at its end
// (where the next one starts) and beyond it: its ends are then read from the foot's
// information, without looking the element up.
double HeightBetweenVertices(const KRT::StringlineC& oLine, double dDistance, const KRT::Polyline3DInfoI* poInfo)
{
    if (poInfo != nullptr)
    {
        const double dStart = poInfo->GetStartDistance(KRT::ALN_Horizontal).GetDbl();
        const double dLength = poInfo->GetLength(KRT::ALN_Horizontal).GetDbl();
        // The line adds up the starts alike.
        const double dEnd = dStart + dLength;
        // The end distance counts only for the last element. An inner element from 100 to 150
        // answers for 149.9 here, while 150 goes on to the lookup below.
        if (dDistance >= dStart && (dDistance < dEnd || (dDistance <= dEnd && poInfo->IsLast(KRT::ALN_Horizontal))))
        {
            return HeightAlong(poInfo->GetStartPoint(KRT::ALN_Horizontal).GetZ(),
                               poInfo->GetEndPoint(KRT::ALN_Horizontal).GetZ(), dLength, dDistance - dStart);
        }
    }
    size_t nIndex = 0;
    double dStart = 0.0;
    const GMP::SegmentC* poElement = oLine.GetElementAtDistance(dDistance, nIndex, dStart);
    if (poElement == nullptr)
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    return HeightAlong(poElement->GetFromPoint().GetZ(), poElement->GetToPoint().GetZ(), poElement->GetLength(),
                       dDistance - dStart);
}

void FillPoint(const GMP::Point3DC& oPoint, double& dNorth, double& dEast, double& dHeight)
{
    // North is Y and east is X in these points; mixing them up would mirror the coordinates.
    dNorth = oPoint.GetY();
    dEast = oPoint.GetX();
    dHeight = oPoint.GetZ();
}
} // namespace

void GetLineGeometry(RefLineModelC* poModel, LinePtrT& spUsed, LinePtrT& spWhole, unsigned long* pulCachedLineId,
                     long* plCachedTask, unsigned long* pulCachedSegment)
{
    // Each cache pointer may be null, which counts as a change. A caller that does pass caches has
    // to pass the same spUsed and spWhole every time, because they are left untouched when nothing
    // has changed. The early returns also leave pointers and caches as they were.
    if (poModel == nullptr || poModel->GetJobHelper()->GetDatabase() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    long lLineId = 0;
    if (!poModel->GetItemVal(RefLineModelC::MI_LINE_INDEX, lLineId))
    {
        UTL_ASSERT_TEXT("pModel->GetItemVal(pModel->MI_LINE_INDEX, ulUniqueLineId)");
        return;
    }
    if (lLineId == 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto ulLineId = static_cast<unsigned long>(lLineId);
    // Compared before the cache is overwritten just below; the other way round no change would
    // ever be seen.
    const bool bChanged = pulCachedLineId == nullptr || *pulCachedLineId != ulLineId;
    if (pulCachedLineId != nullptr)
    {
        *pulCachedLineId = ulLineId;
    }
    if (bChanged)
    {
        ReflineLoaderC oLoader;
        // The former line is let go before loading, so that a load ending in an error cannot leave
        // it in place under the new id.
        spWhole = LinePtrT();
        try
        {
            oLoader.LoadRefLine(spWhole, poModel->GetJobHelper()->GetDatabase(), ulLineId);
        }
        catch (const ODM::DbErrorC& oError)
        {
            // Told once: the cache keeps the line's id, so the positions that follow do not
            // ask the job again until the line, the task or the segment changes.
            ABL::ShowDbErrorMessage(oError);
        }
    }
    const long lTask = poModel->GetTask();
    bool bRecompute = bChanged || plCachedTask == nullptr || *plCachedTask != lTask;
    if (plCachedTask != nullptr)
    {
        *plCachedTask = lTask;
    }
    const bool bSegmentTask = IsSegmentTask(lTask);
    unsigned long ulSegment = 0;
    if (bSegmentTask)
    {
        ulSegment = poModel->GetSegmentIndex();
        // The segment matters and is cached only in segment tasks. Coming back from another task
        // still recomputes, because the task itself has then changed.
        bRecompute = bRecompute || pulCachedSegment == nullptr || *pulCachedSegment != ulSegment;
        if (pulCachedSegment != nullptr)
        {
            *pulCachedSegment = ulSegment;
        }
    }
    if (!bRecompute)
    {
        return;
    }
    if (!bSegmentTask || !spWhole)
    {
        // Both pointers share one line here, and after a failed load both are empty.
        spUsed = spWhole;
        return;
    }
    // The segments are the line's stored pieces: a transition is stored as its chords, which
    // the stringline holds as one element.
    long lSegments = 0;
    poModel->GetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS, lSegments);
    // When the counts agree, or no count is known, the segment index picks the element directly.
    // With 12 stored pieces over 3 elements an index of 5 would match no element, so the piece is
    // cut out by its distances instead.
    spUsed = lSegments <= 0 || static_cast<size_t>(lSegments) == spWhole->GetHorizontalCount()
                 ? ExtractSegment(spWhole, ulSegment)
                 : ExtractChord(poModel, spWhole);
}

LinePtrT ExtractChord(RefLineModelC* poModel, const LinePtrT& spWhole)
{
    double dStart = 0.0;
    double dLength = 0.0;
    if (!poModel->GetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, dStart) ||
        !poModel->GetItemVal(RefLineModelC::MI_SEGMENT_LENGTH, dLength) || dLength <= 0.0)
    {
        return LinePtrT();
    }
    // The start distance counts in the direction of use.
    if (poModel->IsReverseLine())
    {
        // Turns the start round to the stored direction: on a line of 100, a segment of 10
        // starting at 20 in the direction of use begins at 70 in the stored one.
        dStart = spWhole->GetLength() - dStart - dLength;
    }
    GMP::RefCountPtrC<KRT::Compute3DResultC> spFrom;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spTo;
    GMP::LineC oChord;
    // Both ends are computed on the line itself and reduced to their plan position. The chord
    // carries no heights of its own; they come from the grades added below, if GradesOver finds
    // any.
    if (!spWhole->ComputeAtDistance(dStart, 0.0, 0.0, spFrom) || !spWhole->ComputeAtDistance(dStart + dLength, 0.0, 0.0, spTo) ||
        oChord.Create(GMP::Point3DC(spFrom->GetPoint().Get2D()), GMP::Point3DC(spTo->GetPoint().Get2D())) != GMP::GMP_S_OK)
    {
        return LinePtrT();
    }
    LinePtrT spSegment(new KRT::StringlineC());
    if (!spSegment->AddHorizontalElement(oChord))
    {
        return LinePtrT();
    }
    for (const GMP::LineC& oGrade : GradesOver(*spWhole, dStart, dLength))
    {
        spSegment->AddVerticalElement(oGrade);
    }
    // The piece keeps the id, name and extension setting of its line, so it can still be
    // recognised as part of it.
    spSegment->SetExtensionsUsed(spWhole->AreExtensionsUsed());
    spSegment->SetUniqueId(spWhole->GetUniqueId());
    spSegment->SetStringlineName(spWhole->GetStringlineName());
    return spSegment;
}

LinePtrT ExtractSegment(const LinePtrT& spWhole, unsigned long ulSegment)
{
    // A missing line or an index past the last element gives an empty pointer, which callers have
    // to check for.
    if (!spWhole || ulSegment >= spWhole->GetHorizontalCount())
    {
        return LinePtrT();
    }
    const GMP::SegmentC* poElement = spWhole->GetHorizontalElement(ulSegment);
    LinePtrT spSegment(new KRT::StringlineC());
    if (!spSegment->AddHorizontalElement(*poElement))
    {
        return LinePtrT();
    }
    // The grades are counted along the whole line, so the element's start distance there selects
    // them, and GradesOver shifts them to start at 0 like the new segment.
    for (const GMP::LineC& oGrade : GradesOver(*spWhole, spWhole->GetHorizontalStart(ulSegment), poElement->GetLength()))
    {
        if (!spSegment->AddVerticalElement(oGrade))
        {
            UTL_ASSERT_TEXT("spSegment->AddVerticalElement(oGrade)");
        }
    }
    spSegment->SetExtensionsUsed(spWhole->AreExtensionsUsed());
    spSegment->SetUniqueId(spWhole->GetUniqueId());
    spSegment->SetStringlineName(spWhole->GetStringlineName());
    return spSegment;
}

void GetLineEndpoints(RefLineModelC* poModel, const LinePtrT& spWhole, LineDescriptionC& oDescription)
{
    if (poModel == nullptr || !spWhole)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bSegmentTask = IsSegmentTask(poModel->GetTask());
    const unsigned long ulSegment = bSegmentTask ? poModel->GetSegmentIndex() : 0;
    // A line of several elements names no ends of its own outside the segment tasks.
    if ((spWhole->GetHorizontalCount() != 1 && !bSegmentTask) || ulSegment >= spWhole->GetHorizontalCount())
    {
        return;
    }
    const GMP::SegmentC* poElement = spWhole->GetHorizontalElement(ulSegment);
    GMP::Point3DC oStart = poElement->GetFromPoint();
    GMP::Point3DC oEnd = poElement->GetToPoint();
    // The description follows the direction of use, so on a reversed line the stored end becomes
    // the start. The swap comes before the ids are looked up, which keeps each id with its
    // coordinates.
    if (poModel->IsReverseLine())
    {
        std::swap(oStart, oEnd);
    }
    FillPoint(oStart, oDescription.dStartNorth, oDescription.dStartEast, oDescription.dStartHeight);
    GetPointId(oDescription.strStartPtId, poModel, oStart);
    FillPoint(oEnd, oDescription.dEndNorth, oDescription.dEndEast, oDescription.dEndHeight);
    GetPointId(oDescription.strEndPtId, poModel, oEnd);
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poElement))
    {
        oDescription.dRadius = poArc->GetRadius();
        // The point at half the arc length is the same from either end, so a reversed line needs
        // no special case.
        const GMP::Point2DC oMid = poArc->EvaluatePoint(0.5 * poArc->GetLength());
        if (!oMid.IsEmpty())
        {
            // Heights are asked for by distance along the whole line: an arc that starts at 200
            // and is 40 long is asked at 220. Without a valid height the field is set to
            // undefined, not to zero.
            const KRT::ValueC oHeight =
                spWhole->GetHeightAtDistance(spWhole->GetHorizontalStart(ulSegment) + 0.5 * poArc->GetLength());
            const double dHeight = oHeight.IsValid() ? oHeight.GetDbl() : GMP::UNDEFINED_DOUBLE;
            FillPoint(GMP::Point3DC(oMid, dHeight), oDescription.dMidNorth, oDescription.dMidEast,
                      oDescription.dMidHeight);
        }
    }
}

StringC& GetPointId(StringC& strId, RefLineModelC* poModel, const GMP::Point3DC& oPoint)
{
    // Emptied first, so that a missing job, a point without a job id, a failed lookup and a
    // database error all return an empty id.
    strId.Empty();
    ODM::DbDatabaseC* poJob = poModel != nullptr ? poModel->GetJobHelper()->GetDatabase() : nullptr;
    if (poJob == nullptr || oPoint.GetJobPointId() == 0)
    {
        return strId;
    }
    try
    {
        // The guard covers both the search and the load. As it lives inside the try block, it has
        // already ended when the handler shows the error.
        ABL::DbTransactionGuardC oRead(0, 0);
        const ODM::DbObjectC oFound = poJob->FindPointByUniqueId(oPoint.GetJobPointId());
        ODM::DbPointS oStored;
        if (!oFound.IsNull() && poJob->LoadPoint(oFound, oStored))
        {
            strId = oStored.m_strId;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
    return strId;
}

double GetStartChainage(RefLineModelC* poModel)
{
    // The task decides whether chainages count from the line's start or from the segment's.
    return poModel != nullptr ? GetStartChainage(*poModel, IsSegmentTask(poModel->GetTask())) : 0.0;
}

double GetStartChainage(const RefLineModelC& oModel, bool bSegmentTask)
{
    double dStart = 0.0;
    if (!oModel.GetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, dStart))
    {
        dStart = 0.0;
    }
    double dSegmentStart = 0.0;
    // In a segment task with a line start of 1000 and a segment start of 250, counting begins at
    // 1250, so a distance of 30 is chainage 1280. In the other tasks the same distance gives 1030.
    if (bSegmentTask && oModel.GetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, dSegmentStart))
    {
        dStart += dSegmentStart;
    }
    return dStart;
}

double DistanceToChainage(RefLineModelC* poModel, double dDistance)
{
    return GetStartChainage(poModel) + dDistance;
}

double ChainageToDistance(RefLineModelC* poModel, double dChainage)
{
    // The inverse of DistanceToChainage as long as the task, the line and the segment stay the
    // same between the two calls.
    return dChainage - GetStartChainage(poModel);
}

double GetHeightOnLine(const GMP::Point3DC& oPoint, const LinePtrT& spLine)
{
    // The point's own height wins, and an empty point has no position to project, so neither needs
    // the line.
    if (oPoint.HasHeight() || oPoint.IsEmpty())
    {
        return oPoint.GetZ();
    }
    const GMP::RefCountPtrC<KRT::Project3DResultC> spFirst = ProjectNearest(spLine, oPoint);
    // ProjectNearest also returns no foot for a null line, so the line is dereferenced below only
    // when there is one.
    if (!spFirst)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    return GetHeightAtFoot(*spFirst, *spLine);
}

double GetHeightAtFoot(const KRT::Project3DResultC& oFoot, const KRT::StringlineC& oLine,
                       const KRT::Polyline3DInfoI* poInfo)
{
    // The sources are tried in order: the height computed for the foot, the height of its base
    // point, and last the interpolation between the element's vertices, which may still be
    // undefined.
    if (oFoot.GetHeight().IsValid())
    {
        return oFoot.GetHeight().GetDbl();
    }
    if (oFoot.GetBasePt().HasHeight())
    {
        return oFoot.GetBasePt().GetZ();
    }
    return HeightBetweenVertices(oLine, oFoot.GetDistance(KRT::ALN_Horizontal).GetDbl(), poInfo);
}

double GetLineStartHeight(RefLineModelC* poModel)
{
    LinePtrT spUsed;
    LinePtrT spWhole;
    // No caches are passed, so each call loads the line from the job again.
    GetLineGeometry(poModel, spUsed, spWhole, nullptr, nullptr, nullptr);
    if (!spUsed || spUsed->GetHorizontalCount() == 0)
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    const bool bReverse = poModel->IsReverseLine();
    // On a reversed line, use begins at the end point of the last element.
    const GMP::SegmentC* poEnd = spUsed->GetHorizontalElement(bReverse ? spUsed->GetHorizontalCount() - 1 : 0);
    GMP::Point3DC oStart = bReverse ? poEnd->GetToPoint() : poEnd->GetFromPoint();
    // The projection uses the whole line, whose grades are there even when none could be taken
    // over into the used segment.
    return GetHeightOnLine(oStart, spWhole);
}
GMP::RefCountPtrC<KRT::Project3DResultC> ProjectNearest(const LinePtrT& spLine, const GMP::Point3DC& oPoint,
                                                        GMP::RefCountPtrC<KRT::Polyline3DInfoI>* pspInfo)
{
    // Kept from one projection to the next, so that a position's projection allocates no
    // collections; emptied before returning, so that the caller alone holds the foot and
    // the line fills it again once the caller lets it go.
    thread_local KRT::InfoCollectionT s_oInfos;
    // One set of collections per thread, so threads projecting at the same time do not share them.
    thread_local KRT::ProjectCollectionT s_oResults;
    GMP::RefCountPtrC<KRT::Project3DResultC> spFirst;
    // The nearest foot comes first.
    if (spLine && spLine->ProjectPointToCurve(oPoint, s_oInfos, s_oResults) > 0)
    {
        // Foot and information are both taken from index 0 and belong together, as GetHeightAtFoot
        // needs them. Without a foot, *pspInfo keeps its former content.
        s_oResults.GetItem(0, spFirst);
        if (pspInfo != nullptr)
        {
            s_oInfos.GetItem(0, *pspInfo);
        }
    }
    // Clearing gives up only the collections' own references; spFirst and *pspInfo keep what the
    // caller receives.
    s_oResults.Clear();
    s_oInfos.Clear();
    return spFirst;
}
} // namespace REF
