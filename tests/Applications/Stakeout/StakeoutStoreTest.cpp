// What is recorded when a staked point is stored: its stake-out result, the design
// point's staked mark, the DTM names.
#include "ABL/ReportDbError.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"
#include "STO_ApplSettingsAccessor.h"
#include "STO_PointResultAccessor.h"
#include "StakeoutControllerFixture.h"

namespace
{
using StakeoutTest::PositionC;
using StakeoutTest::StakeoutControllerTest;
using STO::DeltaValueC;
using STO::ACS::DbStakeOutPointResultAccessorC;

// Tests of storing a staked point, built on the shared controller fixture. A test normally starts
// the controller, chooses a design point in the model, stores a measured point and hands its
// object to the controller; an accessor attached to that same object then reads back what was
// written.
class StakeoutStoreTest : public StakeoutControllerTest
{
protected:
    // A design point chosen for staking, as the stake page hands it to the model.
    ODM::DbObjectC ChooseDesignPoint(ODM::DbDatabaseC& oJob, const wchar_t* pszId, double dEast, double dNorth)
    {
        // The point is stored and then loaded again because the model needs the unique id, which
        // is known only from the stored record.
        StorePoint(oJob, pszId, dEast, dNorth);
        const ODM::DbObjectC oRef = oJob.FindPoint(StringC(pszId));
        ODM::DbPointS oPoint;
        oJob.LoadPoint(oRef, oPoint);
        m_poModel->SetStakePtId(StringC(pszId));
        // The unique id travels as decimal text next to the point id. Without it nothing counts as
        // chosen: MarkDesignPointStaked returns false once this value is empty.
        m_poModel->SetStakePtIdUnique(StringC::Format(L"%lu", oPoint.m_ulUniqueId));
        return oRef;
    }
    // Puts a measured point into the measurement job without any stake-out result. Pass an id of
    // your own where a test stores more than one point, as the fault test does with S1, S2 and so
    // on.
    ODM::DbObjectC StoreStaked(const wchar_t* pszId = L"S1")
    {
        StorePoint(*m_poMeas, pszId, 100.01, 200.02);
        return m_poMeas->FindPoint(StringC(pszId));
    }
    // Gives the model the differences a result is built from. An empty height becomes an invalid
    // delta, not a valid zero, and left/right is invalid throughout, so a test can see that
    // invalid values are left out.
    void SetDifferences(std::optional<double> odHeight)
    {
        m_poModel->SetDeltaEast(DeltaValueC(true, 0.03));
        m_poModel->SetDeltaNorth(DeltaValueC(true, 0.04));
        m_poModel->SetDeltaHeight(DeltaValueC(odHeight.has_value(), odHeight.value_or(0.0)));
        m_poModel->SetAzimuth(DeltaValueC(true, 1.25));
        m_poModel->SetDeltaInOut(DeltaValueC(true, -0.01));
        m_poModel->SetDeltaLeftRight(DeltaValueC(false, 0.0));
    }
    // Asks for the field itself instead of its value, which tells a field that was never written
    // from one that holds zero.
    static bool Has(DbStakeOutPointResultAccessorC& oResult, const char* pszField)
    {
        ODM::DbVariantC oValue;
        return oResult.GetField(pszField, oValue);
    }
};

TEST_F(StakeoutStoreTest, TheResultKeepsEveryValidDifferenceAndCutOrFillBySign)
{
    struct CaseS
    {
        std::optional<double> odHeight;
        const char* pszCutFill;
    };
    // The sign of the height difference decides: -0.012 is a cut, 0.02 a fill, and exactly 0.0
    // counts as fill. With no valid height there is neither.
    const CaseS aCases[] = {{-0.012, "Cut"}, {0.0, "Fill"}, {0.02, "Fill"}, {{}, nullptr}};
    Start();
    ChooseDesignPoint(*m_poDesign, L"D1", 100.0, 200.0);
    int nPoint = 0;
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(nPoint);
        SetDifferences(oCase.odHeight);
        // A new id for each case, S1 to S4, so that fields written for an earlier case cannot
        // satisfy a later one. The trace above shows the index before it is raised, 0 to 3.
        const std::wstring strId = L"S" + std::to_wstring(++nPoint);
        // The position 1.0, 1.0 is far from the design point on purpose: the expected 0.03 and
        // 0.04 can only come from the model's differences, not from the coordinates stored here.
        StorePoint(*m_poMeas, strId.c_str(), 1.0, 1.0);
        const ODM::DbObjectC oStaked = m_poMeas->FindPoint(StringC(strId));
        ASSERT_TRUE(m_poController->StorePointResult(oStaked));
        DbStakeOutPointResultAccessorC oResult(m_poMeas.get());
        oResult.Attach(oStaked);
        EXPECT_DOUBLE_EQ(0.03, oResult.GetStakeDiffEast());
        EXPECT_DOUBLE_EQ(0.04, oResult.GetStakeDiffNorth());
        // The plane distance is derived from the two differences: the root of 0.03² + 0.04² is
        // 0.05.
        EXPECT_DOUBLE_EQ(0.05, oResult.Get2dCoordDiff());
        EXPECT_DOUBLE_EQ(1.25, oResult.GetAzimuth());
        EXPECT_DOUBLE_EQ(-0.01, oResult.GetDiffInOut());
        // The left/right delta was set as invalid, so its field must be absent, not zero.
        EXPECT_FALSE(Has(oResult, "_DiffLeftRight"));
        // All four fields depend on the height difference, the 3D distance included, so they are
        // written together or not at all.
        for (const char* pszField : {"_1dCoordDiff", "_StakeDiffHeight", "_3dCoordDiff", "_CutFill"})
        {
            EXPECT_EQ(oCase.odHeight.has_value(), Has(oResult, pszField)) << pszField;
        }
        if (oCase.pszCutFill != nullptr)
        {
            EXPECT_STREQ(oCase.pszCutFill, oResult.GetCutFill());
            EXPECT_DOUBLE_EQ(*oCase.odHeight, oResult.GetStakeDiffHeight());
        }
    }
    // The model also keeps a flag that a point was stored. It starts as false here, so a missing
    // value and a false one both fail the check.
    bool bStored = false;
    EXPECT_TRUE(m_poModel->GetValue(StringC(L"StkPntStored"), bStored) && bStored);
}

