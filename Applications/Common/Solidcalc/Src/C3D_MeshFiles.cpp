// A surface's mesh written as DXF, STL or MSH, and read back from DXF or MSH.
#include "C3D/SolidcalcC.h"
#include "C3D/SurfaceC.h"
#include "C3D_KitFailure.h"
#include "C3D_KitObjects.h"
#include "C3D_Progress.h"

#include <boost/make_shared.hpp>
#include <memory>

namespace C3D
{
namespace
{
using MscKernel::Mesh::GPolyhedron;

// The writers and the reader know escape 24 and file error 7; anything else is 8.
int RecordFileFailure(SolidcalcC& oLibrary)
{
    const KitFailure eFailure = CurrentKitFailure();
    const int nCode = eFailure == KIT_ESCAPE ? RES_CANCELLED : eFailure == KIT_FILE_ERROR ? RES_FILE_ERROR : RES_KERNEL_EXCEPTION;
    RecordKitFailure(oLibrary, nCode);
    return nCode;
}

int WriterCode(int nKit, int nThird)
{
    switch (nKit)
    {
    case 0: return RES_OK;
    case 1: return RES_SAVE_REFUSED;
    case 2: return RES_NOT_INITIALISED;
    case 3: return nThird;
    default: return RES_FAILED;
    }
}

template <typename Write>
int SaveWith(SolidcalcC& oLibrary, std::string& strPath, GPolyhedron* poMesh, ProgressStateC* poProgress, int nThird,
             Write fnWrite)
{
    if (oLibrary.IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (poMesh == nullptr || strPath.empty())
    {
        return RES_INVALID_INPUT;
    }
    try
    {
        return WriterCode(fnWrite(*poMesh, ThermometerOf(poProgress)), nThird);
    }
    catch (...)
    {
        return RecordFileFailure(oLibrary);
    }
}
} // namespace

int SolidcalcC::SaveSurface(int& nFormat, std::string& strPath, boost::shared_ptr<SurfaceC>& poSurface, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    if (!poSurface)
    {
        return RES_INVALID_INPUT;
    }
    GPolyhedron* poMesh = nullptr;
    if (!poSurface->GetMesh(poMesh))
    {
        return RES_FAILED;
    }
    switch (nFormat)
    {
    case FORMAT_DXF: return SaveSurfaceDxf(strPath, poMesh, poProgress);
    case FORMAT_STL: return SaveSurfaceStl(strPath, poMesh, poProgress);
    case FORMAT_MSH: return SaveSurfaceMsh(strPath, poMesh, poProgress);
    default: return RES_FAILED;
    }
}

int SolidcalcC::SaveSurfaceDxf(std::string& strPath, GPolyhedron* poMesh, ProgressStateC* poProgress)
{
    return SaveWith(*this, strPath, poMesh, poProgress, RES_FAILED, [&strPath](GPolyhedron& oMesh, auto* poThermometer) {
        return oMesh.SaveExplodedDxf(strPath, poThermometer, 0);
    });
}

int SolidcalcC::SaveSurfaceStl(std::string& strPath, GPolyhedron* poMesh, ProgressStateC* poProgress)
{
    return SaveWith(*this, strPath, poMesh, poProgress, RES_FAILED,
                    [&strPath](GPolyhedron& oMesh, auto* poThermometer) { return oMesh.SaveStlBin(strPath, poThermometer); });
}

int SolidcalcC::SaveSurfaceMsh(std::string& strPath, GPolyhedron* poMesh, ProgressStateC* poProgress)
{
    return SaveWith(*this, strPath, poMesh, poProgress, RES_KERNEL_EXCEPTION,
                    [&strPath](GPolyhedron& oMesh, auto* poThermometer) { return oMesh.SaveMsh(strPath, 0, poThermometer); });
}

int SolidcalcC::LoadSurface(int& nFormat, std::string& strPath, boost::shared_ptr<SurfaceC>& poTarget, ProgressStateC* poProgress)
{
    if (IsCancelled(poProgress))
    {
        return RES_CANCELLED;
    }
    const int nKind = nFormat == FORMAT_DXF ? 1 : nFormat == FORMAT_MSH ? 6 : 0;
    if (nKind == 0)
    {
        return RES_UNSUPPORTED_FORMAT;
    }
    try
    {
        int nErrors = 0;
        auto* poRead = GPolyhedron::ReadExplodedPoly(strPath, std::string(), nErrors, ThermometerOf(poProgress), nKind, 0.0);
        if (poRead == nullptr)
        {
            return RES_FAILED;
        }
        KitTable<GPolyhedron> oMeshes(poRead);
        if (nErrors != 0 || oMeshes.IsEmpty())
        {
            return RES_FAILED;
        }
        // The first piece becomes the surface's mesh and each other one is freed once added,
        // so that what was read is not held twice.
        std::unique_ptr<GPolyhedron> poMesh(oMeshes.Take(0));
        for (std::size_t i = 0; i < oMeshes.GetSize(); ++i)
        {
            poMesh->AddCompound(*oMeshes[i]);
            oMeshes.Free(i);
        }
        boost::shared_ptr<SurfaceC> poSurface = poTarget ? poTarget : boost::make_shared<SurfaceC>();
        poSurface->SetMesh(poMesh.release());
        poTarget = poSurface;
        return RES_OK;
    }
    catch (...)
    {
        return RecordFileFailure(*this);
    }
}
} // namespace C3D
