/*
 * Tests the model with which a reference plane is defined: its points and origin, the fit and its
 * statistics, the checks before storing, and the way to the job and back. The tests act on
 * m_poModel from the base fixture; the numbers of the messages it raises gather in m_vecMessages,
 * and m_bRefuse decides how its questions are answered. That list keeps growing, so it is cleared
 * before a step whose messages are compared. A successful StorePlane leaves the model without its
 * point list, so work after it goes on with a new model.
 */
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "ModelFixture.h"
#include "ODM/DbFaultC.h"
#include "ODM/DbFeatureC.h"
#include "REP_PlaneSettingsAccessor.h"

#include <cmath>

namespace
{
using Model = REP::DefineReferencePlaneModelC;
// Given as the Z of a point in AddPoints, it makes a point without a height.
constexpr double U = ODM::DB_UNDEFINED_DOUBLE;

// Adds to the base fixture a reader for items that hold a double.
class DefinitionModelTest : public ModelFixture
{
protected:
    // An item that cannot be read fails the test under its id but does not end it: the ASSERT
    // macros need a function returning void, so EXPECT is used here.
    double Real(long lId) const
    {
        // Returned if GetItemVal leaves the variable alone; no item compared in these tests has
        // this value, so the comparison fails as well.
        double dValue = -99.0;
        EXPECT_TRUE(m_poModel->GetItemVal(lId, dValue)) << lId;
        return dValue;
    }
};
} // namespace

