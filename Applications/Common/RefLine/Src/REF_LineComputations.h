#pragma once
#include "Common/StringC.h"
#include "GMP/Point3DC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/StringlineC.h"

namespace REF
{
class RefLineModelC;

// The ends (and an arc's middle point) of the used part of the line in the direction of use.
struct LineDescriptionC
{
    double dStartNorth = 0.0;
    double dStartEast = 0.0;
    double dStartHeight = 0.0;
    StringC strStartPtId;
    double dEndNorth = 0.0;
    double dEndEast = 0.0;
    double dEndHeight = 0.0;
    StringC strEndPtId;
    double dMidNorth = 0.0;
    double dMidEast = 0.0;
    double dMidHeight = 0.0;
    StringC strMidPtId;
    double dRadius = 0.0;
};

using LinePtrT = GMP::RefCountPtrC<KRT::StringlineC>;

// The used line (the chosen segment in the segment tasks, else the whole line) and the whole
// line of the model's choice. With caches given, the whole line is loaded again only for
// another line and the used line made again only for another line, task or segment; the
// pointers then keep what the caller holds.
void GetLineGeometry(RefLineModelC* poModel, LinePtrT& spUsed, LinePtrT& spWhole, unsigned long* pulCachedLineId,
                     long* plCachedTask, unsigned long* pulCachedSegment);
// A line of the element of that index (in stored order) alone, with the grades that cover it
// exactly; null when there is no such element.
LinePtrT ExtractSegment(const LinePtrT& spWhole, unsigned long ulSegment);
// The chosen segment as the chord of the whole line over its start distance and length:
// the segment of a transition, which the job stores as chords.
LinePtrT ExtractChord(RefLineModelC* poModel, const LinePtrT& spWhole);
void GetLineEndpoints(RefLineModelC* poModel, const LinePtrT& spWhole, LineDescriptionC& oDescription);
// The point id of the job point the line point was made from; empty when none.
StringC& GetPointId(StringC& strId, RefLineModelC* poModel, const GMP::Point3DC& oPoint);

// The chainage of the used part's start.
double GetStartChainage(RefLineModelC* poModel);
// The same for the task's kind known, as a reduction knows it.
double GetStartChainage(const RefLineModelC& oModel, bool bSegmentTask);
double DistanceToChainage(RefLineModelC* poModel, double dDistance);
double ChainageToDistance(RefLineModelC* poModel, double dChainage);
// The point's own height, or for a plan point the height of the line at its foot.
double GetHeightOnLine(const GMP::Point3DC& oPoint, const LinePtrT& spLine);
// The height of the line at a foot found on it: its design height, else its vertices'. The
// foot's information, where given, names the element it was found on.
double GetHeightAtFoot(const KRT::Project3DResultC& oFoot, const KRT::StringlineC& oLine,
                       const KRT::Polyline3DInfoI* poInfo = nullptr);
// Undefined without a line.
double GetLineStartHeight(RefLineModelC* poModel);
// The nearest foot of the point on the line, with its information where asked for; null
// without a line or a foot.
GMP::RefCountPtrC<KRT::Project3DResultC> ProjectNearest(const LinePtrT& spLine, const GMP::Point3DC& oPoint,
                                                        GMP::RefCountPtrC<KRT::Polyline3DInfoI>* pspInfo = nullptr);
} // namespace REF
