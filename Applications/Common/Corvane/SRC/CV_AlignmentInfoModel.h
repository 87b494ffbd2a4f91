#pragma once
#include "GUI/ModelC.h"

#include <functional>
#include <vector>

namespace ABL
{
class PointListIteratorC;
}
namespace ODM
{
class DbDatabaseC;
class DbObjectC;
} // namespace ODM

namespace CV
{
class PointInfoC;

// What the pages of the alignment information share: the job whose points are used, the
// points list's iterator over them, the computed results in the job's point order, and
// the result the surveyor looks at. A point is chosen by its use mark, kept in the job.
class AlignmentInfoModelC : public GUI::ModelC
{
public:
    // The result list's columns.
    enum ColumnE : short
    {
        Col_PointId = 0,
        Col_Chainage = 1,
        Col_Offset = 2,
        Col_HeightDiff = 3,
        Col_CLOffset = 4
    };
    // The use mark in the job's point flags.
    static constexpr unsigned long USE_MARK = 0x40;

    AlignmentInfoModelC() = default;
    ~AlignmentInfoModelC() override;
    AlignmentInfoModelC(const AlignmentInfoModelC&) = delete;
    AlignmentInfoModelC& operator=(const AlignmentInfoModelC&) = delete;

    ODM::DbDatabaseC* GetJobDatabase() const { return m_poJob; }
    void SetJobDatabase(ODM::DbDatabaseC* poJob) { m_poJob = poJob; }
    // The points list's iterator, not owned; null before the list is there.
    ABL::PointListIteratorC* GetPointListIterator() const { return m_poPoints; }
    void SetPointListIterator(ABL::PointListIteratorC* poPoints) { m_poPoints = poPoints; }
    // The result looked at, from 0.
    long GetCurrentPoint() const { return m_lCurrentPoint; }
    void SetCurrentPoint(long lIndex) { m_lCurrentPoint = lIndex; }

    size_t GetPointInfoCount() const { return m_vecPointInfos.size(); }
    // Null past the end.
    PointInfoC* GetPointInfo(size_t nIndex) const;
    // Takes the result over; its index.
    long AddPointInfo(PointInfoC* poPointInfo);
    void ClearPointInfos();

    // Flips the use mark of the iterator's current point; a database error is reported.
    void ToggleUseOfCurrentPoint();
    // Walks the points iterator from the first point and hands over each point that carries
    // the use mark; the iterator stands on the first point again afterwards. Database
    // errors reach the caller.
    void ForEachUsedPoint(const std::function<void(const ODM::DbObjectC&)>& fnUsed) const;

    // The use mark of a job point (false for no point). Database errors are thrown.
    static bool IsUsed(const ODM::DbObjectC& oPoint);
    static void SetUsed(const ODM::DbObjectC& oPoint, bool bUse);

private:
    std::vector<PointInfoC*> m_vecPointInfos;
    ODM::DbDatabaseC* m_poJob = nullptr;
    ABL::PointListIteratorC* m_poPoints = nullptr;
    long m_lCurrentPoint = 0;
};
} // namespace CV
