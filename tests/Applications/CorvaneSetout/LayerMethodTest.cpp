// The layer methods on a surface over the lines 4 m left (99.92), the centreline (100.0),
// 4 m right (99.92) and 7 m right (99.8): the surface edge under a point and its codes,
// the values against it, the defined point with and without the defined offset and its
// failures, and what a point beyond the surface's ends shows with and without the
// expanded end slope.
#include "RoadTestSupport.h"

#include "CV_Crosssection.h"
#include "CV_LayerSetoutMethod.h"
#include "GUI/InfoMessage.h"

using namespace RoadTest;

namespace
{
constexpr std::uint32_t ID_CENTRE = 1;
constexpr std::uint32_t ID_A = 2;
constexpr std::uint32_t ID_B = 3;
constexpr std::uint32_t ID_C = 4;
constexpr double TOL = 1e-9;

CV::ElementIdentityC Id(std::uint32_t ulId)
{
    return CV::ElementIdentityC(ulId, CV::ElementIdentityC::SD_RoadJob);
}

// A layer whose section along a normal a test makes itself; empty until it does.
class HandMadeLayerC : public CV::RoadLayerC
{
public:
    // The normal and the chainage are ignored, so the same section comes back wherever it is asked
    // for. Without a function the section is left as it was handed in.
    void ComputeCrossSection(const GMP::LineC&, const KRT::ChainageC&, CV::CrossSectionC& oSection) override
    {
        if (m_fnSection)
        {
            m_fnSection(oSection);
        }
    }
    // The function is copied, but what it captures by reference is not: a section may be asked for
    // only while the test's own variables still exist.
    std::function<void(CV::CrossSectionC&)> m_fnSection;
};

// Makes a node of the layer surface that counts as within its line in plan and in profile. A test
// that needs a line past its end changes the status afterwards.
GMP::RefCountPtrC<KRT::SectionNodeC> SurfaceNode(const KRT::StringlineC* poLine, double dOffset, double dHeight)
{
    auto* poNode = new CV::CrossSectionNodeC(poLine, KRT::ValueC(dOffset), KRT::ValueC(dHeight), 1);
    poNode->SetKind(KRT::SP_InLayerSurface);
    poNode->SetExtStatus(KRT::ALN_Horizontal, KRT::EXT_None);
    poNode->SetExtStatus(KRT::ALN_Vertical, KRT::EXT_None);
    return GMP::RefCountPtrC<KRT::SectionNodeC>(poNode);
}

// The edge refers to the same two node objects that were added to the section, so a status set on
// a node is also seen through the edge.
void AddEdge(CV::CrossSectionC& oSection, const GMP::RefCountPtrC<KRT::SectionNodeC>& spFrom,
             const GMP::RefCountPtrC<KRT::SectionNodeC>& spTo)
{
    oSection.AddNode(spFrom);
    oSection.AddNode(spTo);
    oSection.AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new CV::CrossSectionEdgeC(spFrom, spTo, 1, 0, GMP::GetUndefinedDouble())));
}

