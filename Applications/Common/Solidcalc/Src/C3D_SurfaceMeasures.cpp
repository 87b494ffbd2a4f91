// A surface's pieces and the measures of its mesh.
#include "C3D/C3D_Results.h"
#include "C3D/SurfaceC.h"
#include "C3D_KitObjects.h"
#include "MscKernel/GMultiLine.h"

namespace C3D
{
using MscKernel::Mesh::GPolyhedron;
using MscKernel::PolyLine::GMultiLine;

// Splits the mesh and keeps the piece that still lives in the surface's own object. A missing mesh
// or one in a single piece gives RES_FAILED.
int SurfaceC::KeepMainPiece()
{
    if (!HasSeveralPieces())
    {
        return RES_FAILED;
    }
    try
    {
        KitTable<GPolyhedron> oPieces;
        m_poMesh->Explode(*oPieces);
        // The kit may list the surface's mesh as piece 0. It is taken out of the table, so that
        // the table's cleanup does not free the mesh that m_poMesh still points to.
        if (!oPieces.IsEmpty() && oPieces[0] == m_poMesh)
        {
            oPieces.Take(0);
        }
        return RES_OK;
    }
    catch (...)
    {
        return RES_KERNEL_EXCEPTION; // the kit left the mesh whole
    }
}

bool SurfaceC::HasSeveralPieces() { return m_poMesh != nullptr && m_poMesh->GetNbPieces() > 1; }

bool SurfaceC::GetSurfaceArea(double& dArea)
{
    if (m_poMesh == nullptr)
    {
        return false;
    }
    dArea = m_poMesh->GetSurface(nullptr);
    return true;
}

// A volume of exactly 0.0 is written to dVolume but reported as false, which CloseAndComputeVolume
// takes as the sign to close the surface first.
bool SurfaceC::GetVolume(double& dVolume, bool bAbsolute)
{
    if (m_poMesh == nullptr)
    {
        return false;
    }
    dVolume = m_poMesh->GetVolume(nullptr, bAbsolute);
    return dVolume != 0.0;
}

int SurfaceC::GetBoundingBox(Point3& oFirst, Point3& oSecond)
{
    if (m_poMesh == nullptr)
    {
        return RES_NO_DATA;
    }
    MscKernel::Point::GPointDouble oLower;
    MscKernel::Point::GPointDouble oUpper;
    if (m_poMesh->GetBoundingBox(oLower, oUpper, 0) != 0)
    {
        return RES_FAILED;
    }
    oFirst = {oLower.x, oLower.y, oLower.z};
    oSecond = {oUpper.x, oUpper.y, oUpper.z};
    return RES_OK;
}

int SurfaceC::GetFirstElementCount(unsigned& nCount)
{
    if (m_poMesh == nullptr)
    {
        return RES_NO_DATA;
    }
    std::size_t nFirst = 0;
    std::size_t nSecond = 0;
    m_poMesh->GetNbElements(nFirst, nSecond);
    nCount = static_cast<unsigned>(nFirst);
    return RES_OK;
}

int SurfaceC::GetSecondElementCount(unsigned& nCount)
{
    if (m_poMesh == nullptr)
    {
        return RES_NO_DATA;
    }
    std::size_t nFirst = 0;
    std::size_t nSecond = 0;
    m_poMesh->GetNbElements(nFirst, nSecond);
    nCount = static_cast<unsigned>(nSecond);
    return RES_OK;
}

// Measures the first contour only. The plan values are written even when the projection fails, so
// they count only if the result is true.
bool SurfaceC::GetContourMeasures(double& dLength, double& dPlanLength, double& dPlanArea)
{
    if (m_poMesh == nullptr)
    {
        return false;
    }
    MscKernel::Collection::TableSimpleOf<GMultiLine*>* poList = nullptr;
    try
    {
        poList = m_poMesh->ContourPolyhedron(false);
    }
    catch (...)
    {
        return false;
    }
    if (poList == nullptr)
    {
        return false;
    }
    KitTable<GMultiLine> oContours(poList);
    if (oContours.IsEmpty() || oContours[0] == nullptr)
    {
        return false;
    }
    GMultiLine& oOuter = *oContours[0];
    // Must be read before Projection, which flattens this same contour: an edge from (0,0,0) to
    // (3,0,4) is 5 long here but 3 in plan.
    dLength = oOuter.GetPerimeter();
    const int nProjected = oOuter.Projection({0.0, 0.0, 0.0}, {0.0, 0.0, 1.0});
    dPlanLength = oOuter.GetPerimeter();
    dPlanArea = oOuter.GetArea({0.0, 0.0, 1.0});
    return nProjected == 0;
}
} // namespace C3D
