// The platform's XML reader: any file reads element by element to its end, or ends with the
// reader's error.
#include "XML/AnyXMLDocObjectC.h"
#include "XML/ControllerC.h"
#include "XML/XmlErrorC.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static const std::string* s_pstrPath = [] {
        auto* pstrPath = new std::string(
            (std::filesystem::temp_directory_path() / ("fuzz-xml-" + std::to_string(::getpid()) + ".xml")).string());
        std::atexit([] { std::remove(s_pstrPath->c_str()); });
        return pstrPath;
    }();
    const std::string& strPath = *s_pstrPath;
    std::ofstream(strPath, std::ios::binary).write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    XML::ControllerC oController(strPath.c_str());
    oController.SetDefaultCreator(&XML::CreateDefaultDocObject);
    try
    {
        // The document built whole as objects, then read again element by element.
        if (XML::RGCRefC<XML::XMLDocObjectC> spRoot = oController.ReadRoot())
        {
            oController.ProcessElement(*spRoot);
        }
        oController.Reset();
        if (oController.ReadRoot())
        {
            while (oController.ReadNext())
            {
            }
        }
    }
    catch (const XML::XmlErrorC&)
    {
    }
    return 0;
}