class LayerMethodTest : public RoadFixture
{
protected:
    void SetUp() override
    {
        RoadFixture::SetUp();
        // The surface falls 0.02 per metre from the centreline to 4 m on both sides, and 0.04 per
        // metre from 4 m to 7 m on the right. The differing falls let a height show which edge it
        // was computed on.
        m_spLayer = MakeLayer({MakeLine(ID_A, -4.0, 100.0, 99.92), MakeLine(ID_CENTRE, 0.0, 100.0, 100.0),
                               MakeLine(ID_B, 4.0, 100.0, 99.92), MakeLine(ID_C, 7.0, 100.0, 99.8)},
                              ID_CENTRE);
        // The collection and the fixture share the layer by reference count, so it outlives the
        // clearing of the collection in UseHandMadeLayer and its lines can still be fetched.
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spLayer.Get()));
        m_poStake = new CV::StakeLayerSetoutMethodC();
        m_poConfig->m_oMethods.AddSetoutMethod(m_poStake);
        m_poConfig->m_oMethods.AddSetoutMethod(new CV::CheckLayerSetoutMethodC());
        EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(6));
        EXPECT_TRUE(m_poStake->Activate());
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, 0.0);
        SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.0);
        // The set chainage is the one every position is measured at, so the defined and the
        // measured point lie on the same section.
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0));
    }

    // The centreline runs east, so an offset to the right is a negative northing: offset 2 is
    // measured at (20, -2).
    void Measure(double dOffset, double dHeight) { FeedPosition(GMP::Point3DC(20.0, -dOffset, dHeight), false); }
    static double Double(int nId) { return SetoutModel()->GetDouble(nId).GetDbl(); }
    static bool IsValid(int nId) { return SetoutModel()->GetDouble(nId).IsValid(); }
    static void UseDefinedOffset(double dOffset)
    {
        // The value alone has no effect on the defined point; the tests that turn the stake
        // reference switch off get the measured point's offset instead.
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
        SetoutModel()->SetBool(CV::MVI_ApplyDefHosStkRef, true);
        SetoutModel()->SetDouble(CV::MVI_DefHosPntStk, dOffset);
    }
    // The task's layer becomes one whose sections the test makes.
    HandMadeLayerC& UseHandMadeLayer()
    {
        m_spHandMade = new HandMadeLayerC();
        m_spHandMade->SetName(StringC(L"Hand"));
        // Line C is left out on purpose: a section that uses it then has a line this layer cannot
        // find.
        for (const std::uint32_t ulId : {ID_CENTRE, ID_A, ID_B})
        {
            m_spHandMade->AddStringline(m_spLayer->GetStringlineById(ulId));
        }
        m_spHandMade->SetCentrelineId(ID_CENTRE);
        m_spHandMade->SetCentreline(Id(ID_CENTRE));
        // The collection is emptied first so that the hand-made layer is the only one the task can
        // find.
        ObjectWizard()->GetData()->m_oLayerCollection.Clear();
        ObjectWizard()->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(m_spHandMade.Get()));
        return *m_spHandMade;
    }

    GMP::RefCountPtrC<CV::RoadLayerC> m_spLayer;
    GMP::RefCountPtrC<HandMadeLayerC> m_spHandMade;
    CV::StakeLayerSetoutMethodC* m_poStake = nullptr;
};

TEST_F(LayerMethodTest, EdgeSearchCodes)
{
    // The measurement is what makes the model compute the section that the searches below run on.
    Measure(2.0, 100.0);
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
    ASSERT_TRUE(spSection);
    struct CaseS
    {
        double dOffset;
        int nCode;
        std::uint32_t ulLeft;
        std::uint32_t ulRight;
    };
    // An offset exactly on a line belongs to the edge that ends there: 0.0 gives A to the
    // centreline, not the centreline to B. Codes 4 and 5 mean beyond the left and the right end,
    // and the lines of the outermost edge on that side are still returned.
    const CaseS aCases[] = {{2.0, 0, ID_CENTRE, ID_B}, {0.0, 0, ID_A, ID_CENTRE}, {7.0, 0, ID_B, ID_C},
                            {-6.0, 4, ID_A, ID_CENTRE}, {9.0, 5, ID_B, ID_C}};
    for (const CaseS& oCase : aCases)
    {
        CV::ElementIdentityC oLeft;
        CV::ElementIdentityC oRight;
        EXPECT_EQ(oCase.nCode, m_poStake->FindLayerEdge(spSection.Get(), oCase.dOffset, 100.0, oLeft, oRight)) << oCase.dOffset;
        EXPECT_EQ(oCase.ulLeft, oLeft.GetUniqueId()) << oCase.dOffset;
        EXPECT_EQ(oCase.ulRight, oRight.GetUniqueId()) << oCase.dOffset;
    }
    CV::ElementIdentityC oLeft;
    CV::ElementIdentityC oRight;
    const CV::CrossSectionC oEmpty;
    // A section without edges answers 2 and leaves the left identity invalid.
    EXPECT_EQ(2, m_poStake->FindLayerEdge(&oEmpty, 1.0, 100.0, oLeft, oRight));
    EXPECT_FALSE(oLeft.IsValid());
    UTL::ClearAssertionReports();
    // A null section answers 11 and also files an assertion report. The reports are cleared just
    // before, so the one found must come from this call.
    EXPECT_EQ(11, m_poStake->FindLayerEdge(nullptr, 1.0, 100.0, oLeft, oRight));
    EXPECT_FALSE(UTL::GetAssertionReports().empty());
    // Two nodes at one offset: the first is the left one.
    CV::CrossSectionC oVertical;
    // Line B is put first although it lies to the right of A in the layer, so the result shows
    // that the order in the edge decides and not the position in the layer.
    AddEdge(oVertical, SurfaceNode(m_spLayer->GetStringlineById(ID_B).Get(), 2.0, 101.0),
            SurfaceNode(m_spLayer->GetStringlineById(ID_A).Get(), 2.0, 100.0));
    EXPECT_EQ(0, m_poStake->FindLayerEdge(&oVertical, 2.0, 100.5, oLeft, oRight));
    EXPECT_EQ(ID_B, oLeft.GetUniqueId());
    EXPECT_EQ(ID_A, oRight.GetUniqueId());
}

