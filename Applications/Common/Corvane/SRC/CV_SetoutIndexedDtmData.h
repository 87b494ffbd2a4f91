#pragma once
#include "CV_SetoutDataI.h"

#include <array>
#include <cstdint>

namespace CV
{
// A DTM chosen by its index in the job's DTM list, with its name and its four values at
// the measured position: the name id, the four value ids after it and the index id six
// after it. The index is held in 16 bits; the full reset keeps it.
class SetoutIndexedDtmDataC : public SetoutDataI
{
public:
    int GetDataKind() const override { return m_nKind; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetLong(int nId, long& lValue) const override;
    bool SetLong(int nId, long lValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

protected:
    SetoutIndexedDtmDataC(int nKind, int nNameId);

private:
    KRT::ValueC* FindDouble(int nId);
    int GetIndexId() const { return m_nNameId + 6; }

    int m_nKind;
    int m_nNameId;
    StringC m_strName;
    std::array<KRT::ValueC, 4> m_aoValues;
    std::uint16_t m_unIndex = 0;
};
} // namespace CV
