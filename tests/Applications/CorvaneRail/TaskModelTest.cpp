// The rail task model: the rail choices of a task record read and written (a record of
// the road's without them, a rail of none), which methods keep the rail with their
// selection, resets, the task defaults' archive and the task names of the methods.
#include "RailFixture.h"

#include "CVL_TaskAccessor.h"
#include "CV_SetoutMethodContainer.h"
#include "ODM/DbGenericResultC.h"

using namespace RailTest;
using namespace CVL;

namespace
{
// Gives each test one application, one empty task record and a rail accessor attached to that
// record. Tests that store once per method make further records with NewTask.
class TaskModelTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseDemoRail();
        m_oApplication = m_poJob->CreateApplication(ODM::DbApplicationC(L"ApplRail", 1, ODM::DbApplicationC::AT_Rail));
        // The record is created under m_oApplication, so the application has to exist first, and
        // the accessor can be attached only once there is a record.
        m_oRecord = NewTask();
        m_oAccessor.Attach(m_oRecord);
    }
    void TearDown() override
    {
        Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
        RailFixture::TearDown();
    }

    // The record is made in the road accessor's table and nothing rail-specific is written to it,
    // so a rail field is found in it only after something has stored one.
    ODM::DbGenericResultC NewTask()
    {
        return m_poJob->CreateRecord(m_oApplication, CV::DbRoadTaskAccessorC::GetStaticTableName());
    }

    ODM::DbObjectC m_oApplication;
    ODM::DbGenericResultC m_oRecord;
    TaskAccessorC m_oAccessor;
};

TEST_F(TaskModelTest, ARoadTaskRecordReadsTheRailDefaults)
{
    EXPECT_EQ(m_oAccessor.GetSelectedRail(), 1);
    EXPECT_EQ(m_oAccessor.GetRuleSensorPosition(), 1);
    EXPECT_EQ(m_oAccessor.GetChainDirection(), 0);
    EXPECT_EQ(m_oAccessor.GetRailDirector(), 3);
}

TEST_F(TaskModelTest, TheRailChoicesComeBackFromTheRecord)
{
    LoadLayer("Track");
    // Rail 0 selects line RL, 1 the centre line TC and 2 RR. All cases share one record and the
    // last holds just the defaults, so storing must write defaults too: otherwise rail 2 and
    // director 2 of the case before would come back.
    const struct
    {
        int nRail;
        int nSensor;
        int nDirection;
        int nDirector;
        const char* pszMainLine;
    } aCases[] = {{0, 0, 1, 4, "RL"}, {2, 1, 0, 2, "RR"}, {1, 1, 0, 3, "TC"}};
    for (const auto& oCase : aCases)
    {
        TaskModel()->SelectRail(oCase.nRail);
        TaskModel()->SetRuleSensorPosition(oCase.nSensor);
        TaskModel()->SetChainageIncrement(oCase.nDirection);
        TaskModel()->SetRailDirector(oCase.nDirector);
        TaskModel()->StoreTaskExtra(&m_oAccessor);
        // The model is moved away from the stored values before loading. Sensor position 7 occurs
        // in no case, so a load that left it alone would fail the check.
        TaskModel()->SelectRail(1);
        TaskModel()->Reset(2);
        TaskModel()->SetRuleSensorPosition(7);
        TaskModel()->LoadTaskExtra(&m_oAccessor);
        EXPECT_EQ(TaskModel()->GetSelectedRail(), oCase.nRail);
        EXPECT_EQ(TaskModel()->GetUserSelectedRail(), oCase.nRail);
        EXPECT_EQ(TaskModel()->GetRuleSensorPosition(), oCase.nSensor);
        EXPECT_EQ(TaskModel()->GetChainageIncrement(), oCase.nDirection);
        EXPECT_EQ(TaskModel()->GetRailDirector(), oCase.nDirector);
        GMP::RefCountPtrC<KRT::StringlineC> spMain;
        // Loading has to select the line again as well as the number, so the line's name is
        // checked.
        TaskModel()->GetSelectedStringline(spMain, CV::ObjectWizardModelC::LINE_Mid);
        ASSERT_TRUE(spMain) << oCase.pszMainLine;
        EXPECT_EQ(spMain->GetStringlineName(), oCase.pszMainLine);
    }
    EXPECT_TRUE(Assertions().empty());
}

// A rail of none is kept in the record's byte as 255 and comes back as none, selecting
// no line.
TEST_F(TaskModelTest, NoRailIsStoredAs255AndReadBackAsNone)
{
    LoadLayer("Track");
    TaskModel()->SelectRail(2);
    TaskModel()->SelectRail(-1);
    TaskModel()->StoreTaskExtra(&m_oAccessor);
    // The field is read directly here because the accessor's getter turns 255 back into -1.
    ODM::DbVariantC oStored;
    ASSERT_TRUE(m_oAccessor.GetField("_SelectedRail", oStored));
    EXPECT_EQ(oStored.GetLongLong(), 255);
    TaskModel()->SelectRail(0);
    TaskModel()->LoadTaskExtra(&m_oAccessor);
    EXPECT_EQ(TaskModel()->GetSelectedRail(), -1);
    EXPECT_EQ(m_oAccessor.GetSelectedRail(), -1);
    // The track is loaded, so the missing line comes from the selection of none and not from an
    // absent track.
    EXPECT_FALSE(TaskModel()->GetSelectedRailLine());
}

