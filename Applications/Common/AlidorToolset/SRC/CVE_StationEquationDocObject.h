#pragma once
#include "CVE_AlignmentChildDocObject.h"
#include "CVE_AnyXMLDocObject.h"
#include "CVE_StationEquationList.h"

namespace CVE
{
class StationEquationDocObjectC : public CVEAnyXMLDocObjectC, public AlignmentChildDocObjectC
{
public:
    StationEquationDocObjectC() = default;
    explicit StationEquationDocObjectC(const StationEquationS& oEquation);
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    // The equation goes to its place by internal station; a station given twice is refused.
    void OnEndProcess() override;
    virtual double GetStaAhead() const { return m_dStaAhead; }
    virtual double GetStaInternal() const { return m_dStaInternal; }

private:
    double m_dStaAhead = 0.0;
    double m_dStaInternal = 0.0;
    bool m_bAhead = false;
    bool m_bInternal = false;
};
} // namespace CVE
