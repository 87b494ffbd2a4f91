// What the cross-section plot of a track task draws over the design section: both rails
// and the line across their heads where the design section has no rails of its own (the
// chosen rail marked), only the chosen rail where it has, the track centreline's point,
// the design section's first edge hidden where the rails stand for it, the point the design
// shift moved, and the terrain of one and of two DTMs.
#include "RailFixture.h"

#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CV_Crosssection.h"
#include "CV_SetoutValueItems.h"
#include "KRT/DtmC.h"
#include "KRT/DtmHeightResultC.h"

#include <cmath>
#include <tuple>

using namespace RailTest;
using RM = CVL::RailConfigModelC;

namespace
{
using NodeT = std::tuple<double, double, int>;
// The colour of the terrain's edges.
constexpr long DTM_COLOUR = 16912;

// To the micrometre, so that sums compare.
double Rounded(const KRT::ValueC& oValue)
{
    return std::round(oValue.GetDbl() * 1e6) / 1e6;
}

class RailPlotDataTest : public RailFixture
{
protected:
    void SetUp() override
    {
        RailFixture::SetUp();
        UseRoadModel();
        UseDemoRail();
        ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(101));
    }
    void TearDown() override
    {
        ConfigModel()->SetDefaults();
        TaskModel()->GetData()->m_oDtmCollection.Clear();
        RailFixture::TearDown();
    }
    static CV::SetoutModelC& Model() { return *Container()->GetActiveSetoutModel(); }
    // The rails beside the track at height 50 (the right one 0.1 higher), the track
    // centreline at 50.05, the point to stake 0.3 right of the left rail, no shift.
    static void Position()
    {
        Model().SetDouble(CVL::MVI_DesLeftRailOffset, -0.7175);
        Model().SetDouble(CVL::MVI_DesLeftRailHgt, 50.0);
        Model().SetDouble(CVL::MVI_DesRightRailOffset, 0.7175);
        Model().SetDouble(CVL::MVI_DesRightRailHgt, 50.1);
        Model().SetDouble(CV::MVI_ActHgtCtl, 50.05);
        Model().SetDouble(CV::MVI_DesHosStlCtl, -0.4175);
        Model().SetDouble(CV::MVI_DesHgtStl, 50.02);
        Model().SetDouble(CV::MVI_DefHosPntStk, 0.3);
        Model().SetDouble(CV::MVI_DefVosPntStk, 0.02);
        Model().SetDouble(CV::MVI_DesHosShf, 0.0);
        Model().SetDouble(CV::MVI_DesVosShf, 0.0);
    }
    // A fresh design section of one edge between two design nodes, the section the plot takes.
    static GMP::RefCountPtrC<CV::CrossSectionC> Section()
    {
        GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
        const GMP::RefCountPtrC<KRT::SectionNodeC> spLeft(new CV::CrossSectionNodeC(nullptr, -3.0, 49.9, 1));
        const GMP::RefCountPtrC<KRT::SectionNodeC> spRight(new CV::CrossSectionNodeC(nullptr, 3.0, 49.9, 1));
        spSection->AddNode(spLeft);
        spSection->AddNode(spRight);
        spSection->AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new CV::CrossSectionEdgeC(spLeft, spRight, 1, 0, GMP::UNDEFINED_DOUBLE)));
        CV::CrossSectionsT& oSections = *Model().GetCrossSections();
        oSections.Clear();
        oSections.AddItem(spSection);
        return spSection;
    }
    static std::vector<NodeT> AddedNodes(const CV::CrossSectionC& oSection)
    {
        std::vector<NodeT> vNodes;
        GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
        for (size_t n = 0; oSection.GetAdditionalNode(n, spNode); ++n)
        {
            const auto* poNode = dynamic_cast<const CV::CrossSectionNodeC*>(spNode.Get());
            vNodes.emplace_back(Rounded(poNode->GetOffset()), Rounded(poNode->GetHeight()), poNode->GetMark());
        }
        return vNodes;
    }
    // The added edges of a colour as (from offset, from height, to offset, to height).
    static std::vector<std::vector<double>> AddedEdges(const CV::CrossSectionC& oSection, long lColour)
    {
        std::vector<std::vector<double>> vEdges;
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        for (size_t n = 0; oSection.GetAdditionalEdge(n, spEdge); ++n)
        {
            const auto* poEdge = dynamic_cast<const CV::CrossSectionEdgeC*>(spEdge.Get());
            if (poEdge->GetColour() == lColour)
            {
                vEdges.push_back({Rounded(poEdge->GetFromOffset()), Rounded(poEdge->GetFromHeight()),
                                  Rounded(poEdge->GetToOffset()), Rounded(poEdge->GetToHeight())});
            }
        }
        return vEdges;
    }
};

