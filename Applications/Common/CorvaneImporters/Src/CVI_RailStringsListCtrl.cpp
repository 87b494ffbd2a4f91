#include "CVI_RailStringsListCtrl.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long P_CVI_COL_LINE_NAME_TOK = 23;
constexpr unsigned long P_CVI_COL_USEAS_TOK = 147;
constexpr unsigned long V_CVI_AS_RAIL_LEFT_TOK = 148;
constexpr unsigned long V_CVI_AS_RAIL_RIGHT_TOK = 65;
constexpr unsigned long V_CVI_AS_TRACKCL_TOK = 66;
constexpr unsigned long V_CVI_CH_CL_TOK = 76;
} // namespace

RailStringsListCtrl::RailStringsListCtrl(StringsListIteratorC* pListIterator, unsigned long ulAppId)
    : StringsListCtrl(pListIterator)
{
    const long lModule = static_cast<long>(ulAppId);
    AddColumns({{COL_Name, AL_LEFT, lModule, P_CVI_COL_LINE_NAME_TOK}, {COL_UseAs, AL_CENTER, lModule, P_CVI_COL_USEAS_TOK}});
}

// A line may be the chainage centreline beside any other role: both are shown.
void RailStringsListCtrl::FillChoices(const CNV::AlignmentRef& spLine, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const
{
    StringC strUse;
    if (IsNamed(Layer().GetCenterline(), spLine))
    {
        strUse = StringC(TEXTS, V_CVI_AS_TRACKCL_TOK);
    }
    else if (IsNamed(Layer().GetLeftRail(), spLine))
    {
        strUse = StringC(TEXTS, V_CVI_AS_RAIL_LEFT_TOK);
    }
    else if (IsNamed(Layer().GetRightRail(), spLine))
    {
        strUse = StringC(TEXTS, V_CVI_AS_RAIL_RIGHT_TOK);
    }
    if (IsNamed(Layer().GetChainageCenterline(), spLine))
    {
        const StringC strChainage(TEXTS, V_CVI_CH_CL_TOK);
        strUse = strUse.IsEmpty() ? strChainage : StringC::Format(L"%s,%s", strUse.GetWStr(), strChainage.GetWStr());
    }
    oRow.SetCellText(COL_UseAs, nRowIndex, strUse);
}
} // namespace CVI
