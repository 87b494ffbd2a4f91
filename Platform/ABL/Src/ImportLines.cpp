/*
 * Provides the common frame of command-line imports. RunImportCommand parses the arguments, checks
 * the coordinate system, has fnRead read the file and only then opens the database and calls
 * fnStore. ReadImportLines supplies such readers with trimmed content lines and their numbers. The
 * exit code is 0 for success, 2 for wrong arguments and 1 for other reported failures.
 */
#include "ABL/ImportLines.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointImportCommand.h"
#include "CVT/ConverterC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"
#include "UTL/BoundedLine.h"
#include "UTL/TextExcerpt.h"

#include <cstdio>
#include <fstream>
#include <optional>

namespace ABL
{
namespace
{
constexpr const char* UTF8_BOM = "\xEF\xBB\xBF";
// How much of a line a message quotes.
constexpr size_t SHOWN_CHARACTERS = 60;
} // namespace

bool CheckCoordSystem(const std::string& strDefinition)
{
    // The converter reports 0 for a usable definition; any other code goes into the message.
    const long lError = CVT::ConverterC::CheckDefinition(strDefinition);
    if (lError != 0)
    {
        std::fprintf(stderr, "the coordinate system \"%s\" cannot be used (converter error %ld)\n", strDefinition.c_str(),
                     lError);
    }
    return lError == 0;
}

bool ParseImportArgs(int argc, char** argv, const char* pszFileOption, ImportArgsS& oArgs, bool bCoordSystem)
{
    for (int n = 1; n < argc; ++n)
    {
        const std::string strOption = argv[n];
        if (strOption == "--add")
        {
            oArgs.bAdd = true;
            continue;
        }
        // Every option except --add takes a value, so one at the end of the line without a value
        // is an error.
        if (n + 1 >= argc)
        {
            return false;
        }
        const std::string strValue = argv[++n];
        if (strOption == pszFileOption)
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
        else if (bCoordSystem && strOption == "--coordsys" && !strValue.empty())
        {
            oArgs.strCoordSystem = strValue;
        }
        else if (strOption != "--device" || !AppSystemInfoC::FindDeviceByName(strValue, oArgs.ulDevice))
        {
            // Besides unknown options and unknown device names, an empty --coordsys ends here, as
            // does any --coordsys when bCoordSystem is false.
            return false;
        }
    }
    // File and job are required; the other options may be left out.
    return !oArgs.strFile.empty() && !oArgs.strJob.empty();
}

std::string TrimBlanks(const std::string& str)
{
    const size_t nFirst = str.find_first_not_of(" \t");
    if (nFirst == std::string::npos)
    {
        return std::string();
    }
    // For "  a b " the first character is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters
    // remain: "a b".
    return str.substr(nFirst, str.find_last_not_of(" \t") - nFirst + 1);
}

std::string Counted(size_t nCount, const std::string& strThing)
{
    // Only 1 is singular: "0 points", "1 point", "2 points".
    return std::to_string(nCount) + " " + strThing + (nCount == 1 ? "" : "s");
}

std::string ImportLineError(const std::string& strFile, size_t nLine, const std::string& strWhat,
                            const std::string& strLine)
{
    return strFile + ":" + std::to_string(nLine) + ": " + strWhat + ": " + UTL::Excerpt(strLine, SHOWN_CHARACTERS);
}

bool ReadImportLines(const std::string& strFile, size_t nMaxLineBytes, const std::string& strTooLong,
                     const std::function<bool(const std::string& strContent, size_t nLine, std::string& strError)>& fnLine,
                     std::string& strError)
{
    // Binary mode hands over the bytes unchanged on every platform, so the carriage return of a
    // Windows line end is taken off below.
    std::ifstream oFile(strFile, std::ios::binary);
    if (!oFile)
    {
        strError = strFile + ": cannot be read";
        return false;
    }
    std::string strLine;
    size_t nLine = 1;
    // Blank and comment lines are counted too, so the number in a message is the line's place in
    // the file.
    for (; const std::optional<size_t> onBytes = UTL::ReadBoundedLine(oFile, nMaxLineBytes, strLine); ++nLine)
    {
        if (*onBytes > nMaxLineBytes)
        {
            strError = ImportLineError(strFile, nLine, strTooLong, strLine);
            return false;
        }
        // The mark is removed before trimming; left in place it would hide a leading '#' or become
        // part of the first value.
        if (nLine == 1 && strLine.rfind(UTF8_BOM, 0) == 0)
        {
            strLine.erase(0, 3);
        }
        // Must come before TrimBlanks, which takes off only spaces and tabs: otherwise "5 \r"
        // would keep its end, and a line with nothing but "\r" would not count as blank.
        if (!strLine.empty() && strLine.back() == '\r')
        {
            strLine.pop_back();
        }
        const std::string strContent = TrimBlanks(strLine);
        if (strContent.empty() || strContent[0] == '#')
        {
            continue;
        }
        // The first refused line ends the reading; fnLine itself has to fill strError.
        if (!fnLine(strContent, nLine, strError))
        {
            return false;
        }
    }
    // The loop ends both at the end of the file and on a read error; bad() tells them apart, so a
    // partly read file is not taken as complete.
    if (oFile.bad())
    {
        strError = strFile + ":" + std::to_string(nLine) + ": cannot be read";
        return false;
    }
    return true;
}

int RunImportCommand(int argc, char** argv, const char* pszFileOption, const char* pszUsage,
                     const std::function<bool(const std::string& strFile, std::string& strError)>& fnRead,
                     const std::function<void(ODM::DbConnectionC& oConnection, const ImportArgsS& oArgs,
                                              const StringC& strJob)>& fnStore,
                     bool bCoordSystem)
{
    ImportArgsS oArgs;
    if (!ParseImportArgs(argc, argv, pszFileOption, oArgs, bCoordSystem))
    {
        std::fputs(pszUsage, stderr);
        return 2;
    }
    if (!oArgs.strCoordSystem.empty() && !CheckCoordSystem(oArgs.strCoordSystem))
    {
        return 1;
    }
    std::string strError;
    // The whole file is read before the database is opened, so an error in the file leaves the job
    // untouched.
    if (!fnRead(oArgs.strFile, strError))
    {
        std::fprintf(stderr, "%s\n", strError.c_str());
        return 1;
    }
    const StringC strJob = StringC::FromUtf8(oArgs.strJob);
    try
    {
        if (!oArgs.strDataRoot.empty())
        {
            // Set before the connection is opened, so that it already applies to the opening.
            ODM::DbStorageC::SetDataRoot(oArgs.strDataRoot);
        }
        ODM::DbStorageC::CheckJobName(strJob);
        ODM::DbConnectionC oConnection;
        oConnection.Open(oArgs.ulDevice);
        // fnStore has no return value: it reports failure by throwing DbErrorC, and a normal
        // return counts as success.
        fnStore(oConnection, oArgs, strJob);
        return 0;
    }
    catch (const ODM::DbErrorC& oError)
    {
        std::fprintf(stderr, "job database: %s\n", oError.GetText());
        return 1;
    }
}
} // namespace ABL
