#include "ABL/PointImportCommand.h"

#include "ABL/ImportLines.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "UTL/NumberText.h"
#include "UTL/SurveyRange.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace ABL
{
namespace
{
const char* const USAGE =
    "usage: --import-points FILE --job NAME [--device local|sd|usb|pccard] [--data DIR] [--coordsys DEF] [--add]\n"
    "       [--face-pattern]\n";
const char* const FACE_PATTERN_OPTION = "--face-pattern";
// A drilling pattern's point lies in the plane of the face: its easting is the horizontal,
// its northing the vertical offset from the tunnel axis, told apart from grid points by its
// datum and coordinate kinds; its own record says whether it is to be staked.
constexpr double FACE_OFFSET_LIMIT = 1000.0;
constexpr short FACE_DATUM_KIND = 1;
constexpr short FACE_COORD_KIND = 3;
const char* const FACE_SELECTED_FIELD = "_StkFaceSelected";
constexpr size_t MIN_FIELDS = 3;
constexpr size_t MAX_FIELDS = 5;
// The longest line a point file may have, and the most points it may hold: a point's line
// is far shorter, and a longer one is a fault of the file that is never held whole.
constexpr size_t MAX_LINE_BYTES = 1024;
constexpr size_t MAX_POINTS = 1000000;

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
        vstrFields.push_back(TrimBlanks(strLine.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart)));
        if (nEnd == std::string::npos)
        {
            break;
        }
        nStart = nEnd + 1;
    }
    return vstrFields;
}

// Exporting programs pad their lines with empty columns, written as nothing or as an empty
// quoted text: neither holds a value, and those past the code are no column of the point.
void DropEmptyColumns(std::vector<std::string>& vstrFields)
{
    for (std::string& strField : vstrFields)
    {
        if (strField == "\"\"")
        {
            strField.clear();
        }
    }
    while (vstrFields.size() > MAX_FIELDS && vstrFields.back().empty())
    {
        vstrFields.pop_back();
    }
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

// The point of a line; what is wrong with it in strError otherwise.
std::optional<ODM::DbPointS> ReadPoint(const std::string& strLine, std::string& strError)
{
    std::vector<std::string> vstrFields = SplitFields(strLine);
    DropEmptyColumns(vstrFields);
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
        strError = CheckPointRange(oPoint);
    }
    if (!strError.empty())
    {
        return std::nullopt;
    }
    return oPoint;
}

// What keeps a point from the face, empty when nothing does: offsets of 1000 m or more
// would read as grid coordinates.
std::string CheckFaceOffsets(const ODM::DbPointS& oPoint)
{
    if (oPoint.m_dEast >= FACE_OFFSET_LIMIT || oPoint.m_dNorth >= FACE_OFFSET_LIMIT)
    {
        return "a point of the face needs offsets below " + Metres(FACE_OFFSET_LIMIT);
    }
    return std::string();
}

// Every point of the file, or none with the message naming the line.
bool ReadFile(const std::string& strFile, bool bFacePattern, std::vector<ODM::DbPointS>& vecPoints,
              std::vector<size_t>& vecLines, std::string& strError)
{
    const auto ReadLine = [&](const std::string& strContent, size_t nLine, std::string& strLineError) {
        std::string strWhat;
        std::optional<ODM::DbPointS> oPoint = ReadPoint(strContent, strWhat);
        if (oPoint && bFacePattern)
        {
            strWhat = CheckFaceOffsets(*oPoint);
            oPoint->m_nDatumKind = FACE_DATUM_KIND;
            oPoint->m_nCoordSystemKind = FACE_COORD_KIND;
            if (!strWhat.empty())
            {
                oPoint.reset();
            }
        }
        if (!oPoint)
        {
            strLineError = ImportLineError(strFile, nLine, strWhat, strContent);
            return false;
        }
        if (vecPoints.size() == MAX_POINTS)
        {
            strLineError = ImportLineError(strFile, nLine,
                                           "the file holds more than " + std::to_string(MAX_POINTS) + " points", strContent);
            return false;
        }
        vecPoints.push_back(*oPoint);
        vecLines.push_back(nLine);
        return true;
    };
    if (!ReadImportLines(strFile, MAX_LINE_BYTES, "the line is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes",
                         ReadLine, strError))
    {
        return false;
    }
    if (vecPoints.empty())
    {
        strError = strFile + ": the file holds no point";
        return false;
    }
    return true;
}

