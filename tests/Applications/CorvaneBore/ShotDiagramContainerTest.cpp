/*
 * Stores points in a job database in a temporary folder, reads them into a pattern container and
 * checks which ones arrive, in what order and with which use flag. The fixture registers the job
 * as the data job in two singletons before a test reads, and takes it out again before the job is
 * closed. Failures are brought about by naming a database call that is to fail. Two counters, one
 * for reported database errors and one for assertions, tell a failing job from a wrong call.
 */
#include "ABL/AppSystemInfoC.h"
#include "ABL/ReportDbError.h"
#include "CVN_ShotDiagramContainer.h"
#include "CV_JobSelectionInfo.h"
#include "OBS/SubjectC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using PointT = GMP::RefCountPtrC<CVN::ShotDiagramPointC>;

// Keeps each notification as a pair of event and argument, in the order they came. The subject is
// given its address, so a test detaches it before it goes out of scope.
class ObserverC : public OBS::ObserverC
{
public:
    void OnNotify(OBS::SubjectC*, long lEventId, long lArgument) override { m_vecEvents.emplace_back(lEventId, lArgument); }
    std::vector<std::pair<long, long>> m_vecEvents;
};

// A data job in use whose points are stored as the pattern's import or a survey stores them.
class ShotDiagramContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Swallows the text of the reports; the tests look at their number only, which starts at
        // zero from the next line on.
        UTL::SetReportSink([](const std::string&) {});
        UTL::ClearAssertionReports();
        ODM::DbFaultC::Clear();
        // The process number keeps test programs that run side by side out of each other's folder.
        m_oRoot = std::filesystem::temp_directory_path() / ("shotdiagram_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oRoot);
        std::filesystem::create_directories(m_oRoot);
        // The root must be set before the job is created, so that the job lands in the temporary
        // folder.
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Face"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Face"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DataJob, &m_oJob, ODM::JobInfoC(), 1);
        CV::JobSelectionInfoC::Instance()->SetUseDataJob(true);
    }
    void TearDown() override
    {
        ODM::DbFaultC::Clear();
        CV::JobSelectionInfoC::DeleteInstance();
        // The singleton holds a pointer to m_oJob, so it has to let go before the job is closed
        // and destroyed.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DataJob);
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oRoot);
        UTL::SetReportSink(nullptr);
    }
    // A point with its own record holding the use flag when one is given.
    ODM::DbObjectC Store(const wchar_t* pszId, double dEast, double dNorth, short nDatum = 1, short nKind = 3,
                         int nFlag = -1)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_nDatumKind = nDatum;
        oPoint.m_nCoordSystemKind = nKind;
        const ODM::DbObjectC oRef = m_oJob.StorePoint(oPoint);
        // Three cases: -1 makes no record at all, 0 stores a flag that is off, 1 one that is on. A
        // missing record is not the same as a flag that is off.
        if (nFlag >= 0)
        {
            ODM::DbVariantC oValue;
            oValue.SetBool(nFlag == 1);
            m_oJob.CreateRecord(oRef, "").SetField(CVN::ShotDiagramContainerC::SELECTED_FIELD, oValue);
        }
        return oRef;
    }
    std::vector<std::string> Ids(const CVN::ShotDiagramContainerC& oPattern) const
    {
        std::vector<std::string> vecIds;
        for (uint32_t i = 0; i < oPattern.GetCount(); ++i)
        {
            vecIds.push_back(oPattern.GetPointAt(i)->m_strPointId.ToUtf8());
        }
        return vecIds;
    }
    // Reads the flag from the job and not from the container's point, so a test can tell what was
    // kept from what is only in memory.
    bool StoredFlag(const ODM::DbObjectC& oRef) const
    {
        ODM::DbVariantC oValue;
        EXPECT_TRUE(m_oJob.FindRecord(oRef, "").GetField(CVN::ShotDiagramContainerC::SELECTED_FIELD, oValue));
        return oValue.GetBool();
    }

    std::filesystem::path m_oRoot;
    // Declared before the job that is attached to it, and so destroyed after it.
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

