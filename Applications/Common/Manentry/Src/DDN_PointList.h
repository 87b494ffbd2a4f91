#pragma once
// A polyline typed as a list of the job's point ids: "." joins two points by a straight,
// "a(m)b" an arc from a through m to b, "a-b" a run of numbered points by straights, as in
// 1(2)3.4-6. Each segment is checked before it is added; the first fault found stops the
// reading with its message.
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"

namespace GMP
{
class Polyline2DC;
}
namespace ODM
{
class DbDatabaseC;
}

namespace DDN
{
// What reading a list found.
enum PointListResultE : long
{
    PLR_Valid = 0,
    PLR_Empty = 1,
    PLR_UnknownPoint = 2,
    PLR_Syntax = 3,
    PLR_Incomplete = 4,
    PLR_BadRun = 5,
    PLR_BadSegment = 6,
};

// An id of digits only, not starting with 0 unless it is "0"; the empty id counts too.
bool IsNumericId(const StringC& strId);
// The next or previous id by its trailing number (99 -> 100, A9 -> A10; 10 -> 9, 100 ->
// 99); false, the id unchanged, when it has no trailing number to step (or is 0).
bool IncrementId(StringC& strId);
bool DecrementId(StringC& strId);
// Shorter ids first, then by character: for numeric ids their order as numbers.
bool IsIdNotGreater(const StringC& strA, const StringC& strB);

// The segments of a list read into a polyline, emptied first. An extension starts at the
// end point of the line extended, whose id is given: its list may begin with a separator.
class PointListC
{
public:
    PointListC(ODM::DbDatabaseC* poDatabase, GMP::Polyline2DC& oPolyline) : m_poDatabase(poDatabase), m_oPolyline(oPolyline)
    {
    }

    long Parse(const StringC& strList);
    long ParseExtension(const StringC& strList, const ODM::DbObjectC& oStart, const StringC& strStartId);
    // True when the segment can be made: two points, not the same one, apart; for an arc
    // three such points not on one straight line. Said why when not.
    bool CheckLineSegment(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oEnd) const;
    bool CheckArcSegment(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oSecond, const ODM::DbObjectC& oEnd) const;

private:
    long Read(StringC strRest, ODM::DbObjectC oPrevious, StringC strPrevious, bool bExtension);
    long AddStraight(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oEnd);
    long AddArc(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oSecond, const ODM::DbObjectC& oEnd);
    long AddRun(ODM::DbObjectC& oPrevious, const StringC& strFrom, const StringC& strTo, const ODM::DbObjectC& oTo);
    ODM::DbObjectC FindPoint(const StringC& strId) const;
    long RefuseMissing() const;

    ODM::DbDatabaseC* m_poDatabase;
    GMP::Polyline2DC& m_oPolyline;
    mutable bool m_bJobFailed = false;
};
} // namespace DDN
