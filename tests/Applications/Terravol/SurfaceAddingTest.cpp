/*
 * Adds points to a surface, changes their kind, deletes and reloads them, and after each step
 * compares the surface in memory with what the job database holds. The first fixture lets a
 * manager create the surface and offers helpers that store job points, add them and read the
 * stored record back. The second one fills that surface with three surface points and the boundary
 * A, B, C. Write failures are provoked by arming a fault just before the call under test, since
 * operations are counted from there. After a refusal, a rollback or a killed process, the stored
 * counts must still match the child records.
 */
#include "ABL/PointStoreC.h"
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <memory>
#include <vector>
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbFaultC.h"
#include "SUV_BoundaryPointResultsAccessor.h"
#include "SUV_SurfaceAppResultsAccessor.h"
#include "SUV_SurfaceManager.h"
#include "SurfaceJobFixture.h"

namespace
{
using namespace SUV;

// A new surface "Pile" of the measuring job, made by the manager, and job points to add.
class SurfaceAddingTest : public SurfaceJobFixture
{
protected:
    // The base fixture comes first because it provides m_poDb and m_oSurface. That surface is
    // deleted so that the tests work on the one the manager adds. Clearing the assertion reports
    // comes last, so a count of zero in a test speaks for the test body alone.
    void SetUp() override
    {
        SurfaceJobFixture::SetUp();
        m_poDb->DeleteApplication(m_oSurface);
        ASSERT_TRUE(m_oManager.AddSurface(L"Pile", 3, L"0.8.9"));
        m_poSurface = m_oManager.GetCurrentSurface();
        UTL::ClearAssertionReports();
    }

    // Stores a point in the job only; it joins the surface when it is passed to Add or listed for
    // a run. A plan point is made with dimension 2 and an undefined height, and coordinate kinds 1
    // and 2 give points without grid coordinates.
    ODM::DbObjectC Store3D(const wchar_t* pszId, double dEast, double dNorth, double dHeight, short nDimension = 3,
                           short nCoordKind = 0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_nDimension = nDimension;
        oPoint.m_nCoordSystemKind = nCoordKind;
        return m_poDb->StorePoint(oPoint);
    }

    // Point n gets the id "R" plus n, east n and height 100 + n, so R3 lies at east 3 with height
    // 103. A second call in the same test would repeat the ids.
    std::vector<ODM::DbObjectC> StoreRow(int nCount, double dNorth = 0.0)
    {
        std::vector<ODM::DbObjectC> vecPoints;
        for (int n = 0; n < nCount; ++n)
        {
            vecPoints.push_back(Store3D(StringC::Format(L"R%d", n).GetWStr(), n, dNorth, 100.0 + n));
        }
        return vecPoints;
    }

    SuvPointC* Add(const ODM::DbObjectC& oPoint, int nKind, BoundaryPointC* poAfter = nullptr, int nExpected = 0)
    {
        // Starting from -1 makes the check below fail when AddPoint leaves the status unwritten,
        // because the expected success value is 0.
        int nStatus = -1;
        SuvPointC* poPoint = m_poSurface->AddPoint(&nStatus, oPoint, nKind, poAfter);
        EXPECT_EQ(nExpected, nStatus);
        return poPoint;
    }

    // Two independent views of one result: the counts written in its record, and the number of
    // child records found by listing them. A write that is only half undone shows up as a
    // difference between the two.
    struct StoredS
    {
        unsigned long ulSurface, ulBoundary, ulTotal;
        size_t nSurfaceRecords, nBoundaryRecords;
        bool bValid;
        StringC strLastId;
    };
    StoredS Stored()
    {
        // Attached anew on each call, so the values come from the job's record and not from the
        // surface object under test.
        ACS::SurfaceAppResultsAccessorC oResults;
        oResults.Attach(m_poSurface->GetResultRef());
        // The braces fill the members in the order of their declaration, so the two lists must be
        // changed together. The last id is filled in afterwards because its getter writes to a
        // parameter.
        StoredS oStored{oResults.GetNoSurfacePoints(), oResults.GetNoBoundaryPoints(), oResults.GetNoTotalPoints(),
                        m_poDb->ListRecords(m_poSurface->GetResultRef(), "Surface", nullptr).size(),
                        m_poDb->ListRecords(m_poSurface->GetResultRef(), "Boundary", nullptr).size(),
                        oResults.IsTriangulationValid(), StringC()};
        oResults.GetLastAddedPointID(oStored.strLastId);
        return oStored;
    }

