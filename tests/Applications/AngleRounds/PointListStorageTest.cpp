/*
 * Groups are saved, rewritten and loaded through the points list model, and the results are
 * checked in the job's own records and links. A group is one object with a name and a point count,
 * plus one "SetList" link per entry that carries the entry's settings. Most tests save with one
 * model and load with a fresh one, so that values must have passed through the job. Faults set to
 * strike at a chosen database call check that a failed save or load leaves nothing half done. The
 * last tests cover the way back, where settings of the sets model's targets are written into a
 * stored group.
 */
#include "PointGroupFixture.h"

#include "ABL/ReportDbError.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbVariantC.h"
#include "SOA_ConfigModel.h"
#include "SOA_DbPointAccessorC.h"
#include "SOA_DbPointsListsAccessor.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

#include <string>
#include <vector>

namespace
{
class PointListStorageTest : public PointGroupFixture
{
};

TEST_F(PointListStorageTest, AStoredGroupReadsBackWithItsOwnSettingsAndTheConfigurationsForTheOthers)
{
    // These values differ from what an absent field reads as (2 for both kind and mode, as a later
    // test shows), so finding 4 and 5 proves that the configuration supplied them.
    m_poConfig->m_dTargetHeight = 0.5;
    m_poConfig->m_unEDMKind = 4;
    m_poConfig->m_unMeasureMode = 5;
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North");
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    ASSERT_EQ(1u, Lists().size());
    EXPECT_EQ(Lists()[0], oList.GetListRef());
    EXPECT_EQ(oList.GetListRef(), m_poModel->GetPointGroup()) << "the sets model knows the group";
    EXPECT_EQ(0.5, oList.GetPoints()[0].dTargetHeight) << "the point carries the configuration's value";
    // The value is filled in, but the flag stays false: the height still does not count as the
    // point's own.
    EXPECT_FALSE(oList.GetPoints()[0].bHasTargetHeight);

    SOA::DbPointsListsAccessor oRecord(&m_oJob);
    oRecord.Attach(Lists()[0]);
    StringC strName;
    oRecord.GetName(strName);
    EXPECT_EQ("North", strName.ToUtf8());
    EXPECT_EQ(3u, oRecord.GetPts());
    EXPECT_EQ(3u, m_oJob.ListLinks(Lists()[0], "SetList").size());

    SOA::PointsListsModelC oRead(m_poModel);
    ASSERT_TRUE(oRead.LoadList(Lists()[0]));
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Ids(oRead));
    EXPECT_EQ("North", oRead.GetListInfo().strName.ToUtf8());
    // A was saved without settings of its own and B with some, so the two entries show both
    // sources side by side.
    const SOA::PointInfoC& oFirst = oRead.GetPoints()[0];
    const SOA::PointInfoC& oSecond = oRead.GetPoints()[1];
    EXPECT_FALSE(oFirst.bAutoSurvey);
    EXPECT_TRUE(oSecond.bAutoSurvey);
    EXPECT_EQ(0.5, oFirst.dTargetHeight);
    EXPECT_EQ(4, oFirst.eEDMKind);
    EXPECT_EQ(5, oFirst.eMeasureMode);
    EXPECT_TRUE(oFirst.bTargetFromDb) << "a point without a value of its own comes from the job";
    EXPECT_EQ(1.75, oSecond.dTargetHeight);
    EXPECT_EQ(3, oSecond.eEDMKind);
    EXPECT_FALSE(oSecond.bTargetFromDb);
    EXPECT_TRUE(oSecond.bHasTargetHeight) << "every field read back is present";
}

TEST_F(PointListStorageTest, SavingANewGroupAnswersItsCode)
{
    SOA::PointsListsModelC oList(m_poModel);
    // A missing name is refused before anything is written, so the job still holds no group
    // afterwards.
    Fill(oList, L"");
    EXPECT_EQ(SOA::PointsListsModelC::SL_NoName, oList.SaveList(false));
    EXPECT_TRUE(Lists().empty());
    Fill(oList, L"North");
    EXPECT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    // A second model has no stored group of its own, so its North meets the one already in the
    // job.
    SOA::PointsListsModelC oOther(m_poModel);
    Fill(oOther, L"North");
    EXPECT_EQ(SOA::PointsListsModelC::SL_NameExists, oOther.SaveList(false));
    Fill(oOther, L"South", 0);
    EXPECT_EQ(SOA::PointsListsModelC::SL_Ok, oOther.SaveList(false)) << "an empty group is stored";
    ASSERT_EQ(2u, Lists().size());
    // Index 1 is South, as groups are listed in the order they were stored. It has its object but
    // no link.
    EXPECT_TRUE(m_oJob.ListLinks(Lists()[1], "SetList").empty());
    EXPECT_TRUE(oList.ListExists(StringC(L"South")));
    EXPECT_FALSE(oList.ListExists(StringC(L"south"))) << "names compared as written";
}

