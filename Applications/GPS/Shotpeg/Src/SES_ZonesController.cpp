/*
 * Runs the zone selection's table page: it builds the zones dialog, captions the function keys and
 * passes a refresh on to the table inside that dialog.
 */
#include "SES_ZonesController.h"

#include "SES_ShotpegModel.h"
#include "SES_ZonesDialog.h"
#include "SES_ZonesListCtrl.h"
#include "UTL/Report.h"

namespace SES
{
namespace
{
constexpr unsigned long TOK_Common5458 = 5458;
} // namespace

ZonesControllerC::ZonesControllerC(ZoneSelectionControllerC*, ShotpegModelC* poModel, bool)
{
    if (!SetModel(poModel) || poModel == nullptr)
        UTL_ASSERT_TEXT("false");
    AddDialog(DLG_Zones, new ZonesDialogC(poModel), true);
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_Common5458);
    SetFunctionKey(GUI::FKEY_SHIFT_F1, oKey);
}

// Looks the dialog up by its number at each call; null when it is absent or of another type, so
// callers test the result.
ZonesDialogC* ZonesControllerC::GetZonesDialog() const
{
    return dynamic_cast<ZonesDialogC*>(GetDialog(DLG_Zones));
}

void ZonesControllerC::SetExtraF4Key(const StringC& strText, long lValue)
{
    if (strText.IsEmpty() || lValue == 0)
        return;
    GUI::FKeyDef oKey;
    oKey.strLable = strText;
    SetFunctionKey(GUI::FKEY_F4, oKey);
}

void ZonesControllerC::RefreshTable(bool bReload)
{
    // Called before the dialog or its table exists, this does nothing.
    if (ZonesDialogC* poDialog = GetZonesDialog(); poDialog != nullptr && poDialog->GetZonesTable() != nullptr)
        poDialog->GetZonesTable()->UpdateList(bReload);
}

void ZonesControllerC::OnControllerActivated()
{
    if (GetDialog(DLG_Zones) == nullptr)
        UTL_ASSERT_TEXT("GetDialog(DLG_Zones) != 0");
    GUI::ControllerC::OnControllerActivated();
}
} // namespace SES
