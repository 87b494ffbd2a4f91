#pragma once
#include "CNV_Elements.h"
#include "LXML_LXmlDocObject.h"
#include <vector>

namespace LXML
{
// One stringline layer as a file holds it.
class LayerData : public virtual XML::RGCRefCntC
{
public:
    bool IsSorted() const { return m_bSorted; }

    StringC m_strName;
    StringC m_strCentreLine;
    bool m_bSorted = false;
    std::vector<StringC> m_vecIncluded;
    std::vector<StringC> m_vecExcluded;
};

// The layer of the design's lines where the file gives none.
inline constexpr const wchar_t* UNNAMED_LAYER = L"0";
// The name a layer of the file goes by: its own, or, where it has none, that of the layer of
// lines the file gives no layer, since a job holds no layer without a name.
StringC LayerName(const wchar_t* pszName);

// Appends the non-empty, trimmed pieces of a comma list.
void AppendCommaList(const wchar_t* pszText, std::vector<StringC>& vecNames);

class QrCVStringLineLayersDocObject : public LXmlDocObjectC
{
public:
    QrCVStringLineLayersDocObject() = default;
    explicit QrCVStringLineLayersDocObject(const CNV::LayerVector& vecLayers);
    void OnEnd() override;
    void OnStart() override;
};

class QrCVStringLineLayerDocObject : public LXmlDocObjectC
{
public:
    QrCVStringLineLayerDocObject() = default;
    explicit QrCVStringLineLayerDocObject(const CNV::LayerElmC& oLayer);
    void OnEnd() override;

private:
    XML::RGCRefC<LayerData> m_rLayerData;
};

class FeatureDocObjectC : public LXmlDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    const StringC& GetCode() const { return m_strCode; }
    // The list the feature holds: its text, as other programs write it, or else, as LandXML
    // allows it, the value of its Property. Null when it holds neither.
    const wchar_t* GetList() const;

protected:
    void SetCode(const wchar_t* pszCode);

private:
    StringC m_strCode;
    StringC m_strPropertyValue;
    bool m_bHasProperty = false;
};

class FeatureCVStringlineLayersDocObjectC : public FeatureDocObjectC
{
public:
    FeatureCVStringlineLayersDocObjectC() = default;
    explicit FeatureCVStringlineLayersDocObjectC(const CNV::LayerVector& vecLayers);
    void OnEnd() override;
    void OnStart() override;

private:
    XML::CreatorT m_pfnPrevCreator = nullptr;
};

class FeatureCVStringlineLayerDocObjectC : public FeatureDocObjectC
{
public:
    FeatureCVStringlineLayerDocObjectC() : m_rLayerData(new LayerData) {}
    explicit FeatureCVStringlineLayerDocObjectC(const CNV::LayerElmC& oLayer);
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    void OnStart() override;

private:
    XML::CreatorT m_pfnPrevCreator = nullptr;
    XML::RGCRefC<LayerData> m_rLayerData;
    bool m_bListed = false; // a "stringlines" property named the layer's lines
};

class PropertyDocObjectC : public XML::AnyXMLDocObjectC
{
public:
    PropertyDocObjectC() = default;
    PropertyDocObjectC(const StringC& strLabel, const StringC& strValue);
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    const StringC& GetLabel() const { return m_strLabel; }
    const StringC& GetValue() const { return m_strValue; }

private:
    StringC m_strLabel;
    StringC m_strValue;
};
} // namespace LXML
