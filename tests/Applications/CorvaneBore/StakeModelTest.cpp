// The stake model of the face and profile stake-out: its items' defaults and resets, the
// drilling pattern's walk, the point record and the method name by the active method.
#include "CVN_ShotDiagramContainer.h"
#include "CVN_StakeData.h"
#include "CVN_StakeModel.h"
#include "TunnelMethods.h"

#include "ABL/ReportDbError.h"
#include "CV_HeaderAccessor.h"
#include "CV_ModelManager.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace
{
// A default-constructed object is read through its typed getters. A getter's return value says
// whether the id is an item of that type; whether the item holds a value is a separate question,
// asked of the value itself.
TEST(StakeDataTest, ANewObjectHoldsEveryItemAtItsDefault)
{
    const CVN::StakeDataC oData;
    EXPECT_EQ(51, oData.GetDataKind());
    const struct
    {
        int nId;
        std::optional<double> oDefault;
    } aDoubles[] = {{320, 0.0}, {321, 0.0}, {323, 1.0}, {334, 0.0}, {339, std::nullopt}, {340, std::nullopt},
                    {341, std::nullopt}, {346, 0.0}, {347, 0.0}, {348, std::nullopt}};
    // Both answers are checked for each id: 339 must be found as a double (true) and yet come back
    // without a value, while 320 must be found and hold 0.0. Treating "no value" as 0.0 would pass
    // for 320 and fail for 339.
    for (const auto& oCase : aDoubles)
    {
        KRT::ValueC oValue;
        ASSERT_TRUE(oData.GetDouble(oCase.nId, oValue)) << oCase.nId;
        EXPECT_EQ(oCase.oDefault.has_value(), oValue.IsValid()) << oCase.nId;
        if (oCase.oDefault)
        {
            EXPECT_EQ(*oCase.oDefault, oValue.GetDbl()) << oCase.nId;
        }
    }
    KRT::ValueC oTolerance;
    ASSERT_TRUE(oData.GetDouble(360, oTolerance));
    // The expected figure is written with four digits, so it is compared within 1e-8 rather than
    // exactly.
    EXPECT_NEAR(4.712e-5, oTolerance.GetDbl(), 1e-8);
    for (const auto& [nId, lDefault] : {std::pair{322, 1L}, std::pair{324, 0L}, std::pair{353, 5L}, std::pair{357, 0L},
                                        std::pair{361, 30L}})
    {
        // The start value of -1 is none of the expected defaults, so a getter that returned true
        // without writing would be noticed. The bools below start at true for the same reason.
        long lValue = -1;
        ASSERT_TRUE(oData.GetLong(nId, lValue)) << nId;
        EXPECT_EQ(lDefault, lValue) << nId;
    }
    for (const int nId : {349, 350, 351, 354, 355})
    {
        bool bValue = true;
        ASSERT_TRUE(oData.GetBool(nId, bValue)) << nId;
        EXPECT_FALSE(bValue) << nId;
    }
    StringC strName;
    ASSERT_TRUE(oData.GetStr(325, strName));
    EXPECT_EQ(StringC(L"StringLine1"), strName);
    ASSERT_TRUE(oData.GetStr(358, strName));
    EXPECT_TRUE(strName.IsEmpty());
    GMP::Point3DC oPoint;
    ASSERT_TRUE(oData.GetPoint(359, oPoint));
    EXPECT_TRUE(oPoint.IsEmpty());
    KRT::ValueC oOther;
    EXPECT_FALSE(oData.GetDouble(328, oOther));
    EXPECT_FALSE(oData.GetDouble(322, oOther)) << "a long item is no double";
}

TEST(StakeDataTest, AChainageWithoutValueResetsItsItemAndTheStationChainageHasNoReset)
{
    CVN::StakeDataC oData;
    ASSERT_TRUE(oData.SetChainage(352, KRT::ChainageC(75.0)));
    EXPECT_TRUE(oData.SetChainage(352, KRT::ChainageC()));
    // It starts with a valid 1.0, so the missing value checked below must have been written by the
    // getter.
    KRT::ChainageC oChainage(1.0);
    ASSERT_TRUE(oData.GetChainage(352, oChainage));
    EXPECT_FALSE(oChainage.IsValid());
    ASSERT_TRUE(oData.SetChainage(338, KRT::ChainageC(12.0)));
    // The refused reset must also leave the value alone: 12.0 has to survive both this call and
    // ResetAll.
    EXPECT_FALSE(oData.ResetItem(338));
    oData.ResetAll();
    ASSERT_TRUE(oData.GetChainage(338, oChainage));
    EXPECT_EQ(12.0, oChainage.GetDbl()) << "kept through a reset of everything";
    // Set without value, it has none.
    EXPECT_TRUE(oData.SetChainage(338, KRT::ChainageC()));
    ASSERT_TRUE(oData.GetChainage(338, oChainage));
    EXPECT_FALSE(oChainage.IsValid());
    // Reset means back to the default, not to "no value": 323 goes from 0.25 to 1.0, whereas 352
    // above ends without a value because that is its reset state.
    ASSERT_TRUE(oData.SetDouble(323, KRT::ValueC(0.25)));
    ASSERT_TRUE(oData.ResetItem(323));
    KRT::ValueC oValue;
    ASSERT_TRUE(oData.GetDouble(323, oValue));
    EXPECT_EQ(1.0, oValue.GetDbl());
}

TEST(ShotDiagramTest, TheCurrentPointWalksWithinThePattern)
{
    CVN::ShotDiagramContainerC oPattern;
    EXPECT_EQ(0u, oPattern.GetCount());
    EXPECT_FALSE(oPattern.GetSelectedPoint());
    // With no points, moving to the last one leaves the pattern at its start, so IsFirst still
    // holds.
    oPattern.MoveToEnd(true);
    EXPECT_TRUE(oPattern.IsFirst());
    EXPECT_TRUE(oPattern.IsEmpty());
    for (const double dOffset : {-1.5, 0.0, 1.5})
        oPattern.AddPoint(GMP::RefCountPtrC<CVN::ShotDiagramPointC>(
            new CVN::ShotDiagramPointC(KRT::ValueC(dOffset), KRT::ValueC(2.0))));
    EXPECT_EQ(3u, oPattern.GetCount());
    // Adding points does not move the current index: after three additions it is still on the
    // first one, -1.5.
    EXPECT_EQ(-1.5, oPattern.GetSelectedPoint()->m_oHorOffset.GetDbl());
    // A refused move returns false and keeps the index. From 0 the step back is refused, two steps
    // forward reach 2, and the third is refused, which leaves the point at 1.5.
    EXPECT_FALSE(oPattern.MovePrevious());
    EXPECT_TRUE(oPattern.MoveNext());
    EXPECT_TRUE(oPattern.MoveNext());
    EXPECT_FALSE(oPattern.MoveNext());
    EXPECT_EQ(1.5, oPattern.GetSelectedPoint()->m_oHorOffset.GetDbl());
    // The flag chooses the end: false goes to the first point, true to the last.
    oPattern.MoveToEnd(false);
    EXPECT_EQ(-1.5, oPattern.GetSelectedPoint()->m_oHorOffset.GetDbl());
    oPattern.MoveToEnd(true);
    EXPECT_EQ(1.5, oPattern.GetSelectedPoint()->m_oHorOffset.GetDbl());
    EXPECT_TRUE(oPattern.IsLast());
    EXPECT_TRUE(oPattern.SetSelectedIndex(1));
    // Valid indices run from 0 to count - 1, so 3 is refused with three points and the selection
    // stays at 1, whose offset is 0.0.
    EXPECT_FALSE(oPattern.SetSelectedIndex(3));
    EXPECT_EQ(0.0, oPattern.GetSelectedPoint()->m_oHorOffset.GetDbl());
    EXPECT_FALSE(oPattern.GetPointAt(3));
}

// An empty pattern is neither at its last point nor held at it: a step forward leaves the
// current index beyond the points.
TEST(ShotDiagramTest, AnEmptyPatternStepsBeyondItsPoints)
{
    CVN::ShotDiagramContainerC oPattern;
    EXPECT_FALSE(oPattern.IsLast());
    EXPECT_FALSE(oPattern.MovePrevious());
    // True here does not mean that a point is selected. Code that walks a pattern which may be
    // empty has to test the selected point as well as the result of the move.
    EXPECT_TRUE(oPattern.MoveNext());
    EXPECT_FALSE(oPattern.GetSelectedPoint());
    EXPECT_FALSE(oPattern.HasSelectedPoints());
}

// Gives each test a job database of its own in a temporary directory, and puts back the
// process-wide state the tests change: injected faults, the active method and the report sink.
class StakeModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test runs going on at the same time out of each other's directory;
        // what an earlier run with the same id left behind is removed first.
        m_oRoot = std::filesystem::temp_directory_path() / ("stakemodel_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot);
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_poJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        m_poJob->OpenJob(StringC(L"Meas"), ODM::DbDatabaseC::OM_OpenOrCreate);
        // The sink only swallows the report text. Assertions are still counted, and the count is
        // cleared here so that a test can expect an exact number.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
    }
    void TearDown() override
    {
        // Injected faults go first, so that a failing commit set up by one test cannot reach the
        // clean-up or the next test.
        ODM::DbFaultC::Clear();
        TunnelMethods::Container()->SetActiveSetoutMethod(0);
        UTL::SetReportSink(nullptr);
        // The job is released before its directory is deleted.
        m_poJob.reset();
        std::filesystem::remove_all(m_oRoot);
    }
    std::filesystem::path m_oRoot;
    ODM::DbConnectionC m_oConnection;
    // Declared after the connection because it holds a pointer to it: members are destroyed in
    // reverse order, so the connection outlives the job.
    std::unique_ptr<ODM::DbDatabaseC> m_poJob;
};

