/*
 * Keeps a matrix row by row in one vector and copies inclusive blocks out of it, which is how the
 * QR solve trims its result.
 */
#include "STW_Matrix.h"

#include <cstddef>

namespace STW
{
MatrixC::MatrixC(uint16_t unRows, uint16_t unColumns)
    : m_unRows(unRows), m_unColumns(unColumns), m_vecElements(static_cast<std::size_t>(unRows) * unColumns, 0.0)
{
}

MatrixC MatrixC::GetMatrix(uint16_t unRow0, uint16_t unRow1, uint16_t unColumn0, uint16_t unColumn1) const
{
    // Both ends count: rows 0 to 2 need 2 - 0 + 1 = 3.
    MatrixC oBlock(static_cast<uint16_t>(unRow1 - unRow0 + 1), static_cast<uint16_t>(unColumn1 - unColumn0 + 1));
    for (uint16_t i = unRow0; i <= unRow1; ++i)
    {
        for (uint16_t j = unColumn0; j <= unColumn1; ++j)
        {
            oBlock.At(static_cast<uint16_t>(i - unRow0), static_cast<uint16_t>(j - unColumn0)) = At(i, j);
        }
    }
    return oBlock;
}
} // namespace STW