    // The record's counts are those of its child records.
    void ExpectRecordAgrees()
    {
        const StoredS oStored = Stored();
        EXPECT_EQ(oStored.nSurfaceRecords, oStored.ulSurface);
        EXPECT_EQ(oStored.nBoundaryRecords, oStored.ulBoundary);
        EXPECT_EQ(oStored.ulSurface + oStored.ulBoundary, oStored.ulTotal);
        // The surface keeps counters of its own in memory; they have to follow the record through
        // additions and rollbacks alike.
        EXPECT_EQ(static_cast<long>(oStored.ulSurface), m_poSurface->GetNoSurfacePoints());
        EXPECT_EQ(static_cast<long>(oStored.ulBoundary), m_poSurface->GetNoBoundaryPoints());
        // Catches a point object left without a child record, or a child record without a point,
        // even when the counters agree.
        EXPECT_EQ(oStored.nSurfaceRecords + oStored.nBoundaryRecords, m_poSurface->GetPoints().size());
    }

    // Lists the ids in the order of the boundary's point vector. The previous and next links are
    // not read here, so tests that depend on them compare those ids separately.
    std::vector<StringC> ChainIds()
    {
        std::vector<StringC> vecIds;
        for (const BoundaryPointC* poPoint : m_poSurface->GetBoundary().GetPoints())
        {
            vecIds.push_back(poPoint->GetPointId());
        }
        return vecIds;
    }

