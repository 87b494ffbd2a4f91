// Closing a surface's holes.
#include "C3D/SolidcalcC.h"
#include "C3D/SurfaceC.h"
#include "C3D_KitFailure.h"
#include "C3D_KitObjects.h"
#include "C3D_Progress.h"
#include "MscKernel/GMultiLine.h"

namespace C3D
{
namespace
{
using MscKernel::Mesh::GPolyhedron;
using MscKernel::PolyLine::GMultiLine;

// The repair calls know two failures: escape 24, and 8 for any other kit exception.
int RecordRepairFailure(SolidcalcC& oLibrary)
{
    const int nCode = CurrentKitFailure() == KIT_ESCAPE ? RES_CANCELLED : RES_KERNEL_EXCEPTION;
    RecordKitFailure(oLibrary, nCode);
    return nCode;
}
} // namespace

int SolidcalcC::FillHoles(GPolyhedron* poMesh, bool bFill, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (poMesh == nullptr)
    {
        return RES_INVALID_INPUT;
    }
    try
    {
        const int nKit = poMesh->FillOrSmoothHoles(-1.0, -1.0, 999999, bFill ? 1 : 0, nullptr, ThermometerOf(poProgress), 0.0,
                                                   nullptr);
        return nKit == 0 ? RES_OK : RES_FAILED;
    }
    catch (...)
    {
        return RecordRepairFailure(*this);
    }
}

int SolidcalcC::CloseSurface(boost::shared_ptr<SurfaceC>& poSurface, bool bFill, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    GPolyhedron* poMesh = nullptr;
    if (!poSurface || !poSurface->GetMesh(poMesh))
    {
        return RES_FAILED;
    }
    if (poMesh->IsClosed())
    {
        return RES_OK;
    }
    const int nResult = FillHoles(poMesh, bFill, poProgress);
    if (IsFailure(nResult))
    {
        return nResult;
    }
    if (poMesh->IsClosed())
    {
        return RES_OK;
    }
    return bFill ? RES_FAILED : nResult;
}

int SolidcalcC::FillInnerContours(GPolyhedron* poMesh)
{
    if (poMesh == nullptr)
    {
        return RES_INVALID_INPUT;
    }
    try
    {
        auto* poList = poMesh->ContourPolyhedron(false);
        if (poList == nullptr)
        {
            return RES_FAILED;
        }
        KitTable<GMultiLine> oContours(poList);
        int nResult = RES_OK;
        for (std::size_t i = 1; i < oContours.GetSize(); ++i)
        {
            if (oContours[i] == nullptr || oContours[i]->GetNbVertices() == 0)
            {
                continue;
            }
            GMultiLine oAt;
            oAt.InsertLast(oContours[i]->GetVertex(0), 0.0);
            if (poMesh->FillOrSmoothHoles(-1.0, -1.0, oAt, 1, nullptr, nullptr, 0.0, nullptr) != 0)
            {
                nResult = RES_FAILED;
            }
        }
        return nResult;
    }
    catch (...)
    {
        return RecordRepairFailure(*this);
    }
}
} // namespace C3D
