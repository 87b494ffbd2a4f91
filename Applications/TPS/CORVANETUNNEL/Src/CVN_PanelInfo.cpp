#include "CVN_PanelInfo.h"

#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

#include <map>
#include <optional>

namespace CVN
{
namespace
{
constexpr long AT_Corvane = 10040;
constexpr unsigned short TOK_NONE = 0xFFFF;
constexpr unsigned long PANEL_Measure = 9;
constexpr unsigned long PANEL_Task = 12;
constexpr unsigned long PANEL_JobData = 28;
constexpr unsigned long PANEL_JobSelection = 50;
constexpr unsigned long PANEL_ShiftTunnel = 206;

unsigned short ByMethod(const std::map<long, unsigned short>& mapTitles)
{
    const auto it = mapTitles.find(CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    return it == mapTitles.end() ? TOK_NONE : it->second;
}

// The tunnel's token of a page; none for the pages whose title is the road's.
std::optional<unsigned short> TunnelToken(unsigned long ulPanelId)
{
    switch (ulPanelId)
    {
    // The measuring pages and the map carry the measuring panel's title, as on the road.
    case PANEL_Measure: case 19: case 21: case 22: case 23: case 24:
        return ByMethod({{51, 752}, {52, 788}, {551, 747}, {552, 789}});
    case PANEL_Task: return ByMethod({{51, 832}, {52, 833}, {552, 868}});
    case PANEL_JobData: return 816;
    case PANEL_ShiftTunnel: return 855;
    case 45: case 46: case 47: case 48: return 818;
    // The stake title is text 1031: the road module has 1029 for a COGO message.
    case PANEL_JobSelection: return CV::ConfigContainerC::Instance()->IsCheckSetoutActive() ? 1142 : 1141;
    default: return std::nullopt;
    }
}
} // namespace

const StringC& PanelInfoC::GetTitle(unsigned long ulPanelId)
{
    const std::optional<unsigned short> oTok = TunnelToken(ulPanelId);
    if (!oTok)
    {
        return CV::PanelInfoC::GetTitle(ulPanelId);
    }
    m_strTitle.Empty();
    if (!m_strTitle.LoadTxt(AT_Corvane, *oTok))
    {
        m_strTitle.Empty();
        UTL_ASSERT_TEXT("m_strTitle.LoadTxt( ODM::DbApplicationC::AT_Corvane , tokTitle)");
    }
    return m_strTitle;
}
} // namespace CVN
