/*
 * Hosts the point-id settings dialog behind one F1 key. Pressing F1 lets the active dialog store
 * its controls and then closes the controller.
 */
#include "CV_CogoConfigController.h"

#include "CV_CogoConfigDialog.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
} // namespace

CogoConfigControllerC::CogoConfigControllerC()
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
    AddDialog(CogoConfigDialogC::DLG_CogoConfig, new CogoConfigDialogC(), true);
    GUI::FKeyDef vFKDef;
    if (!vFKDef.strLable.LoadTxt(0, K_OK_TOK))
    {
        UTL_ASSERT_TEXT("vFKDef.strLable.LoadTxt(0, K_OK_TOK)");
    }
    SetFunctionKey(GUI::FKEY_F1, vFKDef);
}

CogoConfigControllerC::~CogoConfigControllerC() = default;

void CogoConfigControllerC::OnF1Pressed()
{
    if (GUI::BaseDialogC* poDialog = GetActiveDialog(); poDialog != nullptr)
    {
        poDialog->StoreCtrls();
    }
    // Any code other than the opener's EXIT_STORED (1000) works as a step back there, so closing
    // with 1 leaves the COGO tool open.
    Close(1);
}
} // namespace CV
