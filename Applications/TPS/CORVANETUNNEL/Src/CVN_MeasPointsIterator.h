#pragma once
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

#include <cstddef>
#include <vector>

namespace CVN
{
class ScanModelC;

// A target of the profile being scanned: its chainage and its place in the profile plane
// (offset, height), and its angle about the instrument once the list is sorted.
struct ScanProfilePointC
{
    double dChainage = 0.0;
    double dX = 0.0;
    double dY = 0.0;
    double dAngle = 0.0;
};

// The targets of the profile being scanned, walked from a current position. While a run
// follows a target list, a point added goes in before the current one, so that the run
// measures it next after the target it stands on.
class MeasPointsIteratorC
{
public:
    explicit MeasPointsIteratorC(ScanModelC* poScanModel) : m_poScanModel(poScanModel) {}

    // False for an unset chainage, offset or height.
    bool AddPoint(const KRT::ChainageC& oChainage, const KRT::ValueC& oX, const KRT::ValueC& oY);
    // Orders the targets by their angle about the instrument's place in the profile plane
    // (316, 317), starting straight below it, and stands on the first.
    bool SortByAngle();
    // On the first point, or on the last of a list that is not empty.
    void SetToStart(bool bToLast);
    bool IsAtBegin() const;
    bool IsAtLast() const;
    bool Next();
    bool Prev();
    ScanProfilePointC GetCurrent() const;
    size_t GetCount() const { return m_vPoints.size(); }
    bool IsEmpty() const { return m_vPoints.empty(); }
    void Clear();
    bool IsSorted() const { return m_bSorted; }
    void SetSorted(bool bSorted) { m_bSorted = bSorted; }

private:
    // The position as an index: the end of the list is its count.
    size_t m_nCurrent = 0;
    std::vector<ScanProfilePointC> m_vPoints;
    ScanModelC* m_poScanModel;
    bool m_bSorted = false;
};
} // namespace CVN