TEST_F(RailPlotDataTest, TheRailsAndTheChosenOneAreDrawnWhereTheDesignHasNoneOfItsOwn)
{
    const std::vector<double> vHeads = {-0.7175, 50.0, 0.7175, 50.1};
    const struct
    {
        const char* pszCase;
        bool bRailLines;
        short nSem;
        int nRail;
        std::vector<NodeT> vNodes;
        bool bHeadLine;
        bool bDesignEdgeHidden;
    } aCases[] = {
        {"the left rail beside the centreline", false, 0, 0, {{-0.7175, 50.0, 2}, {0.7175, 50.1, 1}}, true, false},
        {"the right rail beside the centreline", false, 0, 2, {{-0.7175, 50.0, 1}, {0.7175, 50.1, 2}}, true, false},
        {"the centreline's point and both rails", false, 0, 1, {{0.0, 50.05, 2}, {-0.7175, 50.0, 1}, {0.7175, 50.1, 1}}, true, false},
        {"the rails' stringlines: only the chosen one", true, 0, 2, {{0.7175, 50.1, 2}}, false, false},
        {"the rails' stringlines with the defined cants", true, 1, 0, {{-0.7175, 50.0, 2}, {0.7175, 50.1, 1}}, true, true},
        {"no cant, without the rails' stringlines", false, 2, 0, {{-0.7175, 50.0, 2}, {0.7175, 50.1, 1}}, true, true},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        if (oCase.bRailLines)
        {
            ASSERT_TRUE(LoadLayer("Track CL"));
        }
        else
        {
            UseTrackWithoutRails();
        }
        ASSERT_TRUE(ConfigModel()->SetItemVal(RM::MI_nSuperElevationMode, oCase.nSem));
        TaskModel()->SetSelectedRail(oCase.nRail);
        Position();
        const GMP::RefCountPtrC<CV::CrossSectionC> spSection = Section();
        Container()->GetActiveSetoutMethod()->UpdatePlotData();
        EXPECT_EQ(AddedNodes(*spSection), oCase.vNodes);
        EXPECT_EQ(AddedEdges(*spSection, 0), oCase.bHeadLine ? std::vector<std::vector<double>>{vHeads}
                                                            : std::vector<std::vector<double>>{});
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        ASSERT_TRUE(spSection->GetEdge(0, spEdge));
        const auto* poEdge = dynamic_cast<const CV::CrossSectionEdgeC*>(spEdge.Get());
        EXPECT_EQ(poEdge->GetMark(), oCase.bDesignEdgeHidden ? 0 : 1);
        for (const auto& spNode : {poEdge->GetLeftNode(), poEdge->GetRightNode()})
        {
            EXPECT_EQ(dynamic_cast<const CV::CrossSectionNodeC*>(spNode.Get())->GetMark(), oCase.bDesignEdgeHidden ? 0 : 1);
        }
    }
    EXPECT_TRUE(Assertions().empty());
}

