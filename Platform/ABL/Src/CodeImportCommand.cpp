#include "ABL/CodeImportCommand.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CodeList.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/BoundedLine.h"
#include "UTL/TextExcerpt.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace ABL
{
namespace
{
struct ImportArgsS
{
    std::string strFile;
    std::string strJob;
    std::string strDataRoot;
    unsigned long ulDevice = ODM::DEV_LocalMemory;
};

const char* const USAGE = "usage: --import-codes FILE --job NAME [--device local|sd|usb|pccard] [--data DIR]\n";
constexpr const char* UTF8_BOM = "\xEF\xBB\xBF";
constexpr size_t MAX_LINE_BYTES = 4096;
constexpr size_t MAX_CODES = 10000;
constexpr size_t MAX_NAME_CHARS = 32;
constexpr size_t SHOWN_CHARACTERS = 60;

bool ParseArgs(int argc, char** argv, ImportArgsS& oArgs)
{
    for (int n = 1; n < argc; ++n)
    {
        const std::string strOption = argv[n];
        if (n + 1 >= argc)
        {
            return false;
        }
        const std::string strValue = argv[++n];
        if (strOption == "--import-codes")
        {
            oArgs.strFile = strValue;
        }
        else if (strOption == "--job")
        {
            oArgs.strJob = strValue;
        }
        else if (strOption == "--data")
        {
            oArgs.strDataRoot = strValue;
        }
        else if (strOption != "--device" || !AppSystemInfoC::FindDeviceByName(strValue, oArgs.ulDevice))
        {
            return false;
        }
    }
    return !oArgs.strFile.empty() && !oArgs.strJob.empty();
}

std::string Trim(const std::string& str)
{
    const size_t nFirst = str.find_first_not_of(" \t");
    if (nFirst == std::string::npos)
    {
        return std::string();
    }
    return str.substr(nFirst, str.find_last_not_of(" \t") - nFirst + 1);
}

// The fields of a line, apart by the first comma, semicolon or tab it holds; a description
// keeps its blanks.
std::vector<std::string> SplitFields(const std::string& strLine)
{
    const size_t nSeparator = strLine.find_first_of(",;\t");
    if (nSeparator == std::string::npos)
    {
        return {Trim(strLine)};
    }
    const char cSeparator = strLine[nSeparator];
    std::vector<std::string> vstrFields;
    size_t nStart = 0;
    for (size_t nEnd = strLine.find(cSeparator);; nEnd = strLine.find(cSeparator, nStart))
    {
        vstrFields.push_back(Trim(strLine.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart)));
        if (nEnd == std::string::npos)
        {
            return vstrFields;
        }
        nStart = nEnd + 1;
    }
}

bool HoldsControlCharacter(const std::string& str)
{
    for (const char c : str)
    {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
        {
            return true;
        }
    }
    return false;
}

std::optional<CodeAttributeS> ReadAttribute(const std::string& strField, std::string& strError)
{
    static const struct
    {
        const char* pszSuffix;
        CodeAttributeTypeE eType;
    } aKinds[] = {{":text", CAT_Text}, {":integer", CAT_Integer}, {":real", CAT_Real}};
    CodeAttributeS oAttribute;
    std::string strName = strField;
    const size_t nColon = strField.rfind(':');
    if (nColon != std::string::npos)
    {
        const std::string strSuffix = strField.substr(nColon);
        bool bKnown = false;
        for (const auto& oKind : aKinds)
        {
            if (strSuffix == oKind.pszSuffix)
            {
                oAttribute.eType = oKind.eType;
                bKnown = true;
            }
        }
        if (!bKnown)
        {
            strError = "an attribute's kind is text, integer or real";
            return std::nullopt;
        }
        strName = Trim(strField.substr(0, nColon));
    }
    if (strName.empty())
    {
        strError = "an attribute name is empty";
        return std::nullopt;
    }
    oAttribute.strName = StringC::FromUtf8(strName);
    return oAttribute;
}

std::optional<CodeS> ReadCode(const std::string& strLine, std::string& strError)
{
    const std::vector<std::string> vstrFields = SplitFields(strLine);
    if (vstrFields.size() < 2 || vstrFields.size() > 3 + CodeS::MAX_ATTRIBUTES)
    {
        strError = "expected name, type, description and at most 20 attribute names";
        return std::nullopt;
    }
    for (const std::string& strField : vstrFields)
    {
        if (!StringC::IsUtf8(strField) || HoldsControlCharacter(strField))
        {
            strError = "the text is not UTF-8 or holds a control character";
            return std::nullopt;
        }
    }
    CodeS oCode;
    oCode.strName = StringC::FromUtf8(vstrFields[0]);
    if (oCode.strName.IsEmpty() || oCode.strName.Length() > MAX_NAME_CHARS)
    {
        strError = "the code name must have 1 to " + std::to_string(MAX_NAME_CHARS) + " characters";
        return std::nullopt;
    }
    if (vstrFields[1] != "3" && vstrFields[1] != "4" && vstrFields[1] != "5")
    {
        strError = "the code type must be 3, 4 or 5";
        return std::nullopt;
    }
    oCode.lType = vstrFields[1][0] - '0';
    if (vstrFields.size() > 2)
    {
        oCode.strDescription = StringC::FromUtf8(vstrFields[2]);
    }
    for (size_t n = 3; n < vstrFields.size(); ++n)
    {
        const std::optional<CodeAttributeS> oAttribute = ReadAttribute(vstrFields[n], strError);
        if (!oAttribute)
        {
            return std::nullopt;
        }
        oCode.vecAttributes.push_back(*oAttribute);
    }
    return oCode;
}

std::string LineError(const std::string& strFile, size_t nLine, const std::string& strWhat, const std::string& strLine)
{
    return strFile + ":" + std::to_string(nLine) + ": " + strWhat + ": " + UTL::Excerpt(strLine, SHOWN_CHARACTERS);
}

bool ReadFile(const std::string& strFile, std::vector<CodeS>& vecCodes, std::string& strError)
{
    std::ifstream oFile(strFile, std::ios::binary);
    if (!oFile)
    {
        strError = strFile + ": cannot be read";
        return false;
    }
    std::string strLine;
    size_t nLine = 1;
    for (; const std::optional<size_t> onBytes = UTL::ReadBoundedLine(oFile, MAX_LINE_BYTES, strLine); ++nLine)
    {
        if (*onBytes > MAX_LINE_BYTES)
        {
            strError = LineError(strFile, nLine, "the line is too long", strLine);
            return false;
        }
        if (nLine == 1 && strLine.rfind(UTF8_BOM, 0) == 0)
        {
            strLine.erase(0, 3);
        }
        if (!strLine.empty() && strLine.back() == '\r')
        {
            strLine.pop_back();
        }
        const std::string strContent = Trim(strLine);
        if (strContent.empty() || strContent[0] == '#')
        {
            continue;
        }
        std::string strWhat;
        const std::optional<CodeS> oCode = ReadCode(strContent, strWhat);
        if (!oCode || vecCodes.size() == MAX_CODES)
        {
            strError = LineError(strFile, nLine, oCode ? "the file holds too many codes" : strWhat, strContent);
            return false;
        }
        vecCodes.push_back(*oCode);
    }
    if (oFile.bad())
    {
        strError = strFile + ":" + std::to_string(nLine) + ": cannot be read";
        return false;
    }
    if (vecCodes.empty())
    {
        strError = strFile + ": the file holds no code";
        return false;
    }
    return true;
}
} // namespace

