#pragma once
#include "CVN_ShotDiagramPoint.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ListIteratorC.h"
#include "OBS/SubjectC.h"

#include <cstdint>
#include <vector>

namespace CVN
{
// The drilling pattern of a face, read from the data job: its points ordered around the
// face, the current one, and their use flags kept in the points' own records.
class ShotDiagramContainerC : public GMP::RefCountC
{
public:
    // Announced through the subject with the point's unique id when its use flag changed.
    static constexpr long NOTIFY_SelectionChanged = 5104;
    static constexpr const char* SELECTED_FIELD = "_StkFaceSelected";

    ShotDiagramContainerC() = default;
    virtual ~ShotDiagramContainerC() = default;

    // False without a data job, without a point in it and on a database error, which is
    // shown and leaves no point.
    bool ReadPointsFromJbx();
    void AddPoint(const GMP::RefCountPtrC<ShotDiagramPointC>& spPoint) { m_vecPoints.push_back(spPoint); }
    // Null when the current index lies beyond the points.
    GMP::RefCountPtrC<ShotDiagramPointC> GetSelectedPoint() const;
    GMP::RefCountPtrC<ShotDiagramPointC> GetPointAt(uint32_t unIndex) const;
    bool SetSelectedIndex(uint32_t unIndex);
    bool HasSelectedPoints() const;
    // Whether a used point comes after the current one, not counting those before it.
    bool HasSelectedPointAfterCurrent() const;
    // Inverts the point's use flag and writes it; observers hear of it only when asked.
    bool SwitchSelectionCurrentPoint(const GMP::RefCountPtrC<ShotDiagramPointC>& spPoint, bool bNotify);
    // A failed write is shown; the flag in memory stays.
    bool StorePointResultsInfo(const GMP::RefCountPtrC<ShotDiagramPointC>& spPoint);
    // The greatest ordering angle first.
    void SortPoints();
    OBS::SubjectC& GetSubject() { return m_oSubject; }

    virtual bool MoveNext();
    virtual bool MovePrevious();
    // To the last point (true) or the first; nothing without points.
    virtual void MoveToEnd(bool bLast);
    virtual bool IsFirst() const { return m_unCurrent == 0; }
    virtual bool IsLast() const { return m_unCurrent + 1 == m_vecPoints.size(); }
    // A 16-bit count, as the tables and the map take it.
    virtual unsigned short GetCount() const { return GUI::ListIteratorC::CountOf(m_vecPoints.size()); }
    virtual bool IsEmpty() const { return m_vecPoints.empty(); }

private:
    std::vector<GMP::RefCountPtrC<ShotDiagramPointC>> m_vecPoints;
    uint32_t m_unCurrent = 0;
    OBS::SubjectC m_oSubject;
};
} // namespace CVN
