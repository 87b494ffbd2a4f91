// The DTM import's DXF reader: any file ends as terrain models of a DTM job or is refused
// with the reader's or the job's error, asserting nothing; what it stored loads again as
// the road applications load it.
#include "ProcessFolder.h"

#include "ABL/AppSystemInfoC.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "DTM_DxfParser.h"
#include "KRT/JobLoaderC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <fstream>
#include <string>

namespace
{
using Info = ABL::AppSystemInfoC;
const StringC JOB(L"Terrain");

const std::filesystem::path& Folder()
{
    static const std::filesystem::path& s_oFolder = [] () -> const std::filesystem::path& {
        const std::filesystem::path& oFolder = ProcessFolder("fuzz-dtm-dxf-");
        UTL::SetReportSink([](const std::string&) {});
        Info::Instance()->SetDataFolder((oFolder / "data").string());
        Info::Instance()->SetReportedFreeSpace(Info::eLocalMemory, 1ull << 40);
        return oFolder;
    }();
    return s_oFolder;
}

// Reads the file into a new DTM job as the import does; true when it stored terrain models.
bool Imports(ODM::DbConnectionC& oConnection, const std::string& strFile)
{
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(JOB, ODM::DbDatabaseC::OM_ReadWrite);
    CNV::JobPropertiesC oProperties;
    oProperties.SetLinearUnit(CNV::UD_Meter);
    DTM::DxfParserC oParser;
    oParser.Open(strFile.c_str());
    oParser.SetDatabase(&oJob);
    if (oParser.Parse(oProperties, Info::eLocalMemory, nullptr) != DTM::DxfParserC::PR_Done)
    {
        return false;
    }
    KRT::JobLoaderC oLoader;
    KRT::DtmCollectionT oDtms;
    if (!oLoader.LoadDtms(&oJob, oDtms) || oDtms.GetItemCount() == 0)
    {
        __builtin_trap(); // stored, but lost to the applications that read it
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const std::string strFile = (Folder() / "terrain.dxf").string();
    std::ofstream(strFile, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(pData),
                                                                      static_cast<std::streamsize>(nSize));
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    ODM::DbConnectionC oConnection;
    oConnection.Open(Info::eLocalMemory);
    ODM::JobInfoC oInfo(JOB, Info::eLocalMemory);
    oInfo.SetSubKind(ODM::DbJobC::JSK_Dtm);
    oConnection.CreateJob(oInfo);
    try
    {
        Imports(oConnection, strFile);
    }
    catch (const ODM::DbErrorC&)
    {
    }
    catch (const CNV::ErrorC&)
    {
    }
    catch (const std::exception&)
    {
    }
    oConnection.DeleteJob(JOB);
    if (UTL::GetAssertionCount() != ulAssertions)
    {
        __builtin_trap(); // a file is read or refused with its message: an assertion is ours
    }
    return 0;
}
