// The zone-file selection and the zone selection on hand-made zone files in the zone folder:
// the summary of the chosen file, F1 converting it once, the "none" entry, the type switch,
// and the zones in the table and on the map.
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "GTK_FileComboBox.h"
#include "GTK_FileComboLine.h"
#include "GTK_FileListIterator.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "GUI/ProgressDialogC.h"
#include "GMP/EnvelopeC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SES_ConfigModel.h"
#include "SES_ExclusionZone.h"
#include "SES_SelectZoneFileController.h"
#include "SES_SelectZoneFileDialog.h"
#include "SES_ShotpegModel.h"
#include "SES_ZoneSelectionController.h"
#include "SES_ZonesController.h"
#include "SES_ZonesDataFile.h"
#include "SES_ZonesDialog.h"
#include "SES_ZonesListCtrl.h"
#include "SES_ZonesListIterator.h"
#include "SES_ZonesMapController.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;
using Info = ABL::AppSystemInfoC;

class KeptApplicationC : public GUI::ApplicationC
{
public:
    void OnActiveControllerClosed(long, long lExitCode) override { m_lClosedWith = lExitCode; }
    long m_lClosedWith = 0;
};

class ZoneSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char szTemplate[] = "/tmp/zoneselect-XXXXXX";
        m_oRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        ASSERT_TRUE(Info::Instance()->SetDataFolder(m_oRoot.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Meas"), ODM::DEV_LocalMemory));
        m_oMeas.Attach(&m_oConnection);
        m_oMeas.OpenJob(StringC(L"Meas"));
        m_oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"Camp"),
                                        "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 "
                                        "+units=m");
        Info::Instance()->SetJob(Info::JM_MeasJob, &m_oMeas, m_oMeas.GetJobInfo(), ODM::DEV_LocalMemory);
        m_poConfig = new SES::ConfigModelC();
        m_poConfig->AddRef();
        m_poModel = new SES::ShotpegModelC(m_poConfig);
        m_poModel->AddRef();
        SES::ZonesDataFileC::Instance()->SetModel(m_poModel);
        m_oFolder = fs::path(GTK::GtkFileListIteratorC::GetDeviceRoot(m_poModel->m_eZoneFileDevice).ToUtf8()) / "DATA" /
                    "ZONE";
        fs::create_directories(m_oFolder);
        const std::string strScript = std::string(FIELD_SOURCE_DIR) + "/tests/Applications/Shotpeg/make-zone-files.py";
        ASSERT_EQ(0, std::system(("/usr/bin/python3 '" + strScript + "' '" + m_oFolder.string() + "'").c_str()));
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecBoxes.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Function(m_unAnswer));
        });
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poModel->DropZonesListIter(nullptr);
        SES::ZonesDataFileC::DestroyInstance();
        m_poModel->Release();
        m_poConfig->Release();
        Info::Instance()->ClearJob(Info::JM_MeasJob);
        m_oMeas.Close();
        fs::remove_all(m_oRoot);
    }

    // The zone-file selection started on the zone file of that name.
    SES::SelectZoneFileControllerC* Start(short eType, const wchar_t* pszFile)
    {
        m_poModel->m_eZoneFileType = eType;
        m_poModel->m_strZoneFile = StringC(pszFile);
        m_poApplication = new KeptApplicationC();
        auto* poController = new SES::SelectZoneFileControllerC(m_poModel);
        m_poApplication->AddController(1, poController, true);
        GUI::AppManagerC::Instance().StartApplication(m_poApplication, 4711);
        return poController;
    }
    static void Wait() { GUI::AppManagerC::Instance().AdvanceClock(10); }
    static StringC LineText(const SES::SelectZoneFileDialogC& oDialog, long lLine)
    {
        const auto* poLine = dynamic_cast<const GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lLine));
        return poLine == nullptr ? StringC(L"?") : poLine->GetInputCtrl()->GetShownText();
    }
    static void Choose(GTK::GtkFileComboLineC& oPicker, const wchar_t* pszEntry)
    {
        GUI::ComboBoxDynCtrlC* poBox = oPicker.GetComboBoxInputCtrl();
        ASSERT_TRUE(poBox->SelectText(StringC(pszEntry))) << pszEntry;
        ASSERT_TRUE(oPicker.OnSelect(poBox->GetSelectedId()));
    }

    fs::path m_oRoot;
    fs::path m_oFolder;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oMeas;
    SES::ConfigModelC* m_poConfig = nullptr;
    SES::ShotpegModelC* m_poModel = nullptr;
    KeptApplicationC* m_poApplication = nullptr;
    std::vector<long> m_vecBoxes;
    unsigned short m_unAnswer = 5;
};

