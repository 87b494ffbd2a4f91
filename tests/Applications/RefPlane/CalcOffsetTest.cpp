// Comparing a job point with the active plane: the result page, the map page and the
// stored comparison.
#include "ABL/DataManagementPointCtrlC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/CoordinateOrderC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "ModelFixture.h"
#include "REP_CalcOffsetMapController.h"
#include "REP_CalcOffsetResultDialog.h"
#include "REP_CalcOffsetTabbedController.h"
#include "REP_MeasurePntsResultAccessor.h"

#include <cmath>

namespace
{
using Model = REP::DefineReferencePlaneModelC;
using Dialog = REP::CalcOffsetResultDialogC;

// The tests turn on one shared object, m_poApplication, which holds the active plane and the
// chosen point; the result page, the map page and the F1 task are each built on it and follow it.
// A test calls LoadPlane first, because that fills both the active plane and m_oApplication, the
// record the task controller is given to store under.
class CalcOffsetTest : public ModelFixture
{
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        // The info message is global, so text left by an earlier test would spoil the checks that
        // none was given.
        GUI::ClearInfoMessage();
    }
    void TearDown() override
    {
        // The coordinate order is a singleton that outlives the test; without this reset a test
        // that ends with northing first would change the line order seen by the next one.
        GUI::CoordinateOrderC::Instance()->SetNorthFirst(false);
        ModelFixture::TearDown();
    }

    // A roof rising northwards, z = y / 2, through P1 at the origin, its normal upwards;
    // or a wall facing south through y = 0.
    void LoadPlane(bool bLocal, bool bVertical = false)
    {
        m_poModel = NewModel();
        if (bVertical)
        {
            AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});
        }
        else
        {
            AddPoints({{0, 0, 0}, {10, 0, 0}, {10, 10, 5}, {0, 10, 5}});
        }
        // The side point settles the sign of the distances. At y = 5 the roof is 2.5 m high, so a
        // point at 10 m lies above it and upwards becomes positive; for the wall, y = -5 is its
        // southern side.
        m_poModel->SetPositiveSidePointRef(StorePoint(L"Side", 5, bVertical ? -5 : 5, 10));
        m_poModel->SetItemVal(Model::MI_PLANE_ID, StringC::Format(L"Roof%d", m_nPoints));
        m_poModel->SetItemVal(Model::MI_USE_LOCAL_PLANE_COORD_SYS, bLocal);
        ASSERT_TRUE(m_poModel->StorePlane());
        ASSERT_TRUE(m_poApplication->LoadPlane(m_poModel->GetPlaneRecordRef()));
        // Each call makes a new measurement record, so a controller must be built after LoadPlane
        // to get the current one.
        m_oApplication = m_poDb->CreateApplication(ODM::DbApplicationC(L"ApplRefPlane", 2, 10036));
    }

    // Gives -999.0 when the line has no number input or an empty one, so a blank line can be
    // compared like a number.
    static double Value(const GUI::BaseCtrlC* poLine)
    {
        const auto* poCombo = dynamic_cast<const GUI::ComboLineCtrlC*>(poLine);
        const GUI::ComboLineNumberInputC* poValue = poCombo->GetDistanceInputCtrl();
        return poValue == nullptr || poValue->IsEmpty() ? -999.0 : poValue->GetValue();
    }
    static std::string Shown(const GUI::BaseCtrlC* poLine)
    {
        return dynamic_cast<const GUI::ComboLineCtrlC*>(poLine)->GetShownText().ToUtf8();
    }

    // The comparisons of the point listed from the measurement's record.
    std::vector<ODM::DbGenericResultC> Comparisons(const ODM::DbObjectC& oPoint) const
    {
        std::vector<ODM::DbGenericResultC> vecRecords;
        for (const ODM::DbGenericResultC& oRecord : m_poDb->ListApplicationRecords(m_oApplication))
        {
            if (oRecord.GetPointRef() == oPoint)
            {
                vecRecords.push_back(oRecord);
            }
        }
        return vecRecords;
    }

    ODM::DbObjectC m_oApplication;
};

