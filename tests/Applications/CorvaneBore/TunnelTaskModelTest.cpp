// The tunnel task: its fields in the task record by method, the reset modes, save and
// restore, the task defaults set, and the header's tunnel fields.
#include "CVN_HeaderAccessor.h"
#include "CVN_Layer.h"
#include "CVN_TaskAccessor.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "TunnelMethods.h"

#include "CV_DbRoadTaskAccessor.h"
#include "CV_Layer.h"
#include "CV_RoadStringline.h"
#include "CV_ModelManager.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

using TW = CVN::TunnelObjectWizardModelC;

namespace
{
// Most tests create their own models and pass data between them through a record or a settings
// set. The active setout method is the shared state: it decides which fields are stored and
// loaded, so a test selects it before either call.
class TunnelTaskModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("tunneltask_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot);
        // Redirected before anything is stored, so the defaults set written by one test is not
        // found by another.
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "settings").string());
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poDb = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poDb->OpenJob(StringC(L"Tunnel"), ODM::DbDatabaseC::OM_OpenOrCreate);
        // Records hang below an application, so one is created for the whole test and each bound
        // record is added to it.
        m_oApplication = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, 10040));
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // The active method lives in a shared container and would otherwise carry over into the
        // next test.
        TunnelMethods::Container()->SetActiveSetoutMethod(0);
        UTL::SetReportSink(nullptr);
        m_poDb.reset();
        std::filesystem::remove_all(m_oRoot);
    }
    // A new task record, bound to the accessor.
    void Bind(ODM::DbGenericResultAccessorC& oAccessor)
    {
        // Tunnel and road accessors are bound to records of the same table; a tunnel task is a
        // road task record with further fields.
        oAccessor.Attach(m_poDb->CreateRecord(m_oApplication, CV::DbRoadTaskAccessorC::GetStaticTableName()));
    }
    // The values differ from the defaults the tests compare with, for example a jumbo length of
    // 3.5 against 2.0 and a scan mode of 2 against 1, so a setting that was lost or reset shows
    // up.
    static void SetEverySetting(CVN::TunnelTaskDataS& oData)
    {
        oData.bApplyShift = true;
        oData.lShiftMethod = 0;
        oData.dShift = 0.15;
        oData.dShiftEnd = 0.25;
        oData.oShiftBegin = KRT::ChainageC(10.0);
        oData.oShiftEnd = KRT::ChainageC(90.0);
        oData.bApplyJumboGuidance = true;
        oData.bCheckJumboPosition = true;
        oData.dJumboLength = 3.5;
        oData.dJumboLengthTolerance = 0.2;
        oData.dJumboDrillLength = 4.0;
        oData.bDrillPatternOption = true;
        oData.bApplyReflectorRadius = true;
        oData.dReflectorRadius = 0.05;
        oData.lScanTask = 1;
        oData.lScanMode = 2;
        oData.dScanInterval = 0.2;
        oData.bScanHandleOn = true;
        oData.lScanHandleType = 1;
    }

    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poDb;
    ODM::DbObjectC m_oApplication;
};