TEST_F(TaskModelTest, OnlyTheTrackMethodsKeepTheRailWithTheirSelection)
{
    LoadLayer("Track");
    for (const long lMethod : {101L, 601L, 102L, 602L, 603L})
    {
        // Each method needs a new record: the field stored for 101 would otherwise still be found
        // for 102.
        TaskAccessorC oAccessor;
        oAccessor.Attach(NewTask());
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod));
        TaskModel()->SelectRail(2);
        TaskModel()->StoreSetoutExtra(&oAccessor);
        ODM::DbVariantC oValue;
        EXPECT_EQ(oAccessor.GetField("_SelectedRail", oValue), lMethod == 101 || lMethod == 601) << lMethod;
        // The rail director is not stored with the selection, not even by the track methods 101
        // and 601.
        EXPECT_EQ(oAccessor.GetField("_RailDirector", oValue), false) << lMethod;
    }
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(TaskModelTest, OnlyTheTrackMethodsTakeTheRailFromTheirSelection)
{
    LoadLayer("Track");
    for (const long lMethod : {101L, 601L, 102L, 602L, 603L})
    {
        TaskAccessorC oAccessor;
        oAccessor.Attach(NewTask());
        // Record and model start with different rails, so the result shows whether the record was
        // read: 2 after method 101, still 0 after 102.
        oAccessor.SetSelectedRail(2);
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(lMethod));
        TaskModel()->SelectRail(0);
        TaskModel()->ReadTaskSelection(&oAccessor);
        EXPECT_EQ(TaskModel()->GetSelectedRail(), lMethod == 101 || lMethod == 601 ? 2 : 0) << lMethod;
    }
    EXPECT_TRUE(Assertions().empty());
    // Another method, or a road accessor, is a caller's fault.
    Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
    // Two refused calls, one assertion each: first no method is active, then method 101 is active
    // but the accessor is the road's. Rail 0 is left from the last loop round; reading the fresh
    // record would have given the default 1.
    TaskAccessorC oAccessor;
    oAccessor.Attach(NewTask());
    TaskModel()->ReadTaskSelection(&oAccessor);
    ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
    CV::DbRoadTaskAccessorC oRoadAccessor;
    TaskModel()->ReadTaskSelection(&oRoadAccessor);
    EXPECT_EQ(Assertions().size(), 2u);
    EXPECT_EQ(TaskModel()->GetSelectedRail(), 0);
}

TEST_F(TaskModelTest, ResetsAndTaskNames)
{
    // Director 0 differs from the default 3, which shows that Reset(2) keeps the director while
    // Reset(1) restores it.
    TaskModel()->SetRailDirector(0);
    TaskModel()->Reset(2);
    EXPECT_EQ(TaskModel()->GetRailDirector(), 0);
    TaskModel()->Reset(1);
    EXPECT_EQ(TaskModel()->GetRailDirector(), 3);
    EXPECT_EQ(TaskModel()->GetSelectedRail(), 1);
    EXPECT_EQ(TaskModel()->GetTaskTypeShortName(101), "Trk");
    EXPECT_EQ(TaskModel()->GetTaskTypeShortName(602), "Rul");
    EXPECT_EQ(TaskModel()->GetTaskTypeShortName(603), "RailsPosit");
    // Checked before the unknown method 1 is asked for, so that the single assertion counted below
    // belongs to that call, which returns an empty name.
    EXPECT_TRUE(Assertions().empty());
    EXPECT_EQ(TaskModel()->GetTaskTypeShortName(1), "");
    EXPECT_EQ(Assertions().size(), 1u);
}

TEST_F(TaskModelTest, TheTaskDefaultsComeFromTheirArchiveOfVersion0)
{
    EXPECT_FALSE(TaskModel()->LoadExtraDefaults());
    TaskModel()->SetRuleChainage(KRT::ValueC(12.5));
    TaskModel()->SetChainageIncrement(1);
    TaskModel()->SetRuleSensorPosition(0);
    TaskModel()->SetRailDirector(2);
    ASSERT_TRUE(TaskModel()->SaveExtraDefaults());
    // Reset(0) sets the rule chainage back to 0, so the 12.5 read next can come only from the
    // archive.
    TaskModel()->Reset(0);
    ASSERT_TRUE(TaskModel()->LoadExtraDefaults());
    EXPECT_DOUBLE_EQ(TaskModel()->GetRuleChainage().GetDbl(), 12.5);
    EXPECT_EQ(TaskModel()->GetChainageIncrement(), 1);
    EXPECT_EQ(TaskModel()->GetRuleSensorPosition(), 0);
    EXPECT_EQ(TaskModel()->GetRailDirector(), 2);
    {
        // Replaces the saved defaults with an archive of version 1. Loading must refuse it before
        // its 3.0 reaches the model, so the chainage stays at the 0 of the reset.
        ConfigSetArchiveC oOther(ODM::DbApplicationC::AT_Rail, 5, ConfigSetArchiveC::MODE_Write);
        oOther.SetVersionNumber(1);
        oOther.WriteDouble(3.0);
        ASSERT_TRUE(oOther.Store());
    }
    TaskModel()->Reset(0);
    EXPECT_FALSE(TaskModel()->LoadExtraDefaults());
    EXPECT_DOUBLE_EQ(TaskModel()->GetRuleChainage().GetDbl(), 0.0);
}
} // namespace
