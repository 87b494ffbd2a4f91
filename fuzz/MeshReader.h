#pragma once
// Mesh files: any bytes read into meshes or refused; a refused file gives no mesh, whatever
// is read holds only finite coordinates and triangles of three distinct vertices, and no
// kit object is lost.
#include "ProcessFolder.h"
#include "MscKernel/TmqMsc100.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

inline int ReadMeshFile(const uint8_t* pData, size_t nSize, int nKind, const char* pszName)
{
    using namespace MscKernel;
    const std::string strFile = (ProcessFolder("fuzz-mesh-reader-") / pszName).string();
    std::ofstream(strFile, std::ios::binary).write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    const std::size_t nBefore = Memory::MemoryLimitGetActual();
    int nErrors = 0;
    auto* poTable = Mesh::GPolyhedron::ReadExplodedPoly(strFile, std::string(), nErrors, nullptr, nKind, 0.0);
    if (poTable == nullptr)
    {
        __builtin_trap(); // a file that exists always gives a table
    }
    if (nErrors != 0 && !poTable->IsEmpty())
    {
        __builtin_trap(); // a refused file gave meshes
    }
    for (std::size_t i = 0; i < poTable->GetSize(); ++i)
    {
        const Mesh::GPolyhedron& oMesh = *(*poTable)[i];
        for (std::size_t j = 0; j < 3 * oMesh.GetNbVertices(); ++j)
        {
            if (!std::isfinite(oMesh.GetVertices()[j]))
            {
                __builtin_trap();
            }
        }
        for (std::size_t t = 0; t < oMesh.GetNbTriangles(); ++t)
        {
            const std::uint32_t* p = oMesh.GetTriangles() + 3 * t;
            if (p[0] == p[1] || p[1] == p[2] || p[2] == p[0] || p[0] >= oMesh.GetNbVertices() ||
                p[1] >= oMesh.GetNbVertices() || p[2] >= oMesh.GetNbVertices())
            {
                __builtin_trap();
            }
        }
        delete (*poTable)[i];
    }
    delete poTable;
    if (Memory::MemoryLimitGetActual() != nBefore)
    {
        __builtin_trap(); // a kit object was lost
    }
    return 0;
}