TEST_F(StakeoutStoreTest, HeightOffsetAndDtmHeightFollowTheSettings)
{
    struct CaseS
    {
        long lUseOffset;
        long lDtmUse;
        bool bDtmJob;
        bool bOffsetWritten;
        bool bDtmHeight;
    };
    // One row for each combination: the offset is written when its switch is on, and the DTM
    // height mark needs both the DTM setting and an open DTM job.
    const CaseS aCases[] = {
        {STO::YES, 0, false, true, false},
        {STO::NO, 0, false, false, false},
        {STO::NO, 2, true, false, true},
        // DTM and points without a DTM job: the heights did not come from a DTM.
        {STO::NO, 2, false, false, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.lUseOffset << " " << oCase.lDtmUse << " " << oCase.bDtmJob);
        // The test framework prepares the fixture once per test, not per row. Tearing it down and
        // setting it up by hand gives each row a new controller and new settings; the framework's
        // own teardown then ends the last row.
        TearDown();
        SetUp();
        std::unique_ptr<ODM::DbDatabaseC> poDtm;
        if (oCase.bDtmJob)
        {
            poDtm = OpenJob(L"Ground", ABL::AppSystemInfoC::JM_DtmJob);
        }
        m_oConfig->SetUseHeightOffset(oCase.lUseOffset);
        // The offset is 0.25 in all rows, so where the field is missing the switch is the reason
        // and not an offset of zero.
        m_oConfig->SetHeightOffset(0.25);
        m_oConfig->SetDtmUse(oCase.lDtmUse);
        // Job and settings are in place before the controller starts, so it runs on the row's
        // values from the beginning.
        Start();
        const ODM::DbObjectC oStaked = StoreStaked();
        ASSERT_TRUE(m_poController->StorePointResult(oStaked));
        DbStakeOutPointResultAccessorC oResult(m_poMeas.get());
        oResult.Attach(oStaked);
        EXPECT_EQ(oCase.bOffsetWritten, Has(oResult, "_HeightOffset"));
        if (oCase.bOffsetWritten)
        {
            EXPECT_DOUBLE_EQ(0.25, oResult.GetHeightOffset());
        }
        EXPECT_EQ(oCase.bDtmHeight, oResult.GetDTMHgt());
        // The DTM job is taken out of the system-wide information before poDtm closes it at the
        // end of the pass, so no later row finds a job that is gone.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
    }
}

