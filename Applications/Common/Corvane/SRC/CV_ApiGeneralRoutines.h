#pragma once
#include "Common/StringC.h"
#include "GMP/RefCountPtrC.h"
#include "KRT/SectionNodeC.h"
#include "KRT/StringlineC.h"
#include "KRT/ValueC.h"

namespace GUI
{
class BaseDialogC;
class ControllerC;
}

namespace CV
{
class RoadStringlineC;

// The auto-positioning settings of the road configuration, with their values before
// they are read.
struct AutoPositInfoC
{
    long m_lAutoPositType = 0;
    double m_dPositTol = 0.005;
    double m_dHeightTol = 0.002;
    double m_dChainageTol = 0.005;
    double m_dOffsetTol = 0.005;
    long m_lLaserState = 1;
    long m_lMaxIterations = 4;
};

// The title of a page by its panel id, as the active configuration words it.
StringC GetPanelTitle(unsigned long ulPanelId);

// Shows the active configuration's configuration screen as the controller's
// sub-controller CTL_ID_CONFIGURATION. Its key shows through while the screen runs, so a
// screen that is open already stays the only one.
void OpenConfigurationScreen(GUI::ControllerC& oController);

// The deactivation of a page that keeps its choice only when it is left with CONT: the
// framework does not tell the page the exit code, so its controller runs this.
void StoreDialogOnContinue(GUI::BaseDialogC* poDialog, long lExitCode);

// Plan distance between two points given by their coordinates; the direction angle from
// the first to the second and the distance again go to the outputs that are given.
double GetDistance2D(double dX1, double dY1, double dX2, double dY2, double* pdDirection = nullptr,
                     double* pdDistance = nullptr);
// The same on road values: invalid when one coordinate is.
KRT::ValueC GetDistance2DValue(const KRT::ValueC& oX1, const KRT::ValueC& oY1, const KRT::ValueC& oX2,
                               const KRT::ValueC& oY2, KRT::ValueC* poDirection = nullptr,
                               KRT::ValueC* poDistance = nullptr);
// An angle above pi/2 is folded to pi minus itself.
KRT::ValueC GetAcuteAngle(const KRT::ValueC& oValue);
// The neighbouring point, in the increment's direction, of the grid laid from the start
// at every increment; a chainage on the grid gives the next grid point.
double GetNextIncrementChainage(double dChainage, double dStart, double dIncrement);

// The road configuration's scale factor; 1 when it is not applied or the active
// configuration is not the road's.
KRT::ValueC GetScaleFactor();
// Design distance to ground distance (divided by the factor) and back.
KRT::ValueC ScaleDistance(const KRT::ValueC& oValue);
KRT::ValueC UnscaleDistance(const KRT::ValueC& oValue);
KRT::ValueC ScaleChainage(const KRT::ValueC& oChainage, const KRT::ValueC& oReference);
KRT::ValueC UnscaleChainage(const KRT::ValueC& oChainage, const KRT::ValueC& oReference);
// 10000 (unscaled) without a working corridor.
KRT::ValueC GetWorkingCorridor();
AutoPositInfoC GetAutoPositionInfo();

// True when the node has no horizontal value on its line (and, with bVertical, no
// vertical one).
bool IsLineUndefined(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode, bool bVertical);
// True when the node has no horizontal value on its line or on the extension the
// stringline accepted (and, with bVertical, no such vertical value).
bool IsLineUndefinedForStringline(const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode,
                                  const RoadStringlineC* poStringline, bool bVertical);

// Reduces the projections of a point onto a polyline to the nearest one: to the reference
// distance when one is given, else preferring results on the alignment. Answers the
// number of results left.
int SelectNearestProjection(KRT::InfoCollectionT& oPolyline3DInfoCollection, KRT::ProjectCollectionT& oResultCollection,
                            const KRT::ValueC* poReference = nullptr);
// One projection result per crossing of a plan line: the stringline's values at the
// crossing, and as horizontal offset the crossing's position along the plan line with its
// sign reversed (the offset of the plan line's start from the stringline). True when
// the target holds some.
bool GetProjectResultCollection(const KRT::IntersectCollectionT& oIntersections, KRT::ProjectCollectionT& oResults);
// The projections as seen along the line's reverse: each result copied with its
// horizontal offset's sign reversed, left and right swapped. True when the target holds
// some.
bool CopyProjectionResultsMirrored(const KRT::ProjectCollectionT& oSource, KRT::ProjectCollectionT& oTarget);
// The framework's system state: query 1 is true while the GNSS sensor measures, query 2
// while the total station does.
bool QuerySystemState(int nQuery);
} // namespace CV
