/*
 * Supplies the label and the number of a layer's design profiles to the job data view.
 */
#include "CVN_TunnelPanelInfoViewEdit.h"

#include "KRT/LayerC.h"

namespace CVN
{
namespace
{
constexpr long AT_Corvane = 10040;
constexpr unsigned long TOK_NUM_PROFILES = 817;
} // namespace

StringC& TunnelPanelInfoViewEditC::GetNumLinesLabel(StringC& strLabel)
{
    strLabel.LoadTxt(AT_Corvane, TOK_NUM_PROFILES);
    return strLabel;
}

unsigned long TunnelPanelInfoViewEditC::GetLineCount(const KRT::LayerC* poLayer)
{
    const size_t nCount = poLayer == nullptr ? 0 : poLayer->GetStringlineCount();
    // An empty layer must skip the subtraction, which would wrap; five stringlines give 4.
    return nCount == 0 ? 0 : static_cast<unsigned long>(nCount - 1);
}
} // namespace CVN