// The chosen zone file's count and description; F1 converts it once and goes on; the next
// selection of the same file takes its cache.
TEST_F(ZoneSelectionTest, AZoneFileChosenAndConverted)
{
    SES::SelectZoneFileControllerC* poController = Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"shapes");
    SES::SelectZoneFileDialogC* poDialog = poController->GetZoneFileDialog();
    ASSERT_NE(nullptr, poDialog);
    ASSERT_NE(nullptr, poDialog->GetActivePicker());
    EXPECT_EQ(StringC(L"lzo"), poDialog->GetActivePicker()->GetExtension());
    EXPECT_EQ(StringC(L"5"), LineText(*poDialog, SES::SelectZoneFileDialogC::LINE_ZoneCount));
    EXPECT_EQ(StringC(L"Quarry and wells"), LineText(*poDialog, SES::SelectZoneFileDialogC::LINE_Description1));
    EXPECT_EQ(StringC(L" near the camp \u00c4"), LineText(*poDialog, SES::SelectZoneFileDialogC::LINE_Description2));
    GUI::FKeyDef oF4;
    EXPECT_TRUE(poController->GetFunctionKey(GUI::FKEY_F4, oF4)) << "the zones can be looked at";

    poController->OnF1Pressed();
    Wait();
    EXPECT_EQ(1, m_poApplication->m_lClosedWith);
    EXPECT_TRUE(fs::exists(m_oFolder / "shapes.xnz"));
    EXPECT_EQ(StringC(L"shapes"), m_poModel->m_strZoneFile);
    EXPECT_EQ(100, poController->GetProgressDialog()->GetPosition());
    EXPECT_EQ(nullptr, m_poModel->m_pProgressDialog);
    EXPECT_TRUE(m_vecBoxes.empty());

    const auto oWritten = fs::last_write_time(m_oFolder / "shapes.xnz");
    GUI::AppManagerC::Instance().DeleteApplications();
    Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"shapes")->OnF1Pressed();
    Wait();
    EXPECT_EQ(1, m_poApplication->m_lClosedWith);
    EXPECT_EQ(oWritten, fs::last_write_time(m_oFolder / "shapes.xnz")) << "the cache taken as it was";
}

// A file of more than 50000 points is converted only once the surveyor agrees; with its cache
// F1 takes it at once, while F4 asks again. 50000 points are never asked about.
TEST_F(ZoneSelectionTest, ALargeFileIsAskedAbout)
{
    SES::SelectZoneFileControllerC* poController = Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"large-50001");
    m_unAnswer = 0;
    EXPECT_FALSE(poController->LoadZoneFile(false)) << "declined";
    EXPECT_EQ(std::vector<long>{86}, m_vecBoxes) << "and nothing more said";
    EXPECT_FALSE(fs::exists(m_oFolder / "large-50001.xnz"));
    m_unAnswer = 5;
    EXPECT_TRUE(poController->LoadZoneFile(false));
    EXPECT_TRUE(fs::exists(m_oFolder / "large-50001.xnz"));
    m_vecBoxes.clear();
    EXPECT_TRUE(poController->LoadZoneFile(false)) << "the cache matches";
    EXPECT_TRUE(m_vecBoxes.empty());
    EXPECT_TRUE(poController->LoadZoneFile(true));
    EXPECT_EQ(std::vector<long>{86}, m_vecBoxes) << "asked always";

    GUI::AppManagerC::Instance().DeleteApplications();
    m_vecBoxes.clear();
    EXPECT_TRUE(Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"large-50000")->LoadZoneFile(true));
    EXPECT_TRUE(m_vecBoxes.empty());
}

