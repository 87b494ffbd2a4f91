// The scan model of the profile scan: its items' reset values, the announced scan-area
// items, the scan area switched off, the temporary interval kept between runs, the point
// record's scan fields and the method name.
#include "CVN_ScanModel.h"
#include "CVN_ScanModelData.h"
#include "CVN_TunnelConfigModel.h"

#include "CV_HeaderAccessor.h"
#include "CV_ModelManager.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "OBS/SubjectC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using TM = CVN::TunnelConfigModelC;

namespace
{
// Checks the scan model's values, notifications, stored defaults, point records and tolerance
// question. The recorder notes the event numbers a model announces, in the order they arrive. The
// fixture gives a test its own settings folder and an open job, which the model's saving and point
// results write into. Settings such as the quality check sit in the configuration model shared
// through the model manager, so tests change them there before calling the scan model, and
// TearDown puts the defaults back.
class RecorderC : public OBS::CommandC
{
public:
    void Execute(long lEventId, long) override { m_vecIds.push_back(lEventId); }
    std::vector<long> m_vecIds;
};

TEST(ScanModelDataTest, EveryItemStartsAtItsResetValueAndAnInvalidValueResetsIt)
{
    CVN::ScanModelDataC oData;
    EXPECT_EQ(54, oData.GetDataKind());
    for (const auto& [nId, dValue] : {std::pair{307, 0.3}, std::pair{319, 6.5}, std::pair{345, 0.5}})
    {
        KRT::ValueC oValue;
        ASSERT_TRUE(oData.GetDouble(nId, oValue)) << nId;
        EXPECT_EQ(dValue, oValue.GetDbl()) << nId;
    }
    for (const int nId : {308, 309, 311, 312, 315, 316, 317, 318})
    {
        // Starts out valid on purpose: the getter has to overwrite it with an invalid value, and
        // one that returned true without touching it would be caught. The chainage below starts at
        // 3.0 for the same reason.
        KRT::ValueC oValue(1.0);
        ASSERT_TRUE(oData.GetDouble(nId, oValue)) << nId;
        EXPECT_FALSE(oValue.IsValid()) << nId;
    }
    KRT::ChainageC oChainage(3.0);
    ASSERT_TRUE(oData.GetChainage(303, oChainage));
    EXPECT_FALSE(oChainage.IsValid());
    StringC strName;
    ASSERT_TRUE(oData.GetStr(326, strName));
    EXPECT_EQ(StringC(L"StringLine2"), strName);
    ASSERT_TRUE(oData.SetDouble(319, KRT::ValueC(12.0)));
    // The call succeeds although the value is invalid. Item 319 goes from 12.0 back to its reset
    // value 6.5 and does not become invalid.
    EXPECT_TRUE(oData.SetDouble(319, KRT::ValueC()));
    KRT::ValueC oLast;
    ASSERT_TRUE(oData.GetDouble(319, oLast));
    EXPECT_EQ(6.5, oLast.GetDbl()) << "an invalid value resets the item";
    // 320 and 310 are no double items of this data, and both setter and getter say so by returning
    // false.
    EXPECT_FALSE(oData.SetDouble(320, KRT::ValueC(1.0)));
    EXPECT_FALSE(oData.GetDouble(310, oLast));
}

class ScanModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Process id and test name make the folder unique, so tests running side by side do not
        // delete each other's job.
        m_oRoot = std::filesystem::temp_directory_path() /
                  ("scanmodel_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot);
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "settings").string());
        // The data root has to be set before the connection opens and the job is created, since
        // the job is to land in this folder.
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        Config()->SetDefaults();
        UTL::SetReportSink(nullptr);
        // The job is closed before its folder is removed. It also holds a pointer to the
        // connection, which is declared ahead of it and so outlives it in any case.
        m_poJob.reset();
        std::filesystem::remove_all(m_oRoot);
    }
    static TM* Config() { return dynamic_cast<TM*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelConfiguration)); }
    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
};

TEST_F(ScanModelTest, TheScanAreaLimitsAreAnnouncedAndDroppedWithTheScanArea)
{
    CVN::ScanModelC oModel;
    EXPECT_EQ(CVN::ScanModelC::SCAN_Ready, oModel.GetScanState());
    EXPECT_FALSE(oModel.IsScanAreaEnabled());
    EXPECT_NE(nullptr, dynamic_cast<CVN::ScanModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelScan)));
    RecorderC oRecorder;
    oModel.GetNotifier().Attach(&oRecorder);
    oModel.SetScanAreaEnabled(true);
    for (const int nId : {308, 309, 311, 312})
        oModel.SetDouble(nId, KRT::ValueC(nId / 100.0));
    oModel.SetDouble(345, KRT::ValueC(0.25));
    for (const int nId : {303, 305, 306})
        oModel.SetChainage(nId, KRT::ChainageC(40.0));
    // Of the eight items set, these four are announced; 309, 312, 345 and 303 change silently. The
    // list follows the order of the calls above, not the item numbers.
    EXPECT_EQ((std::vector<long>{308, 311, 305, 306}), oRecorder.m_vecIds);
    oModel.SetScanAreaEnabled(false);
    for (const int nId : {308, 309, 311, 312})
        EXPECT_FALSE(oModel.GetDouble(nId).IsValid()) << nId;
    EXPECT_EQ(0.25, oModel.GetDouble(345).GetDbl()) << "not of the scan area";
    EXPECT_TRUE(oModel.GetChainage(305).IsValid());
    // The recorder is declared after the model and so destroyed first; detaching keeps the
    // notifier from holding a pointer to it.
    oModel.GetNotifier().Detach(&oRecorder);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ScanModelTest, TheTemporaryIntervalIsKeptInItsSetOfVersionZeroOnly)
{
    {
        // This model ends with the block, so the 0.75 read below can come from the saved set
        // alone.
        CVN::ScanModelC oModel;
        oModel.SetDouble(345, KRT::ValueC(0.75));
        ASSERT_TRUE(oModel.SaveApplDefaults());
    }
    CVN::ScanModelC oModel;
    ASSERT_TRUE(oModel.LoadApplDefaults());
    EXPECT_EQ(0.75, oModel.GetDouble(345).GetDbl());
    // Writes the same set again as version 1 with 2.0 in it. Loading must refuse it and leave the
    // fresh model at its reset value 0.5.
    ConfigSetArchiveC oNewer(10130, 11, ConfigSetArchiveC::MODE_Write);
    oNewer.SetVersionNumber(1);
    oNewer.WriteDouble(2.0);
    ASSERT_TRUE(oNewer.Store());
    CVN::ScanModelC oFresh;
    EXPECT_FALSE(oFresh.LoadApplDefaults());
    EXPECT_EQ(0.5, oFresh.GetDouble(345).GetDbl());
}

