#include "CVL_PanelInfo.h"

#include "CV_ConfigContainer.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <optional>

namespace CVL
{
namespace
{
constexpr unsigned long TOK_NONE = 65535;

// The measuring page's title of a rail method.
unsigned long MeasureTitle(long lMethodId)
{
    switch (lMethodId)
    {
    case 101: return 660;
    case 102: return 1093;
    case 601: return 661;
    case 602: return 1094;
    case 603: return 1107;
    default: UTL_ASSERT_TEXT("false"); return TOK_NONE;
    }
}

// The rail title of a page; none for a page the road names.
std::optional<unsigned long> RailTitle(unsigned long ulPanelId)
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    switch (ulPanelId)
    {
    case 1: return 665;
    // Every measuring page carries the method's title, as the road's measuring pages do.
    case 9: case 19: case 21: case 22: case 23: case 24: return MeasureTitle(poContainer->GetActiveSetoutMethodId());
    case 12: return 677;
    case 28: return 662;
    case 45: case 46: case 47: case 48: return 707;
    // 1028 of these texts is a word of the COGO pages ("NONE"): the stake-out's job page
    // takes the title beside the check's.
    case 50: return poContainer->IsCheckSetoutActive() ? 1031 : 1032;
    default: return std::nullopt;
    }
}
} // namespace

const StringC& RailPanelInfoC::GetTitle(unsigned long ulPanelId)
{
    const std::optional<unsigned long> oToken = RailTitle(ulPanelId);
    if (!oToken)
    {
        return CV::PanelInfoC::GetTitle(ulPanelId);
    }
    m_strTitle.Empty();
    if (!m_strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, *oToken))
    {
        m_strTitle.Empty();
        UTL_ASSERT_TEXT("m_strTitle.LoadTxt( ODM::DbApplicationC::AT_Corvane , tokTitle)");
    }
    return m_strTitle;
}
} // namespace CVL
