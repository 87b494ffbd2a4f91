#include "LXML_CrossSectsDocObjects.h"
#include "GMP/UndefinedValue.h"
#include "HAL/WideStrings.h"
#include "LXML_StringLineLayerDocObjects.h"
#include "LXML_XmlParser.h"
#include "UTL/Report.h"

namespace LXML
{
CrossSectsDocObjectC::CrossSectsDocObjectC(CNV::CrossSections* pSections) : m_pSections(pSections)
{
    SetElementName(L"CrossSects");
}

void CrossSectsDocObjectC::OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    PassAlignment(spChild, GetAlignmentObject());
}

void CrossSectsDocObjectC::OnStart()
{
    GetController()->RegisterCreator(L"CrossSect", &Create<CrossSectDocObjectC>);
}

void CrossSectsDocObjectC::OnEnd()
{
    GetController()->RegisterCreator(L"CrossSect", nullptr);
}

void CrossSectDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (HAL::CompareW(pszName, L"sta") == 0 && pszValue != nullptr)
    {
        m_dStation = Read::Number(*this, pszName, pszValue);
        m_bHasStation = true;
        return;
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

void CrossSectDocObjectC::OnStart()
{
    // LandXML requires sta: a section without one would be put at chainage 0.
    if (!m_bHasStation)
    {
        Read::Fail(*this, "a cross section needs sta");
    }
    GetController()->RegisterCreator(L"CrossSectSurf", &Create<CrossSectSurfDocObjectC>);
}

void CrossSectDocObjectC::OnEnd()
{
    GetController()->RegisterCreator(L"CrossSectSurf", nullptr);
}

void CrossSectDocObjectC::OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    PassAlignment(spChild, GetAlignmentObject());
}

void CrossSectDocObjectC::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    auto* pSurface = spChild.As<CrossSectSurfDocObjectC>();
    if (pSurface != nullptr && pSurface->GetSection())
    {
        pSurface->GetSection()->SetChainage(m_dStation);
        if (GetAlignmentObject() != nullptr && GetAlignmentObject()->GetAlignment())
        {
            GetAlignmentObject()->GetAlignment()->CrossSections()->AddSection(
                pSurface->GetSection(), StringC(pSurface->GetName() != nullptr ? pSurface->GetName() : L""));
        }
    }
    spChild.Release();
}

CrossSectSurfDocObjectC::~CrossSectSurfDocObjectC() = default;

void CrossSectSurfDocObjectC::OnStart()
{
    m_pfnPrevFeature = GetController()->RegisterCreator(L"Feature", &Create<FeatureDocObjectC>);
    UTL_VERIFY(!m_spCrSect);
    m_spCrSect = new CNV::CrSection(GMP::UNDEFINED_DOUBLE);
}

void CrossSectSurfDocObjectC::ReadPoints(const XML::XMLDocObjectC& oList)
{
    const std::vector<double> vecValues = Read::ListNumbers(*this, L"PntList2D", oList.GetText());
    // An odd count is a damaged list: its last offset would go without a height.
    if (vecValues.size() % 2 != 0)
    {
        Read::Fail(*this, "PntList2D holds " + std::to_string(vecValues.size()) + " numbers, not offset and height pairs");
    }
    for (size_t i = 0; i < vecValues.size(); i += 2)
    {
        m_spCrSect->AddVertex(CNV::CrVertexRef(new CNV::CrVertex(StringC(), vecValues[i], vecValues[i + 1])));
    }
}

void CrossSectSurfDocObjectC::ReadNames(const wchar_t* pszNames)
{
    CNV::CrVertexIterator itr;
    m_spCrSect->GetVertices(itr);
    if (!UTL_VERIFY(itr.Advance()))
    {
        return;
    }
    std::wstring strNames = pszNames;
    size_t nStart = 0;
    for (;;)
    {
        const size_t nComma = strNames.find(L',', nStart);
        StringC strName(strNames.substr(nStart, nComma == std::wstring::npos ? std::wstring::npos : nComma - nStart));
        itr.Current()->SetName(strName.Trim(L" \t\r\n"));
        const bool bMore = nComma != std::wstring::npos;
        if (!bMore || !itr.Advance())
        {
            UTL_VERIFY(!bMore && !itr.Advance());
            return;
        }
        nStart = nComma + 1;
    }
}

void CrossSectSurfDocObjectC::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (!spChild)
    {
        return;
    }
    const auto* pFeature = spChild.As<FeatureDocObjectC>();
    // The connections feature holds features of its own, no text: it only marks the section.
    if (pFeature != nullptr && pFeature->GetCode() == StringC(L"CV Vertex Connections"))
    {
        m_spCrSect->GetConnections().AddContinue(CNV::CrVertexRef());
        return;
    }
    if (pFeature != nullptr && pFeature->GetCode() == StringC(L"CV Vertex Name"))
    {
        m_bNamesVertices = true;
        if (pFeature->GetList() != nullptr)
        {
            ReadNames(pFeature->GetList());
        }
        return;
    }
    if (spChild->GetText() != nullptr && HAL::CompareW(spChild->GetElementName(), L"PntList2D") == 0)
    {
        ReadPoints(*spChild);
    }
}

void CrossSectSurfDocObjectC::OnEnd()
{
    GetController()->RegisterCreator(L"Feature", m_pfnPrevFeature);
    if (XmlParserC* pParser = GetParser())
    {
        pParser->AddCrossSectSurf(*this);
    }
}
} // namespace LXML