// Of the eight points only IN, OFF and ON belong to the pattern. Both coordinates must stay below
// 1000, so 999.999 is in and 1000.0 is out. GRIDKIND and LOCAL have small coordinates and fail on
// one of their two kinds alone.
TEST_F(ShotDiagramContainerTest, OnlyPatternPointsAreReadWithTheirOffsetsAndFlags)
{
    Store(L"IN", 999.999, -5.0);
    Store(L"EAST1000", 1000.0, 1.0);
    Store(L"NORTH1000", 1.0, 1000.0);
    Store(L"GRID", 2600000.0, 1200000.0, 0, 3);
    Store(L"GRIDKIND", 1.0, 2.0, 0, 3);
    Store(L"LOCAL", 1.0, 2.0, 1, 1);
    Store(L"OFF", -2.0, 1.5, 1, 3, 0);
    Store(L"ON", -2.5, 1.5, 1, 3, 1);
    CVN::ShotDiagramContainerC oPattern;
    ASSERT_TRUE(oPattern.ReadPointsFromJbx());
    ASSERT_EQ(3u, oPattern.GetCount());
    for (uint32_t i = 0; i < 3; ++i)
    {
        const PointT spPoint = oPattern.GetPointAt(i);
        const std::string strId = spPoint->m_strPointId.ToUtf8();
        SCOPED_TRACE(strId);
        EXPECT_NE(0u, spPoint->m_ulUniqueId);
        EXPECT_EQ(spPoint->m_ulUniqueId, spPoint->m_oDbPoint.GetId());
        // IN has no record and still counts as selected: only a stored flag that is off takes a
        // point out.
        EXPECT_EQ(strId != "OFF", spPoint->m_bSelected);
        if (strId == "IN")
        {
            // The easting becomes the horizontal offset and the northing the vertical one, both
            // unchanged, so they are compared exactly.
            EXPECT_EQ(999.999, spPoint->m_oHorOffset.GetDbl());
            EXPECT_EQ(-5.0, spPoint->m_oVertOffset.GetDbl());
        }
    }
    EXPECT_TRUE(oPattern.HasSelectedPoints());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(ShotDiagramContainerTest, PointsAreOrderedAroundTheFace)
{
    Store(L"UPRIGHT", 1.0, 1.0);
    Store(L"LOWLEFT", -1.0, -1.0);
    Store(L"UPLEFT", -1.0, 1.0);
    Store(L"LOWRIGHT", 1.0, -1.0);
    Store(L"ORIGIN", 0.0, 0.0);
    CVN::ShotDiagramContainerC oPattern;
    ASSERT_TRUE(oPattern.ReadPointsFromJbx());
    const std::vector<std::string> vecIds = Ids(oPattern);
    ASSERT_EQ(5u, vecIds.size());
    // The angles fall from the first point on, the origin's (no direction) taken as pi/2.
    for (uint32_t i = 1; i < oPattern.GetCount(); ++i)
    {
        // Equal angles are allowed, so points in the same direction may stand in either order.
        EXPECT_GE(oPattern.GetPointAt(i - 1)->m_oSortAngle.GetDbl(), oPattern.GetPointAt(i)->m_oSortAngle.GetDbl());
    }
    for (uint32_t i = 0; i < oPattern.GetCount(); ++i)
    {
        const PointT spPoint = oPattern.GetPointAt(i);
        EXPECT_GE(spPoint->m_oSortAngle.GetDbl(), 0.0);
        EXPECT_LT(spPoint->m_oSortAngle.GetDbl(), 2.0 * std::numbers::pi);
        if (spPoint->m_strPointId.ToUtf8() == "ORIGIN")
        {
            EXPECT_DOUBLE_EQ(std::numbers::pi / 2.0, spPoint->m_oSortAngle.GetDbl());
        }
    }
    // Each quadrant keeps its neighbours: round the face one way.
    const std::vector<std::string> vecRound{"UPRIGHT", "UPLEFT", "LOWLEFT", "LOWRIGHT"};
    std::vector<std::string> vecQuadrants;
    for (const std::string& strId : vecIds)
    {
        if (strId != "ORIGIN")
        {
            vecQuadrants.push_back(strId);
        }
    }
    const auto itFirst = std::find(vecRound.begin(), vecRound.end(), vecQuadrants.front());
    // The turn is cut at the point the container begins with and put together again from there.
    // With LOWLEFT first it reads LOWLEFT, LOWRIGHT, UPRIGHT, UPLEFT.
    std::vector<std::string> vecFromFirst(itFirst, vecRound.end());
    vecFromFirst.insert(vecFromFirst.end(), vecRound.begin(), itFirst);
    // The same turn the other way: the first point keeps its place and the rest is reversed, in
    // the example LOWLEFT, UPLEFT, UPRIGHT, LOWRIGHT.
    std::vector<std::string> vecBackwards(vecFromFirst.begin() + 1, vecFromFirst.end());
    std::reverse(vecBackwards.begin(), vecBackwards.end());
    vecBackwards.insert(vecBackwards.begin(), vecFromFirst.front());
    EXPECT_TRUE(vecQuadrants == vecFromFirst || vecQuadrants == vecBackwards);
}

TEST_F(ShotDiagramContainerTest, ReadingFailsWithoutDataJobOrPoints)
{
    CVN::ShotDiagramContainerC oPattern;
    // A point from before, to show that a read that fails still empties the container.
    oPattern.AddPoint(PointT(new CVN::ShotDiagramPointC()));
    EXPECT_FALSE(oPattern.ReadPointsFromJbx());
    EXPECT_TRUE(oPattern.IsEmpty());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
    Store(L"GRID", 2600000.0, 1200000.0, 0, 3);
    // The job now has a point, but none of the pattern: the read succeeds and the container stays
    // empty. Only a job without points makes it fail.
    EXPECT_TRUE(oPattern.ReadPointsFromJbx());
    EXPECT_TRUE(oPattern.IsEmpty());
    CV::JobSelectionInfoC::Instance()->SetUseDataJob(false);
    EXPECT_FALSE(oPattern.ReadPointsFromJbx());
    // Reading without a data job raises an assertion, while the job without points above raised
    // none.
    EXPECT_EQ(1u, UTL::GetAssertionCount());
}

// A pattern read anew starts at its first point, however far the surveyor had gone in the
// one it replaces.
TEST_F(ShotDiagramContainerTest, APatternReadAgainStartsAtItsFirstPoint)
{
    CVN::ShotDiagramContainerC oPattern;
    for (int n = 0; n < 3; ++n)
    {
        oPattern.AddPoint(PointT(new CVN::ShotDiagramPointC()));
    }
    // Index 2 would lie beyond the end of the new list, which has a single point.
    ASSERT_TRUE(oPattern.SetSelectedIndex(2));
    Store(L"ONLY", 1.0, 1.0);
    ASSERT_TRUE(oPattern.ReadPointsFromJbx());
    ASSERT_TRUE(oPattern.GetSelectedPoint());
    EXPECT_EQ("ONLY", oPattern.GetSelectedPoint()->m_strPointId.ToUtf8());
    EXPECT_TRUE(oPattern.IsFirst());
    EXPECT_TRUE(oPattern.IsLast());
}

// A part of the pattern out of its order must not be staked as the whole.
TEST_F(ShotDiagramContainerTest, AReadErrorLeavesNoPointAndIsShown)
{
    for (const wchar_t* pszId : {L"A", L"B", L"C"})
    {
        Store(pszId, 1.0, 2.0, 1, 3, 1);
    }
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    CVN::ShotDiagramContainerC oPattern;
    // The flag of the first point is read and the second fails, so one point is already at hand
    // that must not remain.
    ODM::DbFaultC::FailAt("GetField", 2);
    EXPECT_FALSE(oPattern.ReadPointsFromJbx());
    EXPECT_TRUE(oPattern.IsEmpty());
    EXPECT_FALSE(oPattern.GetSelectedPoint());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
}

// The second argument decides on the notification alone: the flag is switched and stored with true
// and with false.
TEST_F(ShotDiagramContainerTest, SwitchingAUseFlagIsKeptAndAnnounced)
{
    const ODM::DbObjectC oWithRecord = Store(L"R", 1.0, 2.0, 1, 3, 1);
    Store(L"NR", 1.0, 3.0);
    CVN::ShotDiagramContainerC oPattern;
    ASSERT_TRUE(oPattern.ReadPointsFromJbx());
    ObserverC oObserver;
    oPattern.GetSubject().Attach(&oObserver);
    // Finds the two points by name, as their place depends on the sort order.
    const PointT spR = oPattern.GetPointAt(oPattern.GetPointAt(0)->m_strPointId.ToUtf8() == "R" ? 0 : 1);
    const PointT spNoRecord = oPattern.GetPointAt(spR == oPattern.GetPointAt(0) ? 1 : 0);

    EXPECT_TRUE(oPattern.SwitchSelectionCurrentPoint(spR, true));
    EXPECT_FALSE(spR->m_bSelected);
    EXPECT_FALSE(StoredFlag(oWithRecord));
    EXPECT_TRUE(oPattern.SwitchSelectionCurrentPoint(spR, false));
    EXPECT_TRUE(StoredFlag(oWithRecord));
    // Two switches but one event, from the call with true. Its argument is the point's unique id.
    ASSERT_EQ(1u, oObserver.m_vecEvents.size());
    EXPECT_EQ(CVN::ShotDiagramContainerC::NOTIFY_SelectionChanged, oObserver.m_vecEvents[0].first);
    EXPECT_EQ(static_cast<long>(spR->m_ulUniqueId), oObserver.m_vecEvents[0].second);

    // Without a record of its own the flag lives in memory only.
    EXPECT_TRUE(oPattern.SwitchSelectionCurrentPoint(spNoRecord, true));
    EXPECT_FALSE(spNoRecord->m_bSelected);
    // Switching must not create a record for a point that had none.
    EXPECT_TRUE(m_oJob.FindRecord(spNoRecord->m_oDbPoint, "").IsNull());
    // A null point is refused with an assertion and without an event, so the count below stays at
    // 2: one for each of the two points.
    EXPECT_FALSE(oPattern.SwitchSelectionCurrentPoint(PointT(), true));
    EXPECT_EQ(2u, oObserver.m_vecEvents.size());
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    oPattern.GetSubject().Detach(&oObserver);
}

// The surveyor must know a choice is not kept for the next opening.
TEST_F(ShotDiagramContainerTest, AFailedWriteOfAUseFlagIsShown)
{
    const ODM::DbObjectC oRef = Store(L"R", 1.0, 2.0, 1, 3, 1);
    CVN::ShotDiagramContainerC oPattern;
    ASSERT_TRUE(oPattern.ReadPointsFromJbx());
    ObserverC oObserver;
    oPattern.GetSubject().Attach(&oObserver);
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    // Without a number the next SetField is the one that fails, here the write of the flag.
    ODM::DbFaultC::FailAt("SetField");
    // The call still succeeds and the observer is told: the choice holds in memory while the job
    // keeps the old flag, and the reported database error is the only sign of the difference.
    EXPECT_TRUE(oPattern.SwitchSelectionCurrentPoint(oPattern.GetPointAt(0), true));
    EXPECT_FALSE(oPattern.GetPointAt(0)->m_bSelected);
    EXPECT_TRUE(StoredFlag(oRef));
    EXPECT_EQ(1u, oObserver.m_vecEvents.size());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    EXPECT_EQ(0u, UTL::GetAssertionCount()) << "the job's box tells it";
    oPattern.GetSubject().Detach(&oObserver);
}
} // namespace