// A result always carries the design point's id and coordinates in this test, but a reference to
// the point object itself only where the point lies in the same database as the result.
TEST_F(StakeoutStoreTest, TheDesignPointIsReferencedOnlyFromItsOwnDatabase)
{
    Start();
    // The design job is another job than the measurement job.
    ChooseDesignPoint(*m_poDesign, L"D7", 100.0, 200.0);
    // This position differs from the stored D7. The result still has to show 100 and 200, which
    // proves that the coordinates of a chosen point are read from the design job and not from the
    // model's design position.
    m_poModel->SetDesignPos(PositionC(1.0, 2.0, 3.0, 3, PositionC::CK_Grid));
    const ODM::DbObjectC oStaked = StoreStaked();
    ASSERT_TRUE(m_poController->StorePointResult(oStaked));
    DbStakeOutPointResultAccessorC oResult(m_poMeas.get());
    oResult.Attach(oStaked);
    EXPECT_STREQ(L"D7", oResult.GetDesignPtID());
    EXPECT_DOUBLE_EQ(100.0, oResult.GetDesignPtEast());
    EXPECT_DOUBLE_EQ(200.0, oResult.GetDesignPtNorh());
    EXPECT_EQ(PositionC::CK_Grid, oResult.GetCrsKind());
    EXPECT_EQ(PositionC::GD_Local, oResult.GetGeodeticDatum());
    EXPECT_FALSE(Has(oResult, "_DesignPoint"));

    // Staking from the measurement job itself references the point.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, m_poMeas.get(), ODM::JobInfoC(),
                                            ODM::DEV_LocalMemory);
    // The measurement job now serves as the data job as well, so design point and staked point
    // share one database. That switch has to come before the point is chosen and stored.
    const ODM::DbObjectC oDesign = ChooseDesignPoint(*m_poMeas, L"D8", 5.0, 6.0);
    StorePoint(*m_poMeas, L"S2", 5.0, 6.0);
    const ODM::DbObjectC oSecond = m_poMeas->FindPoint(StringC(L"S2"));
    ASSERT_TRUE(m_poController->StorePointResult(oSecond));
    DbStakeOutPointResultAccessorC oOwn(m_poMeas.get());
    oOwn.Attach(oSecond);
    // GetDesignPoint needs an object to fill; the comparison uses what it returns.
    ODM::DbObjectC oRead;
    EXPECT_EQ(oDesign, oOwn.GetDesignPoint(oRead));
}

// With a manual stake the model's own point id and design position are the source, and a design
// point chosen earlier must not show through.
TEST_F(StakeoutStoreTest, AManualStakeKeepsTheTypedPositionAndTheSurveysPointId)
{
    m_poModel->SetValue(StringC(L"ManStake"), true);
    Start();
    // A design point chosen before is not the one staked by hand.
    ChooseDesignPoint(*m_poDesign, L"D1", 100.0, 200.0);
    // HAND1 is the id of the typed position. The measured point keeps its own id S1, so the two
    // cannot be mixed up in the result.
    m_poModel->SetPointId(StringC(L"HAND1"));
    PositionC oTyped(11.0, 22.0, 33.0, 3, PositionC::CK_Grid);
    oTyped.SetHeightKind(PositionC::HK_Orthometric);
    m_poModel->SetDesignPos(oTyped);
    const ODM::DbObjectC oStaked = StoreStaked();
    ASSERT_TRUE(m_poController->StorePointResult(oStaked));
    DbStakeOutPointResultAccessorC oResult(m_poMeas.get());
    oResult.Attach(oStaked);
    EXPECT_STREQ(L"HAND1", oResult.GetDesignPtID());
    EXPECT_DOUBLE_EQ(11.0, oResult.GetDesignPtEast());
    EXPECT_DOUBLE_EQ(22.0, oResult.GetDesignPtNorh());
    EXPECT_DOUBLE_EQ(33.0, oResult.GetDesignPtOrthoHt());
    // The typed height is orthometric, so the ellipsoidal field stays unwritten; the height kind
    // tells a reader which of the two to use.
    EXPECT_FALSE(Has(oResult, "_DesignPtEllHt"));
    EXPECT_EQ(PositionC::HK_Orthometric, oResult.GetHeightKind());
    EXPECT_FALSE(Has(oResult, "_DesignPoint"));
    // No job holds a point typed in by hand: nothing to mark.
    ODM::DbFaultC::FailAt(nullptr);
    // A database fault is armed, so success here shows that marking did not depend on a database
    // step.
    EXPECT_TRUE(m_poController->MarkDesignPointStaked());
    ODM::DbFaultC::Clear();
}

