#include "MscKernel/GPolyhedron.h"
#include "MscKernel/GCloud.h"
#include "MscKernel/KitFault.h"

namespace MscKernel::Mesh
{
namespace
{
template <typename T>
std::vector<T, KitAllocator<T>> ExactCopy(const T* pBegin, std::size_t nCount)
{
    std::vector<T, KitAllocator<T>> vecCopy;
    vecCopy.reserve(nCount);
    vecCopy.assign(pBegin, pBegin + nCount);
    return vecCopy;
}
} // namespace

GPolyhedron& GPolyhedron::operator=(const GPolyhedron& oOther)
{
    int nResult = 0;
    Testing::KitFault::Due("AssignMesh", nResult);
    if (this != &oOther)
    {
        auto vecXyz = ExactCopy(oOther.m_vecXyz.data(), oOther.m_vecXyz.size());
        auto vecTriangles = ExactCopy(oOther.m_vecTriangles.data(), oOther.m_vecTriangles.size());
        m_vecXyz.swap(vecXyz);
        m_vecTriangles.swap(vecTriangles);
    }
    return *this;
}

bool GPolyhedron::Build(const std::vector<double>& vecXyz, const std::vector<std::uint32_t>& vecTriangles)
{
    if (vecXyz.size() % 3 != 0 || vecTriangles.size() % 3 != 0)
    {
        return false;
    }
    for (std::size_t i = 0; i < vecXyz.size(); i += 3)
    {
        if (!Cloud::GCloud::IsStorable({vecXyz[i], vecXyz[i + 1], vecXyz[i + 2]}))
        {
            return false;
        }
    }
    for (std::uint32_t nIndex : vecTriangles)
    {
        if (nIndex >= vecXyz.size() / 3)
        {
            return false;
        }
    }
    auto vecNewXyz = ExactCopy(vecXyz.data(), vecXyz.size());
    auto vecNewTriangles = ExactCopy(vecTriangles.data(), vecTriangles.size());
    m_vecXyz.swap(vecNewXyz);
    m_vecTriangles.swap(vecNewTriangles);
    return true;
}
} // namespace MscKernel::Mesh