    SurfaceManagerC m_oManager;
    // Borrowed from the manager and not deleted here. It has to be fetched again whenever the
    // manager loads its surfaces.
    SurfaceC* m_poSurface = nullptr;
};

TEST_F(SurfaceAddingTest, AddingAnswersItsStatusAndChangesNothingOnARefusal)
{
    const ODM::DbObjectC oPoint = Store3D(L"A", 1, 2, 3);
    SuvPointC* poAdded = Add(oPoint, SuvPointC::PK_Boundary);
    ASSERT_NE(nullptr, poAdded);
    EXPECT_EQ(SuvPointC::PK_Boundary, poAdded->GetKind());
    struct CaseS
    {
        ODM::DbObjectC oPoint;
        int nKind;
        int nStatus;
    };
    // The first case offers A again under the other kind: a point already in the surface is
    // refused whichever kind is asked for. Each remaining case lacks a height or grid coordinates.
    const CaseS aCases[] = {
        {oPoint, SuvPointC::PK_Surface, SurfaceC::APS_AlreadyInSurface},
        {Store3D(L"Plan", 1, 2, ODM::DB_UNDEFINED_DOUBLE, 2), SuvPointC::PK_Surface, SurfaceC::APS_No3DPosition},
        {Store3D(L"NoGrid", ODM::DB_UNDEFINED_DOUBLE, 2, 3), SuvPointC::PK_Boundary, SurfaceC::APS_NoGridCoords},
        // Kept in WGS84 (radians) and earth-centred: no grid coordinates either.
        {Store3D(L"Wgs84", 0.1466, 0.8238, 500.0, 3, 1), SuvPointC::PK_Surface, SurfaceC::APS_NoGridCoords},
        {Store3D(L"Ecef", 4.2e6, 6.5e5, 4.7e6, 3, 2), SuvPointC::PK_Boundary, SurfaceC::APS_NoGridCoords},
    };
    for (const CaseS& oCase : aCases)
    {
        SuvPointC* poAnswer = Add(oCase.oPoint, oCase.nKind, nullptr, oCase.nStatus);
        // A point that is already in the surface is answered with its existing object, so the
        // caller can go on with it. The other refusals answer null.
        EXPECT_EQ(oCase.nStatus == SurfaceC::APS_AlreadyInSurface ? poAdded : nullptr, poAnswer);
    }
    // The total stays 1 and A stays a boundary record, so asking for A as a surface point did not
    // convert it. The last added id is still A as well: a refused single point does not replace
    // it, unlike a refused last row of a list.
    const StoredS oStored = Stored();
    EXPECT_EQ(1u, oStored.ulTotal);
    EXPECT_EQ(1u, oStored.nBoundaryRecords);
    EXPECT_EQ(0u, oStored.nSurfaceRecords);
    EXPECT_EQ(StringC(L"A"), oStored.strLastId);
    // A refusal is an ordinary answer carried by the status, so it must not raise an assertion.
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfaceAddingTest, AddingWritesTheCountsAndTheLastAddedPoint)
{
    for (int n = 0; n < 5; ++n)
    {
        Add(Store3D(StringC::Format(L"S%d", n).GetWStr(), n, 0, 1), SuvPointC::PK_Surface);
    }
    for (int n = 0; n < 4; ++n)
    {
        Add(Store3D(StringC::Format(L"B%d", n).GetWStr(), n, 10, 1), SuvPointC::PK_Boundary);
    }
    // Set to true first, so that the false read below can only come from the addition that
    // follows. Both the record and the object must lose the flag, as the old triangles do not
    // contain the new point.
    m_poSurface->SetTriangulationIsValid(true);
    Add(Store3D(L"New", 7, 7, 7), SuvPointC::PK_Surface);
    const StoredS oStored = Stored();
    // Five S points and New make 6 surface points; with the four B points the total is 10.
    EXPECT_EQ(6u, oStored.ulSurface);
    EXPECT_EQ(10u, oStored.ulTotal);
    EXPECT_FALSE(oStored.bValid);
    EXPECT_FALSE(m_poSurface->IsTriangulationValid());
    EXPECT_EQ(StringC(L"New"), oStored.strLastId);
    EXPECT_EQ(StringC(L"New"), m_poSurface->GetLastAddedPointId());
    EXPECT_EQ(StringC(L"New"), m_poSurface->GetPoints().back()->GetPointId());
    ExpectRecordAgrees();
}

TEST_F(SurfaceAddingTest, BoundaryPointsGoAtTheEndOrAfterTheirPredecessor)
{
    auto* poA = static_cast<BoundaryPointC*>(Add(Store3D(L"A", 0, 0, 1), SuvPointC::PK_Boundary));
    // An id of 0 in a link means that there is no neighbour on that side. A lone boundary point is
    // both start and end of its chain.
    EXPECT_EQ(0, poA->GetPrevPointUniqueId());
    EXPECT_EQ(0, poA->GetNextPointUniqueId());
    Add(Store3D(L"C", 10, 10, 1), SuvPointC::PK_Boundary);
    // C was appended behind A; B names A as its predecessor and so goes between them, which turns
    // A, C into A, B, C.
    Add(Store3D(L"B", 10, 0, 1), SuvPointC::PK_Boundary, poA);
    EXPECT_EQ((std::vector<StringC>{L"A", L"B", L"C"}), ChainIds());
    EXPECT_TRUE(m_poSurface->GetBoundary().TestSortedVector());
    EXPECT_EQ(3u, Stored().ulBoundary);
    ExpectRecordAgrees();
}

TEST_F(SurfaceAddingTest, AFailedWriteWhileAddingLeavesNoRecordAndNoPoint)
{
    Add(Store3D(L"A", 0, 0, 1), SuvPointC::PK_Boundary);
    Add(Store3D(L"B", 10, 0, 1), SuvPointC::PK_Boundary);
    const ODM::DbObjectC oSurfacePoint = Store3D(L"S", 5, 5, 1);
    const ODM::DbObjectC oBoundaryPoint = Store3D(L"C", 10, 10, 1);
    struct CaseS
    {
        const ODM::DbObjectC* poPoint;
        int nKind;
        const char* pszOperation;
        unsigned nOccurrence;
    };
    // Failures after the child record was made: in the counts, and in the chain links.
    const CaseS aCases[] = {
        {&oSurfacePoint, SuvPointC::PK_Surface, "SetField", 4},
        {&oBoundaryPoint, SuvPointC::PK_Boundary, "SetField", 5},
        {&oBoundaryPoint, SuvPointC::PK_Boundary, "Commit", 1},
    };
    for (const CaseS& oCase : aCases)
    {
        UTL::ClearAssertionReports();
        // Taken anew for each case, as the count keeps growing over the loop; every failed
        // addition must raise it by exactly one.
        const unsigned long ulReports = ABL::GetDbErrorReportCount();
        ODM::DbFaultC::FailAt(oCase.pszOperation, oCase.nOccurrence);
        EXPECT_EQ(nullptr, Add(*oCase.poPoint, oCase.nKind)) << oCase.pszOperation << oCase.nOccurrence;
        EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount()) << "told once";
        // Shows that the fault really fired. If adding needed fewer writes than nOccurrence, the
        // fault would stay armed and hit a later operation instead.
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        // A and B remain. The new point must be gone from the list and the chain although its
        // child record had already been made when the write failed.
        EXPECT_EQ(2u, m_poSurface->GetPoints().size());
        EXPECT_EQ((std::vector<StringC>{L"A", L"B"}), ChainIds());
        EXPECT_TRUE(m_poSurface->GetBoundary().TestSortedVector());
        ExpectRecordAgrees();
        EXPECT_EQ(0u, UTL::GetAssertionCount()) << "a job that refuses is told, not asserted";
    }
    // Once the job writes again the point is added whole.
    Add(oBoundaryPoint, SuvPointC::PK_Boundary);
    // C was offered twice in vain before. That it is accepted now shows that no trace of those
    // attempts makes it count as already in the surface.
    EXPECT_EQ((std::vector<StringC>{L"A", L"B", L"C"}), ChainIds());
    ExpectRecordAgrees();
}