TEST_F(TunnelTaskModelTest, ARoadTaskReadsAsATunnelTaskWithTheRecordsDefaults)
{
    // Method 552 is the one that reads the scan fields, so their defaults are covered here along
    // with those of the shift.
    ASSERT_TRUE(TunnelMethods::Activate(552));
    CV::DbRoadTaskAccessorC oRoad;
    Bind(oRoad);
    oRoad.SetTaskName(StringC(L"Road task"));
    CVN::TaskAccessorC oTunnel;
    // The second accessor looks at the result of the first, in which no tunnel field was ever
    // written.
    oTunnel.Attach(*oRoad.GetResult());
    TW oModel;
    // The model is filled first, so the defaults seen afterwards must come from the load; a load
    // that skipped missing fields would leave 0.15 as the shift.
    SetEverySetting(oModel.GetTunnelTask());
    oModel.LoadTaskExtra(&oTunnel);
    const CVN::TunnelTaskDataS& oData = oModel.GetTunnelTask();
    EXPECT_FALSE(oData.bApplyShift);
    EXPECT_EQ(1, oData.lShiftMethod);
    EXPECT_EQ(0.0, oData.dShift);
    EXPECT_EQ(0.0, oData.oShiftBegin.GetDbl());
    EXPECT_EQ(0, oData.lScanTask);
    EXPECT_EQ(1, oData.lScanMode);
    EXPECT_EQ(0.5, oData.dScanInterval);
    EXPECT_FALSE(oData.bScanHandleOn);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelTaskModelTest, EachMethodWritesTheShiftAndItsOwnFieldsAndReadsThemBack)
{
    // These are written whatever the method. The keys are compared letter by letter as they stand
    // in the record.
    const std::set<std::string> setShift = {"_TaskTypeTunnel", "_ApplyShiftTun", "_ShiftTunMethod", "_ShiftTunnel",
                                            "_ShiftEndTunnel", "_ChBegShfTunnel", "_ChEndShfTunnel"};
    const struct
    {
        long lMethod;
        // Fields added by this method alone; 52 adds none and stores just the common ones.
        std::set<std::string> setOwn;
    } aCases[] = {{52, {}},
                  {51, {"_ApplyJumboGuid", "_JumboLength", "_JumboLenghtTol", "_JumboDriLength", "_CheckJumboPos"}},
                  {551, {"_ApplyReflRadius", "_ReflRadius"}},
                  {552, {"_ScanTask", "_ScanMode", "_ScanInterval", "_ScanHandleOn", "_ScanHandleT"}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lMethod);
        ASSERT_TRUE(TunnelMethods::Activate(oCase.lMethod));
        TW oWriter;
        SetEverySetting(oWriter.GetTunnelTask());
        CVN::TaskAccessorC oAccessor;
        Bind(oAccessor);
        oWriter.StoreTaskExtra(&oAccessor);
        // Whole sets are compared, so a field of another method that slips into the record fails
        // the test just as a missing one does.
        std::set<std::string> setExpected = setShift;
        setExpected.insert(oCase.setOwn.begin(), oCase.setOwn.end());
        std::set<std::string> setWritten;
        for (const std::string& strKey : oAccessor.GetResult()->GetFieldKeys())
            setWritten.insert(strKey);
        EXPECT_EQ(setExpected, setWritten);

        // A new model does the reading, so a value can reach it only through the record.
        TW oReader;
        oReader.LoadTaskExtra(&oAccessor);
        const CVN::TunnelTaskDataS& oRead = oReader.GetTunnelTask();
        EXPECT_TRUE(oRead.bApplyShift);
        EXPECT_EQ(0, oRead.lShiftMethod);
        EXPECT_EQ(0.25, oRead.dShiftEnd);
        EXPECT_EQ(90.0, oRead.oShiftEnd.GetDbl());
        // Settings the method did not store come back as defaults: the jumbo length is 3.5 for
        // method 51 and 2.0 for the others, although the writer held 3.5 each time.
        EXPECT_EQ(oCase.lMethod == 51 ? 3.5 : 2.0, oRead.dJumboLength);
        EXPECT_EQ(oCase.lMethod == 551 ? 0.05 : 0.25, oRead.dReflectorRadius);
        EXPECT_EQ(oCase.lMethod == 552 ? 2 : 1, oRead.lScanMode);
        EXPECT_FALSE(oRead.bDrillPatternOption) << "the record does not keep the option";
    }
    ODM::DbVariantC oValue;
    CVN::TaskAccessorC oAccessor;
    Bind(oAccessor);
    // A model without a layer still writes a task type, namely 1.
    TW().StoreTaskExtra(&oAccessor);
    ASSERT_TRUE(oAccessor.GetField("_TaskTypeTunnel", oValue));
    EXPECT_EQ(1, oValue.GetShort()) << "no layer of more than one line";
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(TunnelTaskModelTest, TheTaskTypeCountsTheLinesOfATunnelLayerOnly)
{
    ASSERT_TRUE(TunnelMethods::Activate(52));
    // Two lines in a tunnel layer give type 0, one line gives 1. A road layer gives 1 even with
    // two lines and reports one assertion, since its lines are not counted.
    const struct
    {
        bool bTunnel;
        unsigned nLines;
        short nType;
        unsigned nAssertions;
    } aCases[] = {{true, 2, 0, 0}, {true, 1, 1, 0}, {false, 2, 1, 1}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.bTunnel) + " " + std::to_string(oCase.nLines));
        GMP::RefCountPtrC<KRT::LayerC> spLayer(oCase.bTunnel ? new CVN::TunnelLayerC() : new CV::RoadLayerC());
        for (unsigned n = 0; n < oCase.nLines; ++n)
        {
            GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
            // The lines get the different ids 1 and 2.
            spLine->SetUniqueId(n + 1);
            ASSERT_TRUE(spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get())));
        }
        TW oModel;
        oModel.GetData()->m_oLayerCollection.AddItem(spLayer);
        // The type is taken from the selected layer, so adding the layer to the collection is not
        // enough.
        ASSERT_TRUE(oModel.SetSelectedLayer(0));
        // Cleared in each pass and after the layer is built, so only assertions raised by
        // StoreTaskExtra are counted.
        UTL::ClearAssertionReports();
        CVN::TaskAccessorC oAccessor;
        Bind(oAccessor);
        oModel.StoreTaskExtra(&oAccessor);
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oAccessor.GetField("_TaskTypeTunnel", oValue));
        EXPECT_EQ(oCase.nType, oValue.GetShort());
        EXPECT_EQ(oCase.nAssertions, UTL::GetAssertionCount());
    }
}

