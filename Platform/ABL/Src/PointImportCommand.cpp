#include "ABL/PointImportCommand.h"

#include "CNV/ConverterC.h"

#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/BoundedLine.h"
#include "UTL/NumberText.h"
#include "UTL/SurveyRange.h"
#include "UTL/TextExcerpt.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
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
    // The job's coordinate system, by its definition (none: empty).
    std::string strCoordSystem;
};

const char* const USAGE =
    "usage: --import-points FILE --job NAME [--device local|sd|usb|pccard] [--data DIR] [--coordsys DEF]\n";
constexpr const char* UTF8_BOM = "\xEF\xBB\xBF";
constexpr size_t MIN_FIELDS = 3;
constexpr size_t MAX_FIELDS = 5;
// The longest line a point file may have, and the most points it may hold: a point's line
// is far shorter, and a longer one is a fault of the file that is never held whole.
constexpr size_t MAX_LINE_BYTES = 1024;
constexpr size_t MAX_POINTS = 1000000;
// How much of a line a message quotes.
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
        if (strOption == "--import-points")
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
        else if (strOption == "--coordsys" && !strValue.empty())
        {
            oArgs.strCoordSystem = strValue;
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

// The fields of a line: apart by the first of comma or semicolon the line holds, else by
// runs of blanks and tabs.
std::vector<std::string> SplitFields(const std::string& strLine)
{
    std::vector<std::string> vstrFields;
    const size_t nSeparator = strLine.find_first_of(",;");
    if (nSeparator == std::string::npos)
    {
        std::istringstream oStream(strLine);
        std::string strField;
        while (oStream >> strField)
        {
            vstrFields.push_back(strField);
        }
        return vstrFields;
    }
    const char cSeparator = strLine[nSeparator];
    size_t nStart = 0;
    for (size_t nEnd = strLine.find(cSeparator); ; nEnd = strLine.find(cSeparator, nStart))
    {
        vstrFields.push_back(Trim(strLine.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart)));
        if (nEnd == std::string::npos)
        {
            break;
        }
        nStart = nEnd + 1;
    }
    return vstrFields;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F) of a UTF-8 text.
bool HoldsControlCharacter(const std::string& str)
{
    for (size_t n = 0; n < str.size(); ++n)
    {
        const unsigned char u = static_cast<unsigned char>(str[n]);
        const bool bC1 = u == 0xC2 && n + 1 < str.size() && static_cast<unsigned char>(str[n + 1]) <= 0x9F;
        if (u < 0x20 || u == 0x7F || bC1)
        {
            return true;
        }
    }
    return false;
}

std::string Metres(double dValue)
{
    return std::to_string(static_cast<long long>(dValue)) + " m";
}

// What is wrong with a point id or code, empty when nothing is.
std::string CheckText(const std::string& strField, const StringC& strText, const char* pszWhat, size_t nMaxChars)
{
    if (!StringC::IsUtf8(strField))
    {
        return "the text is not UTF-8";
    }
    if (HoldsControlCharacter(strField))
    {
        return std::string("the ") + pszWhat + " holds a control character";
    }
    if (strText.Length() > nMaxChars)
    {
        return std::string("the ") + pszWhat + " has more than " + std::to_string(nMaxChars) + " characters";
    }
    return std::string();
}

// What is wrong with the point's position, empty when nothing is.
std::string CheckRange(const ODM::DbPointS& oPoint)
{
    if (std::fabs(oPoint.m_dEast) > UTL::MAX_SURVEY_COORDINATE || std::fabs(oPoint.m_dNorth) > UTL::MAX_SURVEY_COORDINATE)
    {
        return "the easting and the northing must lie within " + Metres(UTL::MAX_SURVEY_COORDINATE) + " of zero";
    }
    if (oPoint.m_nDimension == 3 && std::fabs(oPoint.m_dHeight) > UTL::MAX_SURVEY_HEIGHT)
    {
        return "the height must lie within " + Metres(UTL::MAX_SURVEY_HEIGHT) + " of zero";
    }
    return std::string();
}

