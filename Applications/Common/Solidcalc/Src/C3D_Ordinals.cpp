// The entries by ordinal. Constructors, destructors and virtual tables have no address C++
// can take: they are found by their Itanium ABI names in this library's own symbols. The
// constructors and destructors go by their base-object names (C2, D2), which every compiler
// emits, where clang leaves out a complete-object one the library never calls; for these
// classes, without virtual bases, both are the same code.
#include "C3D/SolidcalcEntry.h"
#include "C3D/Solidcalc.h"

#include <array>
#include <cstring>
#include <dlfcn.h>

namespace
{
using namespace C3D;

constexpr int HIGHEST_ORDINAL = 170;

struct Entry
{
    int nOrdinal;
    const char* pszSymbol; // null where the address is given
    const void* pAddress;
};

// A non-virtual member function's code address, as its pointer to member holds it.
template <typename Member>
const void* CodeOf(Member pmfMember)
{
    static_assert(sizeof(Member) == 2 * sizeof(void*));
    const void* pCode = nullptr;
    std::memcpy(&pCode, &pmfMember, sizeof(pCode));
    return pCode;
}

template <typename Function>
const void* FunctionOf(Function* pfnFunction)
{
    return reinterpret_cast<const void*>(pfnFunction);
}

const Entry* Entries(std::size_t& nCount)
{
    static const Entry s_aoEntries[] = {
        {1, "_ZN3C3D10SolidcalcCC2ERKS0_", nullptr},
        {2, "_ZN3C3D10SolidcalcCC2Ev", nullptr},
        {3, "_ZN3C3D6CloudCC2ERKS0_", nullptr},
        {4, "_ZN3C3D6CloudCC2Ev", nullptr},
        {5, "_ZN3C3D14ProgressStateCC2ERKS0_", nullptr},
        {6, "_ZN3C3D14ProgressStateCC2Ev", nullptr},
        {7, "_ZN3C3D8SurfaceCC2ERKS0_", nullptr},
        {8, "_ZN3C3D8SurfaceCC2Ev", nullptr},
        {9, "_ZN3C3D17SurfaceConstrainCC2ERKS0_", nullptr},
        {10, "_ZN3C3D17SurfaceConstrainCC2Ev", nullptr},
        {11, "_ZN3C3D10SolidcalcCD2Ev", nullptr},
        {12, "_ZN3C3D6CloudCD2Ev", nullptr},
        {13, "_ZN3C3D14ProgressStateCD2Ev", nullptr},
        {14, "_ZN3C3D8SurfaceCD2Ev", nullptr},
        {15, "_ZN3C3D17SurfaceConstrainCD2Ev", nullptr},
        {16, nullptr, CodeOf(&SolidcalcC::operator=)},
        {17, nullptr, CodeOf(&CloudC::operator=)},
        {18, nullptr, CodeOf(&ProgressStateC::operator=)},
        {19, nullptr, CodeOf(&SurfaceC::operator=)},
        {20, nullptr, CodeOf(&SurfaceConstrainC::operator=)},
        {21, nullptr, FunctionOf(&SolidcalcC::ReservedEntry1)},
        {22, nullptr, FunctionOf(&SolidcalcC::ReservedEntry2)},
        {23, "_ZTVN3C3D10SolidcalcCE", nullptr},
        {24, "_ZTVN3C3D6CloudCE", nullptr},
        {25, "_ZTVN3C3D14ProgressStateCE", nullptr},
        {26, "_ZTVN3C3D8SurfaceCE", nullptr},
        {27, "_ZTVN3C3D17SurfaceConstrainCE", nullptr},
        {28, nullptr, CodeOf(&SurfaceC::AddCloud)},
        {29, nullptr, FunctionOf(&CloudC::ResetType)},
        {30, nullptr, CodeOf(&SurfaceC::AddClouds)},
        {31, nullptr, CodeOf(&CloudC::AddPoints)},
        {34, nullptr, CodeOf(static_cast<void (SurfaceC::*)(MscKernel::Mesh::GPolyhedron*, bool&)>(&SurfaceC::SetMesh))},
        {42, nullptr, CodeOf(&CloudC::Compact)},
        {43, nullptr, &SolidcalcC::MESSAGE_CAPACITY},
        {45, nullptr, CodeOf(&SurfaceC::DeleteMesh)},
        {54, nullptr, CodeOf(&SolidcalcC::GetBoundingFaceArea)},
        {55, nullptr, CodeOf(&SurfaceC::GetSurfaceArea)},
        {57, nullptr, CodeOf(&CloudC::GetCloud)},
        {58, nullptr, CodeOf(&SurfaceConstrainC::GetBoundary)},
        {59, nullptr, CodeOf(&SurfaceC::GetContourMeasures)},
        {60, "_ZN3C3D10SolidcalcC21GetDefaultCleanParamsERNS_12CleanParamsCE", nullptr},
        {61, "_ZN3C3D10SolidcalcC20GetDefaultMeshParamsERNS_11MeshParamsCE", nullptr},
        {62, nullptr, CodeOf(&SolidcalcC::GetClusterDistance)},
        {64, nullptr, CodeOf(&SolidcalcC::GetDefaultDirection)},
        {65, nullptr, CodeOf(&CloudC::IsFixed)},
        {68, nullptr, FunctionOf(&SolidcalcC::GetMemoryInUse)},
        {69, nullptr, CodeOf(&SolidcalcC::GetEdgeLimit)},
        {70, "_ZN3C3D10SolidcalcC23SetExactInsertionParamsERNS_11MeshParamsCE", nullptr},
        {71, "_ZN3C3D10SolidcalcC15EstimateSpacingERjRdRfS3_", nullptr},
        {73, nullptr, CodeOf(&SurfaceC::GetNextCloud)},
        {77, nullptr, CodeOf(&SolidcalcC::GetMemoryPeak)},
        {78, nullptr, CodeOf(&SurfaceC::GetMesh)},
        {79, nullptr, CodeOf(&ProgressStateC::GetThermometer)},
        {80, nullptr, CodeOf(&SurfaceC::GetVolume)},
        {81, nullptr, CodeOf(&SurfaceC::HasSeveralPieces)},
        {82, nullptr, CodeOf(&SolidcalcC::IsUninitialised)},
        {83, nullptr, FunctionOf(&SolidcalcC::IsMemoryCritical)},
        {84, nullptr, CodeOf(&SolidcalcC::IsCancelled)},
        {88, nullptr, CodeOf(&CloudC::Append)},
        {93, nullptr, CodeOf(&SolidcalcC::ReduceCloud)},
        {96, nullptr, FunctionOf(&CloudC::LimitSize)},
        {97, nullptr, CodeOf(&SurfaceC::ClearClouds)},
        {98, nullptr, CodeOf(&ProgressStateC::Cancel)},
        {99, nullptr, CodeOf(&SurfaceC::ResetCloudIterator)},
        {100, nullptr, CodeOf(&SolidcalcC::ResetMemoryPeak)},
        {110, nullptr, CodeOf(&SurfaceConstrainC::SetBoundary)},
        {111, nullptr, CodeOf(&ProgressStateC::SetProgress)},
        {112, nullptr, CodeOf(&CloudC::ReleaseCloud)},
        {113, nullptr, CodeOf(&CloudC::SetFixed)},
        {115, nullptr, CodeOf(&ProgressStateC::SetPhaseEnd)},
        {116, nullptr, FunctionOf(&SolidcalcC::SetMemoryLimit)},
        {117, nullptr, CodeOf(static_cast<void (SurfaceC::*)(MscKernel::Mesh::GPolyhedron*)>(&SurfaceC::SetMesh))},
        {118, nullptr, CodeOf(&SolidcalcC::SetLastErrorCode)},
        {119, nullptr, CodeOf(&SolidcalcC::SetThreadCount)},
        {120, nullptr, CodeOf(&SurfaceC::SortClouds)},
        {121, nullptr, FunctionOf(&SurfaceC::CompareClouds)},
        {122, nullptr, CodeOf(&CloudC::Sort)},
        {123, nullptr, CodeOf(&ProgressStateC::IsCancelled)},
        {124, nullptr, CodeOf(&SolidcalcC::HasMesh)},
        {125, nullptr, CodeOf(&SolidcalcC::Initialise)},
        {126, nullptr, CodeOf(&SolidcalcC::RefineMesh)},
        {127, nullptr, CodeOf(&SolidcalcC::ClipToBoundary)},
        {128, nullptr, CodeOf(&SolidcalcC::ComputeVolumeBetween)},
        {129, nullptr, CodeOf(&SolidcalcC::ComputeVolumeToHeight)},
        {130, nullptr, CodeOf(&SolidcalcC::ComputeVolumeToPoint)},
        {131, nullptr, CodeOf(&SolidcalcC::DirectMeshCloud)},
        {132, nullptr, CodeOf(&SolidcalcC::DirectMesh)},
        {133, nullptr, CodeOf(&SolidcalcC::BuildSurface)},
        {134, nullptr, CodeOf(&SolidcalcC::CloseAndComputeVolume)},
        {135, nullptr, CodeOf(&SolidcalcC::ComputeCubature)},
        {136, nullptr, CodeOf(&SolidcalcC::FillHoles)},
        {137, nullptr, CodeOf(&SolidcalcC::CloseSurface)},
        {138, nullptr, CodeOf(&SolidcalcC::FillInnerContours)},
        {139, nullptr, CodeOf(&SolidcalcC::ExplodeCloud)},
        {140, nullptr, CodeOf(&SolidcalcC::RemoveClusters)},
        {141, nullptr, CodeOf(&SolidcalcC::RemoveSurfaceClusters)},
        {142, "_ZN3C3D8SurfaceC18CollectFixedPointsERN5boost10shared_ptrINS_6CloudCEEE", nullptr},
        {143, "_ZN3C3D17SurfaceConstrainC18CollectFixedPointsERN5boost10shared_ptrINS_6CloudCEEE", nullptr},
        {144, nullptr, CodeOf(&SurfaceC::GetBoundingBox)},
        {145, nullptr, CodeOf(&SurfaceC::GetFirstCloud)},
        {146, nullptr, CodeOf(&SolidcalcC::GetLastError)},
        {147, nullptr, CodeOf(&SurfaceC::KeepMainPiece)},
        {148, nullptr, CodeOf(&SolidcalcC::GetMinClusterSize)},
        {149, nullptr, CodeOf(&CloudC::GetNumberOfPoints)},
        {150, nullptr, CodeOf(&SurfaceC::GetFirstElementCount)},
        {151, nullptr, CodeOf(&SurfaceC::GetSecondElementCount)},
        {152, nullptr, CodeOf(&SolidcalcC::ReadCloudFile)},
        {153, nullptr, CodeOf(&SolidcalcC::LoadCloud)},
        {154, nullptr, CodeOf(&SolidcalcC::LoadSurface)},
        {155, "_ZN3C3D8SurfaceC11MergeCloudsEbbPNS_14ProgressStateCE", nullptr},
        {156, nullptr, CodeOf(static_cast<int (SurfaceConstrainC::*)(bool, ProgressStateC*)>(&SurfaceConstrainC::MergeClouds))},
        {157, nullptr, FunctionOf(&CloudC::AppendCloud)},
        {158, nullptr, CodeOf(&SolidcalcC::MeshSurfaceTimed)},
        {159, nullptr, CodeOf(&SolidcalcC::ReduceCloudTo)},
        {160, nullptr, FunctionOf(&CloudC::ReduceTo)},
        {161, nullptr, CodeOf(&SolidcalcC::GetFailureCause)},
        {162, nullptr, CodeOf(&SolidcalcC::SaveCloud)},
        {163, nullptr, CodeOf(&SolidcalcC::SaveCloudNsd)},
        {164, nullptr, CodeOf(&SolidcalcC::SaveCloudPts)},
        {165, nullptr, CodeOf(&SolidcalcC::SaveSurface)},
        {166, nullptr, CodeOf(&SolidcalcC::SaveSurfaceDxf)},
        {167, nullptr, CodeOf(&SolidcalcC::SaveSurfaceMsh)},
        {168, nullptr, CodeOf(&SolidcalcC::SaveSurfaceStl)},
        {169, nullptr, CodeOf(&CloudC::SetCloud)},
        {170, nullptr, CodeOf(&SolidcalcC::SetLastError)},
    };
    nCount = sizeof(s_aoEntries) / sizeof(s_aoEntries[0]);
    return s_aoEntries;
}

// This library's own handle, for its symbols by name.
void* OwnHandle()
{
    Dl_info oInfo{};
    if (::dladdr(reinterpret_cast<const void*>(&SolidcalcEntry), &oInfo) == 0 || oInfo.dli_fname == nullptr)
    {
        return nullptr;
    }
    void* pHandle = ::dlopen(oInfo.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (pHandle != nullptr)
    {
        ::dlclose(pHandle); // the library stays loaded by whoever loaded it
    }
    return pHandle;
}

const std::array<const void*, HIGHEST_ORDINAL + 1>& Table()
{
    static const std::array<const void*, HIGHEST_ORDINAL + 1> s_apTable = [] {
        std::array<const void*, HIGHEST_ORDINAL + 1> apTable{};
        void* pHandle = OwnHandle();
        std::size_t nCount = 0;
        const Entry* poEntries = Entries(nCount);
        for (std::size_t i = 0; i < nCount; ++i)
        {
            const Entry& oEntry = poEntries[i];
            apTable[static_cast<std::size_t>(oEntry.nOrdinal)] =
                oEntry.pszSymbol != nullptr ? (pHandle != nullptr ? ::dlsym(pHandle, oEntry.pszSymbol) : nullptr) : oEntry.pAddress;
        }
        return apTable;
    }();
    return s_apTable;
}
} // namespace

extern "C" const void* SolidcalcEntry(int nOrdinal)
{
    if (nOrdinal < 1 || nOrdinal > HIGHEST_ORDINAL)
    {
        return nullptr;
    }
    return Table()[static_cast<std::size_t>(nOrdinal)];
}
