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

// One run as the import makes it, into a job of its own made for it.
void Run(ODM::DbConnectionC& oConnection, const std::string& strFile, const RunS& oRun)
{
    ODM::JobInfoC oInfo(StringC(oRun.pszJob), ODM::DEV_LocalMemory);
    oInfo.SetSubKind(oRun.nSubKind);
    oConnection.CreateJob(oInfo);
    {
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(oRun.pszJob), ODM::DbDatabaseC::OM_ReadWrite);
        const std::unique_ptr<ConverterI, ConverterReleaseS> poConverter(CreateLandXmlJobConverter());
        poConverter->SetInputFile(strFile.c_str());
        poConverter->SetGeometryTolerance(0.001);
        poConverter->SetConnectionTolerance(0.001);
        poConverter->SetReplaceDesign(true);
        poConverter->SetImportSurfaces(true);
        poConverter->SetProgress(nullptr, oRun.nKind);
        if (oRun.nKind == ConverterI::KIND_NamedJobs)
        {
            // The first name the file gives has its job, the others none, as when they
            // could not be made.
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
    oConnection.DeleteJob(StringC(oRun.pszJob));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strFile = (Folder() / "import.xml").string();
    std::ofstream(strFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(pData),
                                                                      static_cast<std::streamsize>(nSize));
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    for (const RunS& oRun : RUNS)
    {
        try
        {
            Run(oConnection, strFile, oRun);
        }
        // What the import catches and shows; the job is removed all the same.
        catch (const std::runtime_error&)
        {
            oConnection.DeleteJob(StringC(oRun.pszJob));
        }
        catch (const ODM::DbErrorC&)
        {
            oConnection.DeleteJob(StringC(oRun.pszJob));
        }
    }
    if (UTL::GetAssertionCount() != ulAssertions)
    {
        __builtin_trap(); // a file is converted or refused with its message: an assertion is ours
    }
    return 0;
}