TEST_F(SurfaceAddingTest, AListIsAddedAsSurfacePointsComparedWithThePointsBeforeTheRun)
{
    const ODM::DbObjectC oHeld = Store3D(L"Held", 0, 0, 1);
    Add(oHeld, SuvPointC::PK_Boundary);
    const ODM::DbObjectC oTwice = Store3D(L"Twice", 1, 1, 1);
    const ODM::DbObjectC oPlan = Store3D(L"Plan", 2, 2, ODM::DB_UNDEFINED_DOUBLE, 2);
    // Five rows give three additions: Twice, Twice again and New. The repeated row passes because
    // rows are compared with the points held before the run, not with rows added during it. Plan
    // has no height and Held was in the surface already, so these two are refused.
    ABL::PointListIteratorC oList({oTwice, oPlan, oTwice, Store3D(L"New", 3, 3, 1), oHeld});
    // Starts with one blank entry to show that the run clears the vector: two refusals must give
    // size 2, not 3.
    std::vector<SurfaceC::RefusedPointS> vecRefused(1);
    EXPECT_EQ(3, m_poSurface->AddPointsFromList(oList, &vecRefused));
    // Each refused point by its id and why, for the surveyor to read.
    ASSERT_EQ(2u, vecRefused.size());
    EXPECT_EQ(StringC(L"Plan"), vecRefused[0].strId);
    EXPECT_EQ(SurfaceC::APS_No3DPosition, vecRefused[0].nStatus);
    EXPECT_EQ(StringC(L"Held"), vecRefused[1].strId);
    EXPECT_EQ(SurfaceC::APS_AlreadyInSurface, vecRefused[1].nStatus);
    // The last row names the last added point, also when it was refused.
    EXPECT_EQ(StringC(L"Held"), Stored().strLastId);
    EXPECT_EQ(StringC(L"Held"), m_poSurface->GetLastAddedPointId());
    ExpectRecordAgrees();

    // The vector still holds the two refusals of the first run here and must come back empty.
    ABL::PointListIteratorC oOne({Store3D(L"One", 4, 4, 1)});
    EXPECT_EQ(1, m_poSurface->AddPointsFromList(oOne, &vecRefused));
    EXPECT_TRUE(vecRefused.empty());
    EXPECT_EQ(StringC(L"One"), Stored().strLastId);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfaceAddingTest, AFailureInABulkRunKeepsTheCommittedChunksWithTheirCounts)
{
    ABL::PointListIteratorC oList(StoreRow(120));
    // The 60th new child record fails: the second chunk of 50 is rolled back.
    ODM::DbFaultC::FailAt("CreateRecord", 60);
    std::vector<SurfaceC::RefusedPointS> vecRefused;
    // Rows 1 to 50 were committed as the first chunk. Rows 51 to 59 had their records made but go
    // with the rollback, and the rows from 101 on are not added either. The answer therefore
    // counts what is kept, not the 59 records made before the failure.
    EXPECT_EQ(50, m_poSurface->AddPointsFromList(oList, &vecRefused));
    EXPECT_EQ(50u, Stored().nSurfaceRecords);
    ExpectRecordAgrees();
}

