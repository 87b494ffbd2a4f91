// The info pages of the rail methods: which values each offers and its lines until the
// surveyor chooses others.
#include "RailFixture.h"

#include "ABL/LineSpace.h"
#include "CVL_RailInfoLineConfig.h"
#include "CVL_RailValueItems.h"
#include "CV_SetoutValueItems.h"

#include <algorithm>

using namespace RailTest;
using namespace CVL;

namespace
{
// The ids in the order the configuration lists them; the tests compare their number or search
// them, not their order.
std::vector<long> Mask(const RailInfoLineConfigC& oConfig)
{
    std::vector<long> vlIds;
    for (size_t n = 0; n < oConfig.GetInfoMaskItemCount(); ++n)
    {
        vlIds.push_back(oConfig.GetInfoMaskItem(n)->m_lCombolineId);
    }
    return vlIds;
}

// Reads the 16 default lines, 0 to 15. The id starts at -1 for each line, so a failed lookup is
// reported without passing on the id of the line before.
std::vector<long> Lines(const RailInfoLineConfigC& oConfig)
{
    std::vector<long> vlIds;
    for (unsigned short un = 0; un < 16; ++un)
    {
        long lId = -1;
        EXPECT_TRUE(oConfig.GetDfltInfoLineId(un, lId));
        vlIds.push_back(lId);
    }
    return vlIds;
}

// Builds the list anew for each question, which is cheap enough for lists of at most 49 ids here.
bool Offers(const RailInfoLineConfigC& oConfig, long lId)
{
    const std::vector<long> vlMask = Mask(oConfig);
    return std::find(vlMask.begin(), vlMask.end(), lId) != vlMask.end();
}

// The id that fills the lines a method leaves without a value.
constexpr long HALF = ABL::SMC_TYP_LineSpaceHalf;

class RailInfoLineConfigTest : public RailFixture
{
};

TEST_F(RailInfoLineConfigTest, AStakeTrackTaskShowsTheRailValuesThenTheDefinedPoint)
{
    const RailInfoLineConfigC oConfig(101);
    EXPECT_EQ(oConfig.GetNameTok(), 663);
    EXPECT_EQ(Mask(oConfig).size(), 44u);
    // Twelve values and four fillers make up the 16 lines.
    EXPECT_EQ(Lines(oConfig),
              (std::vector<long>{MVI_NameSelectedRail, CV::MVI_ActSta, MVI_ActRailOffset, MVI_ActRailHtDiff,
                                 MVI_ActDiffHgtLowerRail, MVI_ActHgtLowerRail, MVI_ActSuperElvDesign, MVI_ActCantOffset,
                                 MVI_ActCantHtDiff, CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt, HALF, HALF, HALF, HALF}));
    EXPECT_TRUE(Assertions().empty());
}

TEST_F(RailInfoLineConfigTest, EachMethodOffersItsOwnValues)
{
    // Gauge and rail offsets are separate columns because method 603 offers the first without the
    // second. The defined point column stands for two ids, MVI_DefEst and MVI_DefPendAngle.
    const struct
    {
        long lMethod;
        size_t nMask;
        bool bSuperElevation;
        bool bDefinedPoint;
        bool bGauge;
        bool bBothRailOffsets;
    } aCases[] = {{101, 44, false, true, false, false},
                  {102, 49, false, true, true, true},
                  {601, 37, true, false, false, false},
                  {602, 42, false, false, true, true},
                  {603, 14, false, false, true, false}};
    for (const auto& oCase : aCases)
    {
        const RailInfoLineConfigC oConfig(oCase.lMethod);
        EXPECT_EQ(oConfig.GetId(), oCase.lMethod);
        EXPECT_EQ(Mask(oConfig).size(), oCase.nMask) << oCase.lMethod;
        EXPECT_EQ(Offers(oConfig, MVI_ActSuperElevation), oCase.bSuperElevation) << oCase.lMethod;
        EXPECT_EQ(Offers(oConfig, CV::MVI_DefEst), oCase.bDefinedPoint) << oCase.lMethod;
        EXPECT_EQ(Offers(oConfig, MVI_DefPendAngle), oCase.bDefinedPoint) << oCase.lMethod;
        EXPECT_EQ(Offers(oConfig, MVI_DelMeasGauge), oCase.bGauge) << oCase.lMethod;
        EXPECT_EQ(Offers(oConfig, MVI_ActMeasLftRailHosToCtl), oCase.bBothRailOffsets) << oCase.lMethod;
        // Each default line must be one the surveyor could choose, and this includes the filler:
        // HALF has to be in the list of a method that uses it.
        for (const long lLine : Lines(oConfig))
        {
            EXPECT_TRUE(Offers(oConfig, lLine)) << oCase.lMethod << " line " << lLine;
        }
    }
    // Method 603 fills at most its first seven lines; the nine from index 7 on must be fillers.
    const std::vector<long> vlRails = Lines(RailInfoLineConfigC(603));
    EXPECT_TRUE(std::all_of(vlRails.begin() + 7, vlRails.end(), [](long lId) { return lId == HALF; }));
    EXPECT_TRUE(Assertions().empty());
}
} // namespace