// Runs the store again and again with the fault one step later each time, until a run ends before
// the fault is reached. That covers the steps without the test having to know how many there are.
TEST_F(StakeoutStoreTest, ADatabaseErrorAtAnyStepLeavesNoPartOfTheResult)
{
    Start();
    ChooseDesignPoint(*m_poDesign, L"D1", 100.0, 200.0);
    SetDifferences(0.01);
    // Each database step in turn fails, from finding the design point to the last field,
    // each on a point of its own. Reading the job's coordinate system for the design point's conversion is a step too:
    // when it fails the converter takes the job as having none, the local design point
    // passes as it is, and the store goes on whole.
    unsigned nFailedStores = 0;
    for (unsigned nStep = 1; nStep <= 40; ++nStep)
    {
        SCOPED_TRACE(nStep);
        // The measured point is stored before the fault is armed; otherwise its own database steps
        // would use the fault up.
        const ODM::DbObjectC oStaked = StoreStaked(StringC::Format(L"S%u", nStep).Std().c_str());
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        // Emptied for each step, so the comparison below can demand exactly one message from this
        // store.
        m_vlMessages.clear();
        ODM::DbFaultC::FailAt(nullptr, nStep);
        const bool bStored = m_poController->StorePointResult(oStaked);
        // A fault disarms itself when it strikes. This has to be read before Clear, which would
        // make every run look like a failed one.
        const bool bFailed = ODM::DbFaultC::IsArmed() == false;
        ODM::DbFaultC::Clear();
        if (!bFailed)
        {
            EXPECT_TRUE(bStored);
            // Guards against a run that passes without touching the database: at least three steps
            // must have been hit before a store gets through.
            EXPECT_GT(nStep, 3u);
            break;
        }
        DbStakeOutPointResultAccessorC oResult(m_poMeas.get());
        oResult.Attach(oStaked);
        // The fault struck and the store still succeeded: the result must then be complete, with
        // no error reported.
        if (bStored)
        {
            EXPECT_EQ(ulReports, ABL::GetDbErrorReportCount());
            EXPECT_TRUE(Has(oResult, "_StakeDiffEast"));
            EXPECT_TRUE(Has(oResult, "_DTMHgt"));
            continue;
        }
        ++nFailedStores;
        // One failed step gives one report, not a further one for each field that could no longer
        // be written.
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
        EXPECT_EQ(std::vector<long>{10005012}, m_vlMessages) << "the result record's own report";
        EXPECT_FALSE(Has(oResult, "_StakeDiffEast"));
        EXPECT_FALSE(Has(oResult, "_DTMHgt"));
    }
    EXPECT_GT(nFailedStores, 3u);
    // The store itself was announced before the result failed.
    bool bStored = false;
    EXPECT_TRUE(m_poModel->GetValue(StringC(L"StkPntStored"), bStored) && bStored);
}

