#pragma once
#include "CNV_CrossSection.h"
#include "LXML_LandXmlDocObjects.h"

namespace LXML
{
// The cross sections of an alignment; built in memory it carries the model's sections for
// writing.
class CrossSectsDocObjectC : public XML::AnyXMLDocObjectC, public AlignmentChild
{
public:
    CrossSectsDocObjectC() = default;
    explicit CrossSectsDocObjectC(CNV::CrossSections* pSections);
    void OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    void OnStart() override;
    CNV::CrossSections* GetCrossSections() const { return m_pSections; }

private:
    CNV::CrossSections* m_pSections = nullptr;
};

class CrossSectDocObjectC : public LXmlDocObjectC, public AlignmentChild
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnChildStart(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    void OnStart() override;

private:
    bool m_bHasStation = false;
    double m_dStation = 0.0;
};

class CrossSectSurfDocObjectC : public LXmlDocObjectC, public AlignmentChild
{
public:
    ~CrossSectSurfDocObjectC() override;
    void OnChildEnd(XML::RGCRefC<XML::XMLDocObjectC> spChild) override;
    void OnEnd() override;
    void OnStart() override;
    const CNV::CrSectionRef& GetSection() const { return m_spCrSect; }
    // Whether the surface carries a vertex-name feature (its names may still be empty).
    bool NamesVertices() const { return m_bNamesVertices; }

private:
    void ReadPoints(const XML::XMLDocObjectC& oList);
    void ReadNames(const wchar_t* pszNames);

    CNV::CrSectionRef m_spCrSect;
    XML::CreatorT m_pfnPrevFeature = nullptr;
    bool m_bNamesVertices = false;
};
} // namespace LXML
