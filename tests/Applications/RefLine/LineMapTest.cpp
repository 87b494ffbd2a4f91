// The line map of staked points: the line of a feature, the staked points grey, the point
// looked at as a peg with its normal, the values above the map with cut or fill by the
// sign of design minus measured, and its keys handed to the owner.
#include "DefineLineFixture.h"
#include "SAO_LineMapController.h"
#include "REF_ConfigModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/CurrentDtm.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/MapSymbols.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbFaultC.h"

#include <memory>
#include <vector>

namespace
{
using RefLineTest::DefineLineFixture;
using SAO::SaoLineMapControllerC;

// Each test gets a map with cut and fill switched on (fourth argument) and both tokens at -1, on
// the model of the application that the base fixture runs.
class LineMapTest : public DefineLineFixture
{
protected:
    void SetUp() override
    {
        DefineLineFixture::SetUp();
        OpenLineStep(1);
        m_poMap = std::make_unique<SaoLineMapControllerC>(2, &Model(), true, true, -1, -1);
    }
    void TearDown() override
    {
        // The map was given a pointer to the model, so it goes before the base takes the
        // application down.
        m_poMap.reset();
        DefineLineFixture::TearDown();
    }
    // The cast result is used unchecked: lId must name a graphics layer. The terrain layer LID_DTM
    // is of another type and is fetched by its own cast below.
    ABL::GraphicsLayerC& Layer(long lId) const
    {
        return *dynamic_cast<ABL::GraphicsLayerC*>(m_poMap->GetMapDialog()->GetLayer(lId));
    }
    // Control 1 holds the values above the map. The item must exist, so a test for a missing one
    // asks GetItem itself.
    const GUI::MultiTextValueCtrlC::ItemS& Item(short nId) const
    {
        const auto* poValues = dynamic_cast<const GUI::MultiTextValueCtrlC*>(m_poMap->GetMapDialog()->GetCtrl(1));
        return *poValues->GetItem(nId);
    }

