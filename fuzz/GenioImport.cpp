// GENIO designs: any file is refused by the reader, or imports whole.
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "ConverterImport.h"
#include "GEN_MxGenioParser.h"

// Saves the input as design.gen, overwriting the last run's, and sets up reader and converter for
// ExpectAcceptedImports.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    GEN::MxGenioParserC oParser;
    oParser.SetFile(FuzzImport::WriteFile("design.gen", FuzzImport::Parts(pData, nSize, 1).front()).c_str());
    // The reader gets pointers to both vectors, so they are declared before it and destroyed after
    // it.
    oParser.SetCollections(&vecAlignments, &vecLayers);
    CNV::JobPropertiesC oProperties;
    CNV::LandXmlConverterC oConverter;
    FuzzImport::ExpectAcceptedImports(oParser, oProperties, oConverter);
    return 0;
}
