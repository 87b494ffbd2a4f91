#include "STO_StakePageDialogData.h"

#include "ABL/SurveyModelC.h"
#include "STO_ConfigModel.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
// The longest point id the job stores.
constexpr size_t MAX_ID_CHARS = 16;
constexpr long METHOD_None = 0;
constexpr long METHOD_Prefix = 1;
} // namespace

StakePageDialogDataC::StakePageDialogDataC(StakePageDialogC* poPage, NotifyT pfnTimer, NotifyT pfnKey,
                                           NotifyT pfnRefresh, NotifyT pfnModel, NotifyT pfnPoint,
                                           NotifyT pfnDesignHeight)
    : oTimerObserver(poPage, pfnTimer), oKeyObserver(poPage, pfnKey), oRefreshObserver(poPage, pfnRefresh),
      oModelObserver(poPage, pfnModel), oPointObserver(poPage, pfnPoint),
      oDesignHeightObserver(poPage, pfnDesignHeight)
{
}

void StakePageDialogDataC::AppendPrefixSuffix(StakeoutModelC& oModel) const
{
    UTL_LOG(UTL::LOG_Debug, "STO::StakePageDialogDataC::AppendPrefixSuffix(...) const\n");
    ABL::SurveyModelC* poSurvey = oModel.GetSurveyModel();
    ConfigModelC* poConfig = oModel.GetConfigModel();
    if (poSurvey == nullptr || poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMethod = poConfig->GetStorePtIdMethod();
    if (lMethod == METHOD_None)
    {
        return;
    }
    const std::wstring strAffix = poConfig->GetPrefixorSuffixStr().Std();
    std::wstring strId = poSurvey->GetPointId().Std();
    const size_t nRoom = MAX_ID_CHARS > strAffix.size() ? MAX_ID_CHARS - strAffix.size() : 0;
    if (strId.size() > nRoom)
    {
        strId = strId.substr(strId.size() - nRoom);
    }
    poSurvey->SetPointId(StringC(lMethod == METHOD_Prefix ? strAffix + strId : strId + strAffix));
}
} // namespace STO
