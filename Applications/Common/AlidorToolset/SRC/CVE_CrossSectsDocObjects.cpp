#include "CVE_CrossSectsDocObjects.h"
#include "CVE_EditorModel.h"
#include "CVE_LandXmlDocObjects.h"
#include "CVE_NumberReading.h"
#include "CVE_NumberWriting.h"
#include "CVE_XMLManager.h"
#include "UTL/Report.h"
#include <cwchar>
#include <cwctype>
#include <string_view>

namespace CVE
{
namespace
{
constexpr const char* ERROR_TEXT = "Invalid <CrossSect> element";
constexpr int MAX_VARIANTS = 99;




StringC Trimmed(std::wstring_view str)
{
    size_t nFirst = 0;
    size_t nLast = str.size();
    while (nFirst < nLast && std::iswspace(str[nFirst]) != 0)
        ++nFirst;
    while (nLast > nFirst && std::iswspace(str[nLast - 1]) != 0)
        --nLast;
    return StringC(std::wstring(str.substr(nFirst, nLast - nFirst)));
}
} // namespace

StringC TemplateBlockTag(const wchar_t* pszLocalName, bool bPrefixed)
{
    return bPrefixed ? StringC(XMLManagerC::TEMPLATES_PREFIX) + StringC(L":") + StringC(pszLocalName)
                     : StringC(pszLocalName);
}

// ---------------------------------------------------------------------------------------
PntList2DDocObjectC::PntList2DDocObjectC(const std::vector<XSecVertexC>& vecVertices, bool bPrefixed)
{
    SetTag(TemplateBlockTag(L"PntList2D", bPrefixed));
    std::wstring strText;
    for (const XSecVertexC& oVertex : vecVertices)
    {
        AppendNumber(strText, oVertex.m_dOffset);
        strText += L' ';
        AppendNumber(strText, oVertex.m_dWrittenHeight);
        strText += L' ';
    }
    SetTextCopy(StringC(strText));
}

void PntList2DDocObjectC::OnEndProcess()
{
    const std::optional<std::vector<double>> oNumbers = ReadNumberList(GetText());
    if (!oNumbers || oNumbers->size() % 2 != 0)
    {
        RaiseReadError(ERROR_TEXT);
    }
    const double dFactor = XMLManagerC::Instance()->GetLinearFactor();
    for (size_t i = 0; i < oNumbers->size(); i += 2)
    {
        m_vecPoints.emplace_back((*oNumbers)[i] * dFactor, (*oNumbers)[i + 1] * dFactor);
    }
}

// ---------------------------------------------------------------------------------------
FeatureVertexNameDocObjectC::FeatureVertexNameDocObjectC(const std::vector<XSecVertexC>& vecVertices, bool bPrefixed)
    : m_nVertexNames(1)
{
    SetTag(TemplateBlockTag(L"Feature", bPrefixed));
    SetAttribute(L"code", L"CV Vertex Name");
    std::wstring strText;
    for (size_t i = 0; i < vecVertices.size(); ++i)
    {
        if (i > 0)
        {
            strText += L',';
        }
        strText += vecVertices[i].m_strName.Std();
    }
    SetTextCopy(StringC(strText));
}

void FeatureVertexNameDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (GetController() != nullptr && IsName(pszName, L"code") && IsName(pszValue, L"CV Vertex Name"))
    {
        m_nVertexNames = 1;
        return;
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void FeatureVertexNameDocObjectC::OnEndProcess()
{
    const std::wstring_view strText = GetText() != nullptr ? GetText() : L"";
    size_t nStart = 0;
    for (;;)
    {
        const size_t nComma = strText.find(L',', nStart);
        m_vecNames.push_back(Trimmed(strText.substr(nStart, nComma == std::wstring_view::npos ? std::wstring_view::npos
                                                                                              : nComma - nStart)));
        if (nComma == std::wstring::npos)
        {
            return;
        }
        nStart = nComma + 1;
    }
}

// ---------------------------------------------------------------------------------------
CrossSectSurfDocObjectC::CrossSectSurfDocObjectC(const XSecLayerC& oLayer, bool bPrefixed)
{
    SetTag(TemplateBlockTag(L"CrossSectSurf", bPrefixed));
    SetName(oLayer.m_strName);
    AddChild(HandleT(new PntList2DDocObjectC(oLayer.m_vecXSectsVertices, bPrefixed)));
    AddChild(HandleT(new FeatureVertexNameDocObjectC(oLayer.m_vecXSectsVertices, bPrefixed)));
}

void CrossSectSurfDocObjectC::OnBeginProcess()
{
    Register(L"PntList2D", &Create<PntList2DDocObjectC>);
    Register(L"Feature", &Create<FeatureVertexNameDocObjectC>);
}

void CrossSectSurfDocObjectC::OnChildProcessed(HandleT spChild)
{
    if (spChild.As<PntList2DDocObjectC>() != nullptr)
    {
        m_pPntList = spChild;
    }
    else if (const auto* pNames = spChild.As<FeatureVertexNameDocObjectC>(); pNames != nullptr && pNames->CarriesVertexNames())
    {
        m_pNames = spChild;
    }
    spChild.Release();
}

void CrossSectSurfDocObjectC::OnEndProcess()
{
    Withdraw({L"PntList2D", L"Feature"});
    m_oLayer.m_strName = GetName() != nullptr ? GetName() : L"";
    const auto* pPoints = m_pPntList.As<PntList2DDocObjectC>();
    if (pPoints == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_pPntList");
        return;
    }
    const auto* pNames = m_pNames.As<FeatureVertexNameDocObjectC>();
    const bool bNamed = pNames != nullptr && pNames->GetNames().size() == pPoints->GetPoints().size();
    for (size_t i = 0; i < pPoints->GetPoints().size(); ++i)
    {
        const auto& oPoint = pPoints->GetPoints()[i];
        m_oLayer.m_vecXSectsVertices.emplace_back(oPoint.first, oPoint.second,
                                                  bNamed ? pNames->GetNames()[i] : StringC());
    }
}

// ---------------------------------------------------------------------------------------
CrossSectDocObjectC::CrossSectDocObjectC(const XSecTemplateC& oRecord, bool bTemplate)
{
    SetTag(bTemplate ? TemplateBlockTag(L"Template", true) : StringC(L"CrossSect"));
    SetName(oRecord.m_strName);
    if (!bTemplate)
    {
        SetAttribute(L"sta", FormatNumber(oRecord.m_dStation));
    }
    if (oRecord.m_dRefHeight != 0.0)
    {
        SetAttribute(L"alidorRefHeight", FormatNumber(oRecord.m_dRefHeight));
    }
    SetAttribute(L"alidorRefHeightUse", oRecord.m_bUseRefHeight ? L"yes" : L"no");
    for (const XSecLayerC& oLayer : oRecord.m_vecLayers)
    {
        AddChild(HandleT(new CrossSectSurfDocObjectC(oLayer, bTemplate)));
    }
}

void CrossSectDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (GetController() != nullptr && pszValue != nullptr)
    {
        if (IsName(pszName, L"sta") && !IsTemplate())
        {
            m_dStation = ReadLength(pszValue, ERROR_TEXT);
            return;
        }
        if (IsName(pszName, L"alidorRefHeight"))
        {
            m_dRefHeight = ReadLength(pszValue, ERROR_TEXT);
            return;
        }
        if (IsName(pszName, L"alidorRefHeightUse") && (IsName(pszValue, L"yes") || IsName(pszValue, L"no")))
        {
            m_bUseRefHeight = IsName(pszValue, L"yes");
            return;
        }
    }
    CVEAnyXMLDocObjectC::SetAttribute(pszName, pszValue);
}

void CrossSectDocObjectC::OnBeginProcess()
{
    Register(L"CrossSectSurf", &Create<CrossSectSurfDocObjectC>);
}

void CrossSectDocObjectC::OnChildProcessed(HandleT spChild)
{
    if (const auto* pSurface = spChild.As<CrossSectSurfDocObjectC>())
    {
        m_oRecord.InsertLayer(pSurface->GetLayer());
    }
    spChild.Release();
}

void CrossSectDocObjectC::OnEndProcess()
{
    Register(L"CrossSectSurf", nullptr);
    m_oRecord.m_strName = GetName() != nullptr ? GetName() : L"";
    m_oRecord.m_dStation = IsTemplate() ? 0.0 : m_dStation;
    m_oRecord.m_dRefHeight = m_dRefHeight;
    m_oRecord.m_bUseRefHeight = m_bUseRefHeight;
}

// ---------------------------------------------------------------------------------------
CrossSectsDocObjectC::CrossSectsDocObjectC(const XSectTableC& oTable, const CVEditorModelC& oModel)
{
    SetTag(L"CrossSects");
    SetName(oTable.m_strName);
    const std::vector<XSecAssignmentC>& vecAssignments = oTable.GetAssignments();
    for (const XSecAssignmentC& oAssignment : vecAssignments)
    {
        if (oAssignment.m_pTemplate == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        double dElevation = 0.0;
        if (oModel.m_pCenterLine && !oModel.m_pCenterLine->GetHeightAtChainage(oAssignment.m_dStation, dElevation))
        {
            dElevation = 0.0;
        }
        XSecTemplateC oSection = *oAssignment.m_pTemplate;
        oSection.m_dStation = oAssignment.m_dStation;
        for (XSecLayerC& oLayer : oSection.m_vecLayers)
        {
            for (XSecVertexC& oVertex : oLayer.m_vecXSectsVertices)
            {
                oVertex.m_dWrittenHeight = oVertex.m_dHeight + dElevation;
            }
        }
        AddChild(HandleT(new CrossSectDocObjectC(oSection, false)));
    }
}

void CrossSectsDocObjectC::OnBeginProcess()
{
    Register(L"CrossSect", &Create<CrossSectDocObjectC>);
}

void CrossSectsDocObjectC::OnChildProcessed(HandleT spChild)
{
    if (const auto* pSection = spChild.As<CrossSectDocObjectC>())
    {
        m_vecRecords.push_back(pSection->GetTemplate());
    }
    spChild.Release();
}

void CrossSectsDocObjectC::OnEndProcess()
{
    Register(L"CrossSect", nullptr);
    XSectTableC& oTable = XMLManagerC::Instance()->GetTemplateStore();
    oTable.m_strName = GetName() != nullptr ? GetName() : L"";
    if (oTable.GetTemplates().empty())
    {
        TemplatesFromCrossSections(oTable);
    }
    else
    {
        TemplatesByName(oTable);
    }
    m_vecRecords.clear();
}

void CrossSectsDocObjectC::MakeHeightsRelative()
{
    const AlignmentDocObjectC* pAlignment = XMLManagerC::Instance()->GetAlignment(GetAlignmentName());
    if (pAlignment == nullptr || pAlignment->GetReference() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pAlignment");
        return;
    }
    for (XSecTemplateC& oRecord : m_vecRecords)
    {
        double dElevation = 0.0;
        if (!pAlignment->GetReference()->GetHeightAtChainage(oRecord.m_dStation, dElevation))
        {
            continue;
        }
        for (XSecLayerC& oLayer : oRecord.m_vecLayers)
        {
            for (XSecVertexC& oVertex : oLayer.m_vecXSectsVertices)
            {
                oVertex.m_dHeight = oVertex.m_dWrittenHeight - dElevation;
            }
        }
    }
}

void CrossSectsDocObjectC::TemplatesFromCrossSections(XSectTableC& oTable)
{
    MakeHeightsRelative();
    for (XSecTemplateC& oRecord : m_vecRecords)
    {
        const StringC strBase = oRecord.m_strName;
        StringC strCandidate = strBase;
        XSecTemplateC* pTemplate = nullptr;
        for (int nCounter = 0; pTemplate == nullptr;)
        {
            XSecTemplateC* pFound = oTable.FindTemplate(strCandidate);
            oRecord.m_strName = strCandidate;
            if (pFound == nullptr)
            {
                pTemplate = oTable.GetTemplates()[oTable.AddTemplate(oRecord)].get();
            }
            else if (pFound->IsEqual(oRecord))
            {
                pTemplate = pFound;
            }
            else if (++nCounter > MAX_VARIANTS)
            {
                UTL_ASSERT_TEXT("false");
                Stop();
                return;
            }
            else
            {
                strCandidate = strBase + StringC::Format(L"%d", nCounter);
            }
        }
        oTable.AssignTemplate(oRecord.m_dStation, pTemplate);
    }
    oTable.RenameAllVertices();
}

void CrossSectsDocObjectC::TemplatesByName(XSectTableC& oTable)
{
    for (const XSecTemplateC& oRecord : m_vecRecords)
    {
        XSecTemplateC* pTemplate = oTable.FindTemplate(oRecord.m_strName);
        if (pTemplate == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        oTable.AssignTemplate(oRecord.m_dStation, pTemplate);
    }
}

// ---------------------------------------------------------------------------------------
TemplatesDocObjectC::TemplatesDocObjectC(const XSectTableC& oTable)
{
    SetTag(TemplateBlockTag(L"AlidorToolsetTemplates", true));
    SetName(oTable.m_strName);
    for (const auto& pTemplate : oTable.GetTemplates())
    {
        AddChild(HandleT(new TemplateDocObjectC(*pTemplate)));
    }
}

void TemplatesDocObjectC::OnBeginProcess()
{
    Register(L"Template", &Create<TemplateDocObjectC>);
}

void TemplatesDocObjectC::OnChildProcessed(HandleT spChild)
{
    if (const auto* pTemplate = spChild.As<TemplateDocObjectC>())
    {
        XMLManagerC::Instance()->GetTemplateStore().AddTemplate(pTemplate->GetTemplate());
    }
    spChild.Release();
}
} // namespace CVE