TEST_F(TunnelTaskModelTest, ARoadAccessorIsRefusedWhole)
{
    ASSERT_TRUE(TunnelMethods::Activate(51));
    CV::DbRoadTaskAccessorC oRoad;
    Bind(oRoad);
    TW oModel;
    // Store and load each report one assertion for an accessor of the wrong type, which makes two.
    // The store must check the type before its first write, as the record has to stay without a
    // single field.
    oModel.StoreTaskExtra(&oRoad);
    oModel.LoadTaskExtra(&oRoad);
    EXPECT_EQ(2u, UTL::GetAssertionCount());
    EXPECT_TRUE(oRoad.GetResult()->GetFieldKeys().empty());
}

TEST_F(TunnelTaskModelTest, EachResetModeResetsItsSettingsAndRestoreReturnsAllButTheOption)
{
    // The shift settings and the method settings are reset separately or together. A mode outside
    // the three, here 5, changes nothing.
    const struct
    {
        int nMode;
        bool bShiftReset;
        bool bMethodReset;
    } aCases[] = {{TW::RESET_All, true, true}, {TW::RESET_Method, false, true}, {TW::RESET_Shift, true, false}, {5, false, false}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.nMode);
        TW oModel;
        SetEverySetting(oModel.GetTunnelTask());
        oModel.Reset(oCase.nMode);
        const CVN::TunnelTaskDataS& oData = oModel.GetTunnelTask();
        EXPECT_EQ(!oCase.bShiftReset, oData.bApplyShift);
        EXPECT_EQ(oCase.bShiftReset ? 0.0 : 0.15, oData.dShift);
        EXPECT_EQ(oCase.bShiftReset ? 1 : 0, oData.lShiftMethod);
        // The jumbo, drill pattern, reflector and scan settings go together with the method reset,
        // whichever method they belong to.
        EXPECT_EQ(!oCase.bMethodReset, oData.bApplyJumboGuidance);
        EXPECT_EQ(!oCase.bMethodReset, oData.bDrillPatternOption);
        EXPECT_EQ(oCase.bMethodReset ? 0.25 : 0.05, oData.dReflectorRadius);
        EXPECT_EQ(oCase.bMethodReset ? 0.5 : 0.2, oData.dScanInterval);
    }
    TW oModel;
    SetEverySetting(oModel.GetTunnelTask());
    // Three saves follow one another: full settings, then defaults, then full settings with the
    // option off. The restore must return the third, so each save replaces the one before; had the
    // second stayed, the jumbo length would read 2.0 and not 3.5.
    oModel.SaveTaskData();
    oModel.Reset(TW::RESET_All);
    oModel.GetTunnelTask().bDrillPatternOption = false;
    oModel.SaveTaskData();
    SetEverySetting(oModel.GetTunnelTask());
    oModel.GetTunnelTask().bDrillPatternOption = false;
    oModel.SaveTaskData();
    oModel.GetTunnelTask() = CVN::TunnelTaskDataS();
    // The option was off at the last save and is on now. It is still on after the restore, which
    // shows that it is not taken from the saved data.
    oModel.GetTunnelTask().bDrillPatternOption = true;
    oModel.RestoreTaskData();
    EXPECT_TRUE(oModel.GetTunnelTask().bApplyShift);
    EXPECT_EQ(3.5, oModel.GetTunnelTask().dJumboLength);
    EXPECT_EQ(2, oModel.GetTunnelTask().lScanMode);
    EXPECT_TRUE(oModel.GetTunnelTask().bDrillPatternOption) << "the restore leaves the option alone";
}