// The point of a line; what is wrong with it in strError otherwise.
std::optional<ODM::DbPointS> ReadPoint(const std::string& strLine, std::string& strError)
{
    const std::vector<std::string> vstrFields = SplitFields(strLine);
    if (vstrFields.size() < MIN_FIELDS || vstrFields.size() > MAX_FIELDS)
    {
        strError = "expected point id, easting, northing, height and code";
        return std::nullopt;
    }
    if (vstrFields[0].empty())
    {
        strError = "the point id is empty";
        return std::nullopt;
    }
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC::FromUtf8(vstrFields[0]);
    const std::optional<double> oEast = UTL::ReadNumber(vstrFields[1]);
    const std::optional<double> oNorth = UTL::ReadNumber(vstrFields[2]);
    if (!oEast || !oNorth)
    {
        strError = "the easting and the northing must be numbers";
        return std::nullopt;
    }
    oPoint.m_dEast = *oEast;
    oPoint.m_dNorth = *oNorth;
    oPoint.m_nDimension = 2;
    if (vstrFields.size() > 3 && !vstrFields[3].empty())
    {
        const std::optional<double> oHeight = UTL::ReadNumber(vstrFields[3]);
        if (!oHeight)
        {
            strError = "the height must be a number or empty";
            return std::nullopt;
        }
        oPoint.m_dHeight = *oHeight;
        oPoint.m_nDimension = 3;
    }
    if (vstrFields.size() > 4)
    {
        oPoint.m_strCode = StringC::FromUtf8(vstrFields[4]);
    }
    strError = CheckText(vstrFields[0], oPoint.m_strId, "point id", ODM::DB_MAX_POINT_ID_CHARS);
    if (strError.empty() && vstrFields.size() > 4)
    {
        strError = CheckText(vstrFields[4], oPoint.m_strCode, "code", ODM::DB_MAX_POINT_CODE_CHARS);
    }
    if (strError.empty())
    {
        strError = CheckRange(oPoint);
    }
    if (!strError.empty())
    {
        return std::nullopt;
    }
    return oPoint;
}

std::string LineError(const std::string& strFile, size_t nLine, const std::string& strWhat, const std::string& strLine)
{
    return strFile + ":" + std::to_string(nLine) + ": " + strWhat + ": " + UTL::Excerpt(strLine, SHOWN_CHARACTERS);
}

// Every point of the file, or none with the message naming the line.
bool ReadFile(const std::string& strFile, std::vector<ODM::DbPointS>& vecPoints, std::string& strError)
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
            strError = LineError(strFile, nLine, "the line is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes",
                                 strLine);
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
        const std::optional<ODM::DbPointS> oPoint = ReadPoint(strContent, strWhat);
        if (!oPoint)
        {
            strError = LineError(strFile, nLine, strWhat, strContent);
            return false;
        }
        if (vecPoints.size() == MAX_POINTS)
        {
            strError = LineError(strFile, nLine, "the file holds more than " + std::to_string(MAX_POINTS) + " points",
                                 strContent);
            return false;
        }
        vecPoints.push_back(*oPoint);
    }
    if (oFile.bad())
    {
        strError = strFile + ":" + std::to_string(nLine) + ": cannot be read";
        return false;
    }
    if (vecPoints.empty())
    {
        strError = strFile + ": the file holds no point";
        return false;
    }
    return true;
}
} // namespace

bool CheckCoordSystem(const std::string& strDefinition)
{
    // A system the converter cannot use would leave a job whose positions never convert.
    const long lError = CNV::ConverterC::CheckDefinition(strDefinition);
    if (lError != 0)
    {
        std::fprintf(stderr, "the coordinate system \"%s\" cannot be used (converter error %ld)\n", strDefinition.c_str(),
                     lError);
    }
    return lError == 0;
}

int RunPointImportCommand(int argc, char** argv)
{
    ImportArgsS oArgs;
    if (!ParseArgs(argc, argv, oArgs))
    {
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (!oArgs.strCoordSystem.empty() && !CheckCoordSystem(oArgs.strCoordSystem))
    {
        return 1;
    }
    std::vector<ODM::DbPointS> vecPoints;
    std::string strError;
    if (!ReadFile(oArgs.strFile, vecPoints, strError))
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
        ODM::JobInfoC oInfo(strJob, oArgs.ulDevice);
        oInfo.SetCreator(StringC(L"Point import"));
        // The job appears only with all its points. Nobody sees it before, so its points
        // need no commit of their own: one for all of them spares a sync of the card each.
        ODM::DbNewJobC oNewJob(oConnection, oInfo);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        if (!oArgs.strCoordSystem.empty())
        {
            oNewJob.GetDatabase().GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC::FromUtf8(oArgs.strCoordSystem),
                                                          oArgs.strCoordSystem);
        }
        for (const ODM::DbPointS& oPoint : vecPoints)
        {
            oNewJob.GetDatabase().StorePoint(oPoint);
        }
        oTransaction.Commit();
        oNewJob.Publish();
        std::printf("imported %zu points of %s into the job \"%s\"\n", vecPoints.size(), oArgs.strFile.c_str(),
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
