#pragma once
// What the fuzz targets of the seismic zones share: a zone folder on the local memory, a
// measurement job in a transverse Mercator grid near the test zones, the zones' model, and
// boxes answered as a surveyor confirms them.
#include "ProcessFolder.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "IO/FileServices.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SES_ConfigModel.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "UTL/Report.h"

#include <optional>
#include <string>

// The zone folder, everything about it set up on the first call.
inline const std::filesystem::path& ZoneFolder()
{
    static const std::filesystem::path s_oFolder = [] {
        const std::filesystem::path& oRoot = ProcessFolder("fuzz-zones-");
        const std::filesystem::path oFolder = oRoot / "DATA" / "ZONE";
        std::filesystem::create_directories(oFolder);
        UTL::SetReportSink([](const std::string&) {});
        IO::SetDeviceFolders({oRoot.string()});
        ODM::DbStorageC::SetDataRoot((oRoot / "jobs").string());
        // Kept to the process's end, past the database's own statics, which a job closing
        // at exit would use.
        static auto* s_poConnection = new ODM::DbConnectionC();
        s_poConnection->Open(ODM::DEV_LocalMemory);
        static auto* s_poJob = new ODM::DbDatabaseC(s_poConnection);
        s_poJob->OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        s_poJob->GetJob().SetCoordSystem(
            ODM::DbJobC::CS_Named, StringC(L"Camp"),
            "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m");
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, s_poJob, ODM::JobInfoC(),
                                                ODM::DEV_LocalMemory);
        static auto* s_poConfig = new SES::ConfigModelC();
        s_poConfig->AddRef();
        static auto* s_poModel = new SES::ShotpegModelC(s_poConfig);
        s_poModel->AddRef();
        SES::ZonesDataFileC::Instance()->SetModel(s_poModel);
        GUI::AppManagerC::Instance().SetModalAnswer(
            [](const GUI::MessageDialogC&) { return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter)); });
        return oFolder;
    }();
    return s_oFolder;
}

// Whether a zone file or shapefile is summed up and imported or refused with its message,
// asserting nothing; its cache is removed again.
inline void ExpectZonesReadOrRefused(const std::filesystem::path& oSource, bool bShapefile)
{
    SES::ZonesDataFileC& oZones = *SES::ZonesDataFileC::Instance();
    const StringC strPath = StringC::FromUtf8(oSource.string());
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    if (bShapefile ? oZones.ReadShapefileInfo(strPath, true) : oZones.ReadZoneFileInfo(strPath, true))
    {
        if (bShapefile ? oZones.ImportShapefile(strPath) : oZones.ImportZoneFile(strPath))
        {
            oZones.ReadCachedZones([](const auto&, const auto&) { return true; });
        }
    }
    std::error_code oError;
    std::filesystem::remove(SES::ZonesDataFileC::GetCachePath(strPath).ToUtf8(), oError);
    if (UTL::GetAssertionCount() != ulAssertions)
    {
        __builtin_trap(); // a file is read or refused with its message: an assertion is ours
    }
}
