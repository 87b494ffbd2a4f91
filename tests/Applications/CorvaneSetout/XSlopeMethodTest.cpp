// The cross-slope methods on a slope from a line 2 m right of the centreline (100.2) to
// one 6 m right (100.0): the defined point at the set chainage, the values of a measured
// point against both lines and the slope, the side that follows the point, the error
// texts and the plot edge.
#include "RoadTestSupport.h"

#include "CV_Crosssection.h"
#include "CV_XSlopeSetoutMethod.h"
#include "GUI/InfoMessage.h"

using namespace RoadTest;

namespace
{
// Runs the cross-slope methods on straight lines along the easting, so a northing is minus the
// offset and expected values can be worked out by hand. SetUp builds the layer, registers both
// methods and sets the defined chainage to 20. The tests then change lines or model items and
// trigger a computation: OnChainageChanged for the defined point, Measure for a new position,
// ComputeActualValues for the point already measured. Setting an item comes before the trigger,
// and results are read back from the setout model that all of them share.
constexpr std::uint32_t ID_CENTRE = 1;
constexpr std::uint32_t ID_LEFT = 3;
constexpr std::uint32_t ID_RIGHT = 4;
// The two short lines end at chainage 10, so the normal at chainage 20 misses them. Error texts
// name a line by its id, L8 and L9 here.
constexpr std::uint32_t ID_SHORT_LEFT = 8;
constexpr std::uint32_t ID_SHORT_RIGHT = 9;
constexpr double TOL = 1e-9;
// Height change per metre of offset to the right: (100.0 - 100.2) / (6 - 2) = -0.05.
constexpr double GRADIENT = -0.05;

class XSlopeMethodTest : public RoadFixture
{
protected:
    std::vector<long> StepMethodIds() const override { return {1, 7, 507}; }

    void SetUp() override
    {
        // The base set-up has to run first, since the lines below use the configuration, object
        // wizard and setout model.
        RoadFixture::SetUp();
        m_spLayer = MakeLayer({MakeLine(ID_CENTRE, 0.0, 100.0, 100.0), MakeLine(ID_LEFT, 2.0, 100.0, 100.2),
                               MakeLine(ID_RIGHT, 6.0, 100.0, 100.0), MakeLine(ID_SHORT_LEFT, 1.0, 10.0, 100.0),
                               MakeLine(ID_SHORT_RIGHT, 7.0, 10.0, 100.0)},
                              ID_CENTRE);
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        SetLines(ID_LEFT, ID_RIGHT);
        // The method list takes this pointer; the fixture keeps a plain copy for direct calls and
        // does not delete it.
        m_poStake = new CV::StakeXSlopeSetoutMethodC();
        m_poConfig->m_oMethods.AddSetoutMethod(m_poStake);
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::CheckXSlopeSetoutMethodC());
        Use(3);
        // Both defined offsets start at zero, so a test that sets none expects the defined point
        // on the line itself.
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 0.0);
        SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.0);
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0));
    }

    // Only stores the two identities in the task data. Values computed earlier stay as they are
    // until the next chainage change or measured point.
    static void SetLines(std::uint32_t ulLeft, std::uint32_t ulRight)
    {
        ObjectWizard()->GetData()->m_oTaskData.m_aoLines[CV::ObjectWizardModelC::LINE_LftXSlope] =
            CV::ElementIdentityC(ulLeft, CV::ElementIdentityC::SD_RoadJob);
        ObjectWizard()->GetData()->m_oTaskData.m_aoLines[CV::ObjectWizardModelC::LINE_RgtXSlope] =
            CV::ElementIdentityC(ulRight, CV::ElementIdentityC::SD_RoadJob);
    }

    CV::XSlopeSetoutMethodC* Use(long lId)
    {
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lId));
        auto* poMethod = dynamic_cast<CV::XSlopeSetoutMethodC*>(m_poConfig->m_oMethods.GetActiveSetoutMethod());
        // The null test comes first, so a method of another type fails the expectation instead of
        // being activated through a null pointer.
        EXPECT_TRUE(poMethod != nullptr && poMethod->Activate());
        return poMethod;
    }

    // A measured point at chainage 20 with its offset (positive right) and height.
    void Measure(double dOffset, double dHeight) { FeedPosition(GMP::Point3DC(20.0, -dOffset, dHeight), false); }

    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
    static bool IsValid(int nId) { return SetoutModel()->GetDouble(nId).IsValid(); }
    // Sets the items without computing anything; the caller follows with OnChainageChanged. With
    // bFollowPoint the staked side is taken from the measured point.
    static void UseDefinedOffsets(bool bFollowPoint, double dOffset)
    {
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
        SetoutModel()->SetBool(CV::MVI_DefOffSidPnt, bFollowPoint);
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, dOffset);
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    CV::StakeXSlopeSetoutMethodC* m_poStake = nullptr;
};