TEST_F(DefinitionModelTest, ANewModelHasOnlyItsOffsetDefaults)
{
    // Starts as the opposite of the expected value, so a getter that returns true without writing
    // anything is noticed.
    bool bUseOffset = true;
    short nKind = 0;
    EXPECT_TRUE(m_poModel->GetItemVal(Model::MI_USE_OFFSET, bUseOffset));
    EXPECT_FALSE(bUseOffset);
    EXPECT_TRUE(m_poModel->GetItemVal(Model::MI_OFFSET_KIND, nKind));
    EXPECT_EQ(REP::OD_ByDistance, nKind);
    // These items must count as empty, which is not the same as holding 0: an offset of 0 would be
    // an entry.
    for (long lId : {Model::MI_METHOD, Model::MI_PLANE_ID, Model::MI_NO_POINTS, Model::MI_USE_LOCAL_PLANE_COORD_SYS,
                     Model::MI_ORIGIN_LOCAL_COORD_X, Model::MI_OFFSET, Model::MI_DELTA_DIST_MAX,
                     Model::MI_ORIENTATION_GRID_TYPE})
    {
        EXPECT_TRUE(m_poModel->IsItemEmpty(lId)) << lId;
    }
    // A new model already has a point list, with nothing in it; GetMultipoint returns null only
    // after a store.
    EXPECT_TRUE(m_poModel->GetMultipoint()->IsEmpty());
    EXPECT_FALSE(m_poModel->HasStoredPlanes());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefinitionModelTest, PointsAddedTwiceWithoutHeightToggledAndDeleted)
{
    const std::vector<ODM::DbObjectC> vecPoints = AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 1}});
    EXPECT_TRUE(m_vecMessages.empty());
    // The first point that converts is the origin.
    EXPECT_EQ(vecPoints[0], m_poModel->GetOriginPointRef());
    StringC strOrigin;
    EXPECT_TRUE(m_poModel->GetItemVal(Model::MI_SELECTED_ORIGIN_POINT_ID, strOrigin));
    EXPECT_EQ(StringC(L"P1"), strOrigin);
    // A point already in the list brings message 6311 and no second entry, so the count stays at
    // 3.
    m_poModel->AddPoint(vecPoints[1]);
    EXPECT_EQ(std::vector<long>{6311}, m_vecMessages);
    EXPECT_EQ(3u, m_poModel->GetMultipoint()->GetPointCount());
    // A point without a height is refused and taken out of use.
    m_vecMessages.clear();
    AddPoints({{5, 5, U}});
    EXPECT_EQ(std::vector<long>{6309}, m_vecMessages);
    EXPECT_EQ(Model::FOCUS_Points, m_poModel->GetFocusRequest());
    // The refused point still gets an entry, the one with index 3. ASSERT, because the next line
    // reads that entry.
    ASSERT_EQ(4u, m_poModel->GetMultipoint()->GetPointCount());
    EXPECT_FALSE(m_poModel->GetMultipoint()->IsEnabled(3));
    long lInUse = 0;
    // This item counts the points in use, not the entries: of 4 entries one is disabled, which
    // gives 3.
    EXPECT_TRUE(m_poModel->GetItemVal(Model::MI_NO_POINTS, lInUse));
    EXPECT_EQ(3, lInUse);
    // Switching it in says again why it cannot be used.
    m_vecMessages.clear();
    // The iterator's position is the current point for ToggleCurrentPoint, DeleteCurrentPoint and
    // SetOriginToCurrentPoint, so it is set before each of them. Entries count from 0.
    m_poModel->GetMultipointIterator()->GoToEntry(3);
    m_poModel->ToggleCurrentPoint();
    EXPECT_EQ(std::vector<long>{6309}, m_vecMessages);
    EXPECT_FALSE(m_poModel->GetMultipoint()->IsEnabled(3));
    // A point in use goes out and back in.
    m_poModel->GetMultipointIterator()->GoToEntry(2);
    m_poModel->ToggleCurrentPoint();
    EXPECT_FALSE(m_poModel->GetMultipoint()->IsEnabled(2));
    m_poModel->ToggleCurrentPoint();
    EXPECT_TRUE(m_poModel->GetMultipoint()->IsEnabled(2));
    // The origin deleted: the next point with coordinates takes its place.
    m_poModel->GetMultipointIterator()->GoToEntry(0);
    // The entries behind the deleted one move up: vecPoints[1] is now entry 0, vecPoints[2] entry
    // 1 and the point without a height entry 2.
    m_poModel->DeleteCurrentPoint();
    EXPECT_EQ(vecPoints[1], m_poModel->GetOriginPointRef());
    EXPECT_EQ(3u, m_poModel->GetMultipoint()->GetPointCount());
    // The last point made the origin.
    m_poModel->GetMultipointIterator()->GoToEntry(1);
    // Entry 1 is vecPoints[2] since the deletion above.
    m_poModel->SetOriginToCurrentPoint();
    EXPECT_EQ(vecPoints[2], m_poModel->GetOriginPointRef());
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefinitionModelTest, PointsDeletedInTheJobLeaveTheList)
{
    const std::vector<ODM::DbObjectC> vecPoints = AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 1}});
    // Deletes the point in the job behind the model's back; the model's list still refers to it,
    // and it is the origin too.
    m_poDb->DeletePoint(vecPoints[0]);
    REP::REP_PlaneC oPlane;
    // No plane is computed while the list refers to a point the job no longer has.
    EXPECT_FALSE(m_poModel->CreatePlane(oPlane, false));
    // Brings the list in line with the job: the deleted point leaves it, and the origin passes to
    // the next point.
    m_poModel->UpdatePoints(false, false);
    EXPECT_EQ(2u, m_poModel->GetMultipoint()->GetPointCount());
    EXPECT_EQ(vecPoints[1], m_poModel->GetOriginPointRef());
    EXPECT_TRUE(m_poModel->CreatePlane(oPlane, false));
    // Two points are left, (10, 0, 0) and (10, 10, 1). They fix only a line, and the plane made
    // through it is the vertical one.
    EXPECT_TRUE(oPlane.IsVertical());
}