TEST_F(SurfaceAddingTest, AResultAddsItsPointsAndPassesOverRemovedOnes)
{
    const ODM::DbObjectC oResult = m_poDb->CreateApplication(ODM::DbApplicationC(L"RefPlane", 1, 10037));
    const std::vector<ODM::DbObjectC> vecPoints = StoreRow(3);
    // The scan's description comes first, as the scan writes it: records without a point.
    m_poDb->CreateRecord(oResult, "REPApplSettings");
    // Neither this record nor the one before it gets a point reference, so both must be passed
    // over without being counted as refused.
    m_poDb->CreateRecord(oResult, "REPPolygonPerimeterPnt");
    for (const ODM::DbObjectC& oPoint : vecPoints)
    {
        m_poDb->CreateRecord(oResult, ABL::PointStoreC::JOB_POINT_TABLE).SetPointRef(oPoint);
    }
    // R1 is removed in the job while the result still refers to it. It is left out silently: two
    // points are added and no refusal is listed.
    m_poDb->SetPointFlags(vecPoints[1], ODM::PF_Removed);
    std::vector<SurfaceC::RefusedPointS> vecRefused(1);
    EXPECT_EQ(2, m_poSurface->AddPointsOfResult(oResult, &vecRefused));
    EXPECT_TRUE(vecRefused.empty());
    ExpectRecordAgrees();

    // R0 and R2 are in the surface by now, yet the next call lists no refusal for them. A removed
    // point is passed over before its membership would matter.
    for (const ODM::DbObjectC& oPoint : vecPoints)
    {
        m_poDb->SetPointFlags(oPoint, ODM::PF_Removed);
    }
    EXPECT_EQ(0, m_poSurface->AddPointsOfResult(oResult, &vecRefused));
    EXPECT_TRUE(vecRefused.empty());
    // A default constructed object refers to no result; the answer is 0 points and no assertion.
    EXPECT_EQ(0, m_poSurface->AddPointsOfResult(ODM::DbObjectC(), &vecRefused));
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfaceAddingTest, AProcessKilledInABulkRunLeavesARecordThatAgreesWithItsChildren)
{
    const std::vector<ODM::DbObjectC> vecPoints = StoreRow(120);
    // Kept as a plain number, because the surface's object belongs to the database that is closed
    // next. After reopening, the object is built again from this id.
    const unsigned long ulSurface = m_poSurface->GetResultRef().GetId();
    // The job is withdrawn from the system info before the database closes, so nothing reaches a
    // closed job through it. Closing before the fork keeps parent and child from sharing an open
    // database; each opens the job for itself.
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, nullptr, ODM::JobInfoC(), 0);
    m_poDb->Close();
    const pid_t nChild = fork();
    if (nChild == 0)
    {
        // The child builds its own connection, database and surface from here on and uses nothing
        // of the fixture's database.
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Pile"));
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, &oDb,
                                                ODM::JobInfoC(L"Pile", ODM::DEV_LocalMemory), ODM::DEV_LocalMemory);
        SurfaceC oSurface(oDb.FindApplications(16003).front());
        oSurface.LoadFromResult();
        std::vector<ODM::DbObjectC> vecRows;
        for (const ODM::DbObjectC& oPoint : vecPoints)
        {
            // The objects in vecPoints belong to the parent's database, so only their ids are used
            // to find the same points through the child's own one.
            vecRows.push_back(oDb.FindPointByUniqueId(oPoint.GetId()));
        }
        ABL::PointListIteratorC oList(vecRows);
        // The 75th new record lies in the second chunk, rows 51 to 100. The process dies with the
        // first 50 rows committed and 24 further records not yet committed.
        ODM::DbFaultC::KillAt("CreateRecord", 75);
        std::vector<SurfaceC::RefusedPointS> vecRefused;
        oSurface.AddPointsFromList(oList, &vecRefused);
        // Reached only when the kill did not happen. Leaving by _exit keeps the child from running
        // on into the remaining tests, and the normal exit makes the parent's WIFSIGNALED check
        // fail.
        _exit(0);
    }
    int nStatus = 0;
    waitpid(nChild, &nStatus, 0);
    ASSERT_TRUE(WIFSIGNALED(nStatus));
    // No cleanup ran in the killed process, so opening the job has to restore the last committed
    // state. Records and both counts then agree on 50.
    m_poDb->OpenJob(StringC(L"Pile"));
    EXPECT_EQ("ok", m_poDb->CheckIntegrity());
    const ODM::DbObjectC oSurface(m_poDb.get(), ODM::OK_Application, ulSurface);
    ACS::SurfaceAppResultsAccessorC oResults;
    oResults.Attach(oSurface);
    EXPECT_EQ(50u, m_poDb->ListRecords(oSurface, "Surface", nullptr).size());
    EXPECT_EQ(50u, oResults.GetNoSurfacePoints());
    EXPECT_EQ(50u, oResults.GetNoTotalPoints());
}

