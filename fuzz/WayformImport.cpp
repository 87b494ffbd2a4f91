// Wayform designs: any file is refused by the reader, or imports whole.
#include "CNV_JobProperties.h"
#include "CNV_LandXmlConverter.h"
#include "ConverterImport.h"
#include "WFM_WayformParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Declared before the parser, which is handed their addresses, so that they are destroyed
    // after it.
    CNV::AlignmentVector vecAlignments;
    CNV::LayerVector vecLayers;
    // The input goes in as a single part; front() relies on at least one part coming back, even
    // for empty input.
    WFM::WayformParserC oParser(
        FuzzImport::WriteFile("design.xml", FuzzImport::Parts(pData, nSize, 1).front()).c_str());
    oParser.SetCollections(&vecAlignments, &vecLayers);
    CNV::JobPropertiesC oProperties;
    oProperties.SetJobType(CNV::J_Road);
    oProperties.SetLinearUnit(CNV::UD_Meter);
    CNV::LandXmlConverterC oConverter;
    FuzzImport::ExpectAcceptedImports(oParser, oProperties, oConverter);
    return 0;
}