TEST_F(StakeoutStoreTest, TheDesignPointIsMarkedStakedAndTheNearestSearchPassesItOver)
{
    // D2 lies 3 m from the origin and D1 only 1 m, so D2 can be the nearest answer only if D1 is
    // passed over as staked.
    StorePoint(*m_poDesign, L"D2", 3.0, 0.0);
    Start();
    const ODM::DbObjectC oDesign = ChooseDesignPoint(*m_poDesign, L"D1", 1.0, 0.0);
    ODM::DbPointS oPoint;
    m_poDesign->LoadPoint(oDesign, oPoint);
    // Two further flags are set to see what marking does to them: of 0x04 and 0x40, marking adds
    // 0x08, removes 0x04 and keeps 0x40, which gives 0x48.
    m_poDesign->SetPointFlags(oDesign, oPoint.m_ulFlags | 0x04 | 0x40);
    ASSERT_TRUE(m_poController->MarkDesignPointStaked());
    // oPoint is a copy from before the mark, so the flags have to be loaded again.
    m_poDesign->LoadPoint(oDesign, oPoint);
    EXPECT_EQ(0x48u, oPoint.m_ulFlags);
    StringC strNext;
    ASSERT_TRUE(m_poController->FindNearestPoint(PositionC(0.0, 0.0, 0.0, 2, PositionC::CK_Grid), true, false, strNext));
    EXPECT_EQ(StringC(L"D2"), strNext);
    // Nothing chosen: nothing to mark, and it says so.
    m_poModel->SetStakePtIdUnique(StringC());
    // The counter is compared with its value just before the call, so assertions raised earlier do
    // not matter.
    const unsigned long ulAsserts = UTL::GetAssertionCount();
    EXPECT_FALSE(m_poController->MarkDesignPointStaked());
    EXPECT_EQ(ulAsserts + 1, UTL::GetAssertionCount());
}

TEST_F(StakeoutStoreTest, TheDtmNamesGoIntoTheStoredPointsSettings)
{
    // The job is owned by this test while the system information is given a plain pointer to it,
    // so it must be cleared there before the test ends.
    auto poDtm = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
    poDtm->OpenJob(StringC(L"Ground"), ODM::DbDatabaseC::OM_OpenOrCreate);
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, poDtm.get(),
                                            ODM::JobInfoC(StringC(L"Ground"), ODM::DEV_LocalMemory),
                                            ODM::DEV_LocalMemory);
    ABL::AppSystemInfoC::Instance()->SetLayerName(StringC(L"Terrain"));
    Start();
    const ODM::DbObjectC oStaked = StoreStaked();
    ASSERT_TRUE(m_poController->StoreDtmInfo(oStaked));
    STO::ACS::DbStakeOutApplSettingsAccessorC oSettings(m_poMeas.get());
    oSettings.Attach(oStaked);
    EXPECT_STREQ(L"Ground", oSettings.GetDTM_JobName());
    EXPECT_STREQ(L"Terrain", oSettings.GetDTM_LayerName());
    // The layer name is kept system-wide and would otherwise reach the tests that follow.
    ABL::AppSystemInfoC::Instance()->SetLayerName(StringC());
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
}

// A mark or DTM names the job refuses are told under their own numbers, so the surveyor knows
// which part of the stored point is missing.
TEST_F(StakeoutStoreTest, ARefusedMarkOrDtmNamesAreReportedUnderTheirOwnNumbers)
{
    Start();
    ChooseDesignPoint(*m_poDesign, L"D1", 1.0, 0.0);
    // Both points are in their jobs before the first fault is armed, so the faults strike the mark
    // and the DTM names and not this preparation.
    const ODM::DbObjectC oStaked = StoreStaked();
    ODM::DbFaultC::FailAt(nullptr);
    EXPECT_FALSE(m_poController->MarkDesignPointStaked());
    // The first fault was used up by the mark, so the second call needs one of its own.
    ODM::DbFaultC::FailAt(nullptr);
    EXPECT_FALSE(m_poController->StoreDtmInfo(oStaked));
    ODM::DbFaultC::Clear();
    // The order matters too: the refused mark comes first, then the refused DTM names.
    EXPECT_EQ((std::vector<long>{10005014, 10005011}), m_vlMessages);
}

TEST_F(StakeoutStoreTest, EveryPointStoredWhileStakingCarriesTheStakedRemark)
{
    Start();
    // With no remark given, marking fills in the default one; the second call below finds a remark
    // and must leave it alone.
    m_poController->MarkAsStaked();
    EXPECT_EQ(StringC(L"staked"), m_poModel->GetPointAnnotation());
    // A remark the surveyor gave stays.
    m_poModel->SetPointAnnotation(StringC(L"kerb"));
    m_poController->MarkAsStaked();
    EXPECT_EQ(StringC(L"kerb"), m_poModel->GetPointAnnotation());
}
} // namespace
