/*
 * Imports codes from a text file into a job on the command line. RunCodeImportCommand hands
 * RunImportCommand two callbacks that share vecCodes: the first parses the file into it, the
 * second stores its codes in one transaction. Each line passes through SplitFields, ReadCode and,
 * for its attributes, ReadAttribute. These report a refusal through an error string, to which
 * ReadFile adds the file and line, so parsing touches no database.
 */
#include "ABL/CodeImportCommand.h"

#include "ABL/CodeList.h"
#include "ABL/ImportLines.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace ABL
{
namespace
{
const char* const USAGE = "usage: --import-codes FILE --job NAME [--device local|sd|usb|pccard] [--data DIR]\n";
constexpr size_t MAX_LINE_BYTES = 4096;
constexpr size_t MAX_CODES = 10000;
constexpr size_t MAX_NAME_CHARS = 32;

// The fields of a line, apart by the first comma, semicolon or tab it holds; a description
// keeps its blanks.
std::vector<std::string> SplitFields(const std::string& strLine)
{
    const size_t nSeparator = strLine.find_first_of(",;\t");
    if (nSeparator == std::string::npos)
    {
        return {TrimBlanks(strLine)};
    }
    // The first separator found holds for the whole line, so the other two may occur in later
    // fields: "OAK;3;Tree, old" gives "OAK", "3" and "Tree, old".
    const char cSeparator = strLine[nSeparator];
    std::vector<std::string> vstrFields;
    size_t nStart = 0;
    for (size_t nEnd = strLine.find(cSeparator);; nEnd = strLine.find(cSeparator, nStart))
    {
        // A separator at the end of the line yields one more, empty field: "OAK,3," has three
        // fields, the last being an empty description.
        vstrFields.push_back(TrimBlanks(strLine.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart)));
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
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // pass for values below 0x20 without this cast.
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
        {
            return true;
        }
    }
    return false;
}

// Reads "name" or "name:kind". With no colon the type stays as CodeAttributeS sets it;
// "Height:real" gives the name "Height" and CAT_Real.
std::optional<CodeAttributeS> ReadAttribute(const std::string& strField, std::string& strError)
{
    static const struct
    {
        const char* pszSuffix;
        CodeAttributeTypeE eType;
    } aKinds[] = {{":text", CAT_Text}, {":integer", CAT_Integer}, {":real", CAT_Real}};
    CodeAttributeS oAttribute;
    std::string strName = strField;
    // The last colon counts, so a name may hold colons itself if a kind follows: "a:b:real" is the
    // name "a:b", whereas "a:b" alone is refused for its unknown kind "b".
    const size_t nColon = strField.rfind(':');
    if (nColon != std::string::npos)
    {
        // The suffix keeps its colon and is compared exactly, so "Height: real", with a blank, is
        // refused.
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
        strName = TrimBlanks(strField.substr(0, nColon));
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
    // Name and type are required and the description may be left out; the 3 stands for these
    // fields, after which each further field is an attribute.
    if (vstrFields.size() < 2 || vstrFields.size() > 3 + CodeS::MAX_ATTRIBUTES)
    {
        strError = "expected name, type, description and at most 20 attribute names";
        return std::nullopt;
    }
    for (const std::string& strField : vstrFields)
    {
        // Tested on all fields before the first conversion, so FromUtf8 only gets text that passed
        // IsUtf8.
        if (!StringC::IsUtf8(strField) || HoldsControlCharacter(strField))
        {
            strError = "the text is not UTF-8 or holds a control character";
            return std::nullopt;
        }
    }
    CodeS oCode;
    oCode.strName = StringC::FromUtf8(vstrFields[0]);
    // The length is taken from the converted text, so an accented letter is not counted by its
    // UTF-8 bytes.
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
    // The comparison above admits exactly one digit, so taking '0' from the first character gives
    // the whole number: "4" becomes 4, and "04" never gets here.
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

bool ReadFile(const std::string& strFile, std::vector<CodeS>& vecCodes, std::string& strError)
{
    const auto ReadLine = [&](const std::string& strContent, size_t nLine, std::string& strLineError) {
        std::string strWhat;
        const std::optional<CodeS> oCode = ReadCode(strContent, strWhat);
        // Tested before the append, so code number 10000 is still taken and the next one refused.
        // A line that fails to parse reports its own error even when the list is full.
        if (!oCode || vecCodes.size() == MAX_CODES)
        {
            strLineError = ImportLineError(strFile, nLine, oCode ? "the file holds too many codes" : strWhat, strContent);
            return false;
        }
        vecCodes.push_back(*oCode);
        return true;
    };
    if (!ReadImportLines(strFile, MAX_LINE_BYTES, "the line is too long", ReadLine, strError))
    {
        return false;
    }
    // A file without codes counts as a failure, so an empty import is not reported as a success.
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
    std::vector<CodeS> vecCodes;
    return RunImportCommand(
        argc, argv, "--import-codes", USAGE,
        [&](const std::string& strFile, std::string& strError) { return ReadFile(strFile, vecCodes, strError); },
        [&](ODM::DbConnectionC& oConnection, const ImportArgsS& oArgs, const StringC& strJob) {
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(ODM::JobInfoC(strJob, oArgs.ulDevice), ODM::DbDatabaseC::OM_OpenOrCreate);
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(1);
            // Codes are stored in file order, and StoreCode overwrites a code of the same name and
            // type. If a file holds such a code twice, the later line wins, yet the count printed
            // below includes both.
            for (const CodeS& oCode : vecCodes)
            {
                StoreCode(&oDatabase, oCode);
            }
            // Reached only after every code is stored; an exception from StoreCode skips both the
            // commit and the success message.
            oTransaction.Commit();
            std::printf("imported %s of %s into the job \"%s\"\n", Counted(vecCodes.size(), "code").c_str(),
                        oArgs.strFile.c_str(), oArgs.strJob.c_str());
        });
}
} // namespace ABL