TEST_F(LayerMethodTest, ValuesOfAPointAndTheDefinedPointAtItsOffset)
{
    // The defined offset is not applied: the point is defined where it is measured.
    SetoutModel()->SetBool(CV::MVI_ApplyDefHosStkRef, false);
    // 0.04 above the surface (99.96 at offset 2).
    Measure(2.0, 100.0);
    EXPECT_EQ(ID_CENTRE, ObjectWizard()->GetSelectedLineId(CV::ObjectWizardModelC::LINE_LftSlope).GetUniqueId());
    EXPECT_EQ(ID_B, ObjectWizard()->GetSelectedLineId(CV::ObjectWizardModelC::LINE_RgtSlope).GetUniqueId());
    // The surface at offset 2 is 100.0 - 0.02 * 2 = 99.96.
    EXPECT_NEAR(99.96, Double(CV::MVI_DesHgt), TOL);
    EXPECT_NEAR(0.04, Double(CV::MVI_ActVosPntLay), TOL);
    // The same distance appears twice with opposite signs: the layer item is positive for a point
    // above the surface, the cross slope item negative.
    EXPECT_NEAR(-0.04, Double(CV::MVI_XslActVosPntXsl), TOL);
    EXPECT_NEAR(Double(CV::MVI_XslActHosPntXsl), Double(CV::MVI_ActHosPntLay), TOL);
    EXPECT_NEAR(4.0, Double(CV::MVI_ActWidXsl), TOL);
    // The offsets to the two lines are signed from each line to the point: 2 m right of the
    // centreline and 2 m left of B, together the edge's width of 4 m.
    EXPECT_NEAR(2.0, Double(CV::MVI_ActHosPntStlLft), TOL);
    EXPECT_NEAR(-2.0, Double(CV::MVI_ActHosPntStlRht), TOL);
    EXPECT_NEAR(0.0, Double(CV::MVI_ActVosPntStlLft), TOL);
    // Measured against the right line's own height and not the surface below the point: 100.0 -
    // 99.92 = 0.08.
    EXPECT_NEAR(0.08, Double(CV::MVI_ActVosPntStlRht), TOL);
    EXPECT_NEAR(Double(CV::MVI_ActRatXsl), Double(CV::MVI_ActRatSlp), TOL);
    EXPECT_NEAR(2.0, Double(CV::MVI_DefHosPntCtl), TOL);
    // There is no horizontal difference to stake as long as the defined offset is not applied.
    EXPECT_FALSE(IsValid(CV::MVI_DelHosPntStk));
    EXPECT_NEAR(-0.04, Double(CV::MVI_DelVosPntStk), TOL);
    EXPECT_NEAR(-0.04, Double(CV::MVI_BulCutFil), TOL);
    // The stake application defines the point at the set chainage and the point's offset.
    EXPECT_NEAR(20.0, Double(CV::MVI_DefEst), TOL);
    EXPECT_NEAR(-2.0, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(99.96, Double(CV::MVI_DefHgt), TOL);
    // The check application never does.
    Container()->SetCheckSetoutActive(true);
    // The 5.0 is a marker; in stake mode the measurement below would replace it with 20.
    SetoutModel()->SetDouble(CV::MVI_DefEst, 5.0);
    Measure(3.0, 100.0);
    EXPECT_NEAR(5.0, Double(CV::MVI_DefEst), TOL);
    // A keyed-in height replaces the layer.
    SetoutModel()->SetBool(CV::MVI_ApplyDefHgt, true);
    SetoutModel()->SetDouble(CV::MVI_DefHgtUsr, 101.0);
    Measure(2.0, 100.0);
    EXPECT_NEAR(101.0, Double(CV::MVI_DesHgt), TOL);
    // The height to stake is now 101.0 - 100.0 = 1.0 upwards, with the layer's 99.96 out of play.
    EXPECT_NEAR(1.0, Double(CV::MVI_DelVosPntStk), TOL);
}

TEST_F(LayerMethodTest, BeyondTheSurfaceWithAndWithoutTheExpandedEndSlope)
{
    for (const bool bExpand : {false, true})
    {
        SCOPED_TRACE(bExpand);
        ObjectWizard()->GetData()->m_oTaskData.m_bExpandEndSlope = bExpand;
        // The point lies 2 m beyond the last line at 7 m, on the right side only.
        Measure(9.0, 100.0);
        EXPECT_EQ(bExpand, IsValid(CV::MVI_ActVosPntLay));
        EXPECT_EQ(bExpand, IsValid(CV::MVI_ActHosPntStlRht));
        // Without the expansion no line is selected at all, which reads as number 0; with it the
        // end line C bounds the point on the right.
        EXPECT_EQ(bExpand ? ID_C : 0u, ObjectWizard()->GetSelectedLineId(CV::ObjectWizardModelC::LINE_RgtSlope).GetUniqueId());
        const GMP::RefCountPtrC<CV::CrossSectionC> spSection = SetoutModel()->GetSelectedCrossSection();
        // The count has to be certain before the second additional edge is fetched below, so a
        // wrong one ends the test.
        ASSERT_EQ(bExpand ? 2u : 0u, spSection->GetAdditionalEdgeCount());
        if (bExpand)
        {
            // Along the edge from 99.8 at 7 m, 0.04 down per metre.
            EXPECT_NEAR(99.72, Double(CV::MVI_DesHgt), TOL);
            GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
            spSection->GetAdditionalEdge(1, spEdge);
            // The extra edge starts at the surface's last line and ends at the height extended to
            // the measured offset: 99.8 - 0.04 * 2 = 99.72.
            EXPECT_NEAR(7.0, spEdge->GetFromOffset().GetDbl(), TOL);
            EXPECT_NEAR(99.72, spEdge->GetToHeight().GetDbl(), TOL);
        }
    }
}

TEST_F(LayerMethodTest, DefinedPointByMode)
{
    // Without the defined offset the point waits for the position.
    SetoutModel()->SetBool(CV::MVI_ApplyDefHosStkRef, false);
    // A marker again, this time one that must go: the old defined point is cleared and not left
    // standing until the next position.
    SetoutModel()->SetDouble(CV::MVI_DefEst, 1.0);
    EXPECT_EQ(0, m_poStake->OnChainageChanged(true));
    EXPECT_FALSE(IsValid(CV::MVI_DefEst));
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC());
    // An unset chainage answers 3, while the set chainage of 150 further down answers 2.
    EXPECT_EQ(3, m_poStake->OnChainageChanged(false));
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0));
    // With it, at the defined offset on the section of the set chainage.
    UseDefinedOffset(6.0);
    // Offset 6 lies 2 m past line B, so the surface is 99.92 - 0.04 * 2 = 99.84 there and the
    // defined height is 99.94.
    SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.1);
    ASSERT_EQ(0, m_poStake->OnChainageChanged(false));
    EXPECT_NEAR(20.0, Double(CV::MVI_DefEst), TOL);
    EXPECT_NEAR(-6.0, Double(CV::MVI_DefNor), TOL);
    EXPECT_NEAR(99.84 + 0.1, Double(CV::MVI_DefHgt), TOL);
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(150.0));
    EXPECT_EQ(2, m_poStake->OnChainageChanged(false));
    // The design height at the stake point is the edge's at the defined offset.
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0));
    // The vertical offset goes back to zero before the design height at the stake point is
    // checked.
    SetoutModel()->SetDouble(CV::MVI_DefVosPntStk, 0.0);
    Measure(2.0, 100.0);
    // The height is taken at the defined offset 6 and not at the measured offset 2, where the
    // surface is 99.96. The horizontal way left is 6 - 2 = 4.
    EXPECT_NEAR(99.84, Double(CV::MVI_DesHgtStl), TOL);
    EXPECT_NEAR(4.0, Double(CV::MVI_DelHosPntStk), TOL);
}

