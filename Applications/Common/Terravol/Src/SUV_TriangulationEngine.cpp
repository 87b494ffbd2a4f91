/*
 * Turns a surface's points and boundary chain into a constrained triangulation and stores its
 * statistics with the surface. Triangulate checks the boundary heights, builds the nodes, runs the
 * Delaunay step, applies the boundary and then writes statistics and valid mark to the job. The
 * result stays in m_pTriangulation, which the getters and the line output read, so a Triangulate
 * has to come before them. Making the convex hull the boundary is a separate path that needs no
 * triangulation. Nodes are raw pointers, deleted by hand on the error paths too.
 */
#include "SUV_TriangulationEngine.h"
#include <algorithm>
#include <memory>
#include "ABL/MessageBoxC.h"
#include "GUI/BusyIndicatorC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_JobOperation.h"
#include "SUV_Surface.h"
#include "TRI_Delaunay.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr double RESOLUTION = 0.0001;
constexpr int INSERTION_MODE = 3;
constexpr int DELAUNAY_OPTION = 0;
constexpr long MSG_TRIANGULATION_ERROR = 6403;
constexpr unsigned long TXT_TRIANGULATION_ERROR = 92;
// The text tokens follow each other without a gap: 14 logical kinds take 126 to 139, so the
// runtime kinds start at 140. A further logical kind would run into the runtime texts.
constexpr unsigned long TXT_FIRST_LOGICAL_ERROR = 126;
constexpr unsigned long TXT_FIRST_RUNTIME_ERROR = 140;
constexpr long MSG_BOUNDARY_WITHOUT_HEIGHT = 6429;
constexpr unsigned long TXT_BOUNDARY_WITHOUT_HEIGHT = 185;
// A boundary that leaves no triangle has no area to triangulate.
constexpr int ERR_TOO_FEW_NODES = 20009;

// The caller owns the new node. Surface points and boundary corners both get their coordinates
// here, so a corner has exactly the coordinates of the node made from the same point. The tag
// leads back to the job point where that is needed, and is 0 elsewhere.
TRI::NodeC* NodeOf(const SuvPointC& oPoint, std::uint32_t nTag)
{
    const GMP::Point3DC& oCoords = oPoint.GetCoords();
    return new TRI::NodeC(TRI::RoundTo(oCoords.GetX(), RESOLUTION), TRI::RoundTo(oCoords.GetY(), RESOLUTION),
                          TRI::RoundTo(oCoords.GetZ(), RESOLUTION), nTag);
}

void DeleteNodes(std::vector<TRI::NodeC*>& vecNodes)
{
    for (TRI::NodeC* poNode : vecNodes)
    {
        delete poNode;
    }
    // Clearing the list leaves no dangling pointers behind, so a second call on it does nothing.
    vecNodes.clear();
}

// The first point of the boundary chain whose job point lost its height after it was added,
// null when every corner has one.
const SuvPointC* FindBoundaryPointWithoutHeight(SurfaceC& oSurface)
{
    BoundaryC& oBoundary = oSurface.GetBoundary();
    const auto itr = std::find_if(oBoundary.ChainBegin(), oBoundary.ChainEnd(),
                                  [](const BoundaryPointC* poPoint) { return !poPoint->HasHeight(); });
    return itr == oBoundary.ChainEnd() ? nullptr : *itr;
}

// The error kind's text token, 0 for a kind without text.
unsigned long ErrorTextToken(int nKind)
{
    // The offset within the range picks the text: kind 20009 gives 126 + 9 = 135, kind 30002 gives
    // 140 + 2 = 142.
    if (nKind >= 20000 && nKind <= 20013)
    {
        return TXT_FIRST_LOGICAL_ERROR + static_cast<unsigned long>(nKind - 20000);
    }
    if (nKind >= 30000 && nKind <= 30006)
    {
        return TXT_FIRST_RUNTIME_ERROR + static_cast<unsigned long>(nKind - 30000);
    }
    return 0;
}
} // namespace

TriangulationEngineC::TriangulationEngineC() = default;

TriangulationEngineC::~TriangulationEngineC() { ClearNodes(); }

void TriangulationEngineC::ClearNodes() { DeleteNodes(m_vecNodes); }

StringC TriangulationEngineC::GetEngineVersion() { return StringC::Format(L"%d.%d.%d", 0, 8, 9); }

