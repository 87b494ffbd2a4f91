#include "CV_DbLineLayer.h"
#include "JobFixture.h"

#include "ABLMap/DbFeatureExtentC.h"
#include "ABLMap/DbFeatureMapItemC.h"

#include <gtest/gtest.h>

namespace
{
class DbLineLayerTest : public RoadTest::JobFixture
{
protected:
    static GUI::MapItemCollectionC::ItemPtrT Item(ODM::DbDatabaseC& oJob, std::uint32_t ulId)
    {
        return GUI::MapItemCollectionC::ItemPtrT(
            new ABL::DbFeatureMapItemC(ABL::DbFeatureExtentC(&oJob).CreateRefForUniqueId(ulId)));
    }
    static std::vector<long> SelectedDrawn(CV::DbLineLayerC& oLayer)
    {
        std::vector<GUI::MapPrimitiveS> vecDrawn;
        oLayer.Draw(1, vecDrawn);
        std::vector<long> vecIds;
        for (const GUI::MapPrimitiveS& oDrawn : vecDrawn)
            if (oDrawn.bSelected)
                vecIds.push_back(oDrawn.lTag);
        return vecIds;
    }
    static std::vector<unsigned long> Selection(CV::DbLineLayerC& oLayer)
    {
        std::vector<unsigned long> vecIds;
        for (unsigned long ul = 0; ul < oLayer.GetSelection().GetItemCount(); ++ul)
            vecIds.push_back(oLayer.GetSelection().GetItem(ul)->GetObjectId());
        return vecIds;
    }
};

// The road's lines are drawn selected with the user's, whether or not the layer marks its
// selection, and the user's selection is the same afterwards.
TEST_F(DbLineLayerTest, TheRoadSelectionIsDrawnWithTheUsersAndLeavesItAsItWas)
{
    ODM::DbDatabaseC& oJob = CreateJob(L"Lines");
    std::vector<std::uint32_t> vecIds;
    for (int n = 0; n < 5; ++n)
        vecIds.push_back(AddLine(oJob, L"L", 2.0 * n, 50.0));
    CV::DbLineLayerC oLayer(2, &oJob);
    oLayer.GetSelection().AddItem(Item(oJob, vecIds[0]));
    oLayer.GetSelection().AddItem(Item(oJob, vecIds[1]));
    EXPECT_EQ(SelectedDrawn(oLayer), (std::vector<long>{vecIds[0], vecIds[1]})) << "no road selection yet";

    for (int n : {2, 3, 4})
        oLayer.GetRoadSelection().AddItem(Item(oJob, vecIds[n]));
    for (bool bMarking : {true, false})
    {
        SCOPED_TRACE(bMarking);
        oLayer.SetDrawSelection(bMarking);
        EXPECT_EQ(SelectedDrawn(oLayer).size(), 5u);
        EXPECT_EQ(Selection(oLayer), (std::vector<unsigned long>{vecIds[0], vecIds[1]}));
        EXPECT_EQ(oLayer.GetDrawSelection(), bMarking);
    }
    oLayer.GetRoadSelection().Clear();
    oLayer.SetDrawSelection(false);
    EXPECT_TRUE(SelectedDrawn(oLayer).empty()) << "an empty road selection draws as the framework does";
}
} // namespace