TEST_F(TunnelTaskModelTest, TheTaskDefaultsAreKeptInTheirSetAndAnOlderSetIsIgnored)
{
    {
        // This model is gone before the next one loads, so the values below can come only from the
        // stored set.
        TW oModel;
        SetEverySetting(oModel.GetTunnelTask());
        ASSERT_TRUE(oModel.SaveExtraDefaults());
    }
    TW oModel;
    ASSERT_TRUE(oModel.LoadExtraDefaults());
    const CVN::TunnelTaskDataS& oData = oModel.GetTunnelTask();
    EXPECT_TRUE(oData.bApplyJumboGuidance);
    EXPECT_EQ(4.0, oData.dJumboDrillLength);
    EXPECT_EQ(0.2, oData.dJumboLengthTolerance);
    EXPECT_TRUE(oData.bDrillPatternOption);
    EXPECT_EQ(0.05, oData.dReflectorRadius);
    EXPECT_EQ(1, oData.lScanTask);
    EXPECT_EQ(1, oData.lScanHandleType);
    EXPECT_EQ(2, oData.lScanMode);
    // The shift was on when the defaults were saved, yet it is not among them; it belongs to the
    // single task.
    EXPECT_FALSE(oData.bApplyShift) << "the shift is no default";

    // Replaces the set just saved with one of version 2. It holds a single value, so the load has
    // to refuse it by its version and not start reading fields.
    ConfigSetArchiveC oOlder(10130, 6, ConfigSetArchiveC::MODE_Write);
    oOlder.SetVersionNumber(2);
    oOlder.WriteBool(false);
    ASSERT_TRUE(oOlder.Store());
    TW oFresh;
    EXPECT_FALSE(oFresh.LoadExtraDefaults());
    // After a refused load the model keeps its built-in length of 2.0 and not the 3.5 saved
    // earlier.
    EXPECT_EQ(2.0, oFresh.GetTunnelTask().dJumboLength);
}

TEST_F(TunnelTaskModelTest, TheTaskNamesAndTheHeaderFieldsAreTheTunnels)
{
    // The fixture does not load the texts, and the task type text below is compared with an entry
    // of the database.
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    TW oModel;
    for (const long lMethod : {51L, 52L, 551L, 552L})
        EXPECT_EQ("CVN", oModel.GetTaskTypeShortName(lMethod));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    // A method that is no tunnel method gives an empty name and one assertion, while the four
    // tunnel methods before it gave none.
    EXPECT_EQ("", oModel.GetTaskTypeShortName(1));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    StringC strType;
    oModel.GetTaskTypeText(strType);
    EXPECT_EQ(StringC(10040, 771), strType);
    // The caller owns the accessor returned. Its declared type is the road accessor, but the
    // object must be the tunnel one, because the task model refuses any other when it stores or
    // loads.
    std::unique_ptr<CV::DbRoadTaskAccessorC> poAccessor(oModel.CreateTaskAccessor());
    EXPECT_NE(nullptr, dynamic_cast<CVN::TaskAccessorC*>(poAccessor.get()));
    EXPECT_NE(nullptr, dynamic_cast<TW*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard)));

    CVN::HeaderAccessorC oHeader;
    oHeader.Attach(m_poDb->CreateRecord(m_oApplication, "CVHeader"));
    oHeader.SetTunnelTask(L"Lining check");
    oHeader.SetShiftTunnel(0.12);
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oHeader.GetField("_TunnelTaskName", oValue));
    EXPECT_EQ(std::wstring(L"Lining check"), std::wstring(oValue.GetWText()));
    ASSERT_TRUE(oHeader.GetField("_ShiftTunnel", oValue));
    EXPECT_EQ(0.12, oValue.GetDouble());
    // A header field that was not set is absent from the record, so reading it fails instead of
    // giving an empty text.
    EXPECT_FALSE(oHeader.GetField("_StrLinProfBack", oValue));
}
} // namespace
