// Terramodel designs: a LandXML export and a cross-section file (the input's parts apart by
// a form feed) are refused by the reader, or import whole.
#include "CNV_JobProperties.h"
#include "ConverterImport.h"
#include "LXML_XmlParser.h"
#include "TER_TerramodelParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::vector<std::string> vecParts = FuzzImport::Parts(pData, nSize, 2);
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    TER::TerramodelParser oParser(FuzzImport::WriteFile("design.xml", vecParts[0]).c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    if (vecParts.size() > 1)
    {
        oParser.SetCrossSectionFile(FuzzImport::WriteFile("design.txt", vecParts[1]).c_str());
    }
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    LXML::XmlConverterC oConverter;
    FuzzImport::ExpectAcceptedImports(oParser, oProperties, oConverter);
    return 0;
}
