// The key-in's map pages: the new line's and arc's picking in the order of the method and
// the continue flag with its hints, taps beside every point, the extend map's line
// chosen by a tap, and the polyline map fitted to the polyline.
#include "DDN_ExtendMapView.h"
#include "DDN_LineNewMapView.h"
#include "DDN_ManentryMapView.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"

#include "ABLMap/MapDialogC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/InfoMessage.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"

#include "KeyInFixture.h"

#include <memory>
#include <vector>

namespace
{
using Exchange = STO::ManageReferenceNewEditModelC;
using Lines = STO::ACS::ManageReferenceLinesAccessorC;
using Arcs = STO::ACS::ManageReferenceArcsAccessorC;

// Supplies three points far enough apart to be tapped separately, and builds the map on a record
// that Model() reads back after the taps.
class KeyInMapViewTest : public KeyInFixture
{
protected:
    void SetUp() override
    {
        KeyInFixture::SetUp();
        m_oA = Point(L"A", 0.0, 0.0);
        m_oB = Point(L"B", 10.0, 10.0);
        m_oC = Point(L"C", 20.0, 0.0);
    }
    ODM::DbObjectC Point(const wchar_t* pszId, double dEast, double dNorth)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = pszId;
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        // All points share one height, since the picking under test depends on east and north
        // alone.
        oPoint.m_dHeight = 100.0;
        return m_poDb->StorePoint(oPoint);
    }
    // The new line's or arc's map on an exchange record with its points A, B and C.
    std::unique_ptr<DDN::LineNewMapViewControllerC> LineMap(long lKind, long lMethod, bool bContinue)
    {
        auto* poModel = new Exchange();
        m_oExchange.SetModel(poModel);
        poModel->SetDatabase(m_poDb.get());
        poModel->SetArc(lKind);
        // The same number goes in as line method and as arc method; the kind set above, 0 for a
        // line and 1 for an arc, tells which of them counts.
        poModel->SetLineMethod(lMethod);
        poModel->SetArcMethod(lMethod);
        // All three points are filled beforehand, so a tap shows as a changed reference and a
        // point left alone keeps its own letter.
        poModel->SetStartPointRef(m_oA);
        poModel->SetSecondPointRef(m_oB);
        poModel->SetEndPointRef(m_oC);
        auto poMap = std::make_unique<DDN::LineNewMapViewControllerC>(poModel);
        // The flag decides which point is asked for first, so it is set before the map is set up
        // and the point selected.
        poMap->SetContinueLine(bContinue);
        poMap->Setup();
        // Clearing the message here ensures that the hint read by the test comes from
        // SelectEditedPoint and not from the setup.
        GUI::ClearInfoMessage();
        poMap->SelectEditedPoint();
        return poMap;
    }
    Exchange& Model() const { return *dynamic_cast<Exchange*>(m_oExchange.GetModel()); }
    // Token 0 stands for no hint and gives an empty text, matching the message after it has been
    // cleared.
    static StringC Hint(unsigned long ulToken) { return ulToken == 0 ? StringC() : StringC(10005, ulToken); }

    GUI::ModelHandlerC m_oExchange;
    ODM::DbObjectC m_oA;
    ODM::DbObjectC m_oB;
    ODM::DbObjectC m_oC;
};

struct PickCaseS
{
    const char* pszName;
    long lKind;
    long lMethod;
    bool bContinue;
    // The point asked for when shown, and after each tap on B, then C.
    std::vector<long> vecActive;
    // Runs parallel to vecActive: 134 goes with the start, 135 with the second point, 136 with the
    // end, and 0 with no point asked for.
    std::vector<unsigned long> vecHints;
    // Which points the taps filled: start, second, end (A, B or C as 'A'..'C').
    const char* pszFilled;
};

TEST_F(KeyInMapViewTest, TapsFillThePointsInTheOrderOfTheMethodAndTheContinueFlag)
{
    // Start, second and end begin as A, B, C. For a line by two points, the tap on B fills the
    // start and the tap on C the end, giving BBC, and the start is asked for again. By direction
    // only the start is asked for, so C replaces B: CBC. A continued line keeps its start, so both
    // taps go to the end and ABC remains; continued by direction, it takes no tap at all.
    const PickCaseS aoCases[] = {
        {"line by two points", 0, Lines::RLM_TwoPoints, false, {1, 3, 1}, {134, 136, 134}, "BBC"},
        {"line by direction", 0, Lines::RLM_AzimuthGrade, false, {1, 1, 1}, {134, 134, 134}, "CBC"},
        {"arc through three points", 1, Arcs::RAM_ThreePoints, false, {1, 2, 3}, {134, 135, 136}, "BCC"},
        {"arc by radius", 1, Arcs::RAM_Radius, false, {1, 3, 1}, {134, 136, 134}, "BBC"},
        {"continued line by two points", 0, Lines::RLM_TwoPoints, true, {3, 3, 3}, {136, 136, 136}, "ABC"},
        {"continued line by direction", 0, Lines::RLM_AzimuthGrade, true, {0, 0, 0}, {0, 0, 0}, "ABC"},
        {"continued arc through three points", 1, Arcs::RAM_ThreePoints, true, {2, 3, 2}, {135, 136, 135}, "ABC"},
    };
    for (const PickCaseS& oCase : aoCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const auto poMap = LineMap(oCase.lKind, oCase.lMethod, oCase.bContinue);
        EXPECT_EQ(oCase.vecActive[0], Model().GetActivePoint());
        EXPECT_EQ(Hint(oCase.vecHints[0]), GUI::GetInfoMessage());
        const double adTaps[][2] = {{10.0, 10.0}, {20.0, 0.0}};
        for (size_t n = 0; n < 2; ++n)
        {
            // Without this, the hint of the step before could pass for the answer to this tap.
            GUI::ClearInfoMessage();
            ASSERT_TRUE(poMap->GetMapDialog()->Tap(adTaps[n][0], adTaps[n][1]));
            // Entry 0 is the state before any tap, so the result of tap n is entry n + 1.
            EXPECT_EQ(oCase.vecActive[n + 1], Model().GetActivePoint()) << "tap " << n;
            EXPECT_EQ(Hint(oCase.vecHints[n + 1]), GUI::GetInfoMessage()) << "tap " << n;
        }
        const ODM::DbObjectC aoNamed[] = {m_oA, m_oB, m_oC};
        const ODM::DbObjectC aoFilled[] = {Model().GetStartPointRef(), Model().GetSecondPointRef(), Model().GetEndPointRef()};
        // The letter minus 'A' is the index of the expected point, so 'C' picks the third one,
        // m_oC.
        for (size_t n = 0; n < 3; ++n)
            EXPECT_EQ(aoNamed[oCase.pszFilled[n] - 'A'].GetId(), aoFilled[n].GetId()) << "point " << n;
        EXPECT_FALSE(poMap->HasFunctionKey(GUI::FKEY_F3)) << "no point editor";
    }
}

