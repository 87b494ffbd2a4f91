#include "ABL/PointImportCommand.h"

#include "ABL/AppSystemInfoC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "UTL/NumberText.h"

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
};

const char* const USAGE = "usage: --import-points FILE --job NAME [--device local|sd|usb|pccard] [--data DIR]\n";
constexpr const char* UTF8_BOM = "\xEF\xBB\xBF";
constexpr size_t MIN_FIELDS = 3;
constexpr size_t MAX_FIELDS = 5;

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
    if (!StringC::IsUtf8(vstrFields[0]) || (vstrFields.size() > 4 && !StringC::IsUtf8(vstrFields[4])))
    {
        strError = "the text is not UTF-8";
        return std::nullopt;
    }
    return oPoint;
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
    for (size_t nLine = 1; std::getline(oFile, strLine); ++nLine)
    {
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
            strError = strFile + ":" + std::to_string(nLine) + ": " + strWhat + ": " + strContent;
            return false;
        }
        vecPoints.push_back(*oPoint);
    }
    return true;
}
} // namespace

int RunPointImportCommand(int argc, char** argv)
{
    ImportArgsS oArgs;
    if (!ParseArgs(argc, argv, oArgs))
    {
        std::fputs(USAGE, stderr);
        return 2;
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
        // The job appears only with all its points.
        ODM::DbNewJobC oNewJob(oConnection, oInfo);
        for (const ODM::DbPointS& oPoint : vecPoints)
        {
            oNewJob.GetDatabase().StorePoint(oPoint);
        }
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
