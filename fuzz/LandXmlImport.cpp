// The LandXML import: any file reads as a design or ends with the reader's error.
#include "LandXmlToJbX/LandXmlErrorC.h"
#include "LandXmlToJbX/LandXmlReaderC.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const LandXmlToJbX::LandXmlReaderC oReader;
    try
    {
        oReader.ReadText(std::string(reinterpret_cast<const char*>(pData), nSize));
    }
    catch (const LandXmlToJbX::LandXmlErrorC&)
    {
    }
    return 0;
}