TEST_F(KeyInMapViewTest, ATapBesideEveryPointFillsNothing)
{
    const auto poMap = LineMap(0, Lines::RLM_TwoPoints, false);
    // The tap is handled even though no point lies near it; what must not change is the point
    // asked for and the start, still A.
    ASSERT_TRUE(poMap->GetMapDialog()->Tap(500.0, 500.0));
    EXPECT_EQ(1, Model().GetActivePoint());
    EXPECT_EQ(m_oA.GetId(), Model().GetStartPointRef().GetId());
}

TEST_F(KeyInMapViewTest, ATappedLineBecomesTheLineToExtend)
{
    GUI::ModelHandlerC oHolder;
    auto* poModel = new DDN::DMDataNewModelC();
    oHolder.SetModel(poModel);
    poModel->GetModelData()->m_poDatabase = m_poDb.get();
    ODM::DbFeatureC oFeature;
    oFeature.SetName(StringC(L"EDGE"));
    GMP::Polyline2DC oEdge;
    // The line runs at north 50, well away from A, B and C, so a tap can hit either a point or the
    // line but not both.
    ASSERT_EQ(GMP::GMP_S_OK, oEdge.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 50.0, 0.0), GMP::Point3DC(40.0, 50.0, 0.0))));
    oFeature.SetShape(oEdge);
    const ODM::DbObjectC oLine = m_poDb->InsertFeature(oFeature);
    DDN::ExtendMapViewControllerC oMap(poModel);
    oMap.Setup();
    oMap.UpdateView();
    // This tap hits A. The extend map takes lines only, so the reference stays null.
    ASSERT_TRUE(oMap.GetMapDialog()->Tap(0.0, 0.0)) << "a point";
    EXPECT_TRUE(poModel->GetModelData()->m_oRefExtendLine.IsNull());
    ASSERT_TRUE(oMap.GetMapDialog()->Tap(20.0, 50.0));
    EXPECT_EQ(oLine.GetId(), poModel->GetModelData()->m_oRefExtendLine.GetId());
    // The tap hands over the name along with the reference, and the two must belong to the same
    // line.
    EXPECT_EQ(L"EDGE", poModel->GetModelData()->m_strLastLineId.Std());
    // The selection is checked after another update, which has to mark the chosen line in its
    // layer.
    oMap.UpdateView();
    EXPECT_EQ(1u, oMap.GetMapDialog()->GetLayer(DDN::ExtendMapViewControllerC::LID_DbLine)->GetSelection().GetItemCount());
}

TEST_F(KeyInMapViewTest, ThePolylineMapShowsThePolylineFittedToTheView)
{
    GUI::ModelHandlerC oHolder;
    auto* poModel = new DDN::DMDataNewModelC();
    oHolder.SetModel(poModel);
    poModel->GetModelData()->m_poDatabase = m_poDb.get();
    // A point this far out would stretch the window to 5000 if the fit took in the job's points as
    // well.
    Point(L"FAR", 5000.0, 5000.0);
    DDN::ManentryMapViewControllerC oMap(poModel);
    oMap.Setup();
    // The segment is added after the setup, so it is UpdateView that has to fit the window to it.
    ASSERT_EQ(GMP::GMP_S_OK, poModel->GetModelData()->m_poPolyline->AddSegment(
                                 GMP::LineC(GMP::Point3DC(100.0, 100.0, 0.0), GMP::Point3DC(140.0, 100.0, 0.0))));
    oMap.UpdateView();
    const GUI::MapExtentC& oWindow = oMap.GetMapDialog()->GetWindow();
    EXPECT_LE(oWindow.GetMinX(), 100.0);
    EXPECT_GE(oWindow.GetMaxX(), 140.0);
    // Any limit between 140 and 5000 would separate the two outcomes; 1000 leaves room for a
    // margin around the polyline.
    EXPECT_LT(oWindow.GetMaxX(), 1000.0) << "the far point is left out of the fit";
    // The points may be left out for this one fit only, so their layer must count towards the
    // extent again afterwards.
    EXPECT_TRUE(oMap.GetMapDialog()->GetLayer(DDN::ManentryMapViewControllerC::LID_DbPoint)->IsUsedForExtent())
        << "the points take part in later fits";
}
} // namespace
