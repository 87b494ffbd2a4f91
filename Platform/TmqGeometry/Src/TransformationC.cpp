/*
 * Takes arrays of points through a rotation, a scale per axis and a translation, in that order,
 * and back again. SetRotation turns three angles into a matrix once, and Rotate, Transform and
 * TransformInverse reuse it for every point. Each of them passes its arithmetic to ForEach, which
 * checks the arrays and walks them.
 */
#include "GMP/TransformationC.h"
#include <cmath>

namespace GMP
{
namespace
{
using MatrixT = TransformationC::MatrixT;

MatrixT Multiply(const MatrixT& aadA, const MatrixT& aadB)
{
    MatrixT aadProduct{};
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            aadProduct[r][c] = aadA[r][0] * aadB[0][c] + aadA[r][1] * aadB[1][c] + aadA[r][2] * aadB[2][c];
        }
    }
    return aadProduct;
}

bool HasPosition(const Point3DC& oPoint) { return !oPoint.IsEmpty() && oPoint.HasHeight(); }

// Applies the function to each point's coordinates; the first point without a height stops it.
template <class FunctionT> ResultT ForEach(long nCount, const Point3DC* poIn, Point3DC* poOut, FunctionT fnApply)
{
    // A count of zero succeeds, even with null arrays.
    if (nCount < 0 || (nCount > 0 && (poIn == nullptr || poOut == nullptr)))
    {
        return GMP_E_INVALIDARG;
    }
    for (long k = 0; k < nCount; ++k)
    {
        // Points before the failing one have already been written to poOut; those from it onwards
        // are left as they were.
        if (!HasPosition(poIn[k]))
        {
            return GMP_E_FAIL;
        }
        // The coordinates are read before poOut[k] is written, so poIn and poOut may be the same
        // array.
        std::array<double, 3> adXyz{poIn[k].GetX(), poIn[k].GetY(), poIn[k].GetZ()};
        fnApply(adXyz);
        poOut[k] = poIn[k];
        poOut[k].Set(adXyz[0], adXyz[1], adXyz[2]);
    }
    return GMP_S_OK;
}
} // namespace

void TransformationC::GetTranslation(double& dX, double& dY, double& dZ) const
{
    dX = m_adTranslation[0];
    dY = m_adTranslation[1];
    dZ = m_adTranslation[2];
}

void TransformationC::SetRotation(double dX, double dY, double dZ)
{
    // The angles are kept beside the matrix so that GetRotation can return them as given; both
    // must change together.
    m_adAngles = {dX, dY, dZ};
    const double cx = std::cos(dX), sx = std::sin(dX);
    const double cy = std::cos(dY), sy = std::sin(dY);
    const double cz = std::cos(dZ), sz = std::sin(dZ);
    const MatrixT aadX{{{1.0, 0.0, 0.0}, {0.0, cx, sx}, {0.0, -sx, cx}}};
    const MatrixT aadY{{{cy, 0.0, -sy}, {0.0, 1.0, 0.0}, {sy, 0.0, cy}}};
    // The sine signs turn the axes rather than the point: with dZ at a quarter turn (radians),
    // (1,0,0) becomes (0,-1,0).
    const MatrixT aadZ{{{cz, sz, 0.0}, {-sz, cz, 0.0}, {0.0, 0.0, 1.0}}};
    // The rightmost factor acts first: X, then Y, then Z. Another nesting would give a different
    // rotation for the same angles.
    m_aadRotation = Multiply(aadZ, Multiply(aadY, aadX));
}

void TransformationC::GetRotation(double& dX, double& dY, double& dZ) const
{
    dX = m_adAngles[0];
    dY = m_adAngles[1];
    dZ = m_adAngles[2];
}

MatrixT TransformationC::GetRotationMatrix() const { return m_aadRotation; }

ResultT TransformationC::Rotate(long nCount, const Point3DC* poIn, Point3DC* poOut) const
{
    return ForEach(nCount, poIn, poOut,
                   [&](std::array<double, 3>& adXyz)
                   {
                       // Each row needs all three input values, and adXyz is overwritten row by
                       // row, hence the copy.
                       const std::array<double, 3> adIn = adXyz;
                       for (int r = 0; r < 3; ++r)
                       {
                           adXyz[r] = m_aadRotation[r][0] * adIn[0] + m_aadRotation[r][1] * adIn[1] +
                                      m_aadRotation[r][2] * adIn[2];
                       }
                   });
}

ResultT TransformationC::Transform(long nCount, const Point3DC* poIn, Point3DC* poOut) const
{
    return ForEach(nCount, poIn, poOut,
                   [&](std::array<double, 3>& adXyz)
                   {
                       const std::array<double, 3> adIn = adXyz;
                       for (int r = 0; r < 3; ++r)
                       {
                           // The scale acts along the axes after rotation and leaves the
                           // translation alone: without rotation, x = 3 with scale 2 and
                           // translation 10 gives 16.
                           adXyz[r] = m_adScale[r] * (m_aadRotation[r][0] * adIn[0] + m_aadRotation[r][1] * adIn[1] +
                                                      m_aadRotation[r][2] * adIn[2]) +
                                      m_adTranslation[r];
                       }
                   });
}

ResultT TransformationC::TransformInverse(long nCount, const Point3DC* poIn, Point3DC* poOut) const
{
    // A zero scale flattens an axis and cannot be undone. The test comes before ForEach, so
    // nothing is written in that case.
    if (m_adScale[0] == 0.0 || m_adScale[1] == 0.0 || m_adScale[2] == 0.0)
    {
        return GMP_E_FAIL;
    }
    return ForEach(nCount, poIn, poOut,
                   [&](std::array<double, 3>& adXyz)
                   {
                       std::array<double, 3> adRotated{};
                       for (int r = 0; r < 3; ++r)
                       {
                           // The steps are undone last first: translation, scale, then rotation.
                           // From 16, (16 - 10) / 2 brings back 3.
                           adRotated[r] = (adXyz[r] - m_adTranslation[r]) / m_adScale[r];
                       }
                       // The rotation is orthogonal: its inverse is its transpose.
                       for (int c = 0; c < 3; ++c)
                       {
                           adXyz[c] = m_aadRotation[0][c] * adRotated[0] + m_aadRotation[1][c] * adRotated[1] +
                                      m_aadRotation[2][c] * adRotated[2];
                       }
                   });
}
} // namespace GMP
