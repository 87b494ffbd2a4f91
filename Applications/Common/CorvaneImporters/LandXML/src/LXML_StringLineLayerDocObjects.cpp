/*
 * Converts stringline layers to LandXML elements and back to LayerData, in two notations:
 * CVStringLineLayer elements with attributes, and Feature elements with Property children.
 * Constructors that take layers build the tree to be written, while default-constructed objects
 * are filled by the reader through SetAttribute, OnChildEnd and OnEnd. A list element registers
 * the creator for its layers in OnStart and undoes that in OnEnd. A finished layer goes to
 * XmlParserC::AddStringlineLayer, which looks its line names up among the alignments, so these
 * must have been read before.
 */
#include "LXML_StringLineLayerDocObjects.h"
#include "HAL/WideStrings.h"
#include "LXML_XmlParser.h"
#include <cwchar>

namespace LXML
{
namespace
{
// The excluded names of a layer: a rail layer's track and chainage centrelines, else the
// active lines of its second list.
std::vector<StringC> ExcludedNames(const CNV::LayerElmC& oLayer)
{
    std::vector<StringC> vecNames;
    if (oLayer.IsRail())
    {
        // AddStringlineLayer tells a rail layer's lines apart by this list: a name in it can be
        // the chainage centreline, the others are the rails.
        for (const CNV::AlignmentRef* p : {&oLayer.GetCenterline(), &oLayer.GetChainageCenterline()})
        {
            if (*p)
            {
                vecNames.push_back((*p)->GetName());
            }
        }
        return vecNames;
    }
    for (const CNV::AlignmentRef& spLine : oLayer.AuxAlignmentCollection)
    {
        if (oLayer.IsAlignmentActive(spLine))
        {
            vecNames.push_back(spLine->GetName());
        }
    }
    return vecNames;
}

StringC Joined(const std::vector<StringC>& vecNames)
{
    StringC strText;
    for (size_t i = 0; i < vecNames.size(); ++i)
    {
        strText += (i > 0 ? StringC(L",") : StringC()) + vecNames[i];
    }
    return strText;
}
} // namespace

// Null text reads as empty, and names already in vecNames stay. The last piece has no comma after
// it, so the loop ends on a failed find. From "A, ,B," come the pieces "A", " ", "B" and "", of
// which A and B are kept.
void AppendCommaList(const wchar_t* pszText, std::vector<StringC>& vecNames)
{
    const std::wstring strText = pszText != nullptr ? pszText : L"";
    size_t nStart = 0;
    for (;;)
    {
        const size_t nComma = strText.find(L',', nStart);
        StringC strPiece(strText.substr(nStart, nComma == std::wstring::npos ? std::wstring::npos : nComma - nStart));
        strPiece.Trim(L" \t\r\n");
        if (!strPiece.IsEmpty())
        {
            vecNames.push_back(strPiece);
        }
        if (nComma == std::wstring::npos)
        {
            return;
        }
        nStart = nComma + 1;
    }
}

// Parsing and the later edits both go through here, so a nameless layer is found again under the
// name it was read with.
StringC LayerName(const wchar_t* pszName)
{
    return StringC(pszName != nullptr && *pszName != L'\0' ? pszName : UNNAMED_LAYER);
}

QrCVStringLineLayersDocObject::QrCVStringLineLayersDocObject(const CNV::LayerVector& vecLayers)
{
    SetElementName(L"CVStringLineLayers");
    for (const CNV::LayerElmC& oLayer : vecLayers)
    {
        if (oLayer.IsSelected())
        {
            AppendChild(XML::RGCRefC<XML::XMLDocObjectC>(new QrCVStringLineLayerDocObject(oLayer)));
        }
    }
}

void QrCVStringLineLayersDocObject::OnStart()
{
    GetController()->RegisterCreator(L"CVStringLineLayer", &Create<QrCVStringLineLayerDocObject>);
}

// Takes the creator out again, so that a CVStringLineLayer after the list does not become a layer.
void QrCVStringLineLayersDocObject::OnEnd()
{
    GetController()->RegisterCreator(L"CVStringLineLayer", nullptr);
}

QrCVStringLineLayerDocObject::QrCVStringLineLayerDocObject(const CNV::LayerElmC& oLayer)
{
    SetElementName(L"CVStringLineLayer");
    SetName(oLayer.GetName().GetWStr());
    if (oLayer.GetCenterline())
    {
        SetAttribute(L"centreLine", oLayer.GetCenterline()->GetName().GetWStr());
    }
    SetAttribute(L"sorted", oLayer.IsSorted() ? L"true" : L"false");
    SetAttribute(L"inclStringlines", oLayer.GetActiveNames().GetWStr());
    SetAttribute(L"excluded", Joined(ExcludedNames(oLayer)).GetWStr());
}

// Waits for the end tag and then walks the attributes, whose order does not matter. A missing one
// leaves the default of LayerData: an empty name or list, not sorted.
void QrCVStringLineLayerDocObject::OnEnd()
{
    m_rLayerData = new LayerData;
    m_rLayerData->m_strName = LayerName(GetName());
    for (auto it = AttributesBegin(); it != AttributesEnd(); ++it)
    {
        const wchar_t* pszName = it->first.GetWStr();
        const wchar_t* pszValue = it->second.GetWStr();
        if (HAL::CompareW(pszName, L"inclStringlines") == 0)
        {
            AppendCommaList(pszValue, m_rLayerData->m_vecIncluded);
        }
        else if (HAL::CompareW(pszName, L"centreLine") == 0)
        {
            m_rLayerData->m_strCentreLine = pszValue;
        }
        else if (HAL::CompareW(pszName, L"excluded") == 0)
        {
            AppendCommaList(pszValue, m_rLayerData->m_vecExcluded);
        }
        else if (HAL::CompareW(pszName, L"sorted") == 0)
        {
            // Only "true", in upper or lower case, and "1" mean sorted; "yes" does not.
            m_rLayerData->m_bSorted = HAL::CompareWNoCase(pszValue, L"true") == 0 || HAL::CompareWNoCase(pszValue, L"1") == 0;
        }
    }
    if (XmlParserC* pParser = GetParser())
    {
        pParser->AddStringlineLayer(m_rLayerData);
    }
}

void FeatureDocObjectC::SetCode(const wchar_t* pszCode)
{
    m_strCode = pszCode;
    XMLDocObjectC::SetAttribute(L"code", pszCode);
}

// Copies the code as the attributes come in, because OnStart of the derived classes already
// decides by GetCode. A null value leaves the copy as it was.
void FeatureDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (HAL::CompareW(pszName, L"code") == 0 && pszValue != nullptr)
    {
        m_strCode = pszValue;
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}

// Of several Property children with a value, the last one wins.
void FeatureDocObjectC::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (spChild && HAL::CompareW(spChild->GetElementName(), L"Property") == 0 && spChild->GetAttribute(L"value") != nullptr)
    {
        m_strPropertyValue = spChild->GetAttribute(L"value");
        m_bHasProperty = true;
    }
    spChild.Release();
}

