// DXF drawings: any file is refused by the reader, or imports whole.
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "ConverterImport.h"
#include "DXF_DxfParser.h"

// Saves the input as design.dxf; ExpectAcceptedImports then parses, converts to LandXML and tries
// the job import.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    DXF::DxfParserC oParser;
    // With one part nothing is cut: form feeds stay in the drawing, and front() exists even for
    // empty input.
    oParser.SetFile(FuzzImport::WriteFile("design.dxf", FuzzImport::Parts(pData, nSize, 1).front()).c_str());
    oParser.SetData(&vecAlignments, &vecLayers);
    oParser.SetNameStem(StringC(L"@Line_"));
    CNV::JobPropertiesC oProperties;
    CNV::LandXmlConverterC oConverter;
    FuzzImport::ExpectAcceptedImports(oParser, oProperties, oConverter);
    return 0;
}
