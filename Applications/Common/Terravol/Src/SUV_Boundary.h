#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include "ODM/DbGenericResultC.h"
#include "ODM/DbObjectC.h"
#include "SUV_Points.h"

namespace ODM
{
class DbDatabaseC;
} // namespace ODM

namespace SUV
{
// The boundary chain of a surface, kept twice: in memory as the boundary points in chain
// order (not owned; the surface owns its points), and in the job as the links in each
// boundary record with the chain's ends and count in the surface's results record.
class BoundaryC
{
public:
    explicit BoundaryC(const ODM::DbObjectC& oResultRef);
    BoundaryC(const BoundaryC&) = delete;
    BoundaryC& operator=(const BoundaryC&) = delete;
    ~BoundaryC();

    long GetNoPoints() const { return m_nNoPoints; }
    BoundaryPointC* GetFirstPoint() const;
    // With an empty chain in memory the last point is read from the job: the caller then
    // owns the point answered.
    BoundaryPointC* GetLastPoint() const;
    // Null at the ends of the chain and outside it; the chain does not wrap round.
    BoundaryPointC* GetNextPoint(long lPosition) const;
    BoundaryPointC* GetPreviousPoint(long lPosition) const;
    bool FindPoint(const SuvPointC* poPoint, long& lPosition) const;
    std::vector<BoundaryPointC*>& GetPoints() { return *m_pPointsVector; }

    bool SetFirstBoundaryPoint(const BoundaryPointC& oPoint);
    bool SetLastBoundaryPoint(const BoundaryPointC& oPoint);
    void ClearBoundaryEnds();
    void SetNoBoundaryPoints(long lCount);
    // The count as the surface record holds it, read with the surface: nothing to write.
    void TakeStoredCount(long lCount) { m_nNoPoints = lCount; }
    void TouchRecord();
    bool FindBoundaryPointResult(const ODM::DbObjectC& oJobPoint, ODM::DbGenericResultC& oRecord) const;
    bool EndsMatchJob() const;
    bool RemovePoint(SuvPointC* poPoint);
    bool TestSortedVector() const;
    bool SortVector();

    // The chain as memory holds it (vector, count and links), to be put back after an
    // operation whose job writes were rolled back.
    struct ChainStateS
    {
        std::vector<BoundaryPointC*> vecChain;
        long nNoPoints = 0;
        std::vector<std::pair<long, long>> vecLinks;
    };
    ChainStateS SaveState() const;
    void RestoreState(const ChainStateS& oState);

    // Chain editing: every link, end and count is written into the job at once.
    void AppendPoint(BoundaryPointC* poPoint);
    void InsertPointAfter(BoundaryPointC* poPoint, BoundaryPointC* poAfter, bool bCountIt);
    // The point swaps places with its predecessor, respectively its successor; a job that
    // refuses the swap keeps the chain as it was.
    void MovePointBack(BoundaryPointC* poPoint);
    void MovePointForward(BoundaryPointC* poPoint);
    // The first point stays first; false (nothing changes) for fewer than 3 points, and
    // when the job refused the new order (its box has told it).
    bool SortByNearestNeighbour();
    // The point added first becomes first; false for fewer than 3 points, and when the job
    // refused the new order.
    bool SortByTime();
    // False when two edges of the closed polygon cross properly.
    bool IsSimplePolygon() const;
    std::vector<BoundaryPointC*>::iterator ChainBegin();
    std::vector<BoundaryPointC*>::iterator ChainEnd();

    // +1 when p0, p1, p2 turn counter-clockwise, -1 clockwise; collinear: -1 when p2 lies
    // behind p0, 1 when p1 is nearer to p0 than p2, else 0.
    static int Ccw(const SuvPointC& oP0, const SuvPointC& oP1, const SuvPointC& oP2);

private:
    // Finds the point's place again after the links were found inconsistent and the
    // vector rebuilt from them; false when there is nothing sound to move.
    bool FindAfterRepair(const BoundaryPointC* poPoint, long& lPosition);
    // Links the points in this order, the last one becoming the chain's last end.
    void RelinkInOrder(const std::vector<BoundaryPointC*>& vecOrdered);
    // The change of links in one transaction, or nothing of it in the job and here (false).
    bool ChangeWhole(const std::function<void()>& fnChange);
    // The order becomes the chain's, in the job and here, or nothing of it (false).
    bool TakeOrder(std::unique_ptr<std::vector<BoundaryPointC*>> pOrdered);
    void RequireChainVector();
    bool SetEnd(const BoundaryPointC& oPoint, bool bFirst);
    ODM::DbDatabaseC* OpenRecord() const;
    bool ReadEnd(ODM::DbDatabaseC& oDatabase, bool bFirst, ODM::DbObjectC& oEnd) const;

    long m_nNoPoints = 0;
    ODM::DbObjectC m_oResultRef;
    std::unique_ptr<std::vector<BoundaryPointC*>> m_pPointsVector;
};
} // namespace SUV
