#pragma once
// What the key-in's entries compute from the values entered and write into the job: lines
// and arcs from job points, points, new line features and segments appended to one, and
// the confirmation of a store. Every write is one transaction of its own: a database
// error is logged and shown, nothing of it stays, and the answer is false.
#include "DDN_InputRecords.h"

#include "ABL/ReportDbError.h"
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"
#include "UTL/Report.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/Polyline2DC.h"
#include "ODM/DbObjectC.h"

#include <functional>
#include <optional>
#include <vector>

namespace ABL
{
class IdGeneratorC;
class PointIdModelC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace DDN
{
class DMDataNewModelDataC;

// The line methods: two points; from the start by azimuth and distance with a zenith
// angle or a height difference.
enum LineMethodE : long
{
    LM_TwoPoints = 1,
    LM_AzimuthZenith = 2,
    LM_AzimuthDHeight = 3,
};
// The arc methods: three points; two points and a radius (positive: clockwise).
enum ArcMethodE : long
{
    AM_ThreePoints = 1,
    AM_Radius = 2,
};
// What a confirmation names.
enum StoreKindE : long
{
    SK_Point = 0,
    SK_Line = 1,
    SK_Appended = 2,
};

// False, the line or arc emptied, when a point cannot be read or the geometry cannot be
// made from the values.
bool ComputeLine(long lMethod, const LineInputC& oInput, GMP::LineC& oLine);
bool ComputeArc(long lMethod, const ArcInputC& oInput, GMP::CircularArcC& oArc);
// The job's newest points, newest first; with fewer points than asked for the last one
// found stands for the rest. False for no count, no job or a job without points.
bool GetNewestPoints(unsigned nCount, const ODM::DbDatabaseC* poDatabase, ODM::DbObjectC& oFirst,
                     ODM::DbObjectC& oSecond, ODM::DbObjectC& oThird);
// The point's id; false (the id empty) for no point, and for a point that is no longer
// usable (removed).
bool GetPointId(StringC& strId, const ODM::DbObjectC& oPoint);
bool HasHeight(const ODM::DbObjectC& oPoint);
// Whether the job holds the id already, as fnFind looks it up: true or false; empty after a
// job error, which is shown (the id is then neither taken nor free).
std::optional<bool> IsIdTaken(const std::function<bool()>& fnFind);
// How a store tells a job-database error: the framework's error message unless the caller
// names another report.
using DbErrorReportT = void (*)(const ODM::DbErrorC&);
// Stores the point under the id, with its height when it has one; the stored point, null
// after a failure.
ODM::DbObjectC StorePoint(const StringC& strId, const GMP::Point3DC& oPoint, ODM::DbDatabaseC* poDatabase,
                          DbErrorReportT pfnReport = ABL::ShowDbErrorMessage);
// Stores the position under the id: as a new point, or, when the job has a point of that
// id, as a measurement of that point, which keeps its own position and records; the point,
// null after a failure.
ODM::DbObjectC StorePosition(const StringC& strId, const GMP::Point3DC& oPoint, ODM::DbDatabaseC* poDatabase,
                             DbErrorReportT pfnReport = ABL::ShowDbErrorMessage);
// A new line feature of that id made of the segment; the feature, null after a failure.
ODM::DbObjectC StoreNewLine(const StringC& strId, const GMP::SegmentC& oSegment, ODM::DbDatabaseC* poDatabase);
// The id model's id moved on past every id a feature of the job has, lines and areas of
// any program alike.
void SkipTakenFeatureIds(ABL::PointIdModelC& oIds, const ODM::DbDatabaseC* poDatabase);
// SHIFT F5 of a new line's id: the generator goes over to its other sequence and the id it
// offers then is one no feature of the job has; false when it could not switch.
bool SwitchLineIdSequence(ABL::IdGeneratorC& oGenerator, ABL::PointIdModelC& oIds, const ODM::DbDatabaseC* poDatabase);
// A new line feature of that id made of the polyline's segments; null after a failure.
ODM::DbObjectC StoreNewPolyline(const StringC& strId, const GMP::Polyline2DC& oPolyline, ODM::DbDatabaseC* poDatabase);
// Whether the line feature is there with a plan polyline that segments can be appended to.
bool HasPlanPolyline(const ODM::DbObjectC& oLine);
// Appends the segment to the line feature; false, nothing written, for no feature, one
// gone, or one whose geometry is no plan polyline (another program's 3D polyline).
bool AppendToLine(const GMP::SegmentC& oSegment, const ODM::DbObjectC& oLine);
// Appends the segment to the line feature this run's entries created last; false, nothing
// written, when there is none or it is gone.
bool AppendToLastLine(const GMP::SegmentC& oSegment, const DMDataNewModelDataC& oData);
// Runs the stores as one transaction: what they wrote stays only when every one of them
// succeeded. A database error is shown and answers false.
bool StoreTogether(const std::function<bool()>& fnStores);
// The points' positions; false when one of them cannot be read.
bool ReadJobPoints(const std::vector<ODM::DbObjectC>& vecRefs, std::vector<GMP::Point3DC>& vecPoints);
// The confirmation on the information line.
void ShowStoreMessage(const StringC& strId, long lKind);
// An entry writes into the job it was given, else into the framework's data job.
void UseDataJobWhenNone(DMDataNewModelDataC& oData);

// A line entry's input page, then its map page; a page the tabs refuse is dropped from its
// pointer, and the entry runs without it.
template <class InputT, class MapT>
void AddInputAndMapPages(GUI::TabbedControllerC& oTabs, InputT*& poInput, MapT*& poMap)
{
    constexpr unsigned long TOK_Input = 5181;
    constexpr unsigned long TOK_Map = 4058;
    if (!oTabs.AddPage(poInput, StringC(0, TOK_Input)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poPageController, StringC(0, TT_INPUT_TOK))");
        poInput = nullptr;
    }
    if (!oTabs.AddPage(poMap, StringC(0, TOK_Map)))
    {
        UTL_ASSERT_TEXT("AddPage(m_poMapController, StringC(0, TT_MAP_TOK))");
        poMap = nullptr;
    }
}
} // namespace DDN
