/*
 * Runs a command line that turns one LandXML file into a new job database. The arguments are
 * parsed into one struct, which then steers the choice of device, the sub kind of the job and the
 * converter settings. The new job stays unpublished while the converter writes into its database,
 * and only a successful conversion leads on to publishing it. The exit code is 0 for success or
 * help, 2 for arguments that cannot be used, and 1 for a failed conversion or a database error.
 */
#include "LandXmlToJbX/ImportCommand.h"

#include "LandXmlToJbX/LandXmlJobConverterC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbNewJobC.h"
#include "ODM/DbStorageC.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace LandXmlToJbX
{
namespace
{
struct ImportArgsS
{
    // Empty means not given: ParseArgs refuses the command while the file or the job name is
    // empty, so an explicit empty value counts as missing too.
    std::string strFile;
    std::string strJob;
    // Empty leaves the data root that is already in force.
    std::string strDataRoot;
    unsigned long ulDevice = ODM::DEV_LocalMemory;
    int nKind = ConverterI::KIND_RoadJob;
    // The job's coordinate system, by its definition (none: empty); the host checks it.
    std::string strCoordSystem;
};

const char* USAGE =
    "usage: --import-landxml FILE --job NAME [--device local|sd|usb|pccard] [--data DIR]\n"
    "       [--kind road|rail|tunnel|data|dtm] [--coordsys DEF]\n";

// False, with what is wrong in strError, for an option it does not know or a value it
// cannot take.
bool ParseArgs(int argc, char** argv, ImportArgsS& oArgs, std::string& strError)
{
    static const std::map<std::string, int> mapKinds = {
        {"road", ConverterI::KIND_RoadJob}, {"tunnel", ConverterI::KIND_TunnelJob},
        {"rail", ConverterI::KIND_RailJob}, {"data", ConverterI::KIND_DataJob}, {"dtm", ConverterI::KIND_DtmJob}};
    static const std::set<std::string> setOptions = {"--import-landxml", "--job", "--data", "--kind", "--coordsys",
                                                     "--device"};
    for (int i = 1; i < argc; ++i)
    {
        // Options come in pairs, so each round advances twice: argv[1] is an option, argv[2] its
        // value, argv[3] the next option. A repeated option overwrites the earlier value.
        const std::string strOption = argv[i];
        if (setOptions.count(strOption) == 0)
        {
            strError = "unknown option " + strOption;
            return false;
        }
        if (i + 1 >= argc)
        {
            strError = "missing value of " + strOption;
            return false;
        }
        const std::string strValue = argv[++i];
        // The last branch does two jobs: it looks up a device name, with the result going straight
        // into oArgs, and it catches the values refused further up. For "--kind bridge" the map
        // test fails, no later test matches, and strOption != "--device" leads to the error.
        if (strOption == "--import-landxml")
            oArgs.strFile = strValue;
        else if (strOption == "--job")
            oArgs.strJob = strValue;
        else if (strOption == "--data")
            oArgs.strDataRoot = strValue;
        else if (strOption == "--kind" && mapKinds.count(strValue))
            oArgs.nKind = mapKinds.at(strValue);
        else if (strOption == "--coordsys" && !strValue.empty())
            oArgs.strCoordSystem = strValue;
        else if (strOption != "--device" || !ODM::DbStorageC::FindDeviceByName(strValue, oArgs.ulDevice))
        {
            strError = "not a value of " + strOption + ": " + strValue;
            return false;
        }
    }
    if (oArgs.strFile.empty() || oArgs.strJob.empty())
    {
        strError = "--import-landxml and --job are needed";
        return false;
    }
    return true;
}

// A data job has no case of its own and gets JSK_None through the default, as an unknown kind
// would.
short SubKindOf(int nKind)
{
    switch (nKind)
    {
    case ConverterI::KIND_RoadJob:
        return ODM::DbJobC::JSK_Corvane_Road;
    case ConverterI::KIND_TunnelJob:
        return ODM::DbJobC::JSK_Corvane_Tunnel;
    case ConverterI::KIND_RailJob:
        return ODM::DbJobC::JSK_Corvane_Rail;
    case ConverterI::KIND_DtmJob:
        return ODM::DbJobC::JSK_Dtm;
    default:
        return ODM::DbJobC::JSK_None;
    }
}

// Converts into the open job; the message of a failure in strError.
bool ConvertInto(ODM::DbDatabaseC& oDatabase, const ImportArgsS& oArgs, const StringC& strJob,
                 std::string& strError, std::vector<std::string>& vecNotes)
{
    // The concrete converter, so that its log goes to the data folder and not beside the file.
    LandXmlJobConverterC* poConverter = new LandXmlJobConverterC();
    // The data root is read here, so a root given with --data must be in force before this
    // function is called.
    poConverter->SetLogPath(ODM::DbStorageC::GetDataRoot() + "/" + LandXmlJobConverterC::LOG_FILE_NAME);
    // Rail is held to a tolerance ten times finer than the other kinds. The one value serves both
    // geometry and connections.
    const double dTolerance = oArgs.nKind == ConverterI::KIND_RailJob ? 0.001 : 0.01;
    bool bResult = false;
    try
    {
        poConverter->SetInputFile(oArgs.strFile.c_str());
        poConverter->SetTargetJob(&oDatabase, strJob.GetWStr());
        poConverter->SetReplaceDesign(true);
        poConverter->SetProgress(nullptr, oArgs.nKind);
        poConverter->SetImportSurfaces(true);
        poConverter->SetGeometryTolerance(dTolerance);
        poConverter->SetConnectionTolerance(dTolerance);
        bResult = poConverter->Convert();
        if (!bResult)
            strError = "the file was not converted";
        // Notes are taken even when Convert returns false, but an exception skips this line and
        // leaves vecNotes empty.
        vecNotes = poConverter->GetNotes();
    }
    catch (const std::exception& oError)
    {
        strError = oError.what();
    }
    // Reached after success, after a false result and after a caught std::exception, so the
    // converter is given back on each of these paths.
    poConverter->Release();
    return bResult;
}
} // namespace

int RunLandXmlImportCommand(int argc, char** argv)
{
    // Looked for before parsing, since ParseArgs does not know --help and would refuse it.
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--help") == 0)
        {
            std::fputs(USAGE, stdout);
            return 0;
        }
    }
    ImportArgsS oArgs;
    std::string strWrong;
    if (!ParseArgs(argc, argv, oArgs, strWrong))
    {
        // Named by the program that runs the import: lxml2job, or the host.
        std::fprintf(stderr, "%s: %s\n%s", std::filesystem::path(argv[0]).filename().c_str(), strWrong.c_str(), USAGE);
        return 2;
    }
    const StringC strJob = StringC::FromUtf8(oArgs.strJob);
    try
    {
        if (!oArgs.strDataRoot.empty())
            ODM::DbStorageC::SetDataRoot(oArgs.strDataRoot);
        ODM::DbStorageC::CheckJobName(strJob);
        ODM::DbConnectionC oConnection;
        oConnection.Open(oArgs.ulDevice);
        ODM::JobInfoC oInfo(strJob, oArgs.ulDevice);
        oInfo.SetCreator(StringC(L"LandXML import"));
        oInfo.SetSubKind(SubKindOf(oArgs.nKind));
        // The job appears only once its design is in: a failed or killed import leaves none.
        ODM::DbNewJobC oNewJob(oConnection, oInfo);
        if (!oArgs.strCoordSystem.empty())
            oNewJob.GetDatabase().GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC::FromUtf8(oArgs.strCoordSystem),
                                                          oArgs.strCoordSystem);
        std::string strError;
        std::vector<std::string> vecNotes;
        if (!ConvertInto(oNewJob.GetDatabase(), oArgs, strJob, strError, vecNotes))
        {
            std::fprintf(stderr, "%s: %s\n", oArgs.strFile.c_str(), strError.c_str());
            return 1;
        }
        // Must come after the conversion: the early return above destroys oNewJob without
        // publishing it.
        oNewJob.Publish();
        std::printf("imported %s into the job \"%s\"\n", oArgs.strFile.c_str(), oArgs.strJob.c_str());
        for (const std::string& strNote : vecNotes)
            std::printf("  %s\n", strNote.c_str());
        return 0;
    }
    catch (const ODM::DbErrorC& oError)
    {
        if (oError.GetCode() == ODM::DBE_JobExists)
        {
            std::fprintf(stderr, "%s on that device\n", oError.GetText());
            return 1;
        }
        std::fprintf(stderr, "job database: %s\n", oError.GetText());
        return 1;
    }
}
} // namespace LandXmlToJbX