// 2 m north, 4 m up: 3 m above the roof, 6 / sqrt(5) m from it along its normal.
const double DELTA_D = 6.0 / std::sqrt(5.0);

TEST_F(CalcOffsetTest, TheResultPageShowsLocalOrGridCoordinatesAsThePlaneIsDefined)
{
    for (const bool bLocal : {true, false})
    {
        SCOPED_TRACE(bLocal);
        LoadPlane(bLocal);
        const ODM::DbObjectC oPoint = StorePoint(L"S", 5, 2, 4);
        Dialog oDialog(m_poApplication.get());
        auto* poPoint = dynamic_cast<ABL::DataManagementPointCtrlC*>(oDialog.GetCtrl(Dialog::LINE_Point));
        ASSERT_TRUE(poPoint->SelectPoint(StringC(L"S"), false));
        EXPECT_EQ(oPoint, m_poApplication->GetSelectedTechPt());
        // At y = 2 the roof is 1 m high and S is at 4 m, hence 3 m of height difference. Measured
        // square to a slope of 1 in 2 this shrinks by 2 / sqrt(5) to about 2.683 m, the distance.
        EXPECT_NEAR(DELTA_D, Value(oDialog.GetCtrl(Dialog::LINE_DeltaDist)), 1e-9);
        EXPECT_NEAR(3.0, Value(oDialog.GetCtrl(Dialog::LINE_DeltaHeight)), 1e-9);
        const GUI::BaseCtrlC* poX = oDialog.GetCtrl(Dialog::LINE_EastingOrX);
        const GUI::BaseCtrlC* poY = oDialog.GetCtrl(Dialog::LINE_NorthingOrY);
        const GUI::BaseCtrlC* poZ = oDialog.GetCtrl(Dialog::LINE_HeightOrZ);
        if (bLocal)
        {
            EXPECT_EQ(StringC(10035, 77), poX->GetLabel());
            EXPECT_EQ(StringC(10035, 79), poZ->GetLabel());
            // The plane's own system: Y off the plane, X and Z in it, the origin at P1.
            EXPECT_NEAR(DELTA_D, Value(poY), 1e-9);
            // Going over to the local system only turns the axes about P1, so the distance from
            // the origin is kept: 5, 2, 4 gives 45 in either system. This checks X and Z together
            // without fixing the direction of the axes within the plane.
            EXPECT_NEAR(25.0 + 4.0 + 16.0,
                        Value(poX) * Value(poX) + Value(poY) * Value(poY) + Value(poZ) * Value(poZ), 1e-9);
        }
        else
        {
            EXPECT_EQ(StringC(0, 5631), poX->GetLabel());
            EXPECT_EQ(StringC(0, 5630), poY->GetLabel());
            EXPECT_EQ(StringC(0, 5718), poZ->GetLabel());
            EXPECT_NEAR(5.0, Value(poX), 1e-9);
            EXPECT_NEAR(2.0, Value(poY), 1e-9);
            EXPECT_NEAR(4.0, Value(poZ), 1e-9);
        }
        // A point below the plane on the other side: both offsets negative.
        ASSERT_TRUE(poPoint->SelectPoint(StringC(L"P1"), false));
        ASSERT_TRUE(poPoint->SelectedPointRef(StorePoint(L"Below", 5, 4, 0)));
        m_poApplication->SetSelectedTechPt(poPoint->GetSelectedPointRef(), true);
        // At y = 4 the roof is 2 m high and the point is at 0, hence -2. The distance is about
        // -1.789 m, of which just the sign is checked.
        EXPECT_NEAR(-2.0, Value(oDialog.GetCtrl(Dialog::LINE_DeltaHeight)), 1e-9);
        EXPECT_LT(Value(oDialog.GetCtrl(Dialog::LINE_DeltaDist)), 0.0);
    }
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CalcOffsetTest, TheCoordinateOrderChangedWhileOpenSwapsTheLinesAndBack)
{
    LoadPlane(false);
    Dialog oDialog(m_poApplication.get());
    auto aLineOrder = [&oDialog]()
    {
        std::vector<long> vecIds;
        for (size_t n = 0; n < oDialog.GetCtrlCount(); ++n)
        {
            if (oDialog.GetCtrlAt(n)->GetId() > 0)
            {
                vecIds.push_back(oDialog.GetCtrlAt(n)->GetId());
            }
        }
        return vecIds;
    };
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 5, 6}), aLineOrder());
    GUI::CoordinateOrderC::Instance()->SetNorthFirst(true);
    // The open page rearranges itself when the order changes, with no new selection in between:
    // ids 4 and 5 trade places and keep their numbers.
    EXPECT_EQ((std::vector<long>{1, 2, 3, 5, 4, 6}), aLineOrder());
    GUI::CoordinateOrderC::Instance()->SetNorthFirst(false);
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4, 5, 6}), aLineOrder());
    // Built while northing comes first, it starts so.
    GUI::CoordinateOrderC::Instance()->SetNorthFirst(true);
    Dialog oNorthFirst(m_poApplication.get());
    // GetCtrlAt counts the controls without a positive id too. Id 5 is the fourth numbered line
    // but stands at index 4, behind one such control.
    EXPECT_EQ(5, oNorthFirst.GetCtrlAt(4)->GetId());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CalcOffsetTest, F1StoresTheComparisonInLocalCoordinatesWhateverThePageShows)
{
    // The plane is stored with local coordinates switched off, so a record in local coordinates
    // cannot have followed the page setting.
    LoadPlane(false);
    const ODM::DbObjectC oPoint = StorePoint(L"S", 5, 2, 4);
    REP::CalcOffsetTabbedControllerC oTask(m_poApplication.get(), m_oApplication);
    m_poApplication->SetSelectedTechPt(oPoint, true);
    oTask.OnF1Pressed();
    const std::vector<ODM::DbGenericResultC> vecRecords = Comparisons(oPoint);
    ASSERT_EQ(1u, vecRecords.size());
    const ODM::DbGenericResultC& oRecord = vecRecords.front();
    EXPECT_EQ("Compare point", oRecord.GetResultType());
    EXPECT_EQ(m_oApplication.GetId(), oRecord.GetApplicationRef().GetId());
    EXPECT_EQ(oPoint, oRecord.GetPointRef());
    ODM::DbVariantC oValue;
    // The same variant is filled again for each field, so a failed read has to end the test before
    // the comparison looks at it.
    ASSERT_TRUE(oRecord.GetField("_DeltaD", oValue));
    EXPECT_NEAR(DELTA_D, oValue.GetDouble(), 1e-9);
    ASSERT_TRUE(oRecord.GetField("_DeltaHt", oValue));
    EXPECT_NEAR(3.0, oValue.GetDouble(), 1e-9);
    // This tells the two systems apart: in the grid Y would be the northing, 2.0, while in the
    // plane's system it is the distance off the plane, about 2.683.
    ASSERT_TRUE(oRecord.GetField("_YCoordinate", oValue));
    EXPECT_NEAR(DELTA_D, oValue.GetDouble(), 1e-9);
    EXPECT_EQ(StringC(10035, 96), GUI::GetInfoMessage());
    // Pressed again, another record.
    oTask.OnF1Pressed();
    EXPECT_EQ(2u, Comparisons(oPoint).size());
    EXPECT_TRUE(m_vecMessages.empty());
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}

