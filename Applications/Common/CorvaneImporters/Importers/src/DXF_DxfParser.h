#pragma once
#include "CNV_Elements.h"
#include "CNV_File.h"
#include "CNV_JobProperties.h"
#include "CNV_Parser.h"
#include "DXF_DxfProcessor.h"
#include <memory>

namespace DXF
{
class ReaderC;

// Road designs drawn in DXF: every polyline becomes an alignment named by the stem and its
// number, in the layer of its name; every LAYER table entry a layer. A polyline whose
// vertices have heights gives its alignment a profile through them.
class DxfParserC : public CNV::ParserC, public DxfProcessorI
{
public:
    DxfParserC();
    ~DxfParserC() override;

    void SetFile(const char* pszPath);
    void SetData(CNV::AlignmentVector* pAlgs, CNV::LayerVector* pLayers);
    void SetNameStem(const StringC& strStem) { m_strStem = strStem; }

    // Malformed content ends with CNV::ErrorC naming file, line and group; the collections
    // are emptied then, so that nothing of the file is offered for import.
    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override;
    void Reset() override;
    bool Next() override;

    bool OnEntity(const int& nKind) override;
    void OnPolyline(const PolylineC& oPolyline) override;
    void OnLayer(const char* pszName) override;
    void OnLeftOut(const char* pszKind, const AttributesC& oAttributes, unsigned int nLine, const char* pszWhy) override;

private:
    void ReadFile();
    void BuildProfile(CNV::AlignmentElmC& oAlignment, const PolylineC& oPolyline) const;
    void AddToLayer(const CNV::AlignmentRef& spAlignment, const StringC& strLayer);

    CNV::FileC m_File;
    std::unique_ptr<ReaderC> m_pReader;
    CNV::ProgressI* m_pProgress = nullptr;
    CNV::AlignmentVector* m_pAlgs = nullptr;
    CNV::LayerVector* m_pLayers = nullptr;
    unsigned int m_nNextLayer = 0;
    unsigned int m_nNextAlignment = 0;
    StringC m_strStem;
    int m_nLinearUnit = CNV::UD_Meter;
};
} // namespace DXF
