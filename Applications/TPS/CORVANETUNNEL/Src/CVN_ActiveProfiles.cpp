#include "CVN_ActiveProfiles.h"

#include "CVN_ScanModel.h"
#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

namespace CVN
{
ScanModelC* ActiveScanModel()
{
    auto* poModel = dynamic_cast<ScanModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poModel;
}

GMP::RefCountPtrC<ProfilesContainerC> ActiveProfiles()
{
    const ScanModelC* poModel = ActiveScanModel();
    return poModel == nullptr ? GMP::RefCountPtrC<ProfilesContainerC>() : poModel->GetProfilesContainer();
}

std::optional<size_t> SearchKeys(const std::vector<StringC>& vecKeys, const StringC& strText, bool bNearest)
{
    const std::wstring& strSought = strText.Std();
    std::optional<size_t> oBest;
    for (size_t n = 0; n < vecKeys.size(); ++n)
    {
        const std::wstring& strKey = vecKeys[n].Std();
        const std::wstring strPrefix = strKey.substr(0, strSought.size());
        if (strPrefix == strSought)
        {
            return n;
        }
        if (!bNearest)
        {
            continue;
        }
        if (!oBest)
        {
            oBest = n;
            continue;
        }
        const std::wstring& strBest = vecKeys[*oBest].Std();
        const bool bTake = strBest > strSought ? strPrefix > strSought && strBest > strKey
                                               : strPrefix > strSought || strBest < strKey;
        if (bTake)
        {
            oBest = n;
        }
    }
    return bNearest ? oBest : std::nullopt;
}

unsigned short ShownConfigIndex(const GUI::ListMultiColCtrlC& oTable)
{
    for (size_t n = 0; oTable.GetConfigAt(n) != nullptr; ++n)
    {
        if (oTable.GetConfigAt(n) == oTable.GetShownConfig())
        {
            return static_cast<unsigned short>(n);
        }
    }
    return 0;
}
} // namespace CVN
