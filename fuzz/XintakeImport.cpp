// The LandXML import's runs over one file: into a data job, a road, rail and tunnel design
// job, a DTM job and the jobs the file names. Any file converts or is refused with the
// converter's message or the job's error, asserting nothing.
#include "ProcessFolder.h"

#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using ConverterI = LandXmlToJbX::ConverterI;

struct RunS
{
    int nKind;
    short nSubKind;
    const wchar_t* pszJob;
};
const RunS RUNS[] = {{ConverterI::KIND_DataJob, ODM::DbJobC::JSK_None, L"Data"},
                     {ConverterI::KIND_RoadJob, ODM::DbJobC::JSK_Corvane_Road, L"Road"},
                     {ConverterI::KIND_RailJob, ODM::DbJobC::JSK_Corvane_Rail, L"Rail"},
                     {ConverterI::KIND_TunnelJob, ODM::DbJobC::JSK_Corvane_Tunnel, L"Tunnel"},
                     {ConverterI::KIND_DtmJob, ODM::DbJobC::JSK_Dtm, L"Terrain"},
                     {ConverterI::KIND_NamedJobs, ODM::DbJobC::JSK_None, L"Named"}};

const std::filesystem::path& Folder()
{
    static const std::filesystem::path& s_oFolder = []() -> const std::filesystem::path& {
        const std::filesystem::path& oFolder = ProcessFolder("fuzz-xintake-");
        UTL::SetReportSink([](const std::string&) {});
        ODM::DbStorageC::SetDataRoot((oFolder / "data").string());
        return oFolder;
    }();
    return s_oFolder;
}

struct ConverterReleaseS
{
    void operator()(ConverterI* poConverter) const { poConverter->Release(); }
};

// The run's job, made on its first run: the runs of the inputs go into the same jobs,
// a design replacing the one before, the points of a data job adding to its own.
ODM::DbDatabaseC& JobOf(ODM::DbConnectionC& oConnection, const RunS& oRun)
{
    // Kept to the process's end, past the database's own statics, which a job closing at
    // exit would use.
    static auto* s_pvecJobs = new std::vector<std::unique_ptr<ODM::DbDatabaseC>>(std::size(RUNS));
    std::unique_ptr<ODM::DbDatabaseC>& poJob = (*s_pvecJobs)[static_cast<size_t>(&oRun - RUNS)];
    if (!poJob)
    {
        ODM::JobInfoC oInfo(StringC(oRun.pszJob), ODM::DEV_LocalMemory);
        oInfo.SetSubKind(oRun.nSubKind);
        oConnection.CreateJob(oInfo);
        poJob = std::make_unique<ODM::DbDatabaseC>(&oConnection);
        poJob->OpenJob(StringC(oRun.pszJob), ODM::DbDatabaseC::OM_ReadWrite);
    }
    return *poJob;
}

// One run as the import makes it.
void Run(ODM::DbConnectionC& oConnection, const std::string& strFile, const RunS& oRun)
{
    ODM::DbDatabaseC& oJob = JobOf(oConnection, oRun);
    const std::unique_ptr<ConverterI, ConverterReleaseS> poConverter(CreateLandXmlJobConverter());
    poConverter->SetInputFile(strFile.c_str());
    poConverter->SetGeometryTolerance(0.001);
    poConverter->SetConnectionTolerance(0.001);
    poConverter->SetReplaceDesign(true);
    poConverter->SetImportSurfaces(true);
    poConverter->SetProgress(nullptr, oRun.nKind);
    if (oRun.nKind == ConverterI::KIND_NamedJobs)
    {
        // The first name the file gives has its job, the others none, as when they could
        // not be made.
        const std::vector<StringC>* poNames = poConverter->GetJobNames(strFile.c_str());
        for (size_t n = 0; poNames != nullptr && n < poNames->size(); ++n)
        {
            poConverter->AssignJob(n == 0 ? &oJob : nullptr, (*poNames)[n].GetWStr());
        }
    }
    else
    {
        poConverter->SetTargetJob(&oJob, oRun.pszJob);
    }
    if (oRun.nKind == ConverterI::KIND_DataJob)
    {
        poConverter->SetSkipHeldPointIds(poConverter->CountHeldPointIds() > 0);
    }
    poConverter->GetElementCount();
    poConverter->Convert();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strFile = (Folder() / "import.xml").string();
    std::ofstream(strFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(pData),
                                                                      static_cast<std::streamsize>(nSize));
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    static ODM::DbConnectionC* s_poConnection = [] {
        auto* poConnection = new ODM::DbConnectionC();
        poConnection->Open(ODM::DEV_LocalMemory);
        return poConnection;
    }();
    for (const RunS& oRun : RUNS)
    {
        // What the import catches and shows.
        try
        {
            Run(*s_poConnection, strFile, oRun);
        }
        catch (const std::runtime_error&)
        {
        }
        catch (const ODM::DbErrorC&)
        {
        }
    }
    if (UTL::GetAssertionCount() != ulAssertions)
    {
        __builtin_trap(); // a file is converted or refused with its message: an assertion is ours
    }
    return 0;
}