void TriangulationEngineC::BuildNodes(SurfaceC& oSurface)
{
    // A run that ended early leaves its nodes in the list, so they go before new ones are added.
    ClearNodes();
    // Only surface points are left out for a missing height. Points of other kinds pass unchecked,
    // because Triangulate has turned back a boundary chain with such a corner before it comes
    // here.
    for (const SuvPointC* poPoint : oSurface.GetPoints())
    {
        // A surface point without a height would be a node at the undefined height.
        if (poPoint->GetKind() != SuvPointC::PK_Surface || poPoint->HasHeight())
        {
            m_vecNodes.push_back(NodeOf(*poPoint, 0));
        }
    }
}

// Callers should read nCoincident and nRemoved only after true: the early ways out return before
// one or both are written.
bool TriangulationEngineC::Triangulate(SurfaceC& oSurface, int& nCoincident, int& nRemoved)
{
    GUI::BusyIndicatorC oBusy;
    // Left out, such a corner would make the boundary another one than the surveyor defined;
    // kept, a node at the undefined height.
    if (const SuvPointC* poPoint = FindBoundaryPointWithoutHeight(oSurface))
    {
        ABL::MessageBoxC oBox(1, MSG_BOUNDARY_WITHOUT_HEIGHT, ODM::DbApplicationC::AT_Terravol,
                              TXT_BOUNDARY_WITHOUT_HEIGHT, ABL::MessageBoxC::BTN_Ok, ABL::MessageBoxC::NO_RESULT);
        oBox.AddArgument(poPoint->GetPointId());
        oBox.Run();
        return false;
    }
    try
    {
        BuildNodes(oSurface);
        // The Delaunay step reports into this list, and its size becomes nCoincident, so entries
        // of an earlier run must not be counted again.
        m_vecCoincidentNodes.clear();
        TRI::DelaunayC oDelaunay(m_vecNodes, &m_vecCoincidentNodes, &m_oProgressIndicator, INSERTION_MODE,
                                 DELAUNAY_OPTION);
        // The former triangulation is given up only here. When the Delaunay step above throws, the
        // getters still answer from the former one.
        m_pTriangulation = std::make_unique<TRI::ConstrainedC>();
        m_pTriangulation->TakeOver(oDelaunay);
        nCoincident = static_cast<int>(m_vecCoincidentNodes.size());
        InsertBoundary(oSurface, nRemoved);
        // Checked after the boundary is applied, since that step can take away the last triangle.
        // Throwing sends this case through the same message box as the engine's own errors.
        if (m_pTriangulation->GetTrigs().empty())
        {
            throw TRI::LogicalErrorC(ERR_TOO_FEW_NODES);
        }
        // The statistics and the mark in one transaction: a job that refuses them is told
        // once, not for every value, and the surface stays as the job keeps it.
        if (!RunInMeasJob(true, [&](ODM::DbDatabaseC&) {
                StoreStatistics(oSurface);
                oSurface.SetTriangulationIsValid(true);
                return true;
            }))
        {
            return false;
        }
        // The input nodes are needed only up to here. After a false return they wait for the next
        // BuildNodes or the destructor.
        ClearNodes();
        return true;
    }
    catch (const TRI::TriangulationErrorC& oError)
    {
        ShowError(oError);
        return false;
    }
}

// Applies the boundary chain to the triangulation already held and counts the nodes this removes.
// The ring is made of fresh nodes, not those in m_vecNodes, so both the ring and the removed nodes
// handed back are deleted here.
bool TriangulationEngineC::InsertBoundary(SurfaceC& oSurface, int& nRemoved)
{
    nRemoved = 0;
    if (!m_pTriangulation)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    std::vector<TRI::NodeC*> vecRing;
    std::vector<TRI::NodeC*> vecRemoved;
    BoundaryC& oBoundary = oSurface.GetBoundary();
    for (auto itr = oBoundary.ChainBegin(); itr != oBoundary.ChainEnd(); ++itr)
    {
        vecRing.push_back(NodeOf(**itr, 0));
    }
    try
    {
        m_pTriangulation->ApplyBoundary(vecRing, true, &vecRemoved);
    }
    catch (const TRI::TriangulationErrorC&)
    {
        // Both lists hold raw pointers, so they must be freed before the error goes on to the
        // caller, which shows it.
        DeleteNodes(vecRing);
        DeleteNodes(vecRemoved);
        throw;
    }
    nRemoved = static_cast<int>(vecRemoved.size());
    DeleteNodes(vecRing);
    DeleteNodes(vecRemoved);
    return true;
}

