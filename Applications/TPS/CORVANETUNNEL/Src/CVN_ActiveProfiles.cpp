#include "CVN_ActiveProfiles.h"

#include "CVN_ScanModel.h"
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/ListDynCtrlC.h"
#include "GUI/ListIteratorC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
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

bool ReadColumnSet(unsigned long ulSet, unsigned short& unConfig)
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, ulSet);
    unsigned long ulVersion = 1;
    unsigned short unRead = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != 0 || !oArchive.ReadUShort(unRead))
    {
        return false;
    }
    unConfig = unRead;
    return true;
}

bool StoreColumnSet(unsigned long ulSet, unsigned short unConfig)
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, ulSet, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(0);
    return oArchive.WriteUShort(unConfig) && oArchive.Store();
}

void OfferDeleteKey(GUI::BaseDialogC& oDialog, const GUI::ListDynCtrlC* poTable)
{
    constexpr unsigned long TOK_Delete = 5648;
    if (poTable != nullptr && poTable->GetListIterator() != nullptr && !poTable->GetListIterator()->IsEmpty())
    {
        oDialog.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, TOK_Delete));
    }
    else
    {
        oDialog.ClearFunctionKey(GUI::FKEY_F4);
    }
    GUI::AppC::UpdateFunctionKeys();
}

bool AskToDelete(unsigned long ulToken)
{
    constexpr long BUTTONS_YesNo = 12;
    constexpr long ANSWER_No = 8;
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(2, 1);
    oBox.SetText(StringC(ODM::DbApplicationC::AT_Corvane, ulToken));
    oBox.SetButtons(BUTTONS_YesNo);
    return oBox.Run() != ANSWER_No;
}
} // namespace CVN
