#pragma once
#include "STW_Matrix.h"

#include <optional>
#include <vector>

namespace STW
{
// Householder QR decomposition of a matrix and the least-squares solve on it.
class QrDecompositionC
{
public:
    explicit QrDecompositionC(const MatrixC& oA);

    bool IsFullRank() const;
    // The least-squares solution X of A X = B; none for another row count or a rank-deficient A.
    std::optional<MatrixC> Solve(const MatrixC& oB) const;

private:
    MatrixC m_oQr;
    uint16_t m_unM;
    uint16_t m_unN;
    std::vector<double> m_vecRDiag;
};
} // namespace STW