// With the seismic line chosen, the zones listed are those whose extent meets the box of the
// line's points, a side at least 1 m: a zone only touching it is listed too.
TEST_F(ZoneSelectionTest, TheZonesOfTheLine)
{
    Info::Instance()->SetJob(Info::JM_DataJob, &m_oMeas, m_oMeas.GetJobInfo(), ODM::DEV_LocalMemory);
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    const StringC strPath = StringC::FromUtf8((m_oFolder / "shapes.lzo").string());
    ASSERT_TRUE(SES::ZonesDataFileC::Instance()->ReadZoneFileInfo(strPath, false));
    ASSERT_TRUE(SES::ZonesDataFileC::Instance()->ImportZoneFile(strPath));
    struct CaseS
    {
        std::vector<std::pair<double, double>> vecPoints;
        std::vector<std::wstring> vecZones;
    };
    const CaseS aCases[] = {
        {{{2000.0, 5000.0}}, {L"0"}},
        {{{2025.5, 5000.0}}, {L"0"}},
        {{{2026.0 + 1e-6, 5000.0}}, {}},
        {{{2000.0, 5000.0}, {2000.0, 5200.0}}, {L"0", L"1"}},
    };
    for (const auto& oCase : aCases)
    {
        m_poModel->m_bUseLinePrefix = true;
        m_poModel->m_vecLinePoints.clear();
        for (const auto& [dEast, dNorth] : oCase.vecPoints)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(L"L");
            oPoint.m_dEast = dEast;
            oPoint.m_dNorth = dNorth;
            m_poModel->m_vecLinePoints.push_back(static_cast<long>(m_oMeas.StorePoint(oPoint).GetId()));
        }
        SES::ZonesListIteratorC oList(m_poModel);
        std::vector<std::wstring> vecZones;
        for (unsigned short n = 0; n < oList.GetItemCount(); ++n)
            vecZones.push_back(oList.GetRowDataAt(n)->m_strZoneId.GetWStr());
        EXPECT_EQ(oCase.vecZones, vecZones) << oCase.vecPoints.front().first;
    }
    m_poModel->m_bUseLinePrefix = false;
    SES::ZonesListIteratorC oAll(m_poModel);
    EXPECT_EQ(5, oAll.GetItemCount()) << "without the line every zone";
    Info::Instance()->ClearJob(Info::JM_DataJob);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// Zones met while storing: the map shows the data job's points and the peg where storing
