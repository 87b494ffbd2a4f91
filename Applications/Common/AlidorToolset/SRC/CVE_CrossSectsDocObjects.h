#pragma once
#include "CVE_AlignmentChildDocObject.h"
#include "CVE_AnyXMLDocObject.h"
#include "CVE_LengthReadingDocObject.h"
#include "CVE_XSectTable.h"

namespace CVE
{
class AlignmentDocObjectC;
class CVEditorModelC;

// The namespace prefix of the editor's own template block.
inline constexpr const wchar_t* TEMPLATES_PREFIX = L"alidor";

// The elements of the editor's own template block carry this prefix when written; files
// in the field have none, and both read alike.
StringC TemplateBlockTag(const wchar_t* pszLocalName, bool bPrefixed);

class PntList2DDocObjectC : public LengthReadingDocObjectC
{
public:
    // Every pair of the blank-separated numbers; an odd count or a word is a read error.
    void OnEndProcess() override;
    const std::vector<std::pair<double, double>>& GetPoints() const { return m_vecPoints; }

private:
    std::vector<std::pair<double, double>> m_vecPoints;
};

class FeatureVertexNameDocObjectC : public CVEAnyXMLDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnEndProcess() override;
    bool CarriesVertexNames() const { return m_nVertexNames == 1; }
    const std::vector<StringC>& GetNames() const { return m_vecNames; }
    // The names for a layer that takes them over.
    std::vector<StringC> TakeNames() { return std::move(m_vecNames); }

private:
    std::vector<StringC> m_vecNames;
    int m_nVertexNames = 0;
};

class CrossSectSurfDocObjectC : public LengthReadingDocObjectC
{
public:
    void OnBeginProcess() override;
    void OnEndProcess() override;
    void OnChildProcessed(HandleT spChild) override;
    // The layer for a cross section that takes it over.
    XSecLayerC TakeLayer() { return std::move(m_oLayer); }

private:
    HandleT m_pPntList;
    HandleT m_pNames;
    XSecLayerC m_oLayer;

protected:
    bool KeepsChildren() const override { return false; }
};

// "CrossSect" (a template at a station) and "Template" read and write alike; a template
// has no station.
class CrossSectDocObjectC : public LengthReadingDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override;
    void OnBeginProcess() override;
    void OnEndProcess() override;
    void OnChildProcessed(HandleT spChild) override;
    // The record for a table or list that takes it over.
    XSecTemplateC TakeTemplate() { return std::move(m_oRecord); }

protected:
    virtual bool IsTemplate() const { return false; }

private:
    double m_dStation = 0.0;
    double m_dRefHeight = 0.0;
    bool m_bUseRefHeight = false;
    XSecTemplateC m_oRecord;

protected:
    bool KeepsChildren() const override { return false; }
};

class TemplateDocObjectC : public CrossSectDocObjectC
{
protected:
    bool IsTemplate() const override { return true; }
};

class CrossSectsDocObjectC : public LengthReadingDocObjectC
{
public:
    // Reading: the templates go into the store, their lengths in the file's unit times the
    // factor; the heights of the cross sections are made relative to the alignment they
    // belong to, which is given when it makes this object.
    CrossSectsDocObjectC(XSectTableC& oStore, double dLinearFactor);
    // Writing: one cross section per assignment, the template's heights raised to the
    // profile at its station.
    CrossSectsDocObjectC(const XSectTableC& oTable, const CVEditorModelC& oModel);
    // The cross sections of the table, written as they are needed.
    void Write(XML::WriterC& oWriter) const override;
    void OnBeginProcess() override;
    void OnEndProcess() override;
    void OnChildProcessed(HandleT spChild) override;
    void MakeHeightsRelative();
    void SetAlignment(const AlignmentDocObjectC& oAlignment) { m_pAlignment = &oAlignment; }

private:
    void TemplatesFromCrossSections(XSectTableC& oTable);
    void TemplatesByName(XSectTableC& oTable);

    std::vector<XSecTemplateC> m_vecRecords;
    // Reading: the store and the alignment stay the reader's.
    XSectTableC* m_pStore = nullptr;
    const AlignmentDocObjectC* m_pAlignment = nullptr;
    // Writing: the table and the model stay the caller's.
    const XSectTableC* m_pTable = nullptr;
    const CVEditorModelC* m_pModel = nullptr;

protected:
    bool KeepsChildren() const override { return false; }
};

class TemplatesDocObjectC : public LengthReadingDocObjectC, public AlignmentChildDocObjectC
{
public:
    // Reading: the templates go into the store, their lengths in the file's unit times the
    // factor.
    TemplatesDocObjectC(XSectTableC& oStore, double dLinearFactor);
    explicit TemplatesDocObjectC(const XSectTableC& oTable);
    // The templates of the table, written as they are needed.
    void Write(XML::WriterC& oWriter) const override;
    void OnBeginProcess() override;
    void OnChildProcessed(HandleT spChild) override;

protected:
    bool KeepsChildren() const override { return false; }

private:
    // Reading: the store stays the reader's.
    XSectTableC* m_pStore = nullptr;
    // Writing: the table stays the caller's.
    const XSectTableC* m_pTable = nullptr;
};
} // namespace CVE
