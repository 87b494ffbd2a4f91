#include "REP_Math.h"
#include "ABL/MessageBoxC.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace REP
{
namespace
{
constexpr double PI = std::numbers::pi;
constexpr double ONE_DEGREE = PI / 180.0;
// Boundaries of the vertical test are inclusive; this absorbs the rounding of the angle.
constexpr double ANGLE_ROUNDING = 1e-12;
// On the plane, as far as choosing a side goes.
constexpr double ON_PLANE = 1e-7;

enum MessageE : long
{
    MSG_TooFewPoints = 6303,
    MSG_NoPlane = 6308,
};
enum TokenE : unsigned long
{
    TOK_NoPlane = 52,
    TOK_TooFewPoints = 53,
};

MAT::MatrixC Column(double dX, double dY, double dZ)
{
    MAT::MatrixC vecColumn(3, 1);
    vecColumn(0, 0) = dX;
    vecColumn(1, 0) = dY;
    vecColumn(2, 0) = dZ;
    return vecColumn;
}

MAT::MatrixC Column(const GMP::PlaneC::VectorT& adVector) { return Column(adVector[0], adVector[1], adVector[2]); }

MAT::MatrixC PointColumn(const MAT::MatrixC& matPoints, size_t nCol)
{
    return Column(matPoints(0, nCol), matPoints(1, nCol), matPoints(2, nCol));
}

bool IsVector3(const MAT::MatrixC& vecV) { return vecV.GetRows() == 3 && vecV.GetCols() == 1; }

// The lengths compared are products of coordinate differences; the platform's equality
// decides what counts as none.
bool IsNonZero(double dLength) { return !UTL::IsEqual(dLength, 0.0); }
} // namespace

bool SpansPlane(const MAT::MatrixC& matPoints)
{
    const size_t nCount = matPoints.GetRows() == 3 ? matPoints.GetCols() : 0;
    if (nCount == 2)
    {
        return IsNonZero(VectorLength(CrossProduct(PointColumn(matPoints, 1) - PointColumn(matPoints, 0),
                                                   Column(0.0, 0.0, 1.0))));
    }
    for (size_t k = 0; k + 2 < nCount; ++k)
    {
        const MAT::MatrixC vecA = PointColumn(matPoints, k + 1) - PointColumn(matPoints, k);
        const MAT::MatrixC vecB = PointColumn(matPoints, k + 2) - PointColumn(matPoints, k + 1);
        if (IsNonZero(VectorLength(CrossProduct(vecA, vecB))))
        {
            return true;
        }
    }
    return false;
}

MAT::MatrixC CrossProduct(const MAT::MatrixC& vecA, const MAT::MatrixC& vecB)
{
    if (!IsVector3(vecA) || !IsVector3(vecB))
    {
        UTL_ASSERT_TEXT("false");
        return MAT::MatrixC(3, 1);
    }
    return Column(vecA(1, 0) * vecB(2, 0) - vecA(2, 0) * vecB(1, 0), vecA(2, 0) * vecB(0, 0) - vecA(0, 0) * vecB(2, 0),
                  vecA(0, 0) * vecB(1, 0) - vecA(1, 0) * vecB(0, 0));
}

double DotProduct(const MAT::MatrixC& vecA, const MAT::MatrixC& vecB)
{
    if (!IsVector3(vecA) || !IsVector3(vecB))
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    return vecA(0, 0) * vecB(0, 0) + vecA(1, 0) * vecB(1, 0) + vecA(2, 0) * vecB(2, 0);
}

double VectorLength(const MAT::MatrixC& vecV)
{
    if (vecV.GetCols() != 1)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    return vecV.Norm();
}

void ComputeDirectionAndDistance(const GMP::Point3DC& oTarget, const GMP::Point3DC& oStart, double* pdDirection,
                                 double* pdDistance)
{
    const double dX = oTarget.GetX() - oStart.GetX();
    const double dY = oTarget.GetY() - oStart.GetY();
    if (pdDistance != nullptr)
    {
        *pdDistance = std::sqrt(dX * dX + dY * dY);
    }
    if (pdDirection == nullptr)
    {
        return;
    }
    if (dX == 0.0)
    {
        *pdDirection = dY > 0.0 ? PI / 2.0 : (dY < 0.0 ? 1.5 * PI : GMP::UNDEFINED_DOUBLE);
        return;
    }
    *pdDirection = MAT::AdjustAngle(std::atan2(dY, dX));
}

REP_PlaneC::REP_PlaneC() : m_dGridOrientation(GMP::UNDEFINED_DOUBLE) {}

bool REP_PlaneC::Fail(bool bShowMessages, long lNumber, unsigned long ulToken)
{
    SetEmpty();
    m_ulFailureToken = ulToken;
    if (bShowMessages)
    {
        ABL::MessageBoxC(0, lNumber, ODM::DbApplicationC::AT_ReferencePlane, ulToken, GUI::MessageDialogC::BTN_Ok).Run();
    }
    return false;
}

bool REP_PlaneC::Create(const GMP::MultipointC* poPoints, bool bShowMessages)
{
    m_vecUpVector = MAT::MatrixC();
    m_ulFailureToken = 0;
    if (poPoints == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        SetEmpty();
        return false;
    }
    const size_t nCount = poPoints->GetEnabledCount();
    if (nCount < 2)
    {
        return Fail(bShowMessages, MSG_TooFewPoints, TOK_TooFewPoints);
    }
    MAT::MatrixC matPoints(3, nCount);
    for (size_t k = 0, nCol = 0; k < poPoints->GetPointCount(); ++k)
    {
        if (poPoints->IsEnabled(k))
        {
            const GMP::Point3DC oPoint = poPoints->GetPoint(k);
            matPoints(0, nCol) = oPoint.GetX();
            matPoints(1, nCol) = oPoint.GetY();
            matPoints(2, nCol) = oPoint.GetZ();
            ++nCol;
        }
    }
    MAT::MatrixC vecNormal, vecOrigin;
    // A decomposition that fails leaves no normal to trust: the points span no plane
    // that could be found.
    if (!SpansPlane(matPoints) || !ComputeNormal(matPoints, vecNormal, vecOrigin) || !vecNormal.Normalize())
    {
        return Fail(bShowMessages, MSG_NoPlane, TOK_NoPlane);
    }
    GMP::Point3DC oOrigin(vecOrigin(0, 0), vecOrigin(1, 0), vecOrigin(2, 0));
    oOrigin.SetSpatialReference(poPoints->GetSpatialReference());
    if (!UTL_VERIFY(GMP::GMP_S_OK == PlaneC::Create(oOrigin, {vecNormal(0, 0), vecNormal(1, 0), vecNormal(2, 0)})))
    {
        return Fail(bShowMessages, MSG_NoPlane, TOK_NoPlane);
    }
    UpdateUpVector(vecNormal);
    UpdateTransformations();
    return true;
}

bool REP_PlaneC::ComputeNormal(const MAT::MatrixC& matPoints, MAT::MatrixC& vecNormal, MAT::MatrixC& vecOrigin) const
{
    const size_t nCount = matPoints.GetCols();
    vecOrigin = PointColumn(matPoints, 0);
    if (nCount == 2)
    {
        vecNormal = CrossProduct(PointColumn(matPoints, 1) - vecOrigin, Column(0.0, 0.0, 1.0));
        return true;
    }
    if (nCount == 3)
    {
        vecNormal = CrossProduct(PointColumn(matPoints, 1) - vecOrigin,
                                 PointColumn(matPoints, 2) - PointColumn(matPoints, 1));
        return true;
    }
    MAT::MatrixC vecSum(3, 1);
    for (size_t k = 0; k < nCount; ++k)
    {
        vecSum = vecSum + PointColumn(matPoints, k);
    }
    vecOrigin = vecSum * (1.0 / static_cast<double>(nCount));
    MAT::MatrixC matCentred(3, nCount);
    for (size_t k = 0; k < nCount; ++k)
    {
        for (size_t r = 0; r < 3; ++r)
        {
            matCentred(r, k) = matPoints(r, k) - vecOrigin(r, 0);
        }
    }
    const MAT::MatrixC matCharacter = matCentred * matCentred.Transpose();
    MAT::MatrixC matEigenVectors, vecEigenValues;
    if (!matCharacter.CalcEigenvalueSym(matEigenVectors, vecEigenValues))
    {
        return false;
    }
    size_t nSmallest = 0;
    for (size_t k = 1; k < 3; ++k)
    {
        if (vecEigenValues(k, 0) < vecEigenValues(nSmallest, 0))
        {
            nSmallest = k;
        }
    }
    vecNormal = Column(matEigenVectors(0, nSmallest), matEigenVectors(1, nSmallest), matEigenVectors(2, nSmallest));
    return true;
}

void REP_PlaneC::UpdateUpVector(const MAT::MatrixC& vecNormal)
{
    const MAT::MatrixC vecBase = IsVertical() ? CrossProduct(vecNormal, Column(0.0, 0.0, 1.0)) : Column(1.0, 0.0, 0.0);
    m_vecUpVector = CrossProduct(vecNormal, vecBase);
    if (m_vecUpVector(2, 0) < 0.0)
    {
        m_vecUpVector = m_vecUpVector * -1.0;
    }
}

double REP_PlaneC::GetZenithOfNormal() const
{
    GMP::PlaneC::VectorT adNormal{};
    if (QueryNormal(adNormal) != GMP::GMP_S_OK)
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    return std::acos(std::clamp(adNormal[2], -1.0, 1.0));
}

bool REP_PlaneC::IsHorizontal() const
{
    const double dZenith = GetZenithOfNormal();
    return !GMP::IsUndefined(dZenith) && (dZenith < ONE_DEGREE || dZenith > PI - ONE_DEGREE);
}

bool REP_PlaneC::IsVertical() const
{
    const double dZenith = GetZenithOfNormal();
    return !GMP::IsUndefined(dZenith) && dZenith >= 89.0 * ONE_DEGREE - ANGLE_ROUNDING &&
           dZenith <= 91.0 * ONE_DEGREE + ANGLE_ROUNDING;
}

void REP_PlaneC::UpdateTransformations()
{
    GMP::PlaneC::VectorT adNormal{};
    if (!UTL_VERIFY(GMP::GMP_S_OK == QueryNormal(adNormal)))
    {
        return;
    }
    const MAT::MatrixC vecY = Column(adNormal);
    MAT::MatrixC vecX;
    if (IsHorizontal())
    {
        // In the grid x-z plane with a positive easting: east for a level plane.
        const double dSign = adNormal[2] >= 0.0 ? 1.0 : -1.0;
        vecX = Column(dSign * adNormal[2], 0.0, -dSign * adNormal[0]);
    }
    else
    {
        vecX = CrossProduct(vecY, Column(0.0, 0.0, 1.0));
    }
    vecX.Normalize();
    const MAT::MatrixC vecZ = CrossProduct(vecX, vecY);
    // The rows of the rotation are the local axes; decomposed into the frame angles of
    // Rz Ry Rx, whose element [2][0] is sin y.
    const double dSinY = std::clamp(vecZ(0, 0), -1.0, 1.0);
    const double dAngleY = std::asin(dSinY);
    double dAngleX = 0.0;
    double dAngleZ = 0.0;
    if (std::cos(dAngleY) > 1e-12)
    {
        dAngleX = std::atan2(-vecZ(1, 0), vecZ(2, 0));
        dAngleZ = std::atan2(-vecY(0, 0), vecX(0, 0));
    }
    else
    {
        // Gimbal lock: only the sum of the x and z turns counts; all of it goes to z.
        dAngleZ = std::atan2(vecX(1, 0), vecY(1, 0));
    }
    m_oTransformation.SetRotation(MAT::AdjustAngle(dAngleX), MAT::AdjustAngle(dAngleY), MAT::AdjustAngle(dAngleZ));
    UpdateTranslation();
}

void REP_PlaneC::UpdateTranslation()
{
    GMP::Point3DC oOrigin = GetPoint();
    if (!UTL_VERIFY(GMP::GMP_S_OK == m_oTransformation.Rotate(1, &oOrigin, &oOrigin)))
    {
        return;
    }
    m_oTransformation.SetTranslation(m_dOriginLocalX - oOrigin.GetX(), -oOrigin.GetY(),
                                     m_dOriginLocalZ - oOrigin.GetZ());
}

void REP_PlaneC::SetOrigin(const GMP::Point3DC& oPoint, double dOriginLocalX, double dOriginLocalZ)
{
    m_dOriginLocalX = dOriginLocalX;
    m_dOriginLocalZ = dOriginLocalZ;
    GMP::Point3DC oFoot;
    GMP::PlaneC::VectorT adNormal{};
    if (!UTL_VERIFY(GMP::GMP_S_OK == ProjectPointToPlane(oPoint, oFoot)) ||
        !UTL_VERIFY(GMP::GMP_S_OK == QueryNormal(adNormal)))
    {
        return;
    }
    oFoot.SetSpatialReference(GetPoint().GetSpatialReference());
    PlaneC::Create(oFoot, adNormal);
    UpdateTranslation();
}

bool REP_PlaneC::OrientTowards(const GMP::Point3DC& oPoint)
{
    double dDistance = 0.0;
    if (GetClosestDistance(oPoint, dDistance, e3D) != GMP::GMP_S_OK || std::fabs(dDistance) <= ON_PLANE)
    {
        return false;
    }
    if (dDistance >= 0.0)
    {
        m_bNormalAsFitted = true;
        return true;
    }
    m_bNormalAsFitted = false;
    GMP::PlaneC::VectorT adNormal{};
    QueryNormal(adNormal);
    PlaneC::Create(GetPoint(), {-adNormal[0], -adNormal[1], -adNormal[2]});
    UpdateTransformations();
    return true;
}

GMP::ResultT REP_PlaneC::GetClosestDistance(const GMP::Point3DC& oPoint, double& dDistance, int nMode) const
{
    const GMP::ResultT lResult = PlaneC::GetClosestDistance(oPoint, dDistance, nMode);
    if (lResult != GMP::GMP_S_OK)
    {
        return lResult;
    }
    if (nMode == eVertical)
    {
        GMP::Point3DC oFoot;
        ProjectPointToPlane(oPoint, oFoot);
        if (oPoint.GetZ() < oFoot.GetZ())
        {
            dDistance = -dDistance;
        }
        return lResult;
    }
    GMP::PlaneC::VectorT adNormal{};
    QueryNormal(adNormal);
    const GMP::Point3DC& oOrigin = GetPoint();
    const double dDot = (oPoint.GetX() - oOrigin.GetX()) * adNormal[0] + (oPoint.GetY() - oOrigin.GetY()) * adNormal[1] +
                        (oPoint.GetZ() - oOrigin.GetZ()) * adNormal[2];
    if (dDot < 0.0)
    {
        dDistance = -dDistance;
    }
    return lResult;
}

void REP_PlaneC::TransformToLocal(GMP::Point3DC& oPoint) const
{
    const GMP::Point3DC oPt = oPoint;
    GMP::Point3DC oPtOut = oPoint;
    UTL_VERIFY(GMP::GMP_S_OK == m_oTransformation.Transform(1, &oPt, &oPtOut));
    oPoint = oPtOut;
}

void REP_PlaneC::TransformToGrid(GMP::Point3DC& oPoint) const
{
    const GMP::Point3DC oPt = oPoint;
    GMP::Point3DC oPtOut = oPoint;
    UTL_VERIFY(GMP::GMP_S_OK == m_oTransformation.TransformInverse(1, &oPt, &oPtOut));
    oPoint = oPtOut;
}

bool REP_PlaneC::IntersectLineOfSight(double dHz, double dV, const GMP::Point3DC& oStation, double dInstrumentHeight,
                                      GMP::Point3DC& oPosition) const
{
    oPosition.SetEmpty();
    GMP::PlaneC::VectorT adNormal{};
    if (QueryNormal(adNormal) != GMP::GMP_S_OK || oStation.IsEmpty() || !oStation.HasHeight())
    {
        return false;
    }
    const MAT::MatrixC vecN = Column(adNormal);
    const MAT::MatrixC vecD = Column(std::sin(dHz) * std::sin(dV), std::cos(dHz) * std::sin(dV), std::cos(dV));
    const MAT::MatrixC vecEye = Column(oStation.GetX(), oStation.GetY(), oStation.GetZ() + dInstrumentHeight);
    const GMP::Point3DC& oOrigin = GetPoint();
    const double dAlong = DotProduct(vecN, vecD);
    // A sight along the plane within rounding meets it nowhere a surveyor could stand.
    if (!IsNonZero(dAlong))
    {
        return false;
    }
    const double dLambda = DotProduct(vecN, Column(oOrigin.GetX(), oOrigin.GetY(), oOrigin.GetZ()) - vecEye) / dAlong;
    if (dLambda < 0.0)
    {
        return false;
    }
    const MAT::MatrixC vecHit = vecEye + vecD * dLambda;
    oPosition.Set(vecHit(0, 0), vecHit(1, 0), vecHit(2, 0));
    return true;
}

bool REP_PlaneC::GetOrigin(double& dX, double& dY, double& dZ) const
{
    if (GetPoint().IsEmpty())
    {
        return false;
    }
    dX = GetPoint().GetX();
    dY = GetPoint().GetY();
    dZ = GetPoint().GetZ();
    return true;
}

bool REP_PlaneC::GetViewDirection(double& dX, double& dY, double& dZ) const
{
    GMP::PlaneC::VectorT adNormal{};
    if (QueryNormal(adNormal) != GMP::GMP_S_OK)
    {
        return false;
    }
    dX = -adNormal[0];
    dY = -adNormal[1];
    dZ = -adNormal[2];
    return true;
}

bool REP_PlaneC::GetUpVector(double& dX, double& dY, double& dZ) const
{
    if (m_vecUpVector.GetRows() != 3)
    {
        return false;
    }
    dX = m_vecUpVector(0, 0);
    dY = m_vecUpVector(1, 0);
    dZ = m_vecUpVector(2, 0);
    return true;
}

bool REP_PlaneC::HasGridOrientation() const { return !GMP::IsUndefined(m_dGridOrientation); }
} // namespace REP