TEST_F(XSlopeMethodTest, ValuesOfAPointByReferenceLine)
{
    struct CaseS
    {
        long lRefHingeLine;
        double dRefOffset; // item 177
        double dRefHeight; // item 178, above the centreline's 100
        double dHeightDiff; // item 224
        double dFromRef;    // item 208
    };
    // The same point is read against either end. From the left line it is 4 - 2 = 2 away and the
    // height difference is 100.2 - 100.0 = 0.2; from the right line it is 4 - 6 = -2 and the
    // difference turns to -0.2. The value 7 gives the same results as the right line.
    const CaseS aCases[] = {{CV::ObjectWizardModelC::RHL_Left, 2.0, 0.2, 0.2, 2.0},
                            {CV::ObjectWizardModelC::RHL_Right, 6.0, 0.0, -0.2, -2.0},
                            {7, 6.0, 0.0, -0.2, -2.0}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.lRefHingeLine);
        // The reference has to be set before the point is fed, because Measure triggers the
        // computation that reads it.
        ObjectWizard()->SetRefHingeLine(oCase.lRefHingeLine);
        // Offset 4, 0.2 above the slope (100.1 there).
        Measure(4.0, 100.3);
        EXPECT_NEAR(oCase.dRefOffset, Double(CV::MVI_DesHosStlCtl), TOL);
        EXPECT_NEAR(oCase.dRefHeight, Double(CV::MVI_DesVosStlCtl), TOL);
        EXPECT_NEAR(oCase.dHeightDiff, Double(CV::MVI_ActXlsHgtDif), TOL);
        EXPECT_NEAR(oCase.dFromRef, Double(CV::MVI_XslActHosPntRef), TOL);
        // The point lies 0.3 above the centreline, so taking off the reference height leaves 0.1
        // over the left line and 0.3 over the right one.
        EXPECT_NEAR(0.3 - oCase.dRefHeight, Double(CV::MVI_XslActVosPntRef), TOL);
        EXPECT_NEAR(4.0, Double(CV::MVI_ActWidXsl), TOL);
        // From here to the slope value nothing depends on the reference: each line is measured
        // against on its own, point minus line.
        EXPECT_NEAR(2.0, Double(CV::MVI_ActHosPntStlLft), TOL);
        EXPECT_NEAR(-2.0, Double(CV::MVI_ActHosPntStlRht), TOL);
        EXPECT_NEAR(0.1, Double(CV::MVI_ActVosPntStlLft), TOL);
        EXPECT_NEAR(0.3, Double(CV::MVI_ActVosPntStlRht), TOL);
        EXPECT_NEAR(0.2, Double(CV::MVI_XslActVosPntXsl), TOL);
        EXPECT_NEAR(100.1, Double(CV::MVI_DesHgt), TOL);
        EXPECT_NEAR(100.1, Double(CV::MVI_DesHgtStl), TOL);
        EXPECT_NEAR(oCase.dRefOffset, Double(CV::MVI_DefHosPntCtl), TOL);
        // The deltas run the other way, defined minus measured: 2 - 4 = -2 for the left reference,
        // 6 - 4 = 2 for the right, and 100.1 - 100.3 = -0.2 in height.
        EXPECT_NEAR(oCase.dRefOffset - 4.0, Double(CV::MVI_DelHosPntStk), TOL);
        EXPECT_NEAR(-0.2, Double(CV::MVI_DelVosPntStk), TOL);
        EXPECT_NEAR(-0.2, Double(CV::MVI_BulCutFil), TOL);
        EXPECT_NEAR(0.1, Double(CV::MVI_DefVosPntCtl), TOL);
        // Square to the slope: 0.2 over the slope's length per unit of offset.
        EXPECT_NEAR(0.2 / std::hypot(1.0, GRADIENT), std::abs(Double(CV::MVI_ActSosPnt)), 1e-9);
        EXPECT_NEAR(20.0, Double(CV::MVI_DesEst), TOL);
    }
}

