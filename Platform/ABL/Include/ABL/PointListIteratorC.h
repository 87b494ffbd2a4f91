#pragma once
#include <vector>
#include "GUI/ListIteratorC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
// The framework's iterator over the job points a data-management point list shows (e.g.
// the points the surveyor selected), row by row.
class PointListIteratorC : public GUI::ListIteratorC
{
public:
    explicit PointListIteratorC(std::vector<ODM::DbObjectC> vecPoints) : m_vecPoints(std::move(vecPoints)) {}

    bool Next() override { return Advance(); }
    bool Previous() override;
    void GoToEnd(bool bLast) override { m_nRow = bLast && !m_vecPoints.empty() ? m_vecPoints.size() - 1 : 0; }
    bool IsAtFirst() const override { return m_nRow == 0; }
    // Also true for an empty list.
    bool IsAtLast() const override { return m_nRow + 1 >= m_vecPoints.size(); }
    unsigned short GetItemCount() const override { return static_cast<unsigned short>(m_vecPoints.size()); }

    // To the next row; false on the last one.
    bool Advance();
    // The job point of the current row; null for an empty list.
    ODM::DbObjectC GetPoint() const;

private:
    std::vector<ODM::DbObjectC> m_vecPoints;
    size_t m_nRow = 0;
};
} // namespace ABL