// wcsspn counts the leading blanks, and there is text only if they stop short of the length: a
// space and a newline give 2 of 2, so the property is used, while " A" gives 1 of 2. Without a
// property, blank text is returned as it stands. The pointer leads into this object and must not
// outlive it.
const wchar_t* FeatureDocObjectC::GetList() const
{
    const wchar_t* pszText = GetText();
    const bool bText = pszText != nullptr && std::wcsspn(pszText, L" \t\r\n") < std::wcslen(pszText);
    if (bText || !m_bHasProperty)
    {
        return pszText;
    }
    return m_strPropertyValue.GetWStr();
}

FeatureCVStringlineLayersDocObjectC::FeatureCVStringlineLayersDocObjectC(const CNV::LayerVector& vecLayers)
{
    SetElementName(L"Feature");
    SetCode(L"CV Stringline Layers");
    for (const CNV::LayerElmC& oLayer : vecLayers)
    {
        if (oLayer.IsSelected())
        {
            AppendChild(XML::RGCRefC<XML::XMLDocObjectC>(new FeatureCVStringlineLayerDocObjectC(oLayer)));
        }
    }
}

// Inside the list a Feature is a layer, so the creator is swapped, but only by the feature with
// the list's code. Parse registers this very class for Feature, so the creator replaced must come
// back for the features after the list.
void FeatureCVStringlineLayersDocObjectC::OnStart()
{
    if (GetCode() == StringC(L"CV Stringline Layers"))
    {
        m_pfnPrevCreator = GetController()->RegisterCreator(L"Feature", &Create<FeatureCVStringlineLayerDocObjectC>);
    }
}

void FeatureCVStringlineLayersDocObjectC::OnEnd()
{
    if (GetCode() == StringC(L"CV Stringline Layers"))
    {
        GetController()->RegisterCreator(L"Feature", m_pfnPrevCreator);
    }
}

