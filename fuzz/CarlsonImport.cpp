// Carlson designs: a centreline, profile and section file (the input's parts apart by form
// feeds) are refused by the reader, or import whole.
#include "CAR_CarlsonParser.h"
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "ConverterImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::vector<std::string> vecParts = FuzzImport::Parts(pData, nSize, 3);
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    CAR::CarlsonParser oParser;
    oParser.SetCenterlineFile(FuzzImport::WriteFile("design.cl", vecParts[0]).c_str());
    if (vecParts.size() > 1)
    {
        oParser.SetProfileFile(FuzzImport::WriteFile("design.pro", vecParts[1]).c_str());
    }
    if (vecParts.size() > 2)
    {
        oParser.SetSectionFile(FuzzImport::WriteFile("design.sct", vecParts[2]).c_str());
    }
    oParser.SetData(&vecAlignments, &vecLayers);
    CNV::JobPropertiesC oProperties;
    CNV::LandXmlConverterC oConverter;
    FuzzImport::ExpectAcceptedImports(oParser, oProperties, oConverter);
    return 0;
}
