/*
 * Checks a matrix type's arithmetic, its in-place normalising and its eigen decomposition of
 * symmetric matrices. The arithmetic is compared with results worked out by hand, the
 * decomposition of random symmetric matrices with the Eigen library as the reference. One helper
 * builds matrices from values written row by row, another from a seeded random engine. Operands
 * that do not fit give an empty matrix, while input that cannot be normalised or decomposed gives
 * false.
 */
#include "MAT/MatrixC.h"
#include <Eigen/Dense>
#include <gtest/gtest.h>
#include <cmath>
#include <random>

namespace
{
// Fills row by row: with three columns the value at k = 4 goes to row 1, column 1. The list must
// not hold more than nRows * nCols values, or k runs past the last row.
MAT::MatrixC FromRows(size_t nRows, size_t nCols, std::initializer_list<double> adValues)
{
    MAT::MatrixC oMatrix(nRows, nCols);
    size_t k = 0;
    for (double dValue : adValues)
    {
        oMatrix(k / nCols, k % nCols) = dValue;
        ++k;
    }
    return oMatrix;
}

MAT::MatrixC RandomSymmetric(size_t n, std::mt19937& oRandom)
{
    std::uniform_real_distribution<double> oValue(-10.0, 10.0);
    MAT::MatrixC oMatrix(n, n);
    for (size_t nRow = 0; nRow < n; ++nRow)
    {
        // Starts at the diagonal and writes one drawn value to both mirrored places, so the two
        // halves are equal to the bit.
        for (size_t nCol = nRow; nCol < n; ++nCol)
        {
            oMatrix(nRow, nCol) = oMatrix(nCol, nRow) = oValue(oRandom);
        }
    }
    return oMatrix;
}
} // namespace

TEST(MatrixTest, ArithmeticAndShapes)
{
    const MAT::MatrixC oA = FromRows(2, 3, {1, 2, 3, 4, 5, 6});
    const MAT::MatrixC oB = FromRows(3, 2, {7, 8, 9, 10, 11, 12});
    const MAT::MatrixC oProduct = oA * oB;
    ASSERT_EQ(2u, oProduct.GetRows());
    ASSERT_EQ(2u, oProduct.GetCols());
    // 1*7 + 2*9 + 3*11 = 58. Small whole numbers are exact in a double, so no tolerance is needed.
    EXPECT_EQ(58.0, oProduct(0, 0));
    EXPECT_EQ(64.0, oProduct(0, 1));
    EXPECT_EQ(139.0, oProduct(1, 0));
    EXPECT_EQ(154.0, oProduct(1, 1));
    const MAT::MatrixC oT = oA.Transpose();
    EXPECT_EQ(3u, oT.GetRows());
    EXPECT_EQ(6.0, oT(2, 1));
    const MAT::MatrixC oDiff = oA - oA * 2.0;
    EXPECT_EQ(-5.0, oDiff(1, 1));
    EXPECT_EQ(12.0, (oA + oA)(1, 2));
    // Operands that do not fit make no result at all.
    EXPECT_TRUE((oA + oB).IsEmpty());
    EXPECT_TRUE((oA * oA).IsEmpty());
}

TEST(MatrixTest, NormalisingAVector)
{
    MAT::MatrixC oVector = FromRows(3, 1, {3, 0, 4});
    ASSERT_TRUE(oVector.Normalize());
    EXPECT_DOUBLE_EQ(0.6, oVector(0, 0));
    EXPECT_DOUBLE_EQ(0.8, oVector(2, 0));
    // Used as the zero vector without being filled: it has no length to divide by, so normalising
    // fails.
    MAT::MatrixC oZero(3, 1);
    EXPECT_FALSE(oZero.Normalize());
}

TEST(MatrixTest, EigenDecompositionMatchesEigen)
{
    // With a fixed seed the engine gives the same sequence on every run, so a failing trial can be
    // repeated.
    std::mt19937 oRandom(7);
    for (size_t n : {1u, 2u, 3u, 5u, 8u})
    {
        for (int nTrial = 0; nTrial < 20; ++nTrial)
        {
            const MAT::MatrixC oMatrix = RandomSymmetric(n, oRandom);
            Eigen::MatrixXd oEigenMatrix(n, n);
            for (size_t r = 0; r < n; ++r)
            {
                for (size_t c = 0; c < n; ++c)
                {
                    oEigenMatrix(r, c) = oMatrix(r, c);
                }
            }
            // Eigen returns the values in ascending order with unit vectors as columns. Comparing
            // index by index holds CalcEigenvalueSym to that order too.
            const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> oSolver(oEigenMatrix);
            MAT::MatrixC oVectors, oValues;
            ASSERT_TRUE(oMatrix.CalcEigenvalueSym(oVectors, oValues));
            for (size_t k = 0; k < n; ++k)
            {
                EXPECT_NEAR(oSolver.eigenvalues()(k), oValues(k, 0), 1e-11) << n << " " << k;
                // Each column is a unit vector that the matrix only scales.
                double dDot = 0.0;
                for (size_t r = 0; r < n; ++r)
                {
                    dDot += oVectors(r, k) * oSolver.eigenvectors()(r, k);
                }
                // An eigenvector may point either way along its axis, so the dot product of two
                // matching unit vectors is 1 or -1 and the sign is dropped.
                EXPECT_NEAR(1.0, std::fabs(dDot), 1e-9) << n << " " << k;
            }
        }
    }
}

TEST(MatrixTest, EigenDecompositionOfEqualValuesKeepsTheirOrder)
{
    MAT::MatrixC oVectors, oValues;
    // The 2 moves from first to last, and the two equal values keep their order: column 0 is the
    // second axis and column 1 the third.
    ASSERT_TRUE(FromRows(3, 3, {2, 0, 0, 0, 1, 0, 0, 0, 1}).CalcEigenvalueSym(oVectors, oValues));
    EXPECT_EQ(1.0, oValues(0, 0));
    EXPECT_EQ(1.0, oValues(1, 0));
    EXPECT_EQ(2.0, oValues(2, 0));
    EXPECT_EQ(1.0, std::fabs(oVectors(1, 0)));
    EXPECT_EQ(1.0, std::fabs(oVectors(2, 1)));
    MAT::MatrixC oZeroVectors, oZeroValues;
    ASSERT_TRUE(MAT::MatrixC(3, 3).CalcEigenvalueSym(oZeroVectors, oZeroValues));
    EXPECT_EQ(0.0, oZeroValues(2, 0));
}

TEST(MatrixTest, EigenDecompositionRefusesWhatItCannotSolve)
{
    MAT::MatrixC oVectors, oValues;
    // Refused in turn: a matrix that is not symmetric, one that is not square, an empty one and
    // one holding a NaN.
    EXPECT_FALSE(FromRows(2, 2, {1, 2, 3, 4}).CalcEigenvalueSym(oVectors, oValues));
    EXPECT_FALSE(FromRows(2, 3, {1, 2, 3, 4, 5, 6}).CalcEigenvalueSym(oVectors, oValues));
    EXPECT_FALSE(MAT::MatrixC().CalcEigenvalueSym(oVectors, oValues));
    EXPECT_FALSE(FromRows(2, 2, {NAN, 1, 1, 0}).CalcEigenvalueSym(oVectors, oValues));
}