// The kind changes and the point check, on a surface with three surface points and a
// boundary A, B, C.
class SurfaceKindTest : public SurfaceAddingTest
{
protected:
    void SetUp() override
    {
        SurfaceAddingTest::SetUp();
        for (const wchar_t* pszId : {L"S0", L"S1", L"S2"})
        {
            // The number of points made so far sets east and height: S0 is at east 5 with height
            // 3, S1 at 6 with height 2, S2 at 7 with height 1. The vector must be empty when this
            // loop starts.
            m_vecSurface.push_back(Add(Store3D(pszId, 5 + m_vecSurface.size(), 5, 3.0 - m_vecSurface.size()),
                                       SuvPointC::PK_Surface));
        }
        m_vecBoundary.push_back(Add(Store3D(L"A", 0, 0, 1), SuvPointC::PK_Boundary));
        m_vecBoundary.push_back(Add(Store3D(L"B", 10, 0, 1), SuvPointC::PK_Boundary));
        m_vecBoundary.push_back(Add(Store3D(L"C", 10, 10, 1), SuvPointC::PK_Boundary));
        // Answers a modal dialog with Enter at once, so that no test waits for a key, and notes
        // its message number for the test to compare.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecMessages.push_back(oBox.GetMessageNumber());
            return std::optional<GUI::KeyC>(GUI::KeyC::Plain(GUI::KeyC::KEY_Enter));
        });
        UTL::ClearAssertionReports();
    }

    void TearDown() override
    {
        // The answer function holds a pointer to this fixture, so it has to be taken out before
        // the fixture goes away.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        SurfaceAddingTest::TearDown();
    }

    // Tells the stored kind by the table in which the point's child record lies, independently of
    // what the object in memory says.
    std::string RecordType(const SuvPointC* poPoint)
    {
        return m_poDb->GetRecord(static_cast<unsigned long>(poPoint->GetResultUniqueId())).GetTableName();
    }

    // The surface as the application finds it when it starts again.
    SurfaceC* Reloaded()
    {
        // The points are not loaded by this; that takes CheckPoints or LoadPoints. Point pointers
        // gathered before the reload must not be used after it.
        m_oManager.LoadSurfaces();
        m_poSurface = m_oManager.GetCurrentSurface();
        return m_poSurface;
    }

    // S0, S1, S2 in the order of adding. They take the places 0 to 2 in the surface's point list,
    // and the boundary points the places 3 to 5.
    std::vector<SuvPointC*> m_vecSurface;
    // A, B, C in chain order, so index 1 is the middle point with a neighbour on each side.
    std::vector<SuvPointC*> m_vecBoundary;
    std::vector<long> m_vecMessages;
};

TEST_F(SurfaceKindTest, ASurfacePointBecomesTheLastBoundaryPointUnderItsOwnRecord)
{
    const long lRecord = m_vecSurface[1]->GetResultUniqueId();
    SuvPointC* poNew = m_poSurface->ChangePointKind(m_vecSurface[1], SuvPointC::PK_Boundary, nullptr);
    ASSERT_NE(nullptr, poNew);
    EXPECT_EQ(SuvPointC::PK_Boundary, poNew->GetKind());
    // The record keeps its id although it changes its table, so references by that id stay valid.
    EXPECT_EQ(lRecord, poNew->GetResultUniqueId());
    EXPECT_EQ("Boundary", RecordType(poNew));
    // The point keeps place 1 in the surface's list; only in the chain does it go to the end.
    EXPECT_EQ(poNew, m_poSurface->GetPoints()[1]);
    EXPECT_EQ((std::vector<StringC>{L"A", L"B", L"C", L"S1"}), ChainIds());
    EXPECT_EQ(6u, Stored().ulTotal);
    EXPECT_FALSE(m_poSurface->IsTriangulationValid());
    ExpectRecordAgrees();
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfaceKindTest, AMiddleBoundaryPointBecomesASurfacePointAndItsNeighboursMeet)
{
    SuvPointC* poNew = m_poSurface->ChangePointKind(m_vecBoundary[1], SuvPointC::PK_Surface, nullptr);
    ASSERT_NE(nullptr, poNew);
    EXPECT_EQ("Surface", RecordType(poNew));
    // B was added fifth, after S0, S1, S2 and A, and so keeps place 4.
    EXPECT_EQ(poNew, m_poSurface->GetPoints()[4]);
    EXPECT_EQ((std::vector<StringC>{L"A", L"C"}), ChainIds());
    const auto* poA = static_cast<const BoundaryPointC*>(m_vecBoundary[0]);
    // The link of A now skips the converted point and names C, the former second neighbour.
    EXPECT_EQ(m_vecBoundary[2]->GetResultUniqueId(), poA->GetNextPointUniqueId());
    ExpectRecordAgrees();

    // Asking for the kind a point already has is a caller's mistake: the answer is null with one
    // assertion, and nothing changes.
    EXPECT_EQ(nullptr, m_poSurface->ChangePointKind(poNew, SuvPointC::PK_Surface, nullptr));
    EXPECT_EQ(1u, UTL::GetAssertionCount());
    ExpectRecordAgrees();
}

