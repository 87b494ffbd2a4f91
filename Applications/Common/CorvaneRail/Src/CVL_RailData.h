#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CVL
{
// The rail value items 402-452 (data kind 101): the rails, cant, pendulum and gauge
// values of a rail task at the measured position.
class RailDataC : public CV::SetoutDataI
{
public:
    static constexpr int DATA_KIND = 101;
    static constexpr size_t REAL_COUNT = 41;

    RailDataC();

    int GetDataKind() const override { return DATA_KIND; }
    bool GetChainage(int nId, KRT::ChainageC& oValue) const override;
    bool SetChainage(int nId, const KRT::ChainageC& oValue) override;
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetBool(int nId, bool& bValue) const override;
    bool SetBool(int nId, bool bValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool GetLine(int nId, GMP::LineC& oValue) const override;
    bool SetLine(int nId, const GMP::LineC& oValue) override;
    bool GetPoint(int nId, GMP::Point3DC& oValue) const override;
    bool SetPoint(int nId, const GMP::Point3DC& oValue) override;
    // Reals not valid but the defined cants (0.0) and the pendulum length (1.6), the
    // offset type 0, the switches off, names, line and point empty.
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ChainageC* FindChainage(int nId);
    KRT::ValueC* FindDouble(int nId);
    bool* FindBool(int nId);
    StringC* FindStr(int nId);

    std::array<KRT::ChainageC, 2> m_aoChainages;
    long m_lOffsetType = 0;
    std::array<KRT::ValueC, REAL_COUNT> m_aoValues;
    GMP::LineC m_oRuleLine;
    std::array<StringC, 2> m_astrNames;
    GMP::Point3DC m_oFirstPoint;
    std::array<bool, 2> m_abSwitches = {};
};
} // namespace CVL
