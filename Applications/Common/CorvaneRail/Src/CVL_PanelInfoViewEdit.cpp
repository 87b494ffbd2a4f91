/*
 * Chooses between two texts for a rail task's view and edit pages according to whether the layer
 * carries a chainage centreline; both overrides ask the same helper, load the token into the
 * caller's string and return that string.
 */
#include "CVL_PanelInfoViewEdit.h"

#include "CVL_RailLayer.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long TOK_EDIT = 479;
constexpr unsigned long TOK_EDIT_CHAINAGE_LINE = 706;
constexpr unsigned long TOK_CHAINAGE_PAGE = 477;
constexpr unsigned long TOK_CHAINAGE_PAGE_CHAINAGE_LINE = 721;

bool HasChainageCentreline(const KRT::LayerC* poLayer)
{
    const auto* pRailLayer = dynamic_cast<const RailLayerC*>(poLayer);
    if (pRailLayer == nullptr)
    {
        // A null layer and one that is no rail layer both end here, and false makes the callers
        // fall back to their ordinary text.
        UTL_ASSERT_TEXT("pRailLayer");
        return false;
    }
    return pRailLayer->HasFlags(RailLayerC::ST_ChainageCentreline);
}
} // namespace

StringC& RailPanelInfoViewEditC::GetEditText(StringC& strText, const KRT::LayerC* poLayer)
{
    strText.LoadTxt(ODM::DbApplicationC::AT_Corvane, HasChainageCentreline(poLayer) ? TOK_EDIT_CHAINAGE_LINE : TOK_EDIT);
    return strText;
}

StringC& RailPanelInfoViewEditC::GetChainagePageTitle(StringC& strTitle, const KRT::LayerC* poLayer)
{
    strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane,
                     HasChainageCentreline(poLayer) ? TOK_CHAINAGE_PAGE_CHAINAGE_LINE : TOK_CHAINAGE_PAGE);
    return strTitle;
}
} // namespace CVL
