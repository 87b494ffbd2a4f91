#pragma once
#include "CVE_COG_InverseResultRow.h"
#include "GUI/ModelC.h"

#include <cstddef>
#include <vector>

namespace CVE_COG
{
// The inverses stored in the measurement job, one row each, and the values of the row the
// surveyor took over.
class LastInverseModelC : public GUI::ModelC
{
public:
    // A row for every stored result whose To point is still in the job; the first
    // row becomes current. A database error stops the reading and keeps the rows read.
    void ReadStoredResults();
    // Deletes the current row's record from the job; false, the error shown, when the job
    // refuses (the record and its row stay).
    bool DeleteCurrentResult();
    // Removes the current row; the one before it becomes current (the new first one when
    // the first went).
    void RemoveCurrentRow();

    const std::vector<InverseResultRowC>& GetRows() const { return m_vecRows; }
    bool HasRows() const { return !m_vecRows.empty(); }
    size_t GetCurrentIndex() const { return m_nCurrent; }
    void SetCurrentIndex(size_t nIndex) { m_nCurrent = nIndex < m_vecRows.size() ? nIndex : 0; }
    // Null when there are no rows.
    const InverseResultRowC* GetCurrentRow() const;

    bool m_bDistanceList = false;
    double m_dTakenBearing = 0.0;
    double m_dTakenHorizDist = 0.0;
    double m_dTakenGrade = 0.0;

private:
    std::vector<InverseResultRowC> m_vecRows;
    size_t m_nCurrent = 0;
};
} // namespace CVE_COG