// The point the design shift moved: the stake position less the defined offsets and the
// pendulum's displacement; none without a shift or without the stake height.
TEST_F(RailPlotDataTest, TheShiftedPointIsDrawnOnlyWithAShift)
{
    ASSERT_TRUE(LoadLayer("Track CL"));
    TaskModel()->SetSelectedRail(0);
    const struct
    {
        const char* pszCase;
        double dHzShift;
        double dVtShift;
        bool bPendulum;
        bool bUserHeight;
        KRT::ValueC oUserHeight;
        std::vector<NodeT> vShifted;
    } aCases[] = {
        {"no shift", 0.0, 0.0, false, false, KRT::ValueC(), {}},
        {"across", 0.2, 0.0, false, false, KRT::ValueC(), {{-0.7175, 50.0, 2}}},
        {"up, with the pendulum", 0.0, 0.05, true, false, KRT::ValueC(), {{-0.7675, 50.0, 2}}},
        {"the typed height", 0.2, 0.0, false, true, KRT::ValueC(50.3), {{-0.7175, 50.0, 2}}},
        {"the typed height switched on without a height", 0.2, 0.0, false, true, KRT::ValueC(), {}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszCase);
        Position();
        Model().SetDouble(CV::MVI_DesHosShf, oCase.dHzShift);
        Model().SetDouble(CV::MVI_DesVosShf, oCase.dVtShift);
        Model().SetBool(CVL::MVI_UsePendulum, oCase.bPendulum);
        Model().SetDouble(CVL::MVI_ActPendHzOffset, 0.05);
        Model().SetBool(CV::MVI_ApplyDefHgt, oCase.bUserHeight);
        Model().SetDouble(CV::MVI_DefHgtUsr, oCase.oUserHeight);
        const GMP::RefCountPtrC<CV::CrossSectionC> spSection = Section();
        Container()->GetActiveSetoutMethod()->UpdatePlotData();
        std::vector<NodeT> vNodes = AddedNodes(*spSection);
        // The first is the chosen rail's.
        ASSERT_FALSE(vNodes.empty());
        vNodes.erase(vNodes.begin());
        EXPECT_EQ(vNodes, oCase.vShifted);
    }
}

TEST_F(RailPlotDataTest, TheTerrainOfEachDtmInUseIsDrawn)
{
    ASSERT_TRUE(LoadLayer("Track CL"));
    TaskModel()->SetSelectedRail(0);
    // The normal line across the track at a place, two flat DTMs about it at 49 and 48.
    const GMP::Point3DC oAt(3050.0, 6020.0, 50.0);
    GMP::LineC oNormal;
    ASSERT_EQ(oNormal.Create(GMP::Point3DC(3050.0, 6030.0), GMP::Point3DC(3050.0, 6010.0)), GMP::GMP_S_OK);
    for (const double dHeight : {49.0, 48.0})
    {
        GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
        ASSERT_TRUE(spDtm->AddTriangle(GMP::Point3DC(3040.0, 6000.0, dHeight), GMP::Point3DC(3070.0, 6000.0, dHeight),
                                       GMP::Point3DC(3040.0, 6040.0, dHeight)));
        KRT::DtmHeightResultC oResult;
        ASSERT_TRUE(spDtm->ComputeHeight(oAt, oResult));
        TaskModel()->GetData()->m_oDtmCollection.AddItem(spDtm);
    }
    TaskModel()->GetData()->m_oTaskData.m_iSelectedDtm = 0;
    const struct
    {
        bool bDtm;
        bool b2ndDtm;
        std::vector<double> vHeights;
    } aCases[] = {{false, false, {}}, {true, false, {49.0}}, {false, true, {48.0}}, {true, true, {48.0, 49.0}}};
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.bDtm) + std::to_string(oCase.b2ndDtm));
        Position();
        Model().SetLine(CV::MVI_ActLinNorCtl, oNormal);
        Model().SetUseDtm(oCase.bDtm);
        Model().SetUse2ndDtm(oCase.b2ndDtm);
        Model().SetLong(CV::MVI_Idx2ndDtm, 1);
        const GMP::RefCountPtrC<CV::CrossSectionC> spSection = Section();
        Container()->GetActiveSetoutMethod()->UpdatePlotData();
        std::vector<double> vHeights;
        for (const std::vector<double>& vEdge : AddedEdges(*spSection, DTM_COLOUR))
        {
            vHeights.push_back(vEdge[1]);
        }
        EXPECT_EQ(vHeights, oCase.vHeights);
    }
    Model().SetUseDtm(false);
    Model().SetUse2ndDtm(false);
}
} // namespace
