/*
 * Supplies the default texts and the line count for the view/edit data pages. The text methods
 * load into the caller's string and return that same string, so a call can be used directly as an
 * expression.
 */
#include "CV_PanelInfoViewEdit.h"

#include "KRT/LayerC.h"
#include "ODM/DbApplicationC.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_NUM_LINES = 472;
constexpr unsigned long TOK_EDIT = 479;
constexpr unsigned long TOK_CHAINAGE_PAGE = 477;
} // namespace

StringC& PanelInfoViewEditC::GetNumLinesLabel(StringC& strLabel)
{
    strLabel.LoadTxt(ODM::DbApplicationC::AT_Corvane, TOK_NUM_LINES);
    return strLabel;
}

unsigned long PanelInfoViewEditC::GetLineCount(const KRT::LayerC* poLayer)
{
    return poLayer == nullptr ? 0 : static_cast<unsigned long>(poLayer->GetStringlineCount());
}

// The layer is ignored here, so the text is the same for each layer; an override can make it
// depend on the layer.
StringC& PanelInfoViewEditC::GetEditText(StringC& strText, const KRT::LayerC*)
{
    strText.LoadTxt(ODM::DbApplicationC::AT_Corvane, TOK_EDIT);
    return strText;
}

StringC& PanelInfoViewEditC::GetChainagePageTitle(StringC& strTitle, const KRT::LayerC*)
{
    strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, TOK_CHAINAGE_PAGE);
    return strTitle;
}
} // namespace CV
