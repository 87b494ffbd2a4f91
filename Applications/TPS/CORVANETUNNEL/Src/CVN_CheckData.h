#pragma once
#include "CV_SetoutDataI.h"

namespace CVN
{
// The two profile lines of a profile check (items 325 and 326), named "StringLine1" and
// "StringLine2" until something names them (data kind 53).
class CheckDataC : public CV::SetoutDataI
{
public:
    static constexpr int DATA_KIND_Check = 53;

    CheckDataC();

    int GetDataKind() const override { return DATA_KIND_Check; }
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    StringC* FindName(int nId);

    StringC m_strBack;
    StringC m_strAhead;
};
} // namespace CVN
