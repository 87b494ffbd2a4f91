/*
 * Carries one station equation between the design file and the alignment's equation list. For
 * writing, the constructor sets the three attributes from an equation. For reading, SetAttribute
 * collects the ahead and internal stations, and OnEndProcess puts them into the list once the
 * element is complete.
 */
#include "CVE_StationEquationDocObject.h"
#include "CVE_LandXmlDocObjects.h"
#include "CVE_NumberWriting.h"
#include "CVE_XMLManager.h"
#include <cwchar>

namespace CVE
{
namespace
{
constexpr const char* ERROR_TEXT = "Invalid <StaEquation> element";
}

StationEquationDocObjectC::StationEquationDocObjectC(const StationEquationS& oEquation)
    : m_dStaAhead(oEquation.m_dStaAhead), m_dStaInternal(oEquation.m_dStaInternal)
{
    SetTag(L"StaEquation");
    SetAttribute(L"staAhead", FormatNumber(oEquation.m_dStaAhead));
    SetAttribute(L"staBack", FormatNumber(oEquation.m_dStaBack));
    SetAttribute(L"staInternal", FormatNumber(oEquation.m_dStaInternal));
}

void StationEquationDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    // Values are parsed only with a controller present. staBack is not picked out, since the list
    // derives it from the other two.
    if (GetController() != nullptr && pszValue != nullptr)
    {
        if (IsName(pszName, L"staAhead"))
        {
            m_dStaAhead = ReadLength(pszValue, ERROR_TEXT);
            m_bAhead = true;
            return;
        }
        if (IsName(pszName, L"staInternal"))
        {
            m_dStaInternal = ReadLength(pszValue, ERROR_TEXT);
            m_bInternal = true;
            return;
        }
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void StationEquationDocObjectC::OnEndProcess()
{
    StationEquationListC* pList = XMLManagerC::Instance()->FindStationEquationList(GetAlignmentName());
    if (pList == nullptr)
    {
        return;
    }
    // The zeros stand in for back station and index, which ComputeBackStations fills in below.
    // With an attribute missing, the insertion is not even tried.
    if (!m_bAhead || !m_bInternal || !pList->InsertByInternal({m_dStaAhead, m_dStaInternal, 0.0, 0}))
    {
        RaiseReadError(ERROR_TEXT);
    }
    pList->ComputeBackStations();
}
} // namespace CVE