TEST_F(DefinitionModelTest, FitStatisticsOfThreeFourAndFivePoints)
{
    // A saddle about the level plane z = 0: residuals +0.1, -0.1, +0.1, -0.1 and 0.
    AddPoints({{0, 0, 0.1}, {10, 0, -0.1}, {10, 10, 0.1}});
    REP::REP_PlaneC oPlane;
    ASSERT_TRUE(m_poModel->CreatePlane(oPlane, true));
    // Three points fix a plane exactly and leave no residuals, so both statistics are missing
    // rather than 0.
    EXPECT_FALSE(m_poModel->HasDeltaDistMax());
    EXPECT_FALSE(m_poModel->HasDefPntsStdDev());
    AddPoints({{0, 10, -0.1}});
    ASSERT_TRUE(m_poModel->CreatePlane(oPlane, true));
    // With four points the residuals are equal in size, so only the amount is compared here; the
    // sign is checked with five points below.
    EXPECT_NEAR(0.1, std::fabs(m_poModel->GetDeltaDistMax()), 1e-12);
    // Four residuals of 0.1 over four points: sqrt(4 * 0.01 / 4) = 0.1. Dividing by the one degree
    // of freedom left, 4 - 3, would give 0.2.
    EXPECT_NEAR(0.1, m_poModel->GetDefPntsStdDev(), 1e-12);
    AddPoints({{5, 5, 0}});
    ASSERT_TRUE(m_poModel->CreatePlane(oPlane, true));
    // The divisor is the number of points; of equal residuals the first one's, with its
    // sign: the normal points up (no station, so the positive side is above the plane).
    EXPECT_NEAR(std::sqrt(4 * 0.01 / 5), m_poModel->GetDefPntsStdDev(), 1e-12);
    EXPECT_NEAR(0.1, m_poModel->GetDeltaDistMax(), 1e-12);
    EXPECT_GT(REP::REP_PlaneC(oPlane).GetPoint().GetZ() + 1.0, 0.0);
    // At the tolerance no question, beyond it one; refused, the check fails.
    static_cast<REP::ConfigModelC*>(m_oConfig.GetModel())->SetPlaneDefTolerance(0.1);
    EXPECT_TRUE(m_poModel->ConfirmDeltaDistMax());
    EXPECT_TRUE(m_vecMessages.empty());
    // Just below the largest residual of 0.1, so the same fit now brings the question, message
    // 6304.
    static_cast<REP::ConfigModelC*>(m_oConfig.GetModel())->SetPlaneDefTolerance(0.0999);
    m_bRefuse = true;
    EXPECT_FALSE(m_poModel->ConfirmDeltaDistMax());
    EXPECT_EQ(std::vector<long>{6304}, m_vecMessages);
    m_bRefuse = false;
    // The residual is still beyond the tolerance; the check passes because the question is
    // accepted this time.
    EXPECT_TRUE(m_poModel->ConfirmDeltaDistMax());
}

TEST_F(DefinitionModelTest, ChecksBeforeStoring)
{
    // One point in use.
    AddPoints({{0, 0, 0}});
    EXPECT_FALSE(m_poModel->CheckPointsDefinePlane());
    EXPECT_EQ(std::vector<long>{6303}, m_vecMessages);
    EXPECT_EQ(Model::FOCUS_Points, m_poModel->GetFocusRequest());
    // Two: asked, both answers.
    AddPoints({{10, 0, 0}});
    // Drops what adding the second point may have raised, so that the list holds just the two
    // questions.
    m_vecMessages.clear();
    m_bRefuse = true;
    EXPECT_FALSE(m_poModel->ConfirmTwoPoints());
    m_bRefuse = false;
    EXPECT_TRUE(m_poModel->ConfirmTwoPoints());
    // The question comes at each call; an earlier answer is not remembered. The extra parentheses
    // keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<long>{6301, 6301}), m_vecMessages);
    // Without a station the side is taken a metre beside the line through them.
    EXPECT_TRUE(m_poModel->CheckPositiveSide());
    // The orientation point: none, or the origin, is refused.
    m_vecMessages.clear();
    // Passes as long as no grid type is chosen: an orientation point is needed only for
    // OG_ByPoint.
    EXPECT_TRUE(m_poModel->CheckOrientation());
    m_poModel->SetItemVal(Model::MI_ORIENTATION_GRID_TYPE, static_cast<short>(REP::OG_ByPoint));
    EXPECT_FALSE(m_poModel->CheckOrientation());
    // From the origin to itself there is no direction, so the origin is refused just as a missing
    // point is.
    m_poModel->SetOrientationPointRef(m_poModel->GetOriginPointRef());
    EXPECT_FALSE(m_poModel->CheckOrientation());
    EXPECT_EQ((std::vector<long>{6313, 6313}), m_vecMessages);
    EXPECT_EQ(Model::FOCUS_Orientation, m_poModel->GetFocusRequest());
    // Type 1 without a point uses the fall line.
    m_poModel->SetOrientationPointRef(ODM::DbObjectC());
    REP::REP_PlaneC oPlane;
    // CreatePlane is more lenient here than CheckOrientation: in a state the check refuses it
    // still makes a plane, one without a grid orientation.
    ASSERT_TRUE(m_poModel->CreatePlane(oPlane, false));
    EXPECT_FALSE(oPlane.HasGridOrientation());
}

