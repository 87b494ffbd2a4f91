// The mesh kit's Gmsh MSH reader.
#include "MeshReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) { return ReadMeshFile(pData, nSize, 6, "mesh.msh"); }
