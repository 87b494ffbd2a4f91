// The rail configuration as the rail library's load registers it: its place in the road
// library's container, its models, method lists and methods, and which methods it offers
// with and without an alignment job.
#include "RailFixture.h"

#include "CV_Layer.h"
#include "CV_PanelInfoViewEdit.h"

#include "CVL_RailLoader.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_SetoutMethod.h"
#include "CV_MenuConfig.h"
#include "CV_SetoutMethodContainer.h"

using namespace RailTest;

namespace
{
// Follows the objects reached from the fixture's Config() and Container(), comparing ids and
// dynamic types, since a road object registered in a rail place could still answer under a
// matching id. MenuIds turns menus into plain id lists, so that whole lists are compared with
// their order. The later tests change state as they go: they load the demo job, switch to the
// check application or choose a method, and then ask the same objects again to see their answers
// follow.
class RailConfigTest : public RailFixture
{
};

// The ids keep the menu's order. A null menu gives an empty list, so a method without extras can
// be compared with {} like the others.
std::vector<long> MenuIds(const CV::MenuConfigC* poMenu)
{
    std::vector<long> vlIds;
    // The null test comes first in the condition, so a null menu is never asked for its count.
    for (unsigned short un = 0; poMenu != nullptr && un < poMenu->GetItemCount(); ++un)
    {
        vlIds.push_back(poMenu->GetItem(un)->m_lControllerId);
    }
    return vlIds;
}

TEST_F(RailConfigTest, TheLibraryLoadRegistersTheRailConfigurationBesideTheRoads)
{
    ASSERT_NE(Container()->FindConfig(ODM::DbApplicationC::AT_Corvane), nullptr);
    // The road configuration has to be found as well: the rail one is added beside it and does not
    // take its place. Both are fatal checks, because the lines below dereference Config().
    ASSERT_NE(Config(), nullptr);
    EXPECT_EQ(Container()->GetActiveConfig()->GetApplType(), ODM::DbApplicationC::AT_Rail);
    EXPECT_EQ(Config()->GetModelId(false), 22u);
    EXPECT_EQ(Config()->GetModelId(true), 23u);
    EXPECT_NE(ConfigModel(), nullptr);
    EXPECT_NE(TaskModel(), nullptr);
    // Pointer identity is meant here: code that asks the container for the active models must
    // reach the very objects the rail configuration holds.
    EXPECT_EQ(Container()->GetActiveRoadConfigModel(), ConfigModel());
    EXPECT_EQ(Container()->GetActiveObjectWizardModel(), TaskModel());
    EXPECT_NE(dynamic_cast<CVL::RailLoaderC*>(Config()->GetLoader()), nullptr);
    EXPECT_EQ(Config()->GetJobConfig()->GetJobSubKind(), 2);
    EXPECT_NE(Config()->GetRulesConnector(), nullptr);
}

TEST_F(RailConfigTest, TheMethodListsAndTheMethodsAreTheRailOnes)
{
    EXPECT_EQ(MenuIds(Config()->GetStakeMenuConfig()), (std::vector<long>{101, 102}));
    EXPECT_EQ(MenuIds(Config()->GetCheckMenuConfig()), (std::vector<long>{601, 602, 603}));
    // Items count from 0, so this is the second entry, method 102 in the list above.
    const CV::MenuItemS* poStakeRule = Config()->GetStakeMenuConfig()->GetItem(1);
    EXPECT_EQ(poStakeRule->m_unTextTok, 1091);
    EXPECT_EQ(poStakeRule->m_ulBitmapId, 1008u);
    EXPECT_EQ(poStakeRule->m_ulBitmap2Id, 1005u);

    const CV::SetoutMethodContainerC* poMethods = Config()->GetSetoutMethodContainer();
    std::vector<long> vlIds;
    std::vector<std::vector<long>> vvExtras;
    for (unsigned short un = 0; un < poMethods->GetSetoutMethodCount(); ++un)
    {
        const CV::SetoutMethodI* poMethod = poMethods->GetSetoutMethod(un);
        vlIds.push_back(poMethod->GetSetoutMethodId());
        // The id alone does not show the kind. The method and its set-out model are cast
        // separately, because a rail method could still hold a model of the road's kind.
        EXPECT_NE(dynamic_cast<const CVL::RailSetoutMethodI*>(poMethod), nullptr);
        EXPECT_NE(dynamic_cast<const CVL::RailSetoutModelC*>(poMethod->GetSetoutModel()), nullptr);
        vvExtras.push_back(MenuIds(poMethod->GetExtrasMenuConfig()));
    }
    // The container's order is not that of the menus: 601 and 602 come before 101 and 102, and 603
    // is last. A position in a menu is therefore no index into the container.
    EXPECT_EQ(vlIds, (std::vector<long>{601, 602, 101, 102, 603}));
    // Entry by entry parallel to vlIds: {5021, 5028, 5027, 5091} belongs to 101, and the empty
    // list to 603.
    EXPECT_EQ(vvExtras, (std::vector<std::vector<long>>{
                            {5021, 5090, 5091}, {5021}, {5021, 5028, 5027, 5091}, {5021, 5028}, {}}));
}

TEST_F(RailConfigTest, WithoutAnAlignmentJobOnlyTheRailsPositionCheckIsOffered)
{
    const std::vector<long> vlRail = {101, 102, 601, 602};
    for (const long lId : vlRail)
    {
        EXPECT_FALSE(Config()->IsSetoutMethodAvailable(lId)) << lId;
    }
    EXPECT_TRUE(Config()->IsSetoutMethodAvailable(603));
    // Id 1 is none of the five rail methods, and the missing job does not hold it back.
    EXPECT_TRUE(Config()->IsSetoutMethodAvailable(1));
    // Loaded in the middle of the test on purpose: the same configuration object must now answer
    // differently, so availability cannot be settled once at the library's load.
    UseDemoRail();
    for (const long lId : {101L, 102L, 601L, 602L, 603L})
    {
        EXPECT_TRUE(Config()->IsSetoutMethodAvailable(lId)) << lId;
    }
}

TEST_F(RailConfigTest, PanelTitlesFollowTheApplicationAndTheMethod)
{
    CV::PanelInfoC* poPanels = Config()->GetPanelInfo();
    EXPECT_EQ(poPanels->GetTitle(50).ToUtf8(), "Stake Out Track: Jobs");
    // poPanels is not fetched again. Page 50 has to change its title through the container's flag
    // alone.
    Container()->SetCheckSetoutActive(true);
    EXPECT_EQ(poPanels->GetTitle(50).ToUtf8(), "Check Track: Jobs");
    EXPECT_EQ(poPanels->GetTitle(45).ToUtf8(), poPanels->GetTitle(48).ToUtf8());
    // A page the rail does not name keeps the road's title.
    EXPECT_EQ(poPanels->GetTitle(52).ToUtf8(), "Select Method");
    ASSERT_TRUE(Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(602));
    EXPECT_EQ(poPanels->GetTitle(9).ToUtf8(), "Check Track with Gauge");
    Config()->GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
}

// "Track" has a chainage centreline of its own, "Track CL" counts along the track; a road
// layer is no rail layer.
TEST_F(RailConfigTest, ViewEditPagesNameTheChainageCentrelineWhereTheTrackHasOne)
{
    CV::PanelInfoViewEditC* poTexts = Config()->GetPanelInfoViewEdit();
    UseDemoRail();
    struct CaseS
    {
        const char* pszLayer;
        const char* pszEdit;
        const char* pszChainagePage;
    };
    const CaseS aCases[] = {
        {"Track", "Chainage centreline", "Chainage on the chainage centreline"},
        {"Track CL", "Centreline", "Chainage"},
    };
    for (const CaseS& oCase : aCases)
    {
        const auto spLayer = LoadLayer(oCase.pszLayer);
        StringC strText;
        EXPECT_EQ(poTexts->GetEditText(strText, spLayer.Get()).ToUtf8(), oCase.pszEdit) << oCase.pszLayer;
        EXPECT_EQ(poTexts->GetChainagePageTitle(strText, spLayer.Get()).ToUtf8(), oCase.pszChainagePage) << oCase.pszLayer;
    }
    // Has to be empty at this point, since the last check expects exactly one recorded assertion
    // and an earlier one would lengthen that list.
    EXPECT_TRUE(Assertions().empty());
    EXPECT_FALSE(poTexts->HasLayerPage());
    EXPECT_TRUE(poTexts->GetViewFlag());
    CV::RoadLayerC oRoadLayer;
    StringC strText;
    // A plain road layer fails the rail check: the assertion pRailLayer is recorded and the text
    // falls back to "Centreline", the same as for a track without a chainage centreline of its
    // own.
    EXPECT_EQ(poTexts->GetEditText(strText, &oRoadLayer).ToUtf8(), "Centreline");
    EXPECT_EQ(Assertions(), std::vector<std::string>{"pRailLayer"});
}
} // namespace