TEST_F(ScanModelTest, AScannedPointKeepsTheProfilePlaneAndTheChainageLimit)
{
    const struct
    {
        short nProfileType;
        const wchar_t* pszMode;
    } aCases[] = {{0, L"Vertical"}, {1, L"Tilted"}};
    ASSERT_TRUE(Config()->SetItemVal(TM::MI_dAutoPositChainLimit, 0.04));
    int nPoint = 0;
    for (const auto& oCase : aCases)
    {
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_nTunnelProfileType, oCase.nProfileType));
        CVN::ScanModelC oModel;
        oModel.SetDouble(328, KRT::ValueC(0.01));
        ODM::DbPointS oPoint;
        // The points become S1 and S2, so the second case does not meet the record of the first.
        oPoint.m_strId = L"S" + std::to_wstring(++nPoint);
        const ODM::DbObjectC oStored = m_poJob->StorePoint(oPoint);
        ASSERT_TRUE(oModel.StorePointResults(oStored));
        const ODM::DbGenericResultC oRecord = m_poJob->FindRecord(oStored, "CVPoints");
        ODM::DbVariantC oValue;
        ASSERT_TRUE(oRecord.GetField("_ScanMode", oValue));
        EXPECT_EQ(std::wstring(oCase.pszMode), std::wstring(oValue.GetWText()));
        ASSERT_TRUE(oRecord.GetField("_ChainLimit", oValue));
        EXPECT_EQ(0.04, oValue.GetDouble());
        // The 0.01 set as item 328 on the model comes back under this field, while the chainage
        // limit above comes from the configuration.
        ASSERT_TRUE(oRecord.GetField("_DeltaTunnelSurf", oValue));
        EXPECT_EQ(0.01, oValue.GetDouble());
    }
    const ODM::DbObjectC oApplication = m_poJob->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, 10040));
    CV::DbHeaderAccessorC oHeader;
    oHeader.Attach(m_poJob->CreateRecord(oApplication, "CVJob").GetHandle());
    // A fresh model is enough here: the method name does not depend on anything set before.
    CVN::ScanModelC().SetMethodName(oHeader);
    EXPECT_STREQ("Scan Profile", oHeader.GetTaskType());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
TEST_F(ScanModelTest, DuringAnAutomaticRunOnlyTheProfileCheckHoldsAPointBack)
{
    using SMC = CVN::ScanModelC;
    struct CaseS
    {
        const char* pszCase;
        bool bCheck;
        short nType;
        unsigned long ulState;
        bool bAsked;
    };
    const CaseS aoCases[] = {
        {"no quality check", false, TM::QUAL_Profile, SMC::SCAN_Ready, false},
        {"ready, the profile check", true, TM::QUAL_Profile, SMC::SCAN_Ready, true},
        {"a run, the profile check", true, TM::QUAL_Profile, SMC::SCAN_TargetProfile, true},
        {"a free run, another check", true, 0, SMC::SCAN_FreeProfile, false},
        {"by hand in a run, the profile check", true, TM::QUAL_Profile, SMC::SCAN_FreeProfile | SMC::SCAN_Manual, true},
    };
    size_t nAsked = 0;
    // The lambda counts the boxes through a reference to the local nAsked. It must be taken out at
    // the end of the test, as this fixture's TearDown does not do it.
    GUI::AppManagerC::Instance().SetModalAnswer([&nAsked](const GUI::MessageDialogC&) {
        ++nAsked;
        return std::optional<GUI::KeyC>(GUI::KeyC::Function(0));
    });
    CVN::ScanModelC oModel;
    // 0.15 m off the profile against a limit of 0.10.
    oModel.SetDouble(328, KRT::ValueC(0.15));
    ASSERT_TRUE(Config()->SetItemVal(TM::MI_dQualityProfileLimit, 0.10));
    for (const CaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        nAsked = 0;
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_bQualityCheck, oCase.bCheck));
        ASSERT_TRUE(Config()->SetItemVal(TM::MI_nQualityCheckType, oCase.nType));
        // The states are flags that can be combined, as in the last case; clearing first keeps
        // those of the case before out of this one.
        oModel.ClearState();
        oModel.SetState(oCase.ulState, 0, false);
        // NO to the question holds the point back.
        EXPECT_EQ(oCase.bAsked, oModel.ConfirmTolerance());
        EXPECT_EQ(oCase.bAsked ? 1u : 0u, nAsked);
    }
    GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
}

} // namespace