TEST_F(PointListStorageTest, RewritingAGroupReplacesItsLinks)
{
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North");
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    oList.GetPoints().erase(oList.GetPoints().begin());
    // With true the model writes over the group it already refers to, so the group's own name is
    // no obstacle here.
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(true));
    SOA::PointsListsModelC oRead(m_poModel);
    ASSERT_TRUE(oRead.LoadList(oList.GetListRef()));
    // Exactly B and C: the old links are gone. Links merely added would have given A, B, C, B, C.
    EXPECT_EQ((std::vector<std::string>{"B", "C"}), Ids(oRead));
}

TEST_F(PointListStorageTest, AFailureWhileThePointsAreWrittenLeavesTheStoredGroupsAsTheyWere)
{
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North");
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    const ODM::DbObjectC oStored = oList.GetListRef();

    // A rewrite failing at its second point keeps the three points stored.
    oList.GetPoints().pop_back();
    // The first link of the rewrite succeeds and the second fails. Three links afterwards mean
    // that everything was undone: old links removed and one new one kept would give 1, the new one
    // added to the old ones 4.
    ODM::DbFaultC::FailAt("CreateLink", 2);
    EXPECT_EQ(SOA::PointsListsModelC::SL_DbError, oList.SaveList(true));
    EXPECT_EQ(3u, m_oJob.ListLinks(oStored, "SetList").size());

    // A new group failing at its second point leaves no group object behind.
    SOA::PointsListsModelC oOther(m_poModel);
    Fill(oOther, L"South");
    ODM::DbFaultC::FailAt("CreateLink", 2);
    EXPECT_EQ(SOA::PointsListsModelC::SL_DbError, oOther.SaveList(false));
    EXPECT_EQ(1u, Lists().size());
    // No reference may stay in the model either, since it would name a group that was never
    // stored.
    EXPECT_TRUE(oOther.GetListRef().IsNull());
    EXPECT_FALSE(oOther.ListExists(StringC(L"South")));
}

TEST_F(PointListStorageTest, AFailedLoadKeepsNothingThatALaterStoreCouldWriteOverTheGroup)
{
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North");
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    const ODM::DbObjectC oStored = oList.GetListRef();
    SOA::PointsListsModelC oRead(m_poModel);
    // The counts start from zero for one undisturbed load, which tells how many fields a load of
    // this group reads. Clearing again afterwards makes the fault below count from the start of
    // its own load.
    ODM::DbFaultC::Clear();
    ASSERT_TRUE(oRead.LoadList(oStored));
    const unsigned nReads = ODM::DbFaultC::GetPassCount("GetField");
    ODM::DbFaultC::Clear();

    // Failing in the last point's record, after two points were read.
    SOA::PointsListsModelC oFailed(m_poModel);
    // Passes are counted from 1, so this is the last read but one. If a load took 40 reads, it
    // would fail at the 39th, well inside the third point's record.
    ODM::DbFaultC::FailAt("GetField", nReads - 1);
    EXPECT_FALSE(oFailed.LoadList(oStored));
    EXPECT_TRUE(oFailed.GetPoints().empty());
    EXPECT_TRUE(oFailed.GetListRef().IsNull());
    // The successful load before had made this group the sets model's own. The failed one must
    // take that back too.
    EXPECT_TRUE(m_poModel->GetPointGroup().IsNull());
    // Without a reference there is nothing to write over, so the rewrite answers an error. Had the
    // reference stayed, the emptied list would have replaced the three stored points.
    EXPECT_EQ(SOA::PointsListsModelC::SL_DbError, oFailed.SaveList(true));
    EXPECT_EQ(3u, m_oJob.ListLinks(oStored, "SetList").size());
}

