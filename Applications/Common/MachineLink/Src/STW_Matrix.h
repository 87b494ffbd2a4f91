#pragma once
#include <cstdint>
#include <vector>

namespace STW
{
// A dense matrix of doubles, zero-filled when made.
class MatrixC
{
public:
    MatrixC(uint16_t unRows, uint16_t unColumns);

    uint16_t GetRowCount() const { return m_unRows; }
    uint16_t GetColumnCount() const { return m_unColumns; }
    double& At(uint16_t unRow, uint16_t unColumn) { return m_vecElements[unRow * m_unColumns + unColumn]; }
    double At(uint16_t unRow, uint16_t unColumn) const { return m_vecElements[unRow * m_unColumns + unColumn]; }

    // The inclusive block of rows r0 … r1 and columns c0 … c1.
    MatrixC GetMatrix(uint16_t unRow0, uint16_t unRow1, uint16_t unColumn0, uint16_t unColumn1) const;
    std::vector<double> GetRowPackedCopy() const { return m_vecElements; }

private:
    uint16_t m_unRows;
    uint16_t m_unColumns;
    std::vector<double> m_vecElements;
};
} // namespace STW
