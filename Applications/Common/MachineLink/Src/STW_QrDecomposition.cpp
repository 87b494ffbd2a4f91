/*
 * Factors a matrix by Householder reflections and solves least-squares systems with the factors.
 * The constructor does the factoring once; Solve can then run for several right-hand sides,
 * applying the same reflections before back substitution. The reflection vectors occupy the
 * diagonal and below, R lies above it, and R's own diagonal is kept apart because its place is
 * taken.
 */
#include "STW_QrDecomposition.h"

#include <cmath>

namespace STW
{
QrDecompositionC::QrDecompositionC(const MatrixC& oA)
    : m_oQr(oA), m_unM(oA.GetRowCount()), m_unN(oA.GetColumnCount()), m_vecRDiag(oA.GetColumnCount(), 0.0)
{
    for (uint16_t k = 0; k < m_unN; ++k)
    {
        double dNorm = 0.0;
        for (uint16_t i = k; i < m_unM; ++i)
        {
            dNorm = std::sqrt(m_oQr.At(i, k) * m_oQr.At(i, k) + dNorm * dNorm);
        }
        if (dNorm != 0.0)
        {
            // Giving the norm the sign of the diagonal element makes the quotient non-negative, so
            // adding 1 below cannot cancel. A column (3, 4) has norm 5, becomes (0.6, 0.8), then
            // (1.6, 0.8), and R gets -5.
            if (m_oQr.At(k, k) < 0)
            {
                dNorm = -dNorm;
            }
            for (uint16_t i = k; i < m_unM; ++i)
            {
                m_oQr.At(i, k) /= dNorm;
            }
            m_oQr.At(k, k) += 1.0;
            for (uint16_t j = static_cast<uint16_t>(k + 1); j < m_unN; ++j)
            {
                double s = 0.0;
                for (uint16_t i = k; i < m_unM; ++i)
                {
                    s += m_oQr.At(i, k) * m_oQr.At(i, j);
                }
                // The diagonal element is half the squared length of the reflection vector, hence
                // this divisor.
                s = -s / m_oQr.At(k, k);
                for (uint16_t i = k; i < m_unM; ++i)
                {
                    m_oQr.At(i, j) += s * m_oQr.At(i, k);
                }
            }
        }
        // A column with nothing left from row k down stores zero here, which IsFullRank reports.
        m_vecRDiag[k] = -dNorm;
    }
}

bool QrDecompositionC::IsFullRank() const
{
    for (double dDiag : m_vecRDiag)
    {
        if (dDiag == 0.0)
        {
            return false;
        }
    }
    return true;
}

std::optional<MatrixC> QrDecompositionC::Solve(const MatrixC& oB) const
{
    if (oB.GetRowCount() != m_unM || !IsFullRank())
    {
        return std::nullopt;
    }
    MatrixC oX(oB);
    const uint16_t unColumns = oB.GetColumnCount();
    // Qᵀ B.
    for (uint16_t k = 0; k < m_unN; ++k)
    {
        for (uint16_t j = 0; j < unColumns; ++j)
        {
            double s = 0.0;
            for (uint16_t i = k; i < m_unM; ++i)
            {
                s += m_oQr.At(i, k) * oX.At(i, j);
            }
            // The rank check above guarantees a divisor of at least about 1.
            s = -s / m_oQr.At(k, k);
            for (uint16_t i = k; i < m_unM; ++i)
            {
                oX.At(i, j) += s * m_oQr.At(i, k);
            }
        }
    }
    // R X = Qᵀ B.
    for (int k = m_unN - 1; k >= 0; --k)
    {
        const auto uk = static_cast<uint16_t>(k);
        for (uint16_t j = 0; j < unColumns; ++j)
        {
            oX.At(uk, j) /= m_vecRDiag[uk];
        }
        for (uint16_t i = 0; i < uk; ++i)
        {
            for (uint16_t j = 0; j < unColumns; ++j)
            {
                oX.At(i, j) -= oX.At(uk, j) * m_oQr.At(i, uk);
            }
        }
    }
    // Rows past the column count hold what the fit leaves over, not unknowns.
    return oX.GetMatrix(0, static_cast<uint16_t>(m_unN - 1), 0, static_cast<uint16_t>(unColumns - 1));
}
} // namespace STW