FeatureCVStringlineLayerDocObjectC::FeatureCVStringlineLayerDocObjectC(const CNV::LayerElmC& oLayer)
{
    SetElementName(L"Feature");
    SetCode(L"CV Stringline Layer");
    const auto property = [this](const wchar_t* pszLabel, const StringC& strValue) {
        AppendChild(XML::RGCRefC<XML::XMLDocObjectC>(new PropertyDocObjectC(StringC(pszLabel), strValue)));
    };
    property(L"name", oLayer.GetName());
    // A LandXML Feature holds no text: the layer's lines go into a property of their own.
    property(L"stringlines", oLayer.GetActiveNames());
    if (oLayer.GetCenterline())
    {
        property(L"centerline", oLayer.GetCenterline()->GetName());
    }
    property(L"sorted", StringC(oLayer.IsSorted() ? L"YES" : L"NO"));
    // OnChildEnd takes each excluded property whole, so here, unlike in the attribute form, a name
    // may hold a comma.
    for (const StringC& strName : ExcludedNames(oLayer))
    {
        property(L"excluded", strName);
    }
}

void FeatureCVStringlineLayerDocObjectC::OnStart()
{
    if (GetCode() == StringC(L"CV Stringline Layer"))
    {
        m_pfnPrevCreator = GetController()->RegisterCreator(L"Property", &Create<PropertyDocObjectC>);
    }
}

// Does not pass the child on to the base class, so GetList of a layer feature sees no property
// value.
void FeatureCVStringlineLayerDocObjectC::OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild)
{
    if (const auto* pProperty = spChild.As<PropertyDocObjectC>())
    {
        const StringC& strLabel = pProperty->GetLabel();
        if (strLabel == StringC(L"name"))
        {
            m_rLayerData->m_strName = pProperty->GetValue();
        }
        else if (strLabel == StringC(L"centerline") || strLabel == StringC(L"centreline"))
        {
            m_rLayerData->m_strCentreLine = pProperty->GetValue();
        }
        else if (strLabel == StringC(L"sorted"))
        {
            // Any value but NO means sorted, while a layer without this property stays unsorted.
            m_rLayerData->m_bSorted = pProperty->GetValue() != StringC(L"NO");
        }
        else if (strLabel == StringC(L"excluded"))
        {
            m_rLayerData->m_vecExcluded.push_back(pProperty->GetValue());
        }
        else if (strLabel == StringC(L"stringlines"))
        {
            AppendCommaList(pProperty->GetValue().GetWStr(), m_rLayerData->m_vecIncluded);
            m_bListed = true;
        }
    }
    spChild.Release();
}

void FeatureCVStringlineLayerDocObjectC::OnEnd()
{
    if (GetCode() != StringC(L"CV Stringline Layer"))
    {
        return;
    }
    // Has to come before the return below, or a layer without lines would leave PropertyDocObjectC
    // registered for the rest of the file.
    GetController()->RegisterCreator(L"Property", m_pfnPrevCreator);
    // The lines stand in the text (as other programs write the layer) or in a property.
    if (GetText() == nullptr && !m_bListed)
    {
        return;
    }
    m_rLayerData->m_strName = LayerName(m_rLayerData->m_strName.GetWStr());
    // Text and property add up: a property "A,B" and the text "C" give A, B, C, the property first
    // since children end before their parent.
    if (GetText() != nullptr)
    {
        AppendCommaList(GetText(), m_rLayerData->m_vecIncluded);
    }
    if (XmlParserC* pParser = GetParser())
    {
        pParser->AddStringlineLayer(m_rLayerData);
    }
}

PropertyDocObjectC::PropertyDocObjectC(const StringC& strLabel, const StringC& strValue)
    : m_strLabel(strLabel), m_strValue(strValue)
{
    // The base's SetAttribute is called by name because the override below keeps label and value
    // in members and returns, which would leave no attributes to write.
    SetElementName(L"Property");
    XMLDocObjectC::SetAttribute(L"label", strLabel.GetWStr());
    XMLDocObjectC::SetAttribute(L"value", strValue.GetWStr());
}

void PropertyDocObjectC::SetAttribute(const wchar_t* pszName, const wchar_t* pszValue)
{
    if (HAL::CompareW(pszName, L"label") == 0 && pszValue != nullptr)
    {
        m_strLabel = pszValue;
        return;
    }
    if (HAL::CompareW(pszName, L"value") == 0 && pszValue != nullptr)
    {
        m_strValue = pszValue;
        return;
    }
    XMLDocObjectC::SetAttribute(pszName, pszValue);
}
} // namespace LXML
