// The mesh kit's DXF reader.
#include "MeshReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) { return ReadMeshFile(pData, nSize, 1, "mesh.dxf"); }