TEST_F(XSlopeMethodTest, DefinedPointOnTheNormal)
{
    struct CaseS
    {
        bool bApplyDefOff;
        double dDefOffset;
        bool bKeyedHeight;
        double dNorthing; // of the defined point: minus its offset
        double dHeight;   // undefined: not written
    };
    const double U = GMP::UNDEFINED_DOUBLE;
    // With the offset applied the point moves from 2 to 2.5 and slides down the slope to 100.2 -
    // 0.025 = 100.175. With a keyed height the position is still computed but the defined height
    // is left alone, which U marks.
    const CaseS aCases[] = {
        {false, 0.0, false, -2.0, 100.2},
        // Without defined offsets the defined offset reads 0.
        {false, 0.5, false, -2.0, 100.2},
        {true, 0.5, false, -2.5, 100.2 + 0.5 * GRADIENT},
        {true, 0.5, true, -2.5, U},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.bApplyDefOff << " " << oCase.dDefOffset << " " << oCase.bKeyedHeight);
        // Without this reset the height of the case before would still be valid and hide whether
        // the keyed-height case writes one.
        SetoutModel()->ResetItem(CV::MVI_DefHgt);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, oCase.bApplyDefOff);
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, oCase.dDefOffset);
        SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, oCase.bKeyedHeight);
        ASSERT_EQ(0, m_poStake->OnChainageChanged(true));
        EXPECT_NEAR(20.0, Double(CV::MVI_DefEst), TOL);
        EXPECT_NEAR(oCase.dNorthing, Double(CV::MVI_DefNor), TOL);
        EXPECT_EQ(oCase.dHeight != U, IsValid(CV::MVI_DefHgt));
        if (oCase.dHeight != U)
        {
            EXPECT_NEAR(oCase.dHeight, Double(CV::MVI_DefHgt), TOL);
        }
    }
    // Beyond the centreline's end.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(150.0));
    // A chainage past the centreline's end at 100 has its own result, 2, distinct from the 6 for
    // slope lines that are missed.
    EXPECT_EQ(2, m_poStake->OnChainageChanged(false));
}

TEST_F(XSlopeMethodTest, LinesThatDoNotCrossTheNormalAreNamed)
{
    struct CaseS
    {
        std::uint32_t ulLeft;
        std::uint32_t ulRight;
        const char* pszLeft;
        const char* pszRight;
    };
    // Both lines are looked at even when the first one fails, so the second case names two. A line
    // that is crossed leaves its text untouched, hence "kept".
    const CaseS aCases[] = {{ID_LEFT, ID_SHORT_RIGHT, "kept", "L9"}, {ID_SHORT_LEFT, ID_SHORT_RIGHT, "L8", "L9"}};
    for (const CaseS& oCase : aCases)
    {
        SetLines(oCase.ulLeft, oCase.ulRight);
        SetoutModel()->SetStr(CV::MVI_ErrTxt1, StringC(L"kept"));
        SetoutModel()->SetStr(CV::MVI_ErrTxt2, StringC(L"kept"));
        // A marker value: the failed call must return before it writes the defined point.
        SetoutModel()->SetDouble(CV::MVI_DefEst, 1.0);
        EXPECT_EQ(6, m_poStake->OnChainageChanged(false));
        EXPECT_EQ(oCase.pszLeft, SetoutModel()->GetStr(CV::MVI_ErrTxt1).ToUtf8());
        EXPECT_EQ(oCase.pszRight, SetoutModel()->GetStr(CV::MVI_ErrTxt2).ToUtf8());
        EXPECT_NEAR(1.0, Double(CV::MVI_DefEst), TOL);
    }
}

TEST_F(XSlopeMethodTest, TheStakedLineFollowsThePoint)
{
    UseDefinedOffsets(true, 0.5);
    SetoutModel()->SetBool(CV::MVI_DefSidRgt, false);
    ASSERT_EQ(0, m_poStake->OnChainageChanged(true));
    EXPECT_NEAR(-2.5, Double(CV::MVI_DefNor), TOL);
    // Halfway between the lines: the right line, 0.5 back towards the left one.
    Measure(4.0, 100.3);
    // Offset 4 is 2 m from either line, and the tie goes to the right one. The defined offset is
    // then 6 - 0.5 = 5.5, its height 100.0 + 0.025 = 100.025, and 5.5 - 4 = 1.5 remains to go.
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_DefSidRgt));
    EXPECT_NEAR(-5.5, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(100.0 - 0.5 * GRADIENT, Double(CV::MVI_DefHgt), TOL);
    EXPECT_NEAR(5.5, Double(CV::MVI_DefHosPntCtl), TOL);
    EXPECT_NEAR(1.5, Double(CV::MVI_DelHosPntStk), TOL);
    // A second point on that side changes nothing of the defined point.
    SetoutModel()->SetDouble(CV::MVI_DefNor, 7.0);
    Measure(5.0, 100.3);
    EXPECT_NEAR(7.0, Double(CV::MVI_DefNor), TOL);
    // Nearer the left line, the reference: its own offset.
    Measure(2.5, 100.3);
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_DefSidRgt));
    EXPECT_NEAR(-2.5, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(2.5, Double(CV::MVI_DefHosPntCtl), TOL);
}

