#include "CV_AutoposAdvancedMenuDlg.h"

#include "CV_PositionTps.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The framework's last-used memory of this menu: the road application's key 1.
constexpr long LAST_USED_KEY = 1;
// The panel titles give this menu the extras menu's text (6467, "Extras"), which would name
// another page: the menu takes the configuration's word for what it chooses.
constexpr unsigned long TOK_TITLE = 104;
} // namespace

AutoposAdvancedMenuDlgC::AutoposAdvancedMenuDlgC()
{
    SetDialogNumber(DLG_AutoposAdvanced);
    SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, TOK_TITLE));
    SetHelpId(-1);
}

AutoposAdvancedMenuDlgC::~AutoposAdvancedMenuDlgC() = default;

void AutoposAdvancedMenuDlgC::OnDialogCreated()
{
    static constexpr struct
    {
        unsigned long ulToken;
        AutoPositionT eType;
        const char* pszCall;
    } ENTRIES[] = {
        {321, AUTOPOS_2D, "AUTOPOS_2D == AddItem(StringC(ODM::DbApplicationC::AT_Corvane, L_CV_AUTOPOS_2D_TOK), AUTOPOS_2D)"},
        {322, AUTOPOS_3D, "AUTOPOS_3D == AddItem(StringC(ODM::DbApplicationC::AT_Corvane, L_CV_AUTOPOS_3D_TOK), AUTOPOS_3D)"},
        {323, AUTOPOS_2DMeas,
         "AUTOPOS_2DMeas == AddItem(StringC(ODM::DbApplicationC::AT_Corvane, L_CV_AUTOPOS_2D_MEAS_TOK), AUTOPOS_2DMeas)"},
        {324, AUTOPOS_Height,
         "AUTOPOS_Height == AddItem(StringC(ODM::DbApplicationC::AT_Corvane, L_CV_AUTOPOS_HEIGHT_TOK), AUTOPOS_Height)"},
    };
    for (const auto& oEntry : ENTRIES)
    {
        if (AddItem(StringC(ODM::DbApplicationC::AT_Corvane, oEntry.ulToken), oEntry.eType) != oEntry.eType)
        {
            UTL_ASSERT_TEXT(oEntry.pszCall);
        }
    }
    RestoreLastUsed(ODM::DbApplicationC::AT_Corvane, LAST_USED_KEY);
}

void AutoposAdvancedMenuDlgC::SaveSelection()
{
    StoreLastUsed(ODM::DbApplicationC::AT_Corvane, LAST_USED_KEY);
}
} // namespace CV