TEST_F(SurfaceKindTest, AFailedKindChangeLeavesThePointAsItWas)
{
    SuvPointC* poPoint = m_vecBoundary[1];
    ODM::DbFaultC::FailAt("SetField", 4);
    // A failed write answers the unchanged point itself, not null, so the caller's pointer stays
    // valid. Null is the answer to a request for the kind the point already has.
    EXPECT_EQ(poPoint, m_poSurface->ChangePointKind(poPoint, SuvPointC::PK_Surface, nullptr));
    EXPECT_EQ("Boundary", RecordType(poPoint));
    EXPECT_EQ(poPoint, m_poSurface->GetPoints()[4]);
    EXPECT_EQ((std::vector<StringC>{L"A", L"B", L"C"}), ChainIds());
    EXPECT_TRUE(m_poSurface->GetBoundary().TestSortedVector());
    ExpectRecordAgrees();
}

// A deletion whose last commit fails leaves the job as it was, and the surface in memory
// with it: the counts, the chain and its links that the pages show.
TEST_F(SurfaceKindTest, ADeletionTheJobRollsBackLeavesThePointsCountsAndChain)
{
    // The surface and the boundary points are passed as arguments because the fixture is rebuilt
    // between the runs; the functions must not hold on to older pointers.
    const struct
    {
        const char* pszName;
        std::function<bool(SurfaceC&, const std::vector<SuvPointC*>&)> fnDelete;
    } aCases[] = {
        {"a middle boundary point", [](SurfaceC& oSurface, const std::vector<SuvPointC*>& vecBoundary) {
             return oSurface.DeletePoint(vecBoundary[1]);
         }},
        {"the first boundary point", [](SurfaceC& oSurface, const std::vector<SuvPointC*>& vecBoundary) {
             return oSurface.DeletePoint(vecBoundary[0]);
         }},
        {"the boundary points", [](SurfaceC& oSurface, const std::vector<SuvPointC*>&) {
             return oSurface.DeleteBoundaryPoints();
         }},
        {"all points", [](SurfaceC& oSurface, const std::vector<SuvPointC*>&) { return oSurface.DeleteAllPoints(); }},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // The commits of a deletion that goes through; the last one is the deletion's own.
        ODM::DbFaultC::Clear();
        ASSERT_TRUE(oCase.fnDelete(*m_poSurface, m_vecBoundary));
        // Read before the fixture is rebuilt, whose own commits would count too. If the deletion
        // took three commits, the fault is armed for the third in the second run.
        const unsigned nCommits = ODM::DbFaultC::GetPassCount("Commit");
        TearDown();
        // Besides dropping pointers to points that are gone, this keeps the coordinates right:
        // SetUp derives them from the size of m_vecSurface, and with three old entries S0 would
        // land at east 8 with height 0.
        m_vecSurface.clear();
        m_vecBoundary.clear();
        SetUp();
        // Armed after SetUp, since the commits made while filling the surface would otherwise use
        // up the count.
        ODM::DbFaultC::FailAt("Commit", nCommits);
        EXPECT_FALSE(oCase.fnDelete(*m_poSurface, m_vecBoundary));
        EXPECT_FALSE(ODM::DbFaultC::IsArmed());
        EXPECT_EQ(3, m_poSurface->GetNoSurfacePoints());
        EXPECT_EQ(3, m_poSurface->GetNoBoundaryPoints());
        EXPECT_EQ((std::vector<StringC>{L"A", L"B", L"C"}), ChainIds());
        EXPECT_TRUE(m_poSurface->GetBoundary().TestSortedVector());
        // The links are checked from both sides, A to B and C back to B, because deleting B would
        // have joined A and C directly.
        EXPECT_EQ(m_vecBoundary[1]->GetResultUniqueId(),
                  static_cast<const BoundaryPointC*>(m_vecBoundary[0])->GetNextPointUniqueId());
        EXPECT_EQ(m_vecBoundary[1]->GetResultUniqueId(),
                  static_cast<const BoundaryPointC*>(m_vecBoundary[2])->GetPrevPointUniqueId());
        ExpectRecordAgrees();
        // Rebuilt once more, so that the next case starts from six points and the framework's own
        // TearDown finds a fixture that is set up.
        TearDown();
        m_vecSurface.clear();
        m_vecBoundary.clear();
        SetUp();
    }
}