// Local plane coordinates need a point for the positive side: without a station or a chosen
// point the side of a tilted wall could be taken from above, yet no plane is made of it, so
// the check refuses it as the plane's computation does.
TEST_F(DefinitionModelTest, LocalCoordinatesNeedAPointOnThePositiveSide)
{
    // A wall leaning back, rising 5 m over 2 m: all four points satisfy z = 2.5 * y, so they fit
    // one plane exactly.
    AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 2, 5}, {0, 2, 5}});
    m_poModel->SetItemVal(Model::MI_ORIENTATION_GRID_TYPE, static_cast<short>(REP::OG_FallLine));
    REP::REP_PlaneC oPlane;
    // Without local coordinates the side needs no point, so both the check and the computation
    // pass.
    m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, false);
    EXPECT_TRUE(m_poModel->CheckPositiveSide());
    EXPECT_TRUE(m_poModel->CreatePlane(oPlane, false));
    m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, true);
    m_vecMessages.clear();
    EXPECT_FALSE(m_poModel->CheckPositiveSide());
    EXPECT_EQ(std::vector<long>{6313}, m_vecMessages);
    EXPECT_EQ(Model::FOCUS_PositiveSide, m_poModel->GetFocusRequest());
    EXPECT_FALSE(m_poModel->CreatePlane(oPlane, false));
    // Well off the wall's plane: at y = -5 the plane is at z = -12.5, and this point is at 2, so
    // the side is unambiguous. StorePoint puts it in the job without adding it to the points that
    // define the plane.
    m_poModel->SetPositiveSidePointRef(StorePoint(L"Front", 5, -5, 2));
    EXPECT_TRUE(m_poModel->CheckPositiveSide());
    EXPECT_TRUE(m_poModel->CreatePlane(oPlane, false));
}

TEST_F(DefinitionModelTest, PlaneNames)
{
    m_vecMessages.clear();
    // No name has been entered yet; that is message 66, while a name already taken is 65.
    EXPECT_FALSE(m_poModel->CheckPlaneId());
    EXPECT_EQ(std::vector<long>{66}, m_vecMessages);
    ODM::DbFeatureC oOther;
    oOther.SetName(L"Wall2");
    // The feature is given the type of planes, so that its name counts as a plane's name in the
    // check.
    oOther.SetType(Model::PLANE_FEATURE_TYPE);
    m_poDb->InsertFeature(oOther);
    m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall2"));
    m_vecMessages.clear();
    EXPECT_FALSE(m_poModel->CheckPlaneId());
    EXPECT_EQ(std::vector<long>{65}, m_vecMessages);
    // The name of the plane being edited is its own.
    m_poApplication->SetPlaneId(StringC(L"Wall2"));
    // The job still holds a plane of this name, but it equals the name set at the application, so
    // it is not taken for a duplicate.
    EXPECT_TRUE(m_poModel->CheckPlaneId());
    // A name that no feature in the job has passes while another plane is being edited, which is
    // how a plane is renamed.
    m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1"));
    EXPECT_TRUE(m_poModel->CheckPlaneId());
}