TEST_F(StakeModelTest, AStakedPointKeepsItsDefinitionDesignPositionAndTheCorrectionsThatHoldAValue)
{
    CVN::StakeModelC oModel;
    EXPECT_FALSE(oModel.IsJumboCheckRequested());
    EXPECT_FALSE(oModel.IsDistanceMeasured());
    EXPECT_EQ(0u, oModel.GetShotDiagram()->GetCount());
    EXPECT_NE(nullptr, dynamic_cast<CVN::StakeModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelStakeout)));
    // The northing and the jumbo angles are deliberately left unset, so that the record shows the
    // difference between a value of 0, which is written, and no value, which leaves the field out.
    oModel.SetDouble(320, KRT::ValueC(6.25));
    oModel.SetDouble(CV::MVI_DefEst, KRT::ValueC(3100.5));
    oModel.SetDouble(CV::MVI_DefHgt, KRT::ValueC(402.1));
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"F1";
    // The point has to be stored first: its results go into a CVPoints record found through the
    // object returned here.
    const ODM::DbObjectC oStored = m_poJob->StorePoint(oPoint);
    ASSERT_TRUE(oModel.StorePointResults(oStored));
    const ODM::DbGenericResultC oRecord = m_poJob->FindRecord(oStored, "CVPoints");
    ODM::DbVariantC oValue;
    ASSERT_TRUE(oRecord.GetField("_DistAlongProf", oValue));
    EXPECT_EQ(6.25, oValue.GetDouble());
    ASSERT_TRUE(oRecord.GetField("_ProfileOffset", oValue)) << "0 by default";
    EXPECT_EQ(0.0, oValue.GetDouble());
    ASSERT_TRUE(oRecord.GetField("_DesignPtEasting", oValue));
    EXPECT_EQ(3100.5, oValue.GetDouble());
    EXPECT_FALSE(oRecord.GetField("_DesPtNorthing", oValue));
    EXPECT_FALSE(oRecord.GetField("_JumboHzAngCorr", oValue)) << "no jumbo guidance computed";
    EXPECT_FALSE(oRecord.GetField("_JumboVtAngCorr", oValue));
    // A null object is refused by the return value alone; the assertion count below stays at 0.
    EXPECT_FALSE(oModel.StorePointResults(ODM::DbObjectC()));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StakeModelTest, ADatabaseErrorCommitsNothingOfTheStakedPoint)
{
    CVN::StakeModelC oModel;
    oModel.SetDouble(339, KRT::ValueC(0.01));
    oModel.SetDouble(CV::MVI_DefEst, KRT::ValueC(3100.5));
    ODM::DbPointS oPoint;
    oPoint.m_strId = L"F2";
    const ODM::DbObjectC oStored = m_poJob->StorePoint(oPoint);
    // Armed only after the point has been stored, so the failure hits the commit of the results
    // and not that of the point.
    ODM::DbFaultC::FailAt("Commit", 1);
    UTL::ClearAssertionReports();
    // This counter is compared with its value before the call, since earlier errors in the same
    // process may already have raised it.
    const unsigned long ulReported = ABL::GetDbErrorReportCount();
    EXPECT_FALSE(oModel.StorePointResults(oStored));
    EXPECT_TRUE(m_poJob->FindRecord(oStored, "CVPoints").IsNull());
    // The refusal is the surveyor's to know, told once by its box; it is no assertion.
    EXPECT_EQ(ulReported + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(StakeModelTest, TheHeaderNamesTheStakeMethodThatIsActive)
{
    const ODM::DbObjectC oApplication = m_poJob->CreateApplication(ODM::DbApplicationC(L"ApplCorvane", 1, 10040));
    for (const auto& [lMethod, pszName] : {std::pair{51L, "Stake Face"}, std::pair{52L, "Stake Profile"}})
    {
        ASSERT_TRUE(TunnelMethods::Activate(lMethod));
        CV::DbHeaderAccessorC oHeader;
        // Each pass attaches a new record, so the name read back cannot be left over from the pass
        // before.
        oHeader.Attach(m_poJob->CreateRecord(oApplication, "CVJob").GetHandle());
        // A temporary model is enough, because the name follows the active method and not anything
        // set in the model.
        CVN::StakeModelC().SetMethodName(oHeader);
        EXPECT_STREQ(pszName, oHeader.GetTaskType());
    }
    // 551 is neither of the two stake methods: the model asserts once and leaves the field
    // unwritten. As the count was cleared in SetUp, exactly 1 also proves that the two passes
    // above raised none.
    ASSERT_TRUE(TunnelMethods::Activate(551));
    CV::DbHeaderAccessorC oHeader;
    oHeader.Attach(m_poJob->CreateRecord(oApplication, "CVJob").GetHandle());
    CVN::StakeModelC().SetMethodName(oHeader);
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    ODM::DbVariantC oValue;
    EXPECT_FALSE(oHeader.GetField("_TaskType", oValue));
}
} // namespace