TEST_F(CalcOffsetTest, OnAVerticalPlaneTheHeightDifferenceIsNeitherShownNorStored)
{
    LoadPlane(false, true);
    const ODM::DbObjectC oPoint = StorePoint(L"S", 5, -2, 4);
    Dialog oDialog(m_poApplication.get());
    REP::CalcOffsetTabbedControllerC oTask(m_poApplication.get(), m_oApplication);
    m_poApplication->SetSelectedTechPt(oPoint, true);
    EXPECT_NEAR(2.0, std::fabs(Value(oDialog.GetCtrl(Dialog::LINE_DeltaDist))), 1e-9);
    EXPECT_EQ("-----", Shown(oDialog.GetCtrl(Dialog::LINE_DeltaHeight))) << "a value that does not exist";
    // No point chosen: neither value exists; chosen again, the distance is a value again.
    m_poApplication->SetSelectedTechPt(ODM::DbObjectC(), true);
    EXPECT_EQ("-----", Shown(oDialog.GetCtrl(Dialog::LINE_DeltaDist)));
    m_poApplication->SetSelectedTechPt(oPoint, true);
    EXPECT_NEAR(2.0, std::fabs(Value(oDialog.GetCtrl(Dialog::LINE_DeltaDist))), 1e-9);
    oTask.OnF1Pressed();
    ASSERT_EQ(1u, Comparisons(oPoint).size());
    ODM::DbVariantC oValue;
    EXPECT_TRUE(Comparisons(oPoint).front().GetField("_DeltaD", oValue));
    // GetField returning false means the record has no height difference at all, not a zero that
    // could be taken for a measured one.
    EXPECT_FALSE(Comparisons(oPoint).front().GetField("_DeltaHt", oValue));
}