// A point of the face gets the record that marks it to be staked.
void MarkFacePoint(ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oStored)
{
    ODM::DbVariantC oSelected;
    oSelected.SetBool(true);
    oJob.CreateRecord(oStored, "").SetField(FACE_SELECTED_FIELD, oSelected);
}

// A point of the file stored in the job, marked when it belongs to the face.
void StoreImportedPoint(ODM::DbDatabaseC& oJob, const ODM::DbPointS& oPoint, bool bFacePattern)
{
    const ODM::DbObjectC oStored = oJob.StorePoint(oPoint);
    if (bFacePattern)
    {
        MarkFacePoint(oJob, oStored);
    }
}

// The file's points added to the job that is there, all in one transaction; a point id the
// job holds already adds none of them.
void AddToJob(ODM::DbConnectionC& oConnection, const ImportArgsS& oArgs, const StringC& strJob,
              const std::vector<ODM::DbPointS>& vecPoints, const std::vector<size_t>& vecLines, bool bFacePattern)
{
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(strJob, ODM::DbDatabaseC::OM_ReadWrite);
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin();
    for (size_t n = 0; n < vecPoints.size(); ++n)
    {
        if (!oJob.FindPoint(vecPoints[n].m_strId).IsNull())
        {
            throw ODM::DbErrorC(ODM::DBE_InvalidArgument,
                                ImportLineError(oArgs.strFile, vecLines[n],
                                                "the job holds the point " + vecPoints[n].m_strId.ToUtf8() +
                                                    " already; no point was added",
                                                vecPoints[n].m_strId.ToUtf8()));
        }
        StoreImportedPoint(oJob, vecPoints[n], bFacePattern);
    }
    oTransaction.Commit();
    std::printf("added %s of %s to the job \"%s\"\n", Counted(vecPoints.size(), "point").c_str(), oArgs.strFile.c_str(),
                oArgs.strJob.c_str());
}
} // namespace

std::string CheckPointRange(const ODM::DbPointS& oPoint)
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

int RunPointImportCommand(int argc, char** argv)
{
    // The pattern's option stands alone; the others come with their values.
    std::vector<char*> vpszArgs;
    bool bFacePattern = false;
    for (int n = 0; n < argc; ++n)
    {
        if (n > 0 && std::string(argv[n]) == FACE_PATTERN_OPTION)
        {
            bFacePattern = true;
            continue;
        }
        vpszArgs.push_back(argv[n]);
    }
    std::vector<ODM::DbPointS> vecPoints;
    std::vector<size_t> vecLines;
    return RunImportCommand(
        static_cast<int>(vpszArgs.size()), vpszArgs.data(), "--import-points", USAGE,
        [&](const std::string& strFile, std::string& strError) {
            return ReadFile(strFile, bFacePattern, vecPoints, vecLines, strError);
        },
        [&](ODM::DbConnectionC& oConnection, const ImportArgsS& oArgs, const StringC& strJob) {
            if (oArgs.bAdd)
            {
                AddToJob(oConnection, oArgs, strJob, vecPoints, vecLines, bFacePattern);
                return;
            }
            ODM::JobInfoC oInfo(strJob, oArgs.ulDevice);
            oInfo.SetCreator(StringC(L"Point import"));
            // The job appears only with all its points. Nobody sees it before, so its points
            // need no commit of their own: one for all of them spares a sync of the card each.
            ODM::DbNewJobC oNewJob(oConnection, oInfo);
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin();
            if (!oArgs.strCoordSystem.empty())
            {
                oNewJob.GetDatabase().GetJob().SetCoordSystem(ODM::DbJobC::CS_Named,
                                                              StringC::FromUtf8(oArgs.strCoordSystem),
                                                              oArgs.strCoordSystem);
            }
            const std::vector<ODM::DbObjectC> vecStored = oNewJob.GetDatabase().StorePoints(vecPoints);
            for (const ODM::DbObjectC& oStored : vecStored)
            {
                if (bFacePattern)
                {
                    MarkFacePoint(oNewJob.GetDatabase(), oStored);
                }
            }
            oTransaction.Commit();
            oNewJob.Publish();
            std::printf("imported %s of %s into the job \"%s\"\n", Counted(vecPoints.size(), "point").c_str(),
                        oArgs.strFile.c_str(), oArgs.strJob.c_str());
        },
        true);
}
} // namespace ABL
