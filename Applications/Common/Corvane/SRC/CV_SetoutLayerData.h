#pragma once
#include "CV_SetoutDataI.h"

#include <array>

namespace CV
{
// The point's offsets from the layer surface (data kind 11); 130 is the name of the
// task's layer, 204 and 205 the names of its slope lines.
class SetoutLayerDataC : public SetoutDataI
{
public:
    int GetDataKind() const override { return 11; }
    bool GetDouble(int nId, KRT::ValueC& oValue) const override;
    bool SetDouble(int nId, const KRT::ValueC& oValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
    bool ResetItem(int nId) override;
    void ResetAll() override;

private:
    KRT::ValueC* FindDouble(int nId);
    static bool GetLayerName(StringC& strValue);

    std::array<KRT::ValueC, 2> m_aoValues;
};
} // namespace CV