TEST_F(CalcOffsetTest, APointWithoutAPositionWithHeightIsRefusedAndNothingStored)
{
    LoadPlane(false);
    const ODM::DbObjectC oPlan = StorePoint(L"Plan", 5, 2, ODM::DB_UNDEFINED_DOUBLE);
    Dialog oDialog(m_poApplication.get());
    REP::CalcOffsetTabbedControllerC oTask(m_poApplication.get(), m_oApplication);
    // No point at all and a point without height must end alike: blank coordinates, one message,
    // no record.
    for (const ODM::DbObjectC& oPoint : {ODM::DbObjectC(), oPlan})
    {
        m_vecMessages.clear();
        m_vecKinds.clear();
        m_poApplication->SetSelectedTechPt(oPoint, true);
        // The plan point does have an easting of 5, yet the line stays empty, as Value's -999.0
        // shows: without a height the easting is not shown on its own.
        EXPECT_EQ(-999.0, Value(oDialog.GetCtrl(Dialog::LINE_EastingOrX)));
        oTask.OnF1Pressed();
        EXPECT_EQ(std::vector<long>{6312}, m_vecMessages);
        EXPECT_EQ(std::vector<long>{2}, m_vecKinds) << "filed under the kind of its number";
    }
    EXPECT_TRUE(Comparisons(oPlan).empty());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
}

TEST_F(CalcOffsetTest, AFailedWriteLeavesNoComparisonAndSaysSo)
{
    LoadPlane(false);
    const ODM::DbObjectC oPoint = StorePoint(L"S", 5, 2, 4);
    REP::CalcOffsetTabbedControllerC oTask(m_poApplication.get(), m_oApplication);
    m_poApplication->SetSelectedTechPt(oPoint, true);
    // Set after the point is chosen and right before F1, so the fault meets the writes of the
    // comparison.
    ODM::DbFaultC::FailAt("SetField", 2);
    oTask.OnF1Pressed();
    ODM::DbFaultC::Clear();
    EXPECT_TRUE(Comparisons(oPoint).empty());
    EXPECT_EQ(1u, m_vecMessages.size());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
    // The same controller and the same selection work again, and the count of one shows that
    // nothing of the failed attempt turned up later.
    oTask.OnF1Pressed();
    EXPECT_EQ(1u, Comparisons(oPoint).size());
}

