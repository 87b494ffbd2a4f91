/*
 * Gives each engine failure its number, its fixed text and, as a rule, an assertion report. The
 * base constructor looks the text up by kind, then the derived constructor checks that the kind
 * lies in its own range and reports. RefusedByJob takes a private constructor that skips both the
 * check and the report.
 */
#include "TRI_Error.h"

#include "UTL/Report.h"

namespace TRI
{
namespace
{
struct KindMessageS
{
    int nKind;
    const char* pszMessage;
};

// The texts are part of the engine, not of any application's text database.
constexpr KindMessageS s_aMessages[] = {
    {20000, "Could not insert edge: it intersects a constrained edge."},
    {20001, "The insertion of an edge in a Delaunay triangulation is forbidden."},
    {20002, "The specified constraint is invalid."},
    {20003, "The nodes must be different."},
    {20004, "The specified feature cannot be found in the database."},
    {20005, "The specified feature cannot be overwritten."},
    {20006, "Could not copy: the source triangulation is not a Delaunay one."},
    {20007, "Could not add a node in empty triangulation."},
    {20008, "Could not add node in triangulation: node is outside it."},
    {20009, "Could not triangulate: at least 3 distinct nodes are needed."},
    {20010, "Invalid argument passed to function."},
    {20011, "Feature is not implemented yet."},
    {20012, "Extrapolation is not allowed."},
    {20013, "The volume difference cannot be estimated: the triangulation is not completely "
            "enclosed in the reference one."},
    {30000, "Degeneration case."},
    {30001, "Internal error."},
    {30002, "Feature is not a TerrainModelC."},
    {30003, "A hole has been detected in the terrain model being loaded."},
    {30004, "Cannot continue: an invalid feature has been detected."},
    {30005, "An error occured while reading from the DB4 database."},
    {30006, "An error occured while writing to the DB4 database."},
};

const char* MessageOfKind(int nKind)
{
    // A linear search is enough for a short table that is read only when an error is made. A new
    // kind needs an entry here, or its message is null.
    for (const KindMessageS& oEntry : s_aMessages)
    {
        if (oEntry.nKind == nKind)
        {
            return oEntry.pszMessage;
        }
    }
    return nullptr;
}
} // namespace

// The message points into the constant table, so copying the error while it is thrown allocates
// nothing and the text outlives every copy.
TriangulationErrorC::TriangulationErrorC(int Kind) : m_Kind(Kind), m_pszMessage(MessageOfKind(Kind))
{
}

TriangulationErrorC::~TriangulationErrorC() = default;

LogicalErrorC::LogicalErrorC(int Kind) : TriangulationErrorC(Kind)
{
    // Kind 30001 passed here, for example, fails the check: the number's range must match the
    // class that is caught.
    UTL_VERIFY(20000 <= Kind && Kind <= 29999);
    // Every throw leaves a trace in the assertion report before the exception travels.
    UTL_ASSERT_TEXT("false");
}

LogicalErrorC::~LogicalErrorC() = default;

RuntimeErrorC::RuntimeErrorC(int Kind) : TriangulationErrorC(Kind)
{
    UTL_VERIFY(30000 <= Kind && Kind <= 39999);
    UTL_ASSERT_TEXT("false");
}

// The empty tag parameter only selects this overload; being private, it cannot be named by
// callers, who must go through RefusedByJob.
RuntimeErrorC::RuntimeErrorC(int Kind, UnreportedT) : TriangulationErrorC(Kind) {}

RuntimeErrorC RuntimeErrorC::RefusedByJob() { return RuntimeErrorC(30006, UnreportedT{}); }

RuntimeErrorC::~RuntimeErrorC() = default;
} // namespace TRI