TEST_F(SurfaceKindTest, AllBoundaryPointsBecomeSurfacePoints)
{
    ASSERT_TRUE(m_poSurface->MakeAllBoundaryPtsSurface());
    EXPECT_TRUE(ChainIds().empty());
    const StoredS oStored = Stored();
    EXPECT_EQ(6u, oStored.ulSurface);
    EXPECT_EQ(0u, oStored.ulBoundary);
    EXPECT_FALSE(oStored.bValid);
    ExpectRecordAgrees();
    // With no boundary points left the call still succeeds and does nothing, without an assertion.
    ASSERT_TRUE(m_poSurface->MakeAllBoundaryPtsSurface());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(SurfaceKindTest, TheCheckReloadsThePointsInChainOrderAndDropsRemovedOnes)
{
    // Turns the chain into B, A, C. Getting B before A after the reload then proves that the order
    // comes from the stored links and not from the order in which the records were made.
    m_poSurface->GetBoundary().MovePointForward(static_cast<BoundaryPointC*>(m_vecBoundary[0]));
    // Two removed points side by side, and a job point deleted outright.
    m_poDb->SetPointFlags(m_poDb->FindPoint(L"S0"), ODM::PF_Removed);
    // Being neighbours in the list, the two show that dropping one point does not make the check
    // miss the next.
    m_poDb->SetPointFlags(m_poDb->FindPoint(L"S1"), ODM::PF_Removed);
    m_poDb->DeletePoint(m_poDb->FindPoint(L"C"));
    SurfaceC* poSurface = Reloaded();
    EXPECT_TRUE(poSurface->GetPoints().empty());
    EXPECT_FALSE(poSurface->ArePointsChecked());
    ASSERT_TRUE(poSurface->CheckPoints());
    EXPECT_TRUE(poSurface->ArePointsChecked());
    // S0, S1 and C are left out. S2, B and A remain, and the chain closes up over the missing C.
    EXPECT_EQ(3, poSurface->GetNoLeftOutPoints());
    EXPECT_EQ((std::vector<StringC>{L"B", L"A"}), ChainIds());
    ASSERT_EQ(3u, poSurface->GetPoints().size());
    EXPECT_EQ(StringC(L"S2"), poSurface->GetPoints()[0]->GetPointId());
    EXPECT_TRUE(m_vecMessages.empty());
    ExpectRecordAgrees();
    // S2, A and B all have height 1, while the dropped S0 and S1 had 3 and 2.
    EXPECT_EQ(1.0, poSurface->GetLowestPointHeight());
}

TEST_F(SurfaceKindTest, ABoundaryWithoutStartIsGivenUpWithAMessage)
{
    ACS::BoundaryPointResultsAccessorC oLinks;
    oLinks.Attach(m_poDb->GetRecord(static_cast<unsigned long>(m_vecBoundary[0]->GetResultUniqueId())));
    // Makes C the predecessor of A, written straight to the record behind the surface's back. No
    // boundary point is left with previous id 0, so the chain has no start.
    oLinks.SetPreviousPointResultUniqueId(static_cast<unsigned long>(m_vecBoundary[2]->GetResultUniqueId()));
    SurfaceC* poSurface = Reloaded();
    // The check still succeeds: losing the chain costs a message and the boundary order, but none
    // of the six points.
    ASSERT_TRUE(poSurface->CheckPoints());
    EXPECT_EQ((std::vector<long>{6426}), m_vecMessages);
    EXPECT_TRUE(ChainIds().empty());
    EXPECT_EQ(6u, poSurface->GetPoints().size());
    ExpectRecordAgrees();
}

TEST_F(SurfaceKindTest, LoadingIsWholeOrNothing)
{
    ODM::DbPointS oPoint;
    const ODM::DbObjectC oB = m_poDb->FindPoint(L"B");
    m_poDb->LoadPoint(oB, oPoint);
    // B loses its grid coordinate in the job after it was added, which AddPoint would have
    // refused. One such point makes the whole load fail, and the other five are not kept either.
    oPoint.m_dEast = ODM::DB_UNDEFINED_DOUBLE;
    m_poDb->UpdatePoint(oB, oPoint);
    SurfaceC* poSurface = Reloaded();
    EXPECT_FALSE(poSurface->CheckPoints());
    EXPECT_TRUE(poSurface->GetPoints().empty());
    EXPECT_TRUE(ChainIds().empty());
    // With no points loaded the lowest height is this large start value, which the height of a
    // real point would undercut.
    EXPECT_EQ(1e300, poSurface->GetLowestPointHeight());

    oPoint.m_dEast = 10;
    m_poDb->UpdatePoint(oB, oPoint);
    // B is valid again, so this time reading fails and not the data. The surface stays empty after
    // it, and the next attempt, with the fault used up, loads all six points.
    ODM::DbFaultC::FailAt("LoadPoint", 8);
    EXPECT_FALSE(poSurface->LoadPoints());
    EXPECT_TRUE(poSurface->GetPoints().empty());
    EXPECT_TRUE(poSurface->CheckPoints());
    EXPECT_EQ(6u, poSurface->GetPoints().size());
}
} // namespace
