// The design import's LandXML reader: any file is refused by the reader, or imports whole.
#include "CNV_JobProperties.h"
#include "ConverterImport.h"
#include "LXML_XmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    LXML::XmlParserC oParser(FuzzImport::WriteFile("design.xml", FuzzImport::Parts(pData, nSize, 1).front()).c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    LXML::XmlConverterC oConverter;
    FuzzImport::ExpectAcceptedImports(oParser, oProperties, oConverter);
    return 0;
}