// Reads m_pTriangulation without a null check, so every caller must have made sure of it first, by
// RequireTriangulation or by having just built it.
TRI::StatisticsC TriangulationEngineC::GetStatistics()
{
    TRI::StatisticsC oStats;
    m_pTriangulation->GetStatistics(oStats);
    return oStats;
}

// Has to run after the boundary is applied, or the figures would cover triangles outside it. X is
// stored as east, Y as north and Z as elevation.
void TriangulationEngineC::StoreStatistics(SurfaceC& oSurface)
{
    const TRI::StatisticsC oStats = GetStatistics();
    if (!oStats.m_bLengthStatsAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bLengthStatsAvailable");
    }
    if (!oStats.m_bVolumeAtZeroAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bVolumeAtZeroAvailable");
    }
    if (!oStats.m_bPositionStatsAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bPositionStatsAvailable");
    }
    TriangulationStatsC& oResults = oSurface.GetTriangulationResults();
    oResults.SetNoTriangles(oStats.m_nTrigs);
    oResults.SetArea2D(oStats.m_dArea2D);
    oResults.SetArea3D(oStats.m_dArea3D);
    oResults.SetPerimeter2D(oStats.m_dPerimeter2D);
    oResults.SetPerimeter3D(oStats.m_dPerimeter3D);
    oResults.SetLongestTriangleSide2D(oStats.m_dLongestSide2D);
    oResults.SetLongestTriangleSide3D(oStats.m_dLongestSide3D);
    oResults.SetEastMin(oStats.m_dMinX);
    oResults.SetEastMax(oStats.m_dMaxX);
    oResults.SetNorthMin(oStats.m_dMinY);
    oResults.SetNorthMax(oStats.m_dMaxY);
    oResults.SetElevationMin(oStats.m_dMinZ);
    oResults.SetElevationMax(oStats.m_dMaxZ);
    oResults.SetVolumeToZeroHeight(oStats.m_dVolumeAtZero);
}

bool TriangulationEngineC::CreateBoundaryFromConvexHull(SurfaceC& oSurface)
{
    // The ids are collected before any point changes its kind. With fewer than two points the list
    // is empty, and the surface then ends up without a boundary.
    const std::vector<long> vecHullIds = ConvexHullIds(oSurface);
    // One transaction: a job that refuses a part of the hull keeps the boundary it had, and
    // the surveyor is told the refusal, not that the boundary was made.
    const bool bDone = RunInMeasJob(true, [&](ODM::DbDatabaseC&) {
        if (!oSurface.MakeAllBoundaryPtsSurface())
        {
            return false;
        }
        for (const long lUniqueId : vecHullIds)
        {
            // Each point is looked up by its id after the old boundary has been given up, and an
            // id that no longer leads to a point is passed over.
            SuvPointC* poPoint = oSurface.FindPointByUniqueId(lUniqueId);
            if (poPoint != nullptr &&
                !SurfaceC::IsKindChanged(oSurface.ChangePointKind(poPoint, SuvPointC::PK_Boundary, nullptr),
                                         SuvPointC::PK_Boundary))
            {
                return false;
            }
        }
        return true;
    });
    if (!bDone)
    {
        // Some points may already have changed their kind in memory when the job refuses, so the
        // surface is read back to match the job.
        oSurface.ReadAgainFromJob();
    }
    return bDone;
}

std::vector<long> TriangulationEngineC::ConvexHullIds(SurfaceC& oSurface)
{
    // A surface of one point or none has no hull: the hull's split needs two nodes at least,
    // and one point alone could not be followed as a boundary either.
    std::vector<long> vecHullIds;
    if (oSurface.GetPoints().size() < 2)
    {
        return vecHullIds;
    }
    // Every point takes part, whatever its kind: the hull is the same before the old boundary
    // is given up and after.
    std::vector<TRI::NodeC*> vecNodes;
    for (const SuvPointC* poPoint : oSurface.GetPoints())
    {
        // The tag carries the point's unique id through the hull search, which returns nodes and
        // not job points.
        vecNodes.push_back(NodeOf(*poPoint, static_cast<std::uint32_t>(poPoint->GetPointUniqueId())));
    }
    std::vector<TRI::NodeC*> vecHull;
    std::vector<TRI::NodeC*> vecInner;
    try
    {
        TRI::GetConvexHull(vecNodes, vecHull, vecInner, TRI::CHM_GrahamScan);
    }
    catch (const TRI::TriangulationErrorC&)
    {
        DeleteNodes(vecNodes);
        throw;
    }
    for (const TRI::NodeC* poNode : vecHull)
    {
        // The ids are copied out of the tags before the nodes are deleted below.
        vecHullIds.push_back(static_cast<long>(poNode->GetTag()));
    }
    DeleteNodes(vecNodes);
    return vecHullIds;
}