TEST_F(XSlopeMethodTest, AFailedSideChangeLeavesNoDefinedPointOfTheOtherLine)
{
    // A zero offset puts the defined point on the staked line, so -2.0 below can only belong to
    // the left line.
    UseDefinedOffsets(true, 0.0);
    SetoutModel()->SetBool(CV::MVI_DefSidRgt, false);
    ASSERT_EQ(0, m_poStake->OnChainageChanged(true));
    EXPECT_NEAR(-2.0, Double(CV::MVI_DefNor), TOL);
    // The defined chainage is off the road: the recomputation for the right line fails.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(150.0));
    // Cleared just before the step under test, so the report expected at the end comes from this
    // measurement.
    UTL::ClearAssertionReports();
    Measure(5.0, 100.3);
    // The side changes although the recomputation fails. The old coordinates belong to the left
    // line and would be wrong for the right one, so they have to become invalid.
    EXPECT_TRUE(SetoutModel()->GetBool(CV::MVI_DefSidRgt));
    for (const int nId : {CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt})
    {
        EXPECT_FALSE(IsValid(nId)) << nId;
    }
    EXPECT_FALSE(UTL::GetAssertionReports().empty());
}

TEST_F(XSlopeMethodTest, ShiftsAndKeyedHeightInTheValues)
{
    Measure(4.0, 100.3);
    struct CaseS
    {
        double dShift; // undefined: invalid
        double dRefOffset;
        double dRefHeight; // undefined: invalid
    };
    const double U = GMP::UNDEFINED_DOUBLE;
    // A shift of 1 moves the reference from 2 to 3 and its height along the slope, 0.2 - 0.05 =
    // 0.15 above the centreline. An invalid shift makes both values invalid instead of counting as
    // zero.
    const CaseS aCases[] = {{0.0, 2.0, 0.2}, {1.0, 3.0, 0.2 + GRADIENT}, {U, U, U}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.dShift);
        SetoutModel()->SetDouble(CV::MVI_DesHosShf, oCase.dShift == U ? KRT::ValueC() : KRT::ValueC(oCase.dShift));
        // Works on the point measured at the top, so no new position is needed after an item
        // changes.
        m_poStake->ComputeActualValues();
        EXPECT_EQ(oCase.dRefOffset != U, IsValid(CV::MVI_DesHosStlCtl));
        EXPECT_EQ(oCase.dRefHeight != U, IsValid(CV::MVI_DesVosStlCtl));
        if (oCase.dRefOffset != U)
        {
            EXPECT_NEAR(oCase.dRefOffset, Double(CV::MVI_DesHosStlCtl), TOL);
            EXPECT_NEAR(oCase.dRefHeight, Double(CV::MVI_DesVosStlCtl), TOL);
        }
    }
    // The last case left the shift invalid, so it is put back to zero before the keyed height is
    // tried.
    SetoutModel()->SetDouble(CV::MVI_DesHosShf, 0.0);
    SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, true);
    SetoutModel()->SetDouble(CV::MVI_DefHgtUsr, 101.0);
    SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.1);
    m_poStake->ComputeActualValues();
    EXPECT_NEAR(101.0, Double(CV::MVI_DesHgt), TOL);
    // The defined height offset is added to the keyed height for the delta, 101.0 + 0.1 - 100.3 =
    // 0.8, while the design height above stays at 101.0.
    EXPECT_NEAR(0.8, Double(CV::MVI_DelVosPntStk), TOL);
    EXPECT_NEAR(0.8, Double(CV::MVI_BulCutFil), TOL);
}

