#include "CVI_RoadStringsListCtrl.h"

namespace CVI
{
namespace
{
constexpr unsigned long P_CVI_COL_LINE_NAME_TOK = 23;
constexpr unsigned long P_CVI_COL_CL_TOK = 24;
constexpr unsigned long V_CVI_COL_CL_TOK = 25;
constexpr unsigned long P_COL_USE_TOK = 7264;
constexpr unsigned long V_YES_TOK = 5587;
constexpr unsigned long V_NO_TOK = 5588;
} // namespace

RoadStringsListCtrl::RoadStringsListCtrl(StringsListIteratorC* pListIterator, unsigned long ulAppId)
    : StringsListCtrl(pListIterator)
{
    const long lModule = static_cast<long>(ulAppId);
    AddColumns({{COL_Name, AL_LEFT, lModule, P_CVI_COL_LINE_NAME_TOK},
                {COL_Centerline, AL_CENTER, lModule, P_CVI_COL_CL_TOK},
                {COL_Select, AL_CENTER, 0, P_COL_USE_TOK}});
}

void RoadStringsListCtrl::FillChoices(const CNV::AlignmentRef& spLine, short nRowIndex, GUI::ListMultiColCtrlC& oRow) const
{
    const bool bCentre = IsNamed(Layer().GetCenterline(), spLine);
    oRow.SetCellText(COL_Centerline, nRowIndex, bCentre ? StringC(14001, V_CVI_COL_CL_TOK) : StringC());
    oRow.SetCellText(COL_Select, nRowIndex, StringC(0, Layer().IsAlignmentActive(spLine) ? V_YES_TOK : V_NO_TOK));
}
} // namespace CVI
