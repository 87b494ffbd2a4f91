#pragma once
#include "CV_SetoutDataI.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

#include <map>

namespace CVN
{
// The scan items of the profile scan (303 to 319, 325, 326, 344, 345): the scanned
// chainage and the scan area around it, the instrument's place in the profile plane and
// the temporary scan interval (data kind 54). A new object holds every item at its reset
// value.
class ScanModelDataC : public CV::SetoutDataI
{
public:
    static constexpr int DATA_KIND_Scan = 54;

    ScanModelDataC();

    int GetDataKind() const override { return DATA_KIND_Scan; }
    bool GetChainage(int nId, KRT::ChainageC& oValue) const override;
    // An invalid chainage or double resets the item, whatever the id, and answers true.
    bool SetChainage(int nId, const KRT::ChainageC& oValue) override;
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool ResetItem(int nId) override;
    // The two line names only.
    void ResetAll() override;

private:
    std::map<int, KRT::ChainageC> m_mapChainages;
    std::map<int, KRT::ValueC> m_mapDoubles;
    StringC m_strLine1;
    StringC m_strLine2;
    long m_lProfileCount = 0;
    bool m_bUseTempInterval = false;
};
} // namespace CVN