    std::unique_ptr<SaoLineMapControllerC> m_poMap;
};

TEST_F(LineMapTest, ThePegAndTheGreyPointsAreToldApartAndTheNormalNeedsADistance)
{
    m_poMap->AddBackPoint(GMP::Point3DC(10.0, 5.0));
    // A default-made point has no coordinates, so three calls leave two drawings.
    m_poMap->AddBackPoint(GMP::Point3DC());
    m_poMap->AddBackPoint(GMP::Point3DC(20.0, 5.0));
    ASSERT_EQ(2u, Layer(SaoLineMapControllerC::LID_BACK_POINTS).GetDrawingCount()) << "a point without coordinates is left out";
    EXPECT_EQ(GUI::MB_MeasuredGrey, Layer(SaoLineMapControllerC::LID_BACK_POINTS).GetDrawing(0).unBitmap);

    // The base point is 5 m away, so the layer gets two drawings: the peg first, then the normal
    // as a curve.
    m_poMap->DrawPointWithNormal(GMP::Point3DC(10.0, 5.0), GMP::Point3DC(10.0, 0.0));
    ABL::GraphicsLayerC& oPoint = Layer(SaoLineMapControllerC::LID_POINT);
    ASSERT_EQ(2u, oPoint.GetDrawingCount());
    EXPECT_EQ(GUI::MB_DesignPeg, oPoint.GetDrawing(0).unBitmap);
    EXPECT_NE(GUI::MB_MeasuredGrey, oPoint.GetDrawing(0).unBitmap);
    EXPECT_EQ(GUI::MapPrimitiveS::PK_Curve, oPoint.GetDrawing(1).eKind);

    struct CaseS
    {
        GMP::Point3DC oBase;
        size_t nDrawings;
        const char* pszWhat;
    };
    // The counts go 1, 2, 1 on the same layer, so each call replaces the earlier drawings and does
    // not add to them. The limit for a normal lies between 0.0001 and 0.0002.
    for (const CaseS& oCase : {CaseS{GMP::Point3DC(10.0, 5.0001), 1u, "a base point 0.0001 away draws no normal"},
                               CaseS{GMP::Point3DC(10.0, 5.0002), 2u, "0.0002 away it does"},
                               CaseS{GMP::Point3DC(), 1u, "no base point, no normal"}})
    {
        m_poMap->DrawPointWithNormal(GMP::Point3DC(10.0, 5.0), oCase.oBase);
        EXPECT_EQ(oCase.nDrawings, oPoint.GetDrawingCount()) << oCase.pszWhat;
    }
    // The call still clears what was drawn before: the count falls from 1 to 0.
    m_poMap->DrawPointWithNormal(GMP::Point3DC(), GMP::Point3DC(10.0, 0.0));
    EXPECT_EQ(0u, oPoint.GetDrawingCount()) << "an undefined point draws nothing";
    m_poMap->ClearBackPoints();
    EXPECT_EQ(0u, Layer(SaoLineMapControllerC::LID_BACK_POINTS).GetDrawingCount());
}

TEST_F(LineMapTest, CutBelowZeroFillFromZeroUp)
{
    struct CaseS
    {
        double dDesignMinusMeasured;
        const char* pszLabel;
        double dShown;
    };
    // The sign goes into the letter and the value is shown without it: -0.12 becomes C and 0.12.
    // Zero counts as fill here, whereas the cut/fill item of RefLineModelC gives C for zero.
    for (const CaseS& oCase : {CaseS{-0.12, "C", 0.12}, CaseS{0.0, "F", 0.0}, CaseS{0.3, "F", 0.3}})
    {
        m_poMap->UpdateValues(12.5, -1.25, true, oCase.dDesignMinusMeasured);
        EXPECT_EQ(oCase.pszLabel, Item(SaoLineMapControllerC::TSE_CutFill).strText.ToUtf8()) << oCase.dDesignMinusMeasured;
        EXPECT_DOUBLE_EQ(oCase.dShown, Item(SaoLineMapControllerC::TSE_CutFill).dValue);
    }
    EXPECT_DOUBLE_EQ(-1.25, Item(SaoLineMapControllerC::TSE_Offset).dValue) << "the offset keeps its sign";
    EXPECT_DOUBLE_EQ(12.5, Item(SaoLineMapControllerC::TSE_Chainage).dValue);
    // The flag decides, not the value: 0.5 is passed but the item no longer holds a number.
    m_poMap->UpdateValues(12.5, -1.25, false, 0.5);
    EXPECT_FALSE(Item(SaoLineMapControllerC::TSE_CutFill).bNumber) << "no cut or fill: empty";

    // With the fourth argument false the item is not made at all, which differs from the empty
    // item above.
    SaoLineMapControllerC oWithout(3, &Model(), true, false, -1, -1);
    oWithout.UpdateValues(1.0, 2.0, true, 0.5);
    const auto* poValues = dynamic_cast<const GUI::MultiTextValueCtrlC*>(oWithout.GetMapDialog()->GetCtrl(1));
    EXPECT_EQ(nullptr, poValues->GetItem(SaoLineMapControllerC::TSE_CutFill));
}

// Keeps the event numbers in the order they arrive, so one comparison checks both the numbers and
// the order; the second argument is ignored.
class KeyRecorderC
{
public:
    void OnEvent(long lEvent, long) { m_vecEvents.push_back(lEvent); }
    std::vector<long> m_vecEvents;
};

TEST_F(LineMapTest, TheKeysReachTheOwnerAndANegativeTokenGivesNoCaption)
{
    KeyRecorderC oRecorder;
    OBS::MemberCommandC<KeyRecorderC> oBinding(&oRecorder, &KeyRecorderC::OnEvent);
    m_poMap->GetEventSource().Attach(&oBinding);
    // F4, F5, Shift+F4 and Shift+F5 send 1, 2, 3 and 4; an owner tells the keys apart by these
    // numbers.
    m_poMap->OnF4Pressed();
    m_poMap->OnF5Pressed();
    m_poMap->OnShiftF4Pressed();
    m_poMap->OnShiftF5Pressed();
    EXPECT_EQ((std::vector<long>{1, 2, 3, 4}), oRecorder.m_vecEvents);
    GUI::FKeyDef oKey;
    // The key itself is still there with a token of -1; it merely has no caption. F4 has a fixed
    // caption, and ClearNavigationKeys takes that away but leaves the key.
    ASSERT_TRUE(m_poMap->GetFunctionKey(GUI::FKEY_SHIFT_F4, oKey));
    EXPECT_TRUE(oKey.strLable.IsEmpty());
    ASSERT_TRUE(m_poMap->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_EQ(StringC(10010, 183), oKey.strLable);
    m_poMap->ClearNavigationKeys();
    ASSERT_TRUE(m_poMap->GetFunctionKey(GUI::FKEY_F4, oKey));
    EXPECT_TRUE(oKey.strLable.IsEmpty());
}

TEST_F(LineMapTest, TheLineOfAFeatureAndNoneForANullKey)
{
    const ODM::DbObjectC oLine = Store(L"L1", 4, {{0.0, 0.0}, {50.0, 0.0}, {50.0, 30.0}});
    m_poMap->SetLine(oLine);
    // At least one, since the number of drawings that make up a line of two straights is not what
    // matters here.
    EXPECT_GE(Layer(SaoLineMapControllerC::LID_LINE).GetDrawingCount(), 1u);
    m_poMap->SetLine(ODM::DbObjectC());
    EXPECT_EQ(0u, Layer(SaoLineMapControllerC::LID_LINE).GetDrawingCount());
    EXPECT_EQ("", RefLineTest::Reports());
    // A line the job cannot read is said with the job's box and not drawn.
    ODM::DbFaultC::FailAt("LoadFeature");
    m_poMap->SetLine(oLine);
    ODM::DbFaultC::Clear();
    EXPECT_EQ(0u, Layer(SaoLineMapControllerC::LID_LINE).GetDrawingCount());
    // Exactly one box for the one failed load, and no assertion beside it: a read error is told to
    // the user and not treated as a program error.
    EXPECT_EQ(std::vector<long>{9997}, m_vecBoxes);
    EXPECT_EQ("", RefLineTest::Reports());
}
// With heights from a terrain model the map shows the model the heights come from, not
// every model of the DTM job; without a current model it shows them all.
TEST_F(LineMapTest, WithHeightsFromATerrainModelTheMapShowsThatModelOnly)
{
    ODM::DbDatabaseC oDtmJob(&m_oConnection);
    oDtmJob.OpenJob(StringC(L"Ground"), ODM::DbDatabaseC::OM_OpenOrCreate);
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oDtmJob, oDtmJob.GetJobInfo(),
                                           ABL::AppSystemInfoC::eLocalMemory);
    REF::ConfigModelC* poConfig = Model().GetConfigModel();
    // The mode is put back at the end, together with the current model and the DTM job.
    const long lHeightMode = poConfig->GetHeightMode();
    poConfig->SetHeightMode(4);
    // 0 stands for no current model and leaves the filter inactive; 42 must be the one id in it.
    // No model 42 is stored, as the filter is checked and not what it lets through.
    for (const unsigned long ulCurrent : {0UL, 42UL})
    {
        SCOPED_TRACE(ulCurrent);
        // Set before the map is made: the filter is checked straight after construction, so each
        // pass needs a new map.
        ABL::SetCurrentDtmObjectId(ulCurrent);
        SaoLineMapControllerC oMap(3, &Model(), true, true, -1, -1);
        auto* poLayer = dynamic_cast<ABL::DbDtmLayerC*>(oMap.GetMapDialog()->GetLayer(SaoLineMapControllerC::LID_DTM));
        ASSERT_NE(nullptr, poLayer);
        EXPECT_EQ(ulCurrent != 0, poLayer->GetFeatureFilter()->IsActive());
        if (ulCurrent != 0)
        {
            EXPECT_EQ(std::vector<unsigned long>{ulCurrent}, poLayer->GetFeatureFilter()->GetIds());
        }
    }
    ABL::SetCurrentDtmObjectId(0);
    poConfig->SetHeightMode(lHeightMode);
    // The system info was given the address of oDtmJob, a local variable, so the job is taken out
    // before it goes out of scope.
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
}
} // namespace
