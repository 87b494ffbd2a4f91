#pragma once

namespace GTK
{
// The road-job kinds by the job sub-kind the job database keeps (road 1, rail 2, tunnel 3),
// with the common texts that title their lists and their new jobs: one table, so that a
// picker, its management and a new job never name a kind differently.
struct RoadJobKindS
{
    short nSubKind;
    unsigned long ulJobsToken;
    unsigned long ulNewJobToken;
};

// The kind of the sub-kind, or nullptr for a sub-kind that is no road-job kind.
const RoadJobKindS* FindRoadJobKind(short nSubKind);

// The first word of the management's title: the kind's jobs, "Jobs" for any other sub-kind.
unsigned long RoadJobsTitleToken(short nSubKind);

// The title of a new job of the kind, "New road job" for any other sub-kind.
unsigned long NewRoadJobTitleToken(short nSubKind);
} // namespace GTK