TEST_F(DefinitionModelTest, StoredAndLoadedWithAndWithoutOffsetAndLocalSystem)
{
    // One round with the options off and one with them on; the same values are entered in both, so
    // the first shows that values of an unused option are not kept.
    struct CaseS
    {
        const char* pszName;
        bool bLocal;
        bool bOffset;
    };
    for (const CaseS& oCase : {CaseS{"plain", false, false}, CaseS{"local with offset", true, true}})
    {
        SCOPED_TRACE(oCase.pszName);
        // Each round needs a model of its own, since the store at the end of the last one took the
        // point list away.
        m_poModel = NewModel();
        const std::vector<ODM::DbObjectC> vecPoints = AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
        const ODM::DbObjectC oFront = StorePoint(L"Front", 5, -5, 5);
        m_poModel->SetPositiveSidePointRef(oFront);
        m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(oCase.bLocal ? L"Local" : L"Plain"));
        m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, oCase.bLocal);
        // Entered in the plain round too, where the loaded plane must come back with 0 instead of
        // 100.
        m_poModel->SetItemVal(Model::MI_ORIGIN_LOCAL_COORD_X, 100.0);
        m_poModel->SetItemVal(Model::MI_ORIGIN_LOCAL_COORD_Z, 10.0);
        m_poModel->SetItemVal(Model::MI_USE_OFFSET, oCase.bOffset);
        m_poModel->SetItemVal(Model::MI_OFFSET, 0.25);
        ASSERT_TRUE(m_poModel->StorePlane());
        // The successful store ends the model's hold on its point list;
        // AFailedStoreKeepsThePointsForAnotherTry shows the opposite case.
        EXPECT_EQ(nullptr, m_poModel->GetMultipoint());
        const ODM::DbObjectC oRecord = m_poModel->GetPlaneRecordRef();
        ASSERT_FALSE(oRecord.IsNull());
        REP::PlaneSettingsAccessorC oSettings(m_poDb.get());
        oSettings.Attach(oRecord);
        // The record holds 0 for local plane coordinates and 1 for none.
        EXPECT_EQ(oCase.bLocal ? 0 : 1, oSettings.GetCoordType());
        // The positive side's point is written only with local coordinates; otherwise the record
        // holds a null reference although one was set.
        EXPECT_EQ(oCase.bLocal ? oFront : ODM::DbObjectC(), oSettings.GetPositiveSidePointRef());
        EXPECT_EQ(oCase.bOffset ? REP::OD_ByDistance : REP::OD_None, oSettings.GetOffsetDefKind());

        Model* poLoaded = NewModel();
        poLoaded->LoadPlane(oRecord);
        // Real reads from m_poModel, so the loaded model has to take its place before the items
        // are compared.
        m_poModel = poLoaded;
        EXPECT_EQ(StringC(oCase.bLocal ? L"Local" : L"Plain"), poLoaded->GetPlaneId());
        EXPECT_EQ(4u, poLoaded->GetMultipoint()->GetPointCount());
        EXPECT_EQ(vecPoints[0], poLoaded->GetOriginPointRef());
        EXPECT_EQ(oCase.bLocal, poLoaded->UseLocalPlaneCoordSys());
        EXPECT_EQ(oCase.bLocal ? 100.0 : 0.0, Real(Model::MI_ORIGIN_LOCAL_COORD_X));
        bool bUseOffset = !oCase.bOffset;
        short nKind = 0;
        EXPECT_TRUE(poLoaded->GetItemVal(Model::MI_USE_OFFSET, bUseOffset));
        EXPECT_EQ(oCase.bOffset, bUseOffset);
        EXPECT_TRUE(poLoaded->GetItemVal(Model::MI_OFFSET_KIND, nKind));
        // The record of the plain round holds OD_None, yet the loaded model shows the default of a
        // new one, with the offset switched off.
        EXPECT_EQ(REP::OD_ByDistance, nKind);
        // The 0.25 entered in the plain round was not stored, so the item is empty, not 0.
        EXPECT_EQ(!oCase.bOffset, poLoaded->IsItemEmpty(Model::MI_OFFSET));
        EXPECT_EQ(Real(Model::MI_DATE), Real(Model::MI_TIME));
        StringC strLast;
        EXPECT_TRUE(poLoaded->GetItemVal(Model::MI_LAST_STORED_POINT_ID, strLast));
        EXPECT_EQ(StringC(StringC::Format(L"P%d", m_nPoints)), strLast);
        // The loaded plane computes and shifts as defined.
        REP::REP_PlaneC oPlane;
        ASSERT_TRUE(poLoaded->CreatePlane(oPlane, false));
        poLoaded->ApplyOffset(oPlane);
        double dDistance = 0.0;
        ASSERT_EQ(GMP::GMP_S_OK, oPlane.GetClosestDistance(GMP::Point3DC(3, 0, 3), dDistance, GMP::PlaneC::e3D));
        // The wall is the plane y = 0 with its front at negative y. An offset of 0.25 moves it to
        // y = -0.25, so the place at y = 0 lies 0.25 behind it, on the negative side.
        EXPECT_NEAR(oCase.bOffset ? -0.25 : 0.0, dDistance, 1e-12);
    }
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}