TEST_F(PointListStorageTest, RecordsWrittenByHandReadWithTheDefaultsOfAbsentFields)
{
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North", 0);
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    const ODM::DbObjectC oStored = oList.GetListRef();
    // One link with a single field, one with the defaults of a new record, one to a point
    // that left the job.
    ODM::DbGenericResultC oBare = m_oJob.CreateLink(oStored, m_vecPoints[0], "SetList", ODM::DbStorageC::Now());
    // This is the one field the link of A gets. The aiming of 1 and the three values of 2 expected
    // for A are therefore what reading puts in for absent fields.
    oBare.SetField("_AutoSurvy", ODM::DbVariantC(ODM::VT_Bool, true, 0));
    SOA::DbPointAccessorC oDefaults(&m_oJob);
    oDefaults.Attach(m_oJob.CreateLink(oStored, m_vecPoints[1], "SetList", ODM::DbStorageC::Now()));
    oDefaults.InitDefaults();
    oDefaults.SetTargetViewMode(2);
    // The link has to be made while C still exists; the point is deleted right after it. Loading
    // must then pass over C and still deliver A and B.
    m_oJob.CreateLink(oStored, m_vecPoints[2], "SetList", ODM::DbStorageC::Now());
    m_oJob.DeletePoint(m_vecPoints[2]);

    SOA::PointsListsModelC oRead(m_poModel);
    ASSERT_TRUE(oRead.LoadList(oStored));
    ASSERT_EQ((std::vector<std::string>{"A", "B"}), Ids(oRead));
    const SOA::PointInfoC& oFirst = oRead.GetPoints()[0];
    EXPECT_TRUE(oFirst.bAutoSurvey);
    EXPECT_FALSE(oFirst.bHasTargetAiming);
    // The value is usable although its flag says that the record had none, so a caller must look
    // at the flag to tell a default from a stored setting.
    EXPECT_EQ(1, oFirst.eTargetAiming);
    EXPECT_EQ(2, oFirst.eMeasureMode);
    EXPECT_EQ(2, oFirst.unAvgMaxNrDist);
    EXPECT_EQ(2, oFirst.eEDMKind);
    EXPECT_TRUE(oFirst.strTargetType.IsEmpty());
    const SOA::PointInfoC& oSecond = oRead.GetPoints()[1];
    // A record set up by InitDefaults names a reflector, whereas the bare link above reads as an
    // empty name. The two kinds of default are not the same.
    EXPECT_EQ("Vorta Round Prism", oSecond.strTargetType.ToUtf8());
    EXPECT_TRUE(oSecond.bHasTargetAiming);
    EXPECT_FALSE(oSecond.bHasTargetFromDb) << "a new record has no job flag";
    EXPECT_FALSE(oSecond.bTargetFromDb);
    EXPECT_FALSE(oSecond.bTargetViewMode) << "a view mode other than 1 reads as off";
}
} // namespace

namespace
{
TEST_F(PointListStorageTest, TheTargetsSettingsGoIntoTheFirstEntryOfTheirPointOnly)
{
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North", 2);
    oList.GetPoints().push_back(oList.GetPoints()[1]); // B twice
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    EXPECT_FALSE(m_poModel->StoreTargetSettings(ODM::DbObjectC())) << "no group";

    // A target without entry first, then B with settings of its own.
    for (const wchar_t* pszId : {L"X", L"B"})
    {
        SOA::TargetS vTarget;
        vTarget.m_strPointId = StringC(pszId);
        vTarget.m_bAutoSurvey = false;
        // 2.25 has an exact binary form, so the float given here equals the double read back and
        // plain equality works below.
        vTarget.m_oMeasConfig.SetReflectorHeight(2.25F);
        ASSERT_TRUE(vTarget.m_oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_IR));
        vTarget.m_oMeasConfig.SetATRMode(0);
        m_poModel->AppendTarget(vTarget);
    }
    ASSERT_TRUE(m_poModel->StoreTargetSettings(oList.GetListRef()));

    SOA::PointsListsModelC oRead(m_poModel);
    ASSERT_TRUE(oRead.LoadList(oList.GetListRef()));
    ASSERT_EQ((std::vector<std::string>{"A", "B", "B"}), Ids(oRead));
    // The entries are A, B, B. The target's values go into index 1, while index 2 keeps 1.75 and
    // kind 3.
    EXPECT_EQ(2.25, oRead.GetPoints()[1].dTargetHeight);
    EXPECT_EQ(TPI::MeasDataC::EK_IR, oRead.GetPoints()[1].eEDMKind);
    EXPECT_EQ(0, oRead.GetPoints()[1].eTargetAiming);
    EXPECT_FALSE(oRead.GetPoints()[1].bAutoSurvey);
    EXPECT_EQ(1.75, oRead.GetPoints()[2].dTargetHeight) << "the second entry of B keeps its settings";
    EXPECT_EQ(3, oRead.GetPoints()[2].eEDMKind);
    EXPECT_NE(2.25, oRead.GetPoints()[0].dTargetHeight);
}
} // namespace

