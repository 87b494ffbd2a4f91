#include "CV_MenuConfig.h"

#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"

#include <algorithm>
#include <initializer_list>

namespace CV
{
const MenuItemS* MenuConfigC::GetItem(unsigned short unIndex) const
{
    return unIndex < m_vItems.size() ? &m_vItems[unIndex] : nullptr;
}

namespace
{
bool IsOneOf(long lId, std::initializer_list<long> alIds)
{
    return std::find(alIds.begin(), alIds.end(), lId) != alIds.end();
}
} // namespace

bool IsSetoutMethodAvailable(long lMethodId)
{
    JobSelectionInfoC* poInfo = JobSelectionInfoC::Instance();
    const bool bRoad = poInfo->GetAlignJobDatabase() != nullptr;
    const bool bData = poInfo->GetDataJobDatabase() != nullptr;
    const bool bDtm = poInfo->GetDTMJobDatabase() != nullptr;
    if (!ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        if (bRoad)
        {
            return !bData || IsOneOf(lMethodId, {1, 4, 7, 8});
        }
        return IsOneOf(lMethodId, {7, 8});
    }
    if (bRoad && !bData)
    {
        return true;
    }
    if (lMethodId == 507)
    {
        return bDtm;
    }
    if (bRoad)
    {
        return IsOneOf(lMethodId, {501, 504, 508, 509});
    }
    return bData && IsOneOf(lMethodId, {508, 509});
}
} // namespace CV