// stopped; F4 zooms to the current zone with a fifth of its size around it.
TEST_F(ZoneSelectionTest, TheMapOfZonesMetWhileStoring)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    const StringC strPath = StringC::FromUtf8((m_oFolder / "shapes.lzo").string());
    ASSERT_TRUE(SES::ZonesDataFileC::Instance()->ReadZoneFileInfo(strPath, false));
    ASSERT_TRUE(SES::ZonesDataFileC::Instance()->ImportZoneFile(strPath));
    m_poModel->m_poZonesListIter = new SES::ZonesListIteratorC(m_poModel);
    m_poModel->m_vecStoreInsideZones = {0};
    m_poModel->m_oStorePosition = SensorData::PositionC(2001.0, 5002.0, 400.0, 3, SensorData::PositionC::CK_Grid);
    SES::ZonesMapControllerC oMap(1);
    ASSERT_TRUE(oMap.SetModel(m_poModel));
    oMap.Setup();
    ASSERT_NE(nullptr, oMap.GetMapDialog()->GetLayer(SES::ZonesMapControllerC::LID_Points));
    auto* poPeg = dynamic_cast<ABL::GraphicsLayerC*>(oMap.GetMapDialog()->GetLayer(SES::ZonesMapControllerC::LID_Peg));
    ASSERT_NE(nullptr, poPeg);
    ASSERT_EQ(1u, poPeg->GetDrawingCount());
    oMap.OnShow();
    ASSERT_TRUE(m_poModel->m_poZonesListIter->SetSelectedId(4));
    oMap.OnF4Pressed();
    GMP::EnvelopeC oZone;
    ASSERT_TRUE(m_poModel->m_poZonesListIter->GetRowData()->m_pZone->GetExtent(oZone));
    const GMP::EnvelopeC& oShown = oMap.GetMapDialog()->GetFilterExtent();
    EXPECT_NEAR(oZone.GetXMin() - 0.2 * oZone.GetWidth(), oShown.GetXMin(), 1e-6);
    EXPECT_NEAR(oZone.GetYMax() + 0.2 * oZone.GetHeight(), oShown.GetYMax(), 1e-6);
    m_poModel->m_vecStoreInsideZones.clear();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

// A file that cannot be converted is told, and the selection stays.
// A file that is not converted keeps the surveyor on the page, with one box that names what
// failed: the zone file (15), a zone of a shape it cannot draw (117), or the cache beside it
// (118), here a folder in its place as a medium that takes no file.
TEST_F(ZoneSelectionTest, AFileThatCannotBeConverted)
{
    const struct
    {
        const wchar_t* pszFile;
        long lBox;
    } aCases[] = {{L"other-datum", 15}, {L"unknown-shape", 117}, {L"shapes", 118}};
    fs::create_directories(m_oFolder / "shapes.xnz" / "taken");
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(StringC(oCase.pszFile).ToUtf8());
        m_vecBoxes.clear();
        GUI::AppManagerC::Instance().DeleteApplications();
        Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, oCase.pszFile)->OnF1Pressed();
        Wait();
        EXPECT_EQ(0, m_poApplication->m_lClosedWith);
        EXPECT_EQ(std::vector<long>{oCase.lBox}, m_vecBoxes);
        EXPECT_FALSE(fs::is_regular_file(m_oFolder / (StringC(oCase.pszFile).ToUtf8() + ".xnz")));
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

// A cache the medium refuses is named as the cache (118), not as a zone file that could not be
// read: once the medium is full while the cache goes out, once its file cannot be made.
TEST_F(ZoneSelectionTest, ACacheTheMediumRefusesIsNamedAsTheCache)
{
    for (const bool bFull : {true, false})
    {
        SCOPED_TRACE(bFull ? "full" : "no file");
        m_vecBoxes.clear();
        // A folder in the cache's place: no file can take it.
        if (!bFull)
            fs::create_directories(m_oFolder / "shapes.xnz");
        SES::SelectZoneFileControllerC* poController = Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"shapes");
        rlimit oLimit {};
        ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &oLimit));
        const rlimit oFull {bFull ? 64 : oLimit.rlim_cur, oLimit.rlim_max};
        const auto fnOld = std::signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oFull));
        poController->OnF1Pressed();
        Wait();
        ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &oLimit));
        std::signal(SIGXFSZ, fnOld);
        EXPECT_EQ(0, m_poApplication->m_lClosedWith);
        EXPECT_EQ(std::vector<long>{118}, m_vecBoxes);
        EXPECT_FALSE(fs::is_regular_file(m_oFolder / "shapes.xnz"));
        for (const fs::directory_entry& oEntry : fs::directory_iterator(m_oFolder))
            EXPECT_EQ(std::string::npos, oEntry.path().string().find(".part")) << oEntry.path();
        GUI::AppManagerC::Instance().DeleteApplications();
    }
}