namespace
{
TEST_F(PointListStorageTest, SettingsTheJobRefusesReachTheSurveyor)
{
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North");
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    // Gives the sets model targets whose ids match the group's entries. Without them no settings
    // would be written, and the fault at SetField would have nothing to strike.
    ASSERT_TRUE(oList.TransferToSetsModel());
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    ODM::DbFaultC::FailAt("SetField");
    EXPECT_FALSE(m_poModel->StoreTargetSettings(oList.GetListRef()));
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "shown, not only logged";
}
} // namespace

namespace
{
TEST_F(PointListStorageTest, ALoadedGroupGivesTheSetsModelItsName)
{
    SOA::PointsListsModelC oNorth(m_poModel);
    Fill(oNorth, L"North");
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oNorth.SaveList(false));
    SOA::PointsListsModelC oSouth(m_poModel);
    Fill(oSouth, L"South");
    // Saving makes a group the sets model's own, so South is the current one from here on. North
    // can then only come back through the load that follows.
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oSouth.SaveList(false));
    SOA::PointsListsModelC oRead(m_poModel);
    ASSERT_TRUE(oRead.LoadList(oNorth.GetListRef()));
    EXPECT_EQ(oNorth.GetListRef(), m_poModel->GetPointGroup());
    EXPECT_EQ("North", m_poModel->GetPointGroupName().ToUtf8());
}
} // namespace

namespace
{
// B was removed from the job and measured anew under its id after the group was stored:
// the group links the removed point and the new one.
TEST_F(PointListStorageTest, ARemovedPointOfTheGroupTakesNoSettingsAndIsNoLongerOneOfItsPoints)
{
    SOA::PointsListsModelC oList(m_poModel);
    Fill(oList, L"North");
    ASSERT_EQ(SOA::PointsListsModelC::SL_Ok, oList.SaveList(false));
    // The point is flagged as removed and not deleted, so its object and its link to the group
    // stay. That is why four links are counted below.
    m_oJob.ModifyPointFlags(m_vecPoints[1], ODM::PF_Removed, 0);
    ODM::DbPointS oAgain;
    oAgain.m_strId = StringC(L"B");
    oAgain.m_dEast = 20.5;
    oAgain.m_dNorth = 5.0;
    const ODM::DbObjectC oNewB = m_oJob.StorePoint(oAgain);
    // The new link comes after those of A, B and C, so the removed B is at index 1 and the new B
    // at index 3.
    m_oJob.CreateLink(oList.GetListRef(), oNewB, "SetList", ODM::DbStorageC::Now());

    SOA::TargetS vTarget;
    vTarget.m_strPointId = StringC(L"B");
    vTarget.m_oMeasConfig.SetReflectorHeight(2.25F);
    m_poModel->AppendTarget(vTarget);
    ASSERT_TRUE(m_poModel->StoreTargetSettings(oList.GetListRef()));

    const std::vector<ODM::DbGenericResultC> vecLinks = m_oJob.ListLinks(oList.GetListRef(), "SetList");
    ASSERT_EQ(4u, vecLinks.size());
    SOA::DbPointAccessorC oRecord(&m_oJob);
    oRecord.Attach(vecLinks[1]);
    EXPECT_EQ(1.75, oRecord.GetTargetHeight()) << "the removed point's entry keeps what it had";
    oRecord.Attach(vecLinks[3]);
    EXPECT_EQ(2.25, oRecord.GetTargetHeight()) << "the point of that id still in the job takes the settings";

    SOA::PointsListsModelC oRead(m_poModel);
    ASSERT_TRUE(oRead.LoadList(oList.GetListRef()));
    // The removed B is left out and the new one appears where its link stands, at the end. The
    // order is that of the links, not of the ids.
    ASSERT_EQ((std::vector<std::string>{"A", "C", "B"}), Ids(oRead));
    EXPECT_EQ(oNewB, oRead.GetPoints()[2].refPoint);
    EXPECT_EQ(2.25, oRead.GetPoints()[2].dTargetHeight);
}
} // namespace
