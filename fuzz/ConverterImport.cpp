#include "ConverterImport.h"
#include "ProcessFolder.h"

#include "CNV_Converter.h"
#include "CNV_Error.h"
#include "CNV_JobProperties.h"
#include "CNV_Parser.h"
#include "CNV_Progress.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <unistd.h>

namespace FuzzImport
{
namespace
{
const std::filesystem::path& Folder() { return ProcessFolder("fuzz-design-"); }

class SilentProgressC : public CNV::ProgressI
{
public:
    void SetProgress(float) override {}
    void SetStatus(const int&) override {}
    bool IsCancelled() override { return false; }
};

// One road job for the whole run; every import replaces its design.
ODM::DbDatabaseC& RoadJob()
{
    static ODM::DbConnectionC s_oConnection;
    static std::unique_ptr<ODM::DbDatabaseC> s_pDatabase = [] {
        ODM::DbStorageC::SetDataRoot((Folder() / "data").string());
        s_oConnection.Open(ODM::DEV_LocalMemory);
        s_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Fuzz"), ODM::DEV_LocalMemory));
        auto pDatabase = std::make_unique<ODM::DbDatabaseC>(&s_oConnection);
        pDatabase->OpenJob(StringC(L"Fuzz"));
        return pDatabase;
    }();
    return *s_pDatabase;
}

// A file is refused with its message or read: an assertion it reached is a fault of ours.
void TrapOnAssertion(unsigned long ulBefore)
{
    if (UTL::GetAssertionCount() != ulBefore)
    {
        __builtin_trap();
    }
}

bool Imports(const std::string& strPath)
{
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(strPath.c_str());
    poConverter->SetTargetJob(&RoadJob(), L"Fuzz");
    poConverter->SetReplaceDesign(true);
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
    poConverter->SetImportSurfaces(true);
    poConverter->SetGeometryTolerance(0.01);
    poConverter->SetConnectionTolerance(0.001);
    bool bImported = false;
    try
    {
        bImported = poConverter->Convert();
    }
    catch (const std::exception&)
    {
    }
    poConverter->Release();
    return bImported;
}
} // namespace

std::string WriteFile(const std::string& strName, const std::string& strContent)
{
    const std::string strPath = (Folder() / strName).string();
    std::ofstream(strPath, std::ios::binary) << strContent;
    return strPath;
}

void ExpectAcceptedImports(CNV::ParserC& oParser, CNV::JobPropertiesC& oProperties, CNV::ConverterC& oConverter)
{
    SilentProgressC oProgress;
    const std::string strLandXml = (Folder() / "import.xml").string();
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    try
    {
        oParser.Parse(&oProperties, &oProgress);
        // The importer's step after a reader: lengths in metres, the design written as LandXML.
        oProperties.SetLinearUnit(CNV::UD_Meter);
        oConverter.Begin(strLandXml.c_str(), &oProperties);
        oConverter.Convert(&oParser, &oProgress);
    }
    catch (const CNV::ErrorC&)
    {
        TrapOnAssertion(ulAssertions);
        return; // refused with the reader's message
    }
    TrapOnAssertion(ulAssertions);
    // A design of no line offers nothing to import.
    if (oConverter.GetConvertedCount() > 0 && std::filesystem::exists(strLandXml) && !Imports(strLandXml))
    {
        __builtin_trap(); // accepted by the reader, refused by the job import
    }
    std::filesystem::remove(strLandXml);
}
} // namespace FuzzImport