// "None" asks whether to go on without zones: no stays, yes goes on without them.
TEST_F(ZoneSelectionTest, GoingOnWithoutZones)
{
    SES::SelectZoneFileControllerC* poController = Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"shapes");
    SES::SelectZoneFileDialogC* poDialog = poController->GetZoneFileDialog();
    Choose(*poDialog->GetActivePicker(), GTK::GtkFileComboLineC::GetNoneText().GetWStr());
    EXPECT_EQ(GTK::GtkFileComboLineC::GetNoneText(), poDialog->GetSelectedFile());
    EXPECT_EQ(StringC(), LineText(*poDialog, SES::SelectZoneFileDialogC::LINE_ZoneCount));
    GUI::FKeyDef oF4;
    EXPECT_FALSE(poController->GetFunctionKey(GUI::FKEY_F4, oF4)) << "no zones to look at";
    m_unAnswer = 0;
    poController->OnF1Pressed();
    Wait();
    EXPECT_EQ(0, m_poApplication->m_lClosedWith);
    m_unAnswer = 5;
    poController->OnF1Pressed();
    Wait();
    EXPECT_EQ((std::vector<long>{16, 16}), m_vecBoxes);
    EXPECT_EQ(1, m_poApplication->m_lClosedWith);
    EXPECT_FALSE(m_poModel->m_bZoneFileInUse);
    EXPECT_EQ(GTK::GtkFileComboLineC::GetNoneText(), m_poModel->m_strZoneFile);
}

// The type switch shows the shapefile picker and reads its file's summary at once.
TEST_F(ZoneSelectionTest, TheTypeSwitch)
{
    SES::SelectZoneFileControllerC* poController = Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"shapes");
    SES::SelectZoneFileDialogC* poDialog = poController->GetZoneFileDialog();
    auto* poType = dynamic_cast<GUI::ComboLineCtrlC*>(poDialog->GetCtrl(SES::SelectZoneFileDialogC::LINE_ZoneFileType));
    ASSERT_NE(nullptr, poType);
    ASSERT_TRUE(poType->OnSelect(SES::ShotpegModelC::ZONE_FILE_TYPE_Shapefile));
    ASSERT_NE(nullptr, poDialog->GetActivePicker());
    EXPECT_EQ(StringC(L"shp"), poDialog->GetActivePicker()->GetExtension());
    EXPECT_EQ(GTK::GtkFileComboLineC::GetNoneText(), poDialog->GetSelectedFile()) << "no shapefile in the folder";
    EXPECT_EQ(StringC(), LineText(*poDialog, SES::SelectZoneFileDialogC::LINE_ZoneCount));
    ASSERT_TRUE(poType->OnSelect(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones));
    EXPECT_EQ(StringC(L"lzo"), poDialog->GetActivePicker()->GetExtension());
    EXPECT_EQ(StringC(L"5"), LineText(*poDialog, SES::SelectZoneFileDialogC::LINE_ZoneCount));
}

