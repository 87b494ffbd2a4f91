#pragma once
#include "GMP/Point3DC.h"
#include "GMP/Result.h"

#include <array>

namespace GMP
{
// A similarity transformation in space: p' = S (R p) + t, with the scale S per axis, the
// translation t and the rotation R = Rz(z) Ry(y) Rx(x) of three angles in radians. Each
// elementary rotation turns the coordinate frame (a point keeps its place and gets the
// coordinates of the turned frame), so Rx(a) = [1 0 0; 0 c s; 0 -s c].
class TransformationC
{
public:
    using MatrixT = std::array<std::array<double, 3>, 3>;

    void SetTranslation(double dX, double dY, double dZ) { m_adTranslation = {dX, dY, dZ}; }
    void GetTranslation(double& dX, double& dY, double& dZ) const;
    void SetRotation(double dX, double dY, double dZ);
    void GetRotation(double& dX, double& dY, double& dZ) const;
    // A scale of 0 on any axis cannot be inverted: the inverse then fails.
    void SetScale(double dX, double dY, double dZ) { m_adScale = {dX, dY, dZ}; }
    MatrixT GetRotationMatrix() const;

    // Each of the n points into the output (which may be the input); fails for a point
    // without a height, leaving the points after it untouched.
    ResultT Transform(long nCount, const Point3DC* poIn, Point3DC* poOut) const;
    ResultT TransformInverse(long nCount, const Point3DC* poIn, Point3DC* poOut) const;
    // The rotation part alone.
    ResultT Rotate(long nCount, const Point3DC* poIn, Point3DC* poOut) const;

private:
    std::array<double, 3> m_adTranslation{0.0, 0.0, 0.0};
    std::array<double, 3> m_adAngles{0.0, 0.0, 0.0};
    std::array<double, 3> m_adScale{1.0, 1.0, 1.0};
    MatrixT m_aadRotation{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};
};
} // namespace GMP
