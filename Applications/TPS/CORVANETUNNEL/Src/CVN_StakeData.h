#pragma once
#include "CV_SetoutDataI.h"
#include "GMP/Point3DC.h"
#include "KRT/ChainageC.h"
#include "KRT/ValueC.h"

#include <map>

namespace CVN
{
// The stake items of the face and profile stake-out (320 to 361): the point on the profile
// to stake, the jumbo guidance, the automatic run and the orientation check (data kind 51).
// A new object holds every item at its default.
class StakeDataC : public CV::SetoutDataI
{
public:
    static constexpr int DATA_KIND_Stake = 51;

    StakeDataC();

    int GetDataKind() const override { return DATA_KIND_Stake; }
    bool GetChainage(int nId, KRT::ChainageC& oValue) const override;
    // A chainage without value is never stored: the item is reset, and the answer is true;
    // only the station chainage, which has no reset, takes it as it is.
    bool SetChainage(int nId, const KRT::ChainageC& oValue) override;
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool GetPoint(int nId, GMP::Point3DC& oValue) const override;
    bool SetPoint(int nId, const GMP::Point3DC& oValue) override;
    // The item's default; false for the station chainage (338), which has no reset.
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    template <typename T> static T* Find(std::map<int, T>& mapItems, int nId);

    std::map<int, KRT::ChainageC> m_mapChainages;
    std::map<int, KRT::ValueC> m_mapDoubles;
    std::map<int, long> m_mapLongs;
    std::map<int, bool> m_mapBools;
    std::map<int, StringC> m_mapStrings;
    GMP::Point3DC m_oControlPoint;
};
} // namespace CVN
