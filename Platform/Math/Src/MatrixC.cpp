/*
 * Provides arithmetic on matrices of doubles and the eigenvalues and eigenvectors of symmetric
 * ones. Operands whose sizes don't fit give a default-constructed matrix instead of an exception,
 * so the caller has to check. For the eigenvalues, CalcEigenvalueSym lets Rotate drive a working
 * copy towards a diagonal matrix while the same rotations build up the vectors; OffDiagonalSquares
 * tells when to stop. The matrix itself stays unchanged by this.
 */
#include "MAT/MatrixC.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace MAT
{
namespace
{
// Sweeps of the cyclic Jacobi method; a symmetric matrix converges quadratically, in well
// under ten sweeps at the sizes used here.
constexpr int MAX_SWEEPS = 100;

double OffDiagonalSquares(const MatrixC& oMatrix)
{
    double dSum = 0.0;
    for (size_t nRow = 0; nRow < oMatrix.GetRows(); ++nRow)
    {
        for (size_t nCol = 0; nCol < oMatrix.GetCols(); ++nCol)
        {
            if (nRow != nCol)
            {
                dSum += oMatrix(nRow, nCol) * oMatrix(nRow, nCol);
            }
        }
    }
    return dSum;
}

// One rotation that zeroes the element (p, q) of A, accumulated into the vectors V.
void Rotate(MatrixC& matA, MatrixC& matV, size_t p, size_t q)
{
    const double dApq = matA(p, q);
    // Nothing to remove, and the division below needs a non-zero element.
    if (dApq == 0.0)
    {
        return;
    }
    const double dTheta = (matA(q, q) - matA(p, p)) / (2.0 * dApq);
    // Of the two tangents that zero the element this is the smaller, at most 1, so the rotation
    // stays within 45 degrees. Equal diagonals 2 and 2 with element 1 give tangent 1 and the new
    // diagonals 1 and 3.
    const double dT = (dTheta >= 0.0 ? 1.0 : -1.0) / (std::fabs(dTheta) + std::sqrt(dTheta * dTheta + 1.0));
    const double dC = 1.0 / std::sqrt(dT * dT + 1.0);
    const double dS = dT * dC;
    const size_t n = matA.GetRows();
    for (size_t k = 0; k < n; ++k)
    {
        // Both old values are read before either is overwritten, as each new one needs the pair.
        const double dAkp = matA(k, p);
        const double dAkq = matA(k, q);
        matA(k, p) = dC * dAkp - dS * dAkq;
        matA(k, q) = dS * dAkp + dC * dAkq;
    }
    // The rows must be turned after the columns and from their results; only both steps together
    // keep the matrix symmetric and its eigenvalues unchanged.
    for (size_t k = 0; k < n; ++k)
    {
        const double dApk = matA(p, k);
        const double dAqk = matA(q, k);
        matA(p, k) = dC * dApk - dS * dAqk;
        matA(q, k) = dS * dApk + dC * dAqk;
    }
    // The vectors take the column step alone, which keeps column k of V paired with diagonal
    // element k of A.
    for (size_t k = 0; k < n; ++k)
    {
        const double dVkp = matV(k, p);
        const double dVkq = matV(k, q);
        matV(k, p) = dC * dVkp - dS * dVkq;
        matV(k, q) = dS * dVkp + dC * dVkq;
    }
}
} // namespace

MatrixC::MatrixC(size_t nRows, size_t nCols) : m_nRows(nRows), m_nCols(nCols), m_adValues(nRows * nCols, 0.0) {}

MatrixC MatrixC::operator+(const MatrixC& oOther) const
{
    if (m_nRows != oOther.m_nRows || m_nCols != oOther.m_nCols)
    {
        return {};
    }
    MatrixC oSum(*this);
    std::transform(m_adValues.begin(), m_adValues.end(), oOther.m_adValues.begin(), oSum.m_adValues.begin(),
                   std::plus<>());
    return oSum;
}

// Size mismatches are caught by the addition.
MatrixC MatrixC::operator-(const MatrixC& oOther) const { return *this + oOther * -1.0; }

MatrixC MatrixC::operator*(const MatrixC& oOther) const
{
    if (m_nCols != oOther.m_nRows)
    {
        return {};
    }
    // The product starts at zero, which the summing below relies on; 2 x 3 times 3 x 1 gives 2 x
    // 1.
    MatrixC oProduct(m_nRows, oOther.m_nCols);
    for (size_t nRow = 0; nRow < m_nRows; ++nRow)
    {
        for (size_t k = 0; k < m_nCols; ++k)
        {
            const double dValue = (*this)(nRow, k);
            for (size_t nCol = 0; nCol < oOther.m_nCols; ++nCol)
            {
                oProduct(nRow, nCol) += dValue * oOther(k, nCol);
            }
        }
    }
    return oProduct;
}

MatrixC MatrixC::operator*(double dFactor) const
{
    MatrixC oScaled(*this);
    for (double& dValue : oScaled.m_adValues)
    {
        dValue *= dFactor;
    }
    return oScaled;
}

MatrixC MatrixC::Transpose() const
{
    MatrixC oTransposed(m_nCols, m_nRows);
    for (size_t nRow = 0; nRow < m_nRows; ++nRow)
    {
        for (size_t nCol = 0; nCol < m_nCols; ++nCol)
        {
            oTransposed(nCol, nRow) = (*this)(nRow, nCol);
        }
    }
    return oTransposed;
}

double MatrixC::Norm() const
{
    // Root of the sum of squares over all elements, so 3 and 4 give 5. The start value must be a
    // double, as it sets the type of the sum.
    return std::sqrt(std::inner_product(m_adValues.begin(), m_adValues.end(), m_adValues.begin(), 0.0));
}

bool MatrixC::Normalize()
{
    const double dNorm = Norm();
    // A zero matrix can't be scaled to length 1 and is left as it is.
    if (dNorm == 0.0)
    {
        return false;
    }
    *this = *this * (1.0 / dNorm);
    return true;
}

bool MatrixC::IsSymmetric() const
{
    if (m_nRows != m_nCols || IsEmpty())
    {
        return false;
    }
    for (size_t nRow = 0; nRow < m_nRows; ++nRow)
    {
        for (size_t nCol = nRow + 1; nCol < m_nCols; ++nCol)
        {
            // The comparison is exact: halves that differ by rounding alone make CalcEigenvalueSym
            // refuse the matrix, so fill both from the same value.
            if ((*this)(nRow, nCol) != (*this)(nCol, nRow))
            {
                return false;
            }
        }
    }
    return true;
}

bool MatrixC::CalcEigenvalueSym(MatrixC& matEigenVectors, MatrixC& vecEigenValues) const
{
    if (!IsSymmetric())
    {
        return false;
    }
    const size_t n = m_nRows;
    MatrixC matA(*this);
    MatrixC matV(n, n);
    for (size_t k = 0; k < n; ++k)
    {
        matV(k, k) = 1.0;
    }
    // Rotations preserve this norm, so one limit relative to it serves all sweeps. A zero matrix
    // is already diagonal and skips them.
    const double dScale = Norm();
    bool bConverged = dScale == 0.0;
    for (int nSweep = 0; nSweep < MAX_SWEEPS && !bConverged; ++nSweep)
    {
        for (size_t p = 0; p + 1 < n; ++p)
        {
            for (size_t q = p + 1; q < n; ++q)
            {
                Rotate(matA, matV, p, q);
            }
        }
        bConverged = std::sqrt(OffDiagonalSquares(matA)) <= 1e-15 * dScale;
    }
    // An infinite diagonal makes the limit infinite too and would pass as converged, hence the
    // second test.
    if (!bConverged || !std::isfinite(matA.Norm()))
    {
        return false;
    }
    std::vector<size_t> anOrder(n);
    std::iota(anOrder.begin(), anOrder.end(), 0);
    // Sorting indices instead of values lets eigenvalues and vectors be picked in one order:
    // diagonals 3 and 1 give the order 1, 0. Equal eigenvalues keep their sequence.
    std::stable_sort(anOrder.begin(), anOrder.end(), [&](size_t a, size_t b) { return matA(a, a) < matA(b, b); });
    // The outputs are replaced only after success. Column k of the vectors belongs to eigenvalue
    // k, ascending.
    vecEigenValues = MatrixC(n, 1);
    matEigenVectors = MatrixC(n, n);
    for (size_t k = 0; k < n; ++k)
    {
        vecEigenValues(k, 0) = matA(anOrder[k], anOrder[k]);
        for (size_t nRow = 0; nRow < n; ++nRow)
        {
            matEigenVectors(nRow, k) = matV(nRow, anOrder[k]);
        }
    }
    return true;
}
} // namespace MAT