// Appends to vecLines without clearing it, so a caller that draws again passes an empty list.
bool TriangulationEngineC::GetTriangulationLines(std::vector<GMP::RefCountPtrC<GMP::LineC>>& vecLines)
{
    if (!RequireTriangulation())
    {
        return false;
    }
    std::vector<TRI::EdgeC*> vecEdges;
    m_pTriangulation->GetEdges(vecEdges);
    for (TRI::EdgeC* poEdge : vecEdges)
    {
        // The lines are for the plan view only: both ends get the undefined height instead of the
        // node's own.
        const GMP::Point3DC oFrom(poEdge->GetN1()->GetX(), poEdge->GetN1()->GetY(), GMP::UNDEFINED_DOUBLE);
        const GMP::Point3DC oTo(poEdge->GetN2()->GetX(), poEdge->GetN2()->GetY(), GMP::UNDEFINED_DOUBLE);
        vecLines.emplace_back(new GMP::LineC(oFrom, oTo));
        // The edges are deleted one by one as their lines are made, since the line keeps only
        // coordinates.
        delete poEdge;
    }
    return true;
}

// The common guard of the methods that read the triangulation: it reports the missing one, and the
// caller returns its neutral value.
bool TriangulationEngineC::RequireTriangulation() const
{
    if (!m_pTriangulation)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

// A result of 0 can mean that there is no triangulation, which is reported through the guard. The
// same holds for the getters below.
int TriangulationEngineC::GetNoNodes() { return RequireTriangulation() ? m_pTriangulation->GetNoNodes() : 0; }

int TriangulationEngineC::GetNoTriangles() { return RequireTriangulation() ? m_pTriangulation->GetNoTrigs() : 0; }

double TriangulationEngineC::GetArea2D() { return RequireTriangulation() ? m_pTriangulation->GetArea2D() : 0.0; }

double TriangulationEngineC::GetArea3D() { return RequireTriangulation() ? m_pTriangulation->GetArea3D() : 0.0; }

double TriangulationEngineC::GetLongestSide2D()
{
    if (!RequireTriangulation())
    {
        return 0.0;
    }
    const TRI::StatisticsC oStats = GetStatistics();
    if (!oStats.m_bLengthStatsAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bLengthStatsAvailable");
    }
    return oStats.m_dLongestSide2D;
}

// Computes the whole statistics again on each call, so a caller that needs the value repeatedly
// should keep it. An elevation of 0.0 is also a possible height, not a sure sign of a missing
// triangulation.
double TriangulationEngineC::GetMinElevation()
{
    if (!RequireTriangulation())
    {
        return 0.0;
    }
    const TRI::StatisticsC oStats = GetStatistics();
    if (!oStats.m_bPositionStatsAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bPositionStatsAvailable");
    }
    return oStats.m_dMinZ;
}

double TriangulationEngineC::GetMaxElevation()
{
    if (!RequireTriangulation())
    {
        return 0.0;
    }
    const TRI::StatisticsC oStats = GetStatistics();
    if (!oStats.m_bPositionStatsAvailable)
    {
        UTL_ASSERT_TEXT("oStats.m_bPositionStatsAvailable");
    }
    return oStats.m_dMaxZ;
}

void TriangulationEngineC::ShowError(const TRI::TriangulationErrorC& oError) const
{
    StringC strText;
    const unsigned long ulToken = ErrorTextToken(oError.GetKind());
    // A kind without a text leaves strText empty; the box then still identifies the error by its
    // number, passed as the second argument.
    if (ulToken != 0)
    {
        strText.LoadTxt(ODM::DbApplicationC::AT_Terravol, ulToken);
    }
    ABL::MessageBoxC oBox(1, MSG_TRIANGULATION_ERROR, ODM::DbApplicationC::AT_Terravol, TXT_TRIANGULATION_ERROR,
                          ABL::MessageBoxC::BTN_Ok, ABL::MessageBoxC::NO_RESULT);
    oBox.AddArgument(strText);
    oBox.AddArgument(StringC::Format(L"%d", oError.GetKind()));
    oBox.Run();
}
} // namespace SUV
