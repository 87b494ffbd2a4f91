#pragma once
#include <cstddef>
#include <vector>

namespace MAT
{
// A dense real matrix of any size, stored row by row. Vectors are matrices of one column.
// Operands of unequal sizes make an empty (0 x 0) result rather than a wrong one.
class MatrixC
{
public:
    MatrixC() = default;
    // All elements 0.
    MatrixC(size_t nRows, size_t nCols);

    size_t GetRows() const { return m_nRows; }
    size_t GetCols() const { return m_nCols; }
    bool IsEmpty() const { return m_adValues.empty(); }
    double& operator()(size_t nRow, size_t nCol) { return m_adValues[nRow * m_nCols + nCol]; }
    double operator()(size_t nRow, size_t nCol) const { return m_adValues[nRow * m_nCols + nCol]; }

    MatrixC operator+(const MatrixC& oOther) const;
    MatrixC operator-(const MatrixC& oOther) const;
    MatrixC operator*(const MatrixC& oOther) const;
    MatrixC operator*(double dFactor) const;
    MatrixC Transpose() const;
    // The square root of the sum of the squares of all elements.
    double Norm() const;
    // Divides by the norm; false (the matrix untouched) when the norm is 0.
    bool Normalize();

    // Eigenvalues of a symmetric matrix into a column, in ascending order, and the unit
    // eigenvectors as the columns of a square matrix in the same order (Jacobi rotations).
    // False when the matrix is not square and symmetric or the rotations do not converge.
    bool CalcEigenvalueSym(MatrixC& matEigenVectors, MatrixC& vecEigenValues) const;

private:
    bool IsSymmetric() const;

    size_t m_nRows = 0;
    size_t m_nCols = 0;
    std::vector<double> m_adValues;
};
} // namespace MAT
