// The extras menus of the road build and the menu each set-out method owns.
#include "CV_CrownSetoutMethod.h"
#include "CV_DTMSetoutMethod.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_InfoPageConfig.h"
#include "CV_LayerSetoutMethod.h"
#include "CV_ManualSlopeSetoutMethod.h"
#include "CV_SlopeSetoutMethod.h"
#include "CV_StringlineSetoutMethod.h"
#include "CV_XSlopeSetoutMethod.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
// Collects the command numbers in menu order, so that comparing two vectors checks the content,
// the order and the count at once.
std::vector<long> Ids(const CV::MenuConfigC& oMenu)
{
    std::vector<long> vecIds;
    for (unsigned short un = 0; un < oMenu.GetItemCount(); ++un)
    {
        vecIds.push_back(oMenu.GetItem(un)->m_lControllerId);
    }
    return vecIds;
}

// Command 5008 is in every stake list and in no check list. The order matters as much as the
// content, because the tests compare whole vectors.
const std::vector<long> STAKE_STRINGLINE = {5001, 5008, 5013, 5014, 5007, 5011, 5015, 5012, 5009};
const std::vector<long> CHECK_STRINGLINE = {5001, 5011, 5015, 5009};
const std::vector<long> STAKE_SLOPE = {5008, 5003, 5002, 5004, 5006, 5005, 5010, 5011, 5009, 5013};
// This is not simply the stake list with entries left out: 5002 comes before 5003 here and after
// it in the stake list.
const std::vector<long> CHECK_SLOPE = {5002, 5003, 5004, 5010, 5011, 5009};
const std::vector<long> STAKE_XSLOPE = {5001, 5008, 5010, 5011, 5009};
const std::vector<long> CHECK_XSLOPE = {5001, 5010, 5011, 5009};
const std::vector<long> STAKE_CROWN_LAYER = {5001, 5008, 5011, 5009};
const std::vector<long> CHECK_CROWN_LAYER = {5001, 5011, 5009};

struct MenuCaseS
{
    const char* pszName;
    // A function and not a finished menu, so that each use creates a new object which the caller
    // then owns.
    std::function<CV::MenuConfigC*()> fnCreate;
    std::vector<long> vecIds;
};

const std::vector<MenuCaseS>& MenuCases()
{
    // The table is built once, at the first call, and lives until the program ends, so the
    // returned reference stays valid.
    static const std::vector<MenuCaseS> s_vecCases = {
        {"stake stringline", [] { return new CV::StakeStringlineExtraMenuConfigC(); }, STAKE_STRINGLINE},
        {"check stringline", [] { return new CV::CheckStringlineExtraMenuConfigC(); }, CHECK_STRINGLINE},
        {"stake slope", [] { return new CV::StakeSlopeExtraMenuConfigC(); }, STAKE_SLOPE},
        {"check slope", [] { return new CV::CheckSlopeExtraMenuConfigC(); }, CHECK_SLOPE},
        {"stake cross slope", [] { return new CV::StakeXSlopeExtraMenuConfigC(); }, STAKE_XSLOPE},
        {"check cross slope", [] { return new CV::CheckXSlopeExtraMenuConfigC(); }, CHECK_XSLOPE},
        {"stake crown", [] { return new CV::StakeCrownExtraMenuConfigC(); }, STAKE_CROWN_LAYER},
        {"check crown", [] { return new CV::CheckCrownExtraMenuConfigC(); }, CHECK_CROWN_LAYER},
        {"stake layer", [] { return new CV::StakeLayerExtraMenuConfigC(); }, STAKE_CROWN_LAYER},
        {"check layer", [] { return new CV::CheckLayerExtraMenuConfigC(); }, CHECK_CROWN_LAYER},
        {"check DTM", [] { return new CV::CheckDTMExtraMenuConfigC(); }, {5001}},
    };
    return s_vecCases;
}
} // namespace

