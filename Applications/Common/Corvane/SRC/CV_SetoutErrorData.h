#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// Up to three error texts that a method collects while it computes (data kind 12). Its
// strings are its own only: it answers no task names.
class SetoutErrorDataC : public SetoutDataI
{
public:
    int GetDataKind() const override { return 12; }
    bool GetStr(int nId, StringC& strValue) const override;
    bool SetStr(int nId, const StringC& strValue) override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    StringC* FindText(int nId);

    std::array<StringC, 3> m_astrTexts;
};
} // namespace CV
