/*
 * Looks up a job sub-kind in one constant table and supplies its title tokens, with general ones
 * for a sub-kind that has no row.
 */
#include "GTK_RoadJobKinds.h"

#include "ODM/DbJobC.h"

namespace GTK
{
namespace
{
constexpr unsigned long TOK_JOBS = 8701;
constexpr unsigned long TOK_NEW_ROAD_JOB = 8694;

// Each row gives the sub-kind, the token for its job list and the token for a new job, in the
// order of RoadJobKindS.
constexpr RoadJobKindS KINDS[] = {
    {ODM::DbJobC::JSK_Corvane_Road, 8691, TOK_NEW_ROAD_JOB},
    {ODM::DbJobC::JSK_Corvane_Rail, 8689, 8692},
    {ODM::DbJobC::JSK_Corvane_Tunnel, 8690, 8693},
};
} // namespace

const RoadJobKindS* FindRoadJobKind(short nSubKind)
{
    for (const RoadJobKindS& oKind : KINDS)
    {
        if (oKind.nSubKind == nSubKind)
        {
            // Points into the constant table, so it stays valid and must not be deleted.
            return &oKind;
        }
    }
    return nullptr;
}

unsigned long RoadJobsTitleToken(short nSubKind)
{
    const RoadJobKindS* poKind = FindRoadJobKind(nSubKind);
    return poKind == nullptr ? TOK_JOBS : poKind->ulJobsToken;
}

unsigned long NewRoadJobTitleToken(short nSubKind)
{
    const RoadJobKindS* poKind = FindRoadJobKind(nSubKind);
    return poKind == nullptr ? TOK_NEW_ROAD_JOB : poKind->ulNewJobToken;
}
} // namespace GTK