TEST_F(DefinitionModelTest, AFailedStoreKeepsThePointsForAnotherTry)
{
    AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1"));
    // The counter may already hold earlier reports, so the test compares with its value before the
    // store.
    const unsigned long ulReports = ABL::GetDbErrorReportCount();
    // The fault strikes once: the second StorePlane below succeeds without it being cleared.
    ODM::DbFaultC::FailAt("Commit");
    EXPECT_FALSE(m_poModel->StorePlane());
    EXPECT_EQ(ulReports + 1, ABL::GetDbErrorReportCount());
    ASSERT_NE(nullptr, m_poModel->GetMultipoint());
    EXPECT_EQ(3u, m_poModel->GetMultipoint()->GetPointCount());
    // A store that fails at the commit must leave no trace: no record reference here, and no plane
    // in the job.
    EXPECT_TRUE(m_poModel->GetPlaneRecordRef().IsNull());
    EXPECT_FALSE(m_poModel->HasStoredPlanes());
    ASSERT_TRUE(m_poModel->StorePlane());
    EXPECT_TRUE(m_poModel->HasStoredPlanes());
}

TEST_F(DefinitionModelTest, OffsetsByDistanceAndByPointAndTheGridOrientation)
{
    AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
    m_poModel->SetPositiveSidePointRef(StorePoint(L"Front", 5, -5, 5));
    m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, true);
    m_poModel->SetItemVal(Model::MI_USE_OFFSET, true);
    struct CaseS
    {
        // The offset entered, and the distance of the origin from the shifted plane. With 0.5 the
        // plane moves to the front, to y = -0.5, and the origin is left behind it at -0.5.
        double dOffset;
        double dExpected;
    };
    for (const CaseS& oCase : {CaseS{0.5, -0.5}, CaseS{-0.5, 0.5}})
    {
        m_poModel->SetItemVal(Model::MI_OFFSET, oCase.dOffset);
        // A new plane each round: ApplyOffset shifts the plane it is given, so the shifts would
        // otherwise add up.
        REP::REP_PlaneC oPlane;
        ASSERT_TRUE(m_poModel->CreatePlane(oPlane, false));
        m_poModel->ApplyOffset(oPlane);
        double dDistance = 0.0;
        oPlane.GetClosestDistance(GMP::Point3DC(0, 0, 0), dDistance, GMP::PlaneC::e3D);
        EXPECT_NEAR(oCase.dExpected, dDistance, 1e-12) << oCase.dOffset;
    }
    // Through the offset point: the item shows its distance from the unshifted plane.
    m_poModel->SetItemVal(Model::MI_OFFSET_KIND, static_cast<short>(REP::OD_ByPoint));
    m_poModel->SetOffsetPointRef(StorePoint(L"Off", 3, -0.75, 3));
    // The item was last set to -0.5; with OD_ByPoint it is worked out from the point instead,
    // which lies at y = -0.75, so 0.75 to the front.
    EXPECT_NEAR(0.75, Real(Model::MI_OFFSET), 1e-12);
    REP::REP_PlaneC oPlane;
    ASSERT_TRUE(m_poModel->CreatePlane(oPlane, false));
    m_poModel->ApplyOffset(oPlane);
    // Starts away from the expected 0, so a distance that was never written is noticed.
    double dDistance = 1.0;
    // Another place at y = -0.75, not the offset point itself: the whole plane has moved there,
    // still parallel to the wall.
    oPlane.GetClosestDistance(GMP::Point3DC(7, -0.75, 1), dDistance, GMP::PlaneC::e3D);
    EXPECT_NEAR(0.0, dDistance, 1e-12);
    // The grid oriented by a point up the wall from the origin: along the plane's Z.
    m_poModel->SetItemVal(Model::MI_ORIENTATION_GRID_TYPE, static_cast<short>(REP::OG_ByPoint));
    m_poModel->SetOrientationPointRef(StorePoint(L"Up", 0, 0, 5));
    ASSERT_TRUE(m_poModel->CreatePlane(oPlane, false));
    ASSERT_TRUE(oPlane.HasGridOrientation());
    // An orientation point on the origin's local X and Z gives no direction.
    m_poModel->SetOrientationPointRef(StorePoint(L"Same", 0, -3, 0));
    // Seen square to the wall, (0, -3, 0) falls on the origin, so the direction has no length.
    // Here CreatePlane fails; it does not turn to the fall line as it does without a point.
    EXPECT_FALSE(m_poModel->CreatePlane(oPlane, false));
}