int RunCodeImportCommand(int argc, char** argv)
{
    ImportArgsS oArgs;
    if (!ParseArgs(argc, argv, oArgs))
    {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::vector<CodeS> vecCodes;
    std::string strError;
    if (!ReadFile(oArgs.strFile, vecCodes, strError))
    {
        std::fprintf(stderr, "%s\n", strError.c_str());
        return 1;
    }
    const StringC strJob = StringC::FromUtf8(oArgs.strJob);
    try
    {
        if (!oArgs.strDataRoot.empty())
        {
            ODM::DbStorageC::SetDataRoot(oArgs.strDataRoot);
        }
        ODM::DbStorageC::CheckJobName(strJob);
        ODM::DbConnectionC oConnection;
        oConnection.Open(oArgs.ulDevice);
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(ODM::JobInfoC(strJob, oArgs.ulDevice), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        for (const CodeS& oCode : vecCodes)
        {
            StoreCode(&oDatabase, oCode);
        }
        oTransaction.Commit();
        std::printf("imported %zu codes of %s into the job \"%s\"\n", vecCodes.size(), oArgs.strFile.c_str(),
                    oArgs.strJob.c_str());
        return 0;
    }
    catch (const ODM::DbErrorC& oError)
    {
        std::fprintf(stderr, "job database: %s\n", oError.GetText());
        return 1;
    }
}
} // namespace ABL
