// The XML reader at scale: a design of 10^6 elements (plan lines, each with its start and end
// point) read step by step by the reader, and read into objects by the controller as the
// design readers read it, each beside a streaming read of the same file with expat that
// does the same work on its UTF-8 (names compared, attribute and text numbers parsed).
// Each side runs in turns in one run, and once in a process of its own for its peak memory.
#include "../../Common/BesideStreaming.h"
#include "ExpatReaderC.h"
#include "XML/ControllerC.h"
#include "XML/XMLDocObjectC.h"
#include <benchmark/benchmark.h>
#include <expat.h>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <filesystem>
#include <string>
#include <string_view>

namespace
{
constexpr int LINES = 333334; // three elements each: 10^6 elements

const std::string& DesignPath()
{
    static const std::string strPath = [] {
        const std::filesystem::path oFolder = std::filesystem::temp_directory_path() / "bench-xmlparser";
        std::filesystem::create_directories(oFolder);
        const std::string strFile = (oFolder / "design.xml").string();
        std::FILE* pFile = std::fopen(strFile.c_str(), "wb");
        std::fputs("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
                   "version=\"1.2\">\n<Alignments name=\"Gro\xC3\x9F\">\n<Alignment name=\"A\" staStart=\"0\"><CoordGeom>\n",
                   pFile);
        for (int i = 0; i < LINES; ++i)
        {
            std::fprintf(pFile, "<Line staStart=\"%d.5\" length=\"10.25\"><Start>%d.125 %d.25</Start><End>%d.125 %d.75</End></Line>\n",
                         i * 10, 6000000 + i, 500000 + i, 6000000 + i, 500010 + i);
        }
        std::fputs("</CoordGeom></Alignment>\n</Alignments>\n</LandXML>\n", pFile);
        std::fclose(pFile);
        return strFile;
    }();
    return strPath;
}

// The numbers of a text, added up; what a reader of the design does with them.
double SumNumbers(std::string_view strText)
{
    double dSum = 0.0;
    const char* p = strText.data();
    const char* pEnd = p + strText.size();
    while (p < pEnd)
    {
        while (p < pEnd && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
        double dValue = 0.0;
        const auto oResult = std::from_chars(p, pEnd, dValue);
        if (oResult.ec != std::errc())
            break;
        dSum += dValue;
        p = oResult.ptr;
    }
    return dSum;
}

// The same of wide text, as the objects of the design readers get it.
double SumNumbers(const wchar_t* pszText)
{
    std::string strNarrow;
    for (const wchar_t* p = pszText; *p != L'\0'; ++p)
        strNarrow += static_cast<char>(*p);
    return SumNumbers(strNarrow);
}

// The streaming read's sum, which every other read must match.
double g_dExpected = 0.0;

bool IsNumberAttribute(std::string_view strName)
{
    return strName == "staStart" || strName == "length";
}

// ---------------------------------------------------------------------------------------
// The streaming read: expat's handlers on the file's UTF-8, text collected per element.
struct StreamS
{
    double dSum = 0.0;
    std::string strText;
};

void XMLCALL StreamStart(void* pData, const XML_Char* pszName, const XML_Char** ppAttributes)
{
    auto* pStream = static_cast<StreamS*>(pData);
    pStream->strText.clear();
    if (std::strcmp(pszName, "Line") != 0)
        return;
    for (const XML_Char** pp = ppAttributes; *pp != nullptr; pp += 2)
    {
        if (IsNumberAttribute(pp[0]))
            pStream->dSum += SumNumbers(pp[1]);
    }
}

void XMLCALL StreamEnd(void* pData, const XML_Char* pszName)
{
    auto* pStream = static_cast<StreamS*>(pData);
    if (std::strcmp(pszName, "Start") == 0 || std::strcmp(pszName, "End") == 0)
        pStream->dSum += SumNumbers(pStream->strText);
    pStream->strText.clear();
}

void XMLCALL StreamText(void* pData, const XML_Char* pszText, int nLength)
{
    static_cast<StreamS*>(pData)->strText.append(pszText, static_cast<size_t>(nLength));
}

double StreamRead()
{
    StreamS oStream;
    XML_Parser pParser = XML_ParserCreate(nullptr);
    XML_SetUserData(pParser, &oStream);
    XML_SetElementHandler(pParser, &StreamStart, &StreamEnd);
    XML_SetCharacterDataHandler(pParser, &StreamText);
    std::FILE* pFile = std::fopen(DesignPath().c_str(), "rb");
    bool bOk = true;
    for (;;)
    {
        void* pBuffer = XML_GetBuffer(pParser, 65536);
        const size_t nRead = std::fread(pBuffer, 1, 65536, pFile);
        if (XML_ParseBuffer(pParser, static_cast<int>(nRead), nRead == 0) == XML_STATUS_ERROR)
        {
            bOk = false;
            break;
        }
        if (nRead == 0)
            break;
    }
    std::fclose(pFile);
    XML_ParserFree(pParser);
    return bOk ? oStream.dSum : -1.0;
}

bool Stream()
{
    const double dSum = StreamRead();
    if (g_dExpected == 0.0)
        g_dExpected = dSum;
    return dSum == g_dExpected && dSum > 0.0;
}

// ---------------------------------------------------------------------------------------
// The reader step by step, as the controller takes its steps: names compared, the numbers
// of the attributes and texts parsed.
bool ReadSteps()
{
    XML::ExpatReaderC oReader(DesignPath());
    double dSum = 0.0;
    for (;;)
    {
        const XML::XmlEventS& oEvent = oReader.Next();
        if (oEvent.eKind == XML::XmlEventS::EV_EndOfDocument)
            break;
        if (oEvent.eKind == XML::XmlEventS::EV_Start && oEvent.strName == "Line")
        {
            XML::XmlAttributeCursorC oCursor(oEvent);
            std::string_view strName, strValue;
            while (oCursor.Next(strName, strValue))
            {
                if (IsNumberAttribute(strName))
                    dSum += SumNumbers(strValue);
            }
        }
        else if (oEvent.eKind == XML::XmlEventS::EV_End && (oEvent.strName == "Start" || oEvent.strName == "End"))
        {
            dSum += SumNumbers(oEvent.strTextBefore);
        }
    }
    return dSum == g_dExpected;
}

// ---------------------------------------------------------------------------------------
// The controller building one object per element, as the design readers read: the objects
// take their numbers from the wide attributes and text they are given.
double g_dObjectSum = 0.0;

class SumObjectC : public XML::XMLDocObjectC
{
public:
    void SetAttribute(const wchar_t* pszName, const wchar_t* pszValue) override
    {
        if (std::wcscmp(pszName, L"staStart") == 0 || std::wcscmp(pszName, L"length") == 0)
            g_dObjectSum += SumNumbers(pszValue);
        else
            XMLDocObjectC::SetAttribute(pszName, pszValue);
    }
    void OnEnd() override
    {
        if (GetText() != nullptr)
            g_dObjectSum += SumNumbers(GetText());
    }
};

XML::XMLDocObjectC* CreateSumObject()
{
    return new SumObjectC;
}

bool ReadObjects()
{
    g_dObjectSum = 0.0;
    XML::ControllerC oController(DesignPath().c_str());
    oController.SetDefaultCreator(&CreateSumObject);
    const XML::RGCRefC<XML::XMLDocObjectC> spRoot = oController.ReadRoot();
    return spRoot && spRoot->Process() && g_dObjectSum == g_dExpected;
}

template <bool (*Work)()>
void BesideStreaming(benchmark::State& oState)
{
    DesignPath();
    if (!Stream())
    {
        oState.SkipWithError("the streaming read failed");
        return;
    }
    StreamingPair::Measure(oState, Work, &Stream);
}
BENCHMARK(BesideStreaming<ReadSteps>)->Name("BesideStreaming/reader_steps_1e6_elements")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BesideStreaming<ReadObjects>)->Name("BesideStreaming/controller_objects_1e6_elements")->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