// F4 shows the zones of the chosen file: the table in the cache's order under the file's
// name, the map page made once, a zone tapped on the map the current row.
TEST_F(ZoneSelectionTest, TheZonesOfTheFile)
{
    SES::SelectZoneFileControllerC* poController = Start(SES::ShotpegModelC::ZONE_FILE_TYPE_Zones, L"shapes");
    poController->OnF4Pressed();
    auto* poSelection =
        dynamic_cast<SES::ZoneSelectionControllerC*>(poController->GetController(SES::SelectZoneFileControllerC::CTL_Zones));
    ASSERT_NE(nullptr, poSelection);
    EXPECT_EQ(StringC(L"Zones of shapes"), poSelection->GetTitle());
    ASSERT_NE(nullptr, m_poModel->m_poZonesListIter);
    EXPECT_EQ(5, m_poModel->m_poZonesListIter->GetItemCount());
    SES::ZonesMapControllerC* poMap = poSelection->GetMapPage();
    ASSERT_NE(nullptr, poMap);
    poSelection->OnControllerActivated();
    EXPECT_EQ(poMap, poSelection->GetMapPage()) << "one map page";
    poSelection->OnPageSelected(1, 0);
    ABL::GraphicsLayerC* poLayer = poMap->GetZoneLayer();
    ASSERT_NE(nullptr, poLayer);
    EXPECT_EQ(5u, poLayer->GetDrawingCount());
    poLayer->GetSelection().Clear();
    poLayer->GetSelection().AddItem(poLayer->GetElementById(3));
    poMap->GetMapDialog()->GetSubject().Notify(0, 8);
    EXPECT_EQ(2, m_poModel->m_poZonesListIter->GetSelectedId());
    m_poModel->m_vecStoreInsideZones = {0};
    poSelection->OnControllerActivated();
    EXPECT_EQ(StringC(SES::ConfigModelC::APPL_TYPE, 103), poSelection->GetTitle());
    m_poModel->m_vecStoreInsideZones.clear();

    // A row chosen in the table ends the selection like F1.
    SES::ZonesDialogC* poZones = poSelection->GetZonesPage()->GetZonesDialog();
    ASSERT_NE(nullptr, poZones);
    poZones->GetZonesTable()->OnEnter();
    poController->OnActiveControllerClosed(SES::SelectZoneFileControllerC::CTL_Zones, 1);
    EXPECT_EQ(nullptr, poController->GetController(SES::SelectZoneFileControllerC::CTL_Zones));
    EXPECT_TRUE(m_vecBoxes.empty());
}
} // namespace

namespace
{
// The stake-out's zones list: made once while zones are used, anew by force, gone once they
// are switched off; the point to stake tested against its zones.
TEST_F(ZoneSelectionTest, TheStakeOutsZonesList)
{
    m_poModel->m_eZoneFileType = SES::ShotpegModelC::ZONE_FILE_TYPE_Zones;
    const StringC strPath = StringC::FromUtf8((m_oFolder / "shapes.lzo").string());
    ASSERT_TRUE(SES::ZonesDataFileC::Instance()->ReadZoneFileInfo(strPath, false));
    ASSERT_TRUE(SES::ZonesDataFileC::Instance()->ImportZoneFile(strPath));
    m_poConfig->m_bZonesActive = true;
    ASSERT_TRUE(m_poModel->RefreshStakeZonesIter(false));
    SES::ZonesListIteratorC* poFirst = m_poModel->m_poStakeZonesIter;
    ASSERT_NE(nullptr, poFirst);
    EXPECT_EQ(5, poFirst->GetItemCount());
    EXPECT_TRUE(m_poModel->RefreshStakeZonesIter(false));
    EXPECT_EQ(poFirst, m_poModel->m_poStakeZonesIter) << "kept";
    EXPECT_TRUE(m_poModel->RefreshStakeZonesIter(true));
    ASSERT_NE(nullptr, m_poModel->m_poStakeZonesIter);

    struct CaseS
    {
        double dEast, dNorth;
        std::vector<unsigned short> vecZones;
    };
    const CaseS aCases[] = {{2000.0, 5000.0, {0}}, {2000.0, 5030.0, {}}, {2100.0, 4900.0, {2, 3}}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(!oCase.vecZones.empty(), m_poModel->FindZonesAtPoint(SensorData::PositionC(
                                               oCase.dEast, oCase.dNorth, 0.0, 3, SensorData::PositionC::CK_Grid)));
        EXPECT_EQ(oCase.vecZones, m_poModel->m_vecDesignPtZones) << oCase.dEast << " " << oCase.dNorth;
    }
    m_poConfig->m_bZonesActive = false;
    EXPECT_TRUE(m_poModel->RefreshStakeZonesIter(false));
    EXPECT_EQ(nullptr, m_poModel->m_poStakeZonesIter);
    m_poModel->m_vecDesignPtZones.clear();
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
