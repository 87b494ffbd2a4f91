#pragma once
#include "GMP/MultipointC.h"
#include "GMP/PlaneC.h"
#include "GMP/TransformationC.h"
#include "MAT/MatrixC.h"

namespace REP
{
// The reference plane: a plane fitted to job points, with the side its normal points to,
// a local system (Y the distance from the plane, X horizontal along it, Z up the slope),
// an origin whose local X and Z the surveyor gives and the orientation of a scan grid.
// Grid coordinates in metres, angles in radians.
class REP_PlaneC : public GMP::PlaneC
{
public:
    REP_PlaneC();
    REP_PlaneC(const REP_PlaneC&) = default;
    REP_PlaneC& operator=(const REP_PlaneC&) = default;
    ~REP_PlaneC() override = default;

    // The best-fit plane through the enabled points; false (the plane empty, a message
    // box when allowed) when they are too few or span no plane.
    bool Create(const GMP::MultipointC* poPoints, bool bShowMessages);
    // The application's text that says why the last Create made no plane; 0 after one
    // that made it.
    unsigned long GetFailureToken() const { return m_ulFailureToken; }
    // The foot of the point on the plane becomes the origin, with these local X and Z.
    void SetOrigin(const GMP::Point3DC& oPoint, double dOriginLocalX, double dOriginLocalZ);
    // Turns the normal towards the side the point lies on; false for a point on the plane.
    bool OrientTowards(const GMP::Point3DC& oPoint);
    // Signed: in e3D positive on the normal's side, vertically positive above the plane.
    GMP::ResultT GetClosestDistance(const GMP::Point3DC& oPoint, double& dDistance, int nMode) const override;
    void TransformToLocal(GMP::Point3DC& oPoint) const;
    void TransformToGrid(GMP::Point3DC& oPoint) const;
    // The normal within a degree of the plumb line, or of the horizontal.
    bool IsHorizontal() const;
    bool IsVertical() const;
    // Where the line of sight (Hz an azimuth, V a zenith angle) from the instrument at the
    // station, raised by the instrument height, meets the plane in front of it; the
    // position is emptied first.
    bool IntersectLineOfSight(double dHz, double dV, const GMP::Point3DC& oStation, double dInstrumentHeight,
                              GMP::Point3DC& oPosition) const;
    bool GetOrigin(double& dX, double& dY, double& dZ) const;
    // The reversed normal: how the plane is seen from its positive side.
    bool GetViewDirection(double& dX, double& dY, double& dZ) const;
    bool GetUpVector(double& dX, double& dY, double& dZ) const;
    bool HasGridOrientation() const;
    double GetGridOrientation() const { return m_dGridOrientation; }
    void SetGridOrientation(double dOrientation) { m_dGridOrientation = dOrientation; }
    double GetOriginLocalX() const { return m_dOriginLocalX; }
    double GetOriginLocalZ() const { return m_dOriginLocalZ; }
    bool IsNormalAsFitted() const { return m_bNormalAsFitted; }
    // The rotation of the local system from the current normal.
    void UpdateTransformations();

private:
    // False, with the message box when allowed, after emptying the plane.
    bool Fail(bool bShowMessages, long lNumber, unsigned long ulToken);
    bool ComputeNormal(const MAT::MatrixC& matPoints, MAT::MatrixC& vecNormal, MAT::MatrixC& vecOrigin) const;
    void UpdateUpVector(const MAT::MatrixC& vecNormal);
    void UpdateTranslation();
    double GetZenithOfNormal() const;

    GMP::TransformationC m_oTransformation;
    MAT::MatrixC m_vecUpVector;
    double m_dGridOrientation;
    double m_dOriginLocalX = 0.0;
    double m_dOriginLocalZ = 0.0;
    bool m_bNormalAsFitted = true;
    unsigned long m_ulFailureToken = 0;
};

// Whether the points of a 3 x n matrix (one point a column) span a plane: two that are
// not one above the other, or one run of three consecutive points that is not a line.
bool SpansPlane(const MAT::MatrixC& matPoints);
// On 3 x 1 columns; operands of another shape are reported and give a zero vector or 0.
MAT::MatrixC CrossProduct(const MAT::MatrixC& vecA, const MAT::MatrixC& vecB);
double DotProduct(const MAT::MatrixC& vecA, const MAT::MatrixC& vecB);
double VectorLength(const MAT::MatrixC& vecV);
// The plan direction (counter-clockwise from the first axis, the undefined value for two
// equal points) and distance from the start to the target; either output may be null.
void ComputeDirectionAndDistance(const GMP::Point3DC& oTarget, const GMP::Point3DC& oStart, double* pdDirection,
                                 double* pdDistance);
} // namespace REP