TEST_F(LayerMethodTest, DefinedOffsetFailuresLeaveTheDefinedPoint)
{
    // Offset 2 lies between the lines of both hand-made edges, so the edge itself is found and the
    // failure comes from what its lines answer.
    UseDefinedOffset(2.0);
    HandMadeLayerC& oLayer = UseHandMadeLayer();
    const KRT::StringlineC* poA = m_spLayer->GetStringlineById(ID_A).Get();
    const KRT::StringlineC* poB = m_spLayer->GetStringlineById(ID_B).Get();
    struct CaseS
    {
        const char* pszCase;
        std::function<void(CV::CrossSectionC&)> fnSection;
        long lAnswer;
        bool bKept; // items 80 to 82 as they were
    };
    const CaseS aCases[] = {
        // No surface at all: accepted, with no height.
        {"no edge", [](CV::CrossSectionC&) {}, 0, false},
        {"right line off its profile",
         [&](CV::CrossSectionC& oSection) {
             // The line is reported as past the end of its profile, so it has no usable height
             // here although the node carries one.
             auto spRight = SurfaceNode(poB, 4.0, 99.92);
             spRight->SetExtStatus(KRT::ALN_Vertical, KRT::EXT_After);
             AddEdge(oSection, SurfaceNode(poA, -4.0, 99.92), spRight);
         },
         6, true},
        {"a line the layer does not know",
         [&](CV::CrossSectionC& oSection) {
             // The node's line comes from the first layer; the hand-made layer holds only the
             // centreline, A and B.
             AddEdge(oSection, SurfaceNode(poA, -4.0, 99.92),
                     SurfaceNode(m_spLayer->GetStringlineById(ID_C).Get(), 7.0, 99.8));
         },
         11, true},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        oLayer.m_fnSection = oCase.fnSection;
        for (const int nId : {CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt})
        {
            // None of the real results equals 7.0, since the point would be at (20, -2), so a
            // value of 7.0 afterwards proves that the item was not written.
            SetoutModel()->SetDouble(nId, 7.0);
        }
        EXPECT_EQ(oCase.lAnswer, m_poStake->OnChainageChanged(false));
        EXPECT_EQ(oCase.bKept, Double(CV::MVI_DefEst) == 7.0);
        EXPECT_EQ(oCase.bKept, Double(CV::MVI_DefNor) == 7.0);
        // Validity is tested first because the accepted case without a surface leaves the height
        // empty, and an empty value is not to be read as a number.
        EXPECT_EQ(oCase.bKept, IsValid(CV::MVI_DefHgt) && Double(CV::MVI_DefHgt) == 7.0);
    }
    // L3 is line B, the one off its profile in the second case. The third case has no B in its
    // section, so it left the earlier text in place, and this check relies on the order of the
    // table.
    EXPECT_EQ("L3", SetoutModel()->GetStr(CV::MVI_ErrTxt3).ToUtf8());
    // The layer methods never show the error message: the texts are emptied first.
    GUI::ClearInfoMessage();
    m_poStake->ShowSetoutErrors();
    EXPECT_TRUE(SetoutModel()->GetStr(CV::MVI_ErrTxt3).IsEmpty());
    EXPECT_TRUE(GUI::GetInfoMessage().IsEmpty());
}
} // namespace