TEST(ExtraMenuConfigTest, EveryMenuListsItsCommandsInOrderWithoutTextsOrPictures)
{
    for (const MenuCaseS& oCase : MenuCases())
    {
        // The factory hands over a bare pointer; the smart pointer deletes the menu at the end of
        // each round, also when an expectation fails.
        const std::unique_ptr<CV::MenuConfigC> poMenu(oCase.fnCreate());
        EXPECT_EQ(oCase.vecIds, Ids(*poMenu)) << oCase.pszName;
        // The DTM menu is recognised by being the only one with a single command. Another menu
        // with one command would wrongly be expected to have the DTM's bitmap below.
        const bool bDtm = oCase.vecIds.size() == 1;
        for (unsigned short un = 0; un < poMenu->GetItemCount(); ++un)
        {
            const CV::MenuItemS& oItem = *poMenu->GetItem(un);
            // 0xFFFF stands for no text and, further down, for no picture.
            EXPECT_EQ(0xFFFF, oItem.m_unTextTok) << oCase.pszName;
            EXPECT_EQ(0xFFFF, oItem.m_unText2Tok) << oCase.pszName;
            EXPECT_EQ(10040, oItem.m_lApplType) << oCase.pszName;
            // Only the single command of the DTM menu has a first bitmap; even there the second
            // one stays unset.
            EXPECT_EQ(bDtm ? 841u : 0xFFFFu, oItem.m_ulBitmapId) << oCase.pszName;
            EXPECT_EQ(0xFFFFu, oItem.m_ulBitmap2Id) << oCase.pszName;
        }
        // The index just past the last item has to answer null, so a caller may walk the menu
        // until it meets a null pointer.
        EXPECT_EQ(nullptr, poMenu->GetItem(poMenu->GetItemCount())) << oCase.pszName;
    }
}

TEST(ExtraMenuConfigTest, EachMethodOwnsTheMenuOfItsMode)
{
    // There is no name in this table; a failure is identified by the number of the method's info
    // page instead.
    struct MethodCaseS
    {
        std::function<CV::SetoutMethodI*()> fnCreate;
        std::vector<long> vecIds;
    };
    const std::vector<MethodCaseS> vecCases = {
        {[] { return new CV::StakeStringlineSetoutMethodC(); }, STAKE_STRINGLINE},
        {[] { return new CV::CheckStringlineSetoutMethodC(); }, CHECK_STRINGLINE},
        {[] { return new CV::StakeIndivStringlineSetoutMethodC(); }, STAKE_STRINGLINE},
        {[] { return new CV::CheckIndivStringlineSetoutMethodC(); }, CHECK_STRINGLINE},
        {[] { return new CV::StakeXSlopeSetoutMethodC(); }, STAKE_XSLOPE},
        {[] { return new CV::CheckXSlopeSetoutMethodC(); }, CHECK_XSLOPE},
        {[] { return new CV::StakeSlopeSetoutMethodC(); }, STAKE_SLOPE},
        {[] { return new CV::CheckSlopeSetoutMethodC(); }, CHECK_SLOPE},
        {[] { return new CV::StakeManualSlopeSetoutMethodC(); }, STAKE_SLOPE},
        {[] { return new CV::CheckManualSlopeSetoutMethodC(); }, CHECK_SLOPE},
        {[] { return new CV::StakeIndivManualSlopeSetoutMethodC(); }, STAKE_SLOPE},
        {[] { return new CV::CheckIndivManualSlopeSetoutMethodC(); }, CHECK_SLOPE},
        {[] { return new CV::StakeCrownSetoutMethodC(); }, STAKE_CROWN_LAYER},
        {[] { return new CV::CheckCrownSetoutMethodC(); }, CHECK_CROWN_LAYER},
        {[] { return new CV::StakeLayerSetoutMethodC(); }, STAKE_CROWN_LAYER},
        {[] { return new CV::CheckLayerSetoutMethodC(); }, CHECK_CROWN_LAYER},
        {[] { return new CV::CheckDTMSetoutMethodC(); }, {5001}},
    };
    std::vector<const CV::MenuConfigC*> vecSeen;
    // All methods stay alive until the end of the test. If each were deleted after its round, a
    // later menu could be given the same address and look like a shared one.
    std::vector<std::unique_ptr<CV::SetoutMethodI>> vecMethods;
    for (const MethodCaseS& oCase : vecCases)
    {
        vecMethods.emplace_back(oCase.fnCreate());
        const CV::MenuConfigC* poMenu = vecMethods.back()->GetExtrasMenuConfig();
        // A missing menu must end the test here, because the next line dereferences the pointer.
        ASSERT_NE(nullptr, poMenu) << vecMethods.back()->GetInfoPageConfig()->GetId();
        EXPECT_EQ(oCase.vecIds, Ids(*poMenu)) << vecMethods.back()->GetInfoPageConfig()->GetId();
        // Methods that share a menu class still own a menu each.
        EXPECT_EQ(vecSeen.end(), std::find(vecSeen.begin(), vecSeen.end(), poMenu));
        // The pointers are only remembered for comparison; the menus belong to their methods and
        // are not deleted here.
        vecSeen.push_back(poMenu);
    }
}