TEST_F(CalcOffsetTest, TheMapFollowsTheChosenPointAndATapChoosesOne)
{
    LoadPlane(false);
    const ODM::DbObjectC oPoint = StorePoint(L"S", 5, 2, 4);
    const ODM::DbObjectC oOther = StorePoint(L"T", 8, 1, 3);
    REP::CalcOffsetMapControllerC oMap(m_poApplication.get());
    oMap.Setup();
    ABL::MapDialogC* poMap = oMap.GetMapDialog();
    ASSERT_NE(nullptr, poMap);
    auto* poPoints = dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayer(REP::RepMapControllerC::LID_AllPoints));
    ASSERT_NE(nullptr, poPoints);
    EXPECT_TRUE(poPoints->IsActive());
    EXPECT_TRUE(poPoints->IsSelectionEnabled());
    EXPECT_FALSE(poMap->GetLayer(REP::RepMapControllerC::LID_Lines)->IsActive());
    EXPECT_EQ(nullptr, poMap->GetLayer(REP::RepMapControllerC::LID_SurveyPoints));
    // No point chosen: nothing to centre on.
    EXPECT_FALSE(oMap.CentreOnSelectedPoint());
    // Choosing in the model is enough: the layer's selection and the offsets line follow without a
    // call to the map controller.
    m_poApplication->SetSelectedTechPt(oPoint, true);
    ASSERT_EQ(1u, poPoints->GetSelection().GetItemCount());
    const auto* poItem = dynamic_cast<const ABL::DbPointMapItemC*>(poPoints->GetSelection().GetItem(0).get());
    ASSERT_NE(nullptr, poItem);
    EXPECT_EQ(oPoint, poItem->GetPointRef());
    const auto* poInfo =
        dynamic_cast<const GUI::MultiTextValueCtrlC*>(poMap->GetCtrl(REP::RepMapControllerC::LINE_Offsets));
    ASSERT_NE(nullptr, poInfo);
    EXPECT_NEAR(DELTA_D, poInfo->GetItem(1)->dValue, 1e-9);
    EXPECT_NEAR(3.0, poInfo->GetItem(2)->dValue, 1e-9);
    EXPECT_TRUE(oMap.CentreOnSelectedPoint());
    // A point picked on the map becomes the chosen one.
    poPoints->GetSelection().Clear();
    // A tap is imitated in two steps: the layer's selection is exchanged, then the map's subject
    // is made to notify, after which the application model must hold the new point.
    poPoints->GetSelection().AddItem(boost::shared_ptr<ABL::DbPointMapItemC>(new ABL::DbPointMapItemC(oOther)));
    poMap->GetSubject().Notify(0, 0);
    EXPECT_EQ(oOther, m_poApplication->GetSelectedTechPt());
    EXPECT_TRUE(m_poApplication->GetOffsetResult(1, 1).bValid);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace

namespace
{
// The measuring controller the task returns to.
class HostControllerC : public GUI::ControllerC
{
public:
    // Keeps the id and exit code of the controller that closed, the two things the measuring side
    // learns on the return.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override
    {
        m_lClosed = lCtrlId;
        m_lExitCode = lExitCode;
    }
    long m_lClosed = -1;
    long m_lExitCode = 0;
};

TEST_F(CalcOffsetTest, F5ReturnsToMeasuringWithContinue)
{
    LoadPlane(false);
    HostControllerC oHost;
    auto* poTask = new REP::CalcOffsetTabbedControllerC(m_poApplication.get(), m_oApplication);
    ASSERT_TRUE(oHost.AddController(REP::CalcOffsetTabbedControllerC::CTL_CalcOffset, poTask));
    poTask->OnF5Pressed();
    // The closing is looked for once the pending events have been dispatched; from here on the
    // test reads oHost and no longer touches poTask.
    GUI::AppManagerC::Instance().DispatchEvents();
    EXPECT_EQ(REP::CalcOffsetTabbedControllerC::CTL_CalcOffset, oHost.m_lClosed);
    EXPECT_EQ(GUI::EC_KEY_CONT, oHost.m_lExitCode);
    EXPECT_TRUE(UTL::GetAssertionReports().empty());
}
} // namespace
