#include "ABL/PointClassFilter.h"

#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"

#include <array>
#include <utility>

namespace ABL
{
namespace
{
// Class code and its filter bit: the filter 8 takes class 25, 32 class 35.
constexpr std::array<std::pair<short, unsigned long>, 8> CLASS_BITS{
    {{15, 1}, {20, 2}, {30, 4}, {25, 8}, {45, 16}, {35, 32}, {40, 64}, {50, 128}}};
} // namespace

unsigned long ClassFilterOf(short nClass)
{
    for (const auto& [nCode, ulBit] : CLASS_BITS)
    {
        if (nCode == nClass)
        {
            return ulBit;
        }
    }
    return 0;
}

bool IsInClassFilter(short nClass, unsigned long ulFilter)
{
    // Points of no known class (keyed in or imported before the classes) count as every
    // class only for the filter of all classes.
    const unsigned long ulBit = ClassFilterOf(nClass);
    return ulBit != 0 ? (ulBit & ulFilter) != 0 : ulFilter == CF_AllClasses;
}

ODM::DbObjectC FindPointInClasses(const ODM::DbDatabaseC& oJob, const StringC& strId, unsigned long ulFilter)
{
    ODM::DbPointFilterS oFilter;
    oFilter.m_strId = strId;
    oFilter.m_eSort = ODM::DbPointFilterS::SORT_NewestFirst;
    for (const ODM::DbObjectC& oPoint : oJob.FindPoints(oFilter))
    {
        ODM::DbPointS oData;
        if (oJob.LoadPoint(oPoint, oData) && oData.m_strId == strId && IsInClassFilter(oData.m_nPointClass, ulFilter))
        {
            return oPoint;
        }
    }
    return ODM::DbObjectC();
}

ODM::DbObjectC CopyPointToJob(const ODM::DbObjectC& oSource, ODM::DbDatabaseC& oDestination)
{
    ODM::DbPointS oData;
    if (oSource.GetDatabase() == nullptr || !oSource.GetDatabase()->LoadPoint(oSource, oData))
    {
        throw ODM::DbErrorC(ODM::DBE_NotFound, "the point to copy is not in its job");
    }
    oData.m_ulUniqueId = 0;
    return oDestination.StorePoint(oData);
}
} // namespace ABL