// A stored plane loaded logs each point of it that was measured, with its observation and
// place; a point measured twice under its id is marked, one only typed gives no line.
TEST_F(DefinitionModelTest, ALoadedPlaneLogsItsMeasuredPoints)
{
    const std::vector<ODM::DbObjectC> vecPoints = AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    TPI::MeasDataC oRecord;
    // One observation serves all three measured points; its values have exact binary forms, so
    // their printed digits can be compared as text.
    oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
    oRecord.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance;
    oRecord.m_dHz = 0.25;
    oRecord.m_dV = 1.5;
    oRecord.m_dSlopeDistance = 12.5;
    ABL::PointStoreC::WriteMeasRecord(*m_poDb, vecPoints[0], oRecord);
    ABL::PointStoreC::WriteMeasRecord(*m_poDb, vecPoints[1], oRecord);
    // A second point with the id P2, 1 mm from the first, makes that id ambiguous. P3 gets no
    // record and so must give no line.
    ABL::PointStoreC::WriteMeasRecord(*m_poDb, StorePoint(L"P2", 10, 0.001, 0), oRecord);
    m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC(L"Wall1"));
    ASSERT_TRUE(m_poModel->StorePlane());
    const ODM::DbObjectC oPlane = m_poModel->GetPlaneRecordRef();
    std::vector<std::string> vecLines;
    UTL::SetReportSink([&vecLines](const std::string& strLine) {
        // The line without the place in the source the log adds after it.
        const size_t nAt = strLine.find("ID: ");
        if (nAt != std::string::npos)
        {
            // Cuts at the last " (", where the source place begins; the line's own " (E:" comes
            // earlier, so a search from the front would lose the coordinates.
            vecLines.push_back(strLine.substr(nAt, strLine.rfind(" (") - nAt));
        }
    });
    // The lines are logged at debug level, so it is raised just for the load and put back
    // afterwards.
    UTL::SetLogLevel(UTL::LOG_Debug);
    NewModel()->LoadPlane(oPlane);
    UTL::SetLogLevel(UTL::LOG_Info);
    // The sink refers to vecLines, a local variable, and must be gone before the test ends.
    UTL::SetReportSink(nullptr);
    const std::string strObservation = "Hz 0.2500000000000000, V 1.5000000000000000 SD 12.5000000000000000";
    EXPECT_EQ((std::vector<std::string>{
                  "ID: P1 " + strObservation + " (E: 0.0000000000000000 N: 0.0000000000000000 Ht: 0.0000000000000000) ",
                  "ID: P2 " + strObservation +
                      " (E: 10.0000000000000000 N: 0.0000000000000000 Ht: 0.0000000000000000) [ambigous]"}),
              vecLines);
}