TEST_F(XSlopeMethodTest, ReferenceShiftMovesTheReferenceEndOrAsks)
{
    // The line from the centreline (100.0) to the left line (100.2), 0.1 higher, meets the
    // cross slope at offset 4/3.
    SetoutModel()->SetBool(CV::MVI_ApplyRefShf, true);
    SetoutModel()->SetLong(CV::MVI_RefShfSid, 1);
    SetoutModel()->SetLong(CV::MVI_RefShfIdLft, ID_CENTRE);
    SetoutModel()->SetLong(CV::MVI_RefShfIdRgt, ID_LEFT);
    SetoutModel()->SetDouble(CV::MVI_RefShfVal, 0.1);
    Measure(4.0, 100.3);
    EXPECT_TRUE(m_vecBoxes.empty());
    // The shifted line is 100.1 + 0.1 x and the slope 100.3 - 0.05 x, equal at x = 4/3. That
    // crossing replaces the left end, so the width shrinks from 6 - 2 to 6 - 4/3 and the point's
    // distance is counted from there.
    EXPECT_NEAR(6.0 - 4.0 / 3.0, Double(CV::MVI_ActWidXsl), 1e-9);
    EXPECT_NEAR(4.0 - 4.0 / 3.0, Double(CV::MVI_ActHosPntStlLft), 1e-9);
    // A shift of the cross slope itself never meets it: asked until switched off.
    SetoutModel()->SetLong(CV::MVI_RefShfIdLft, ID_LEFT);
    SetoutModel()->SetLong(CV::MVI_RefShfIdRgt, ID_RIGHT);
    // One answer for each of the two measurements. After the first the shift is still on, so the
    // second point asks again; after the second answer it is off and the width is back to 4.
    m_vecAnswers = {0, 5};
    Measure(4.0, 100.3);
    Measure(4.0, 100.3);
    EXPECT_EQ(2u, m_vecBoxes.size());
    EXPECT_EQ(6627, m_vecBoxes.back().lNumber);
    EXPECT_FALSE(SetoutModel()->GetBool(CV::MVI_ApplyRefShf));
    EXPECT_NEAR(4.0, Double(CV::MVI_ActWidXsl), TOL);
}

TEST_F(XSlopeMethodTest, SetoutErrorsAndThePlotEdge)
{
    struct CaseS
    {
        std::uint32_t ulLeft;
        std::uint32_t ulRight;
        bool bTwoRightNodes;
        const char* pszLeft;
        const char* pszRight;
    };
    // A line counts as found only with exactly one node in the section: none gives an error, and
    // so does the doubled right node of the last case.
    const CaseS aCases[] = {{ID_LEFT, ID_RIGHT, false, "", ""},
                            {ID_LEFT, ID_SHORT_RIGHT, false, "", "L9"},
                            {ID_SHORT_LEFT, ID_SHORT_RIGHT, false, "L8", "L9"},
                            {ID_LEFT, ID_RIGHT, true, "", "L4"}};
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.ulLeft << " " << oCase.ulRight << " " << oCase.bTwoRightNodes);
        SetLines(oCase.ulLeft, oCase.ulRight);
        // Emptied for each case, since the check at the end relies on a message being there only
        // if this case raised one.
        GUI::ClearInfoMessage();
        Measure(4.0, 100.3);
        const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
        ASSERT_TRUE(spSection);
        // The plot edge needs both lines at the position; a doubled node comes in later.
        const bool bEdge = oCase.ulLeft == ID_LEFT && oCase.ulRight == ID_RIGHT;
        // The edge is made while the point is processed, so it is checked before the extra node is
        // added.
        ASSERT_EQ(bEdge ? 1u : 0u, spSection->GetAdditionalEdgeCount());
        if (bEdge)
        {
            GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
            spSection->GetAdditionalEdge(0, spEdge);
            EXPECT_NEAR(2.0, spEdge->GetFromOffset().GetDbl(), TOL);
            EXPECT_NEAR(100.0, spEdge->GetToHeight().GetDbl(), TOL);
            const auto* poEdge = dynamic_cast<const CV::CrossSectionEdgeC*>(spEdge.Get());
            ASSERT_TRUE(poEdge != nullptr);
            EXPECT_EQ(2, poEdge->GetMark());
        }
        if (oCase.bTwoRightNodes)
        {
            GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
            spSection->GetNode(0, spNode);
            auto* poRight = dynamic_cast<CV::RoadStringlineC*>(m_spLayer->GetStringlineById(ID_RIGHT).Get());
            // Puts a second node of the right line at its own offset and height, so the only thing
            // wrong is the number of nodes.
            spSection->AddNode(GMP::RefCountPtrC<KRT::SectionNodeC>(
                new CV::CrossSectionNodeC(poRight, KRT::ValueC(6.0), KRT::ValueC(100.0), 1)));
        }
        m_poStake->ShowSetoutErrors();
        EXPECT_EQ(oCase.pszLeft, SetoutModel()->GetStr(CV::MVI_ErrTxt1).ToUtf8());
        EXPECT_EQ(oCase.pszRight, SetoutModel()->GetStr(CV::MVI_ErrTxt2).ToUtf8());
        // A message is expected exactly when at least one of the two texts is not empty.
        EXPECT_EQ(*oCase.pszLeft != 0 || *oCase.pszRight != 0, !GUI::GetInfoMessage().IsEmpty());
        m_poStake->Reset();
    }
}
} // namespace
