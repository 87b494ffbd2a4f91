#pragma once
#include "LXML_XmlParser.h"
#include <memory>

namespace TER
{
class CrossSectionFileC;

// A Terramodel design: its LandXML file, read as LandXML, and its cross-section text file,
// whose sections go onto the first alignment. Only that alignment reaches the import file,
// with its profile and cross sections written from the model. A fault in either file ends
// the parse with CNV::ErrorC and leaves nothing of the design in the collections.
class TerramodelParser : public LXML::XmlParserC
{
public:
    explicit TerramodelParser(const char* pszPath);
    ~TerramodelParser() override;

    void SetCrossSectionFile(const char* pszPath);
    void Parse(CNV::JobPropertiesC* pJobProp, CNV::ProgressI* pProgress) override;
    void Reset() override;
    // The sections' layer stands for the design; the file's own layers are not kept.
    void AddDefaultLayer() override {}

private:
    void ReadCrossSections(const CNV::AlignmentRef& spAlignment, CNV::JobPropertiesC* pJobProp,
                           CNV::ProgressI* pProgress);
    void BuildAlignmentEdits(const CNV::AlignmentRef& spFirst);

    std::unique_ptr<CrossSectionFileC> m_pCrossSectionFile;
};
} // namespace TER
