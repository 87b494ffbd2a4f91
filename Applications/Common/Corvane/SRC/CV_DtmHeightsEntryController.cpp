/*
 * Runs the DTM choice dialog as an extras command, for which a factory object is defined at the
 * end. F1 first stores the dialog, then has the active setout method recompute, then closes.
 */
#include "CV_DtmHeightsEntryController.h"

#include "CV_ConfigContainer.h"
#include "CV_DtmHeightsEntryDlg.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

DtmHeightsEntryControllerC::DtmHeightsEntryControllerC()
{
    if (!AddDialog(DtmHeightsEntryDlgC::DLG_DtmHeightsEntry, new DtmHeightsEntryDlgC(), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_DtmHeightsEntry, new DtmHeightsEntryDlgC(), true)");
    }
    GUI::FKeyDef vFKey;
    UTL_VERIFY(vFKey.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F1, vFKey);
}

DtmHeightsEntryControllerC::~DtmHeightsEntryControllerC() = default;

void DtmHeightsEntryControllerC::OnF1Pressed()
{
    if (GUI::BaseDialogC* poDlg = GetDialog(DtmHeightsEntryDlgC::DLG_DtmHeightsEntry))
    {
        // Storing has to come before the recompute, which would otherwise work with the previous
        // DTM choice.
        poDlg->StoreCtrls();
    }
    // This runs even if the dialog stopped storing early, since StoreCtrls returns no result.
    if (SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod())
    {
        poMethod->OnCommand(CMD_RECOMPUTE, 0);
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

class DtmHeightsFactoryC : public ExtrasControllerFactoryC<DtmHeightsEntryControllerC, XC_DtmHeightsEntry>
{
};

namespace
{
DtmHeightsFactoryC s_oDtmHeightsFactory;
} // namespace
} // namespace CV
