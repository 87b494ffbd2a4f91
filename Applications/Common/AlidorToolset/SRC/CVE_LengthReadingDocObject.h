#pragma once
#include "CVE_AnyXMLDocObject.h"

namespace CVE
{
// An element whose lengths are written in the file's linear unit. It is given the factor to
// metres when it is made and hands it on to each such child as that is made, so that no
// element of a template has to ask the file's reader for it.
class LengthReadingDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    void SetLinearFactor(double dFactor) { m_dLinearFactor = dFactor; }
    double GetLinearFactor() const { return m_dLinearFactor; }
    void OnChildCreated(HandleT spChild) override
    {
        if (auto* pChild = spChild.As<LengthReadingDocObjectC>())
        {
            pChild->SetLinearFactor(m_dLinearFactor);
        }
        spChild.Release();
    }

private:
    double m_dLinearFactor = 1.0;
};
} // namespace CVE
