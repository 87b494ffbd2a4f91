/*
 * Offers the ways to enter a segment in one list and splits the choice into a segment kind and a
 * method within that kind, both kept in the shared model. The constructor joins the two values to
 * preselect the last choice, and F1 takes them apart again. Closing with EC_KEY_CONT lets
 * PolyLineMethodControllerC open the entry for that kind.
 */
#include "DDN_SegmentMethodController.h"

#include "DDN_MethodDlg.h"
#include "DDN_Model.h"
#include "DDN_ModelData.h"

#include "ABL/MessageBoxC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_Title = 44;
constexpr unsigned long TOK_MethodTitle = 21;
constexpr unsigned long TOK_EndLine = 37;
constexpr unsigned long TOK_Ok = 5457;
constexpr long MSG_EndLine = 1314;
constexpr long ANSWER_Decline = 8;
constexpr long BUTTONS_YesNo = 12;
constexpr long DLGNO_Method = 649;
constexpr short FIRST_ARC_ITEM = 4;

constexpr MethodDlgC::MethodS SEGMENT_METHODS[] = {
    {22, 8, 870, 866, 1, TEXTS}, {23, 9, 872, 866, 2, TEXTS},  {24, 10, 871, 866, 3, TEXTS},
    {25, 13, 868, 866, 4, TEXTS}, {26, 14, 867, 866, 5, TEXTS},
};
} // namespace

SegmentMethodControllerC::SegmentMethodControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
        return;
    }
    if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (poApplication == nullptr)
        UTL_ASSERT_TEXT("poApplication != 0");
    SetTitle(StringC(TEXTS, TOK_Title));
    // Line methods keep their number in the list and arc methods follow three places later: arc
    // method 2 is preselected as item 5.
    const long lSelected = poModel->m_lSegmentKind == 1 ? poModel->m_lLineMethod : poModel->m_lArcMethod + 3;
    if (!AddDialog(DLG_Method, new MethodDlgC(StringC(TEXTS, TOK_MethodTitle), SEGMENT_METHODS, lSelected, DLGNO_Method),
                   true))
        UTL_ASSERT_TEXT("AddDialog(1, poDialog, true)");
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Ok));
}

DMDataNewModelC* SegmentMethodControllerC::GetDataNewModel() const
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != poDMDataNewModel");
    return poModel;
}

void SegmentMethodControllerC::OnF1Pressed()
{
    DMDataNewModelC* poModel = GetDataNewModel();
    const auto* poDialog = dynamic_cast<const MethodDlgC*>(GetDialog(DLG_Method));
    if (poModel == nullptr || poDialog == nullptr)
        return;
    const long lChosen = poDialog->GetSelectedId();
    // The reverse of the constructor's sum: item 3 gives kind 1 with line method 3, item 5 gives
    // kind 2 with arc method 2. The offset of 3, FIRST_ARC_ITEM and the order of SEGMENT_METHODS
    // have to change together.
    if (lChosen < FIRST_ARC_ITEM)
    {
        poModel->m_lSegmentKind = 1;
        poModel->m_lLineMethod = lChosen;
    }
    else
    {
        poModel->m_lArcMethod = lChosen - 3;
        poModel->m_lSegmentKind = 2;
    }
    if (!Close(GUI::EC_KEY_CONT))
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
}

// Back while a line is being built ends it: asked first.
bool SegmentMethodControllerC::OnControllerEvent(bool bCloseRequest)
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    // With no line being carried on there is nothing to end, so the close goes ahead unasked.
    if (!bCloseRequest || poModel == nullptr || !poModel->GetModelData()->m_bContinueLine)
        return true;
    // Every answer except ANSWER_Decline lets the close go on.
    return ABL::MessageBoxC(2, MSG_EndLine, TEXTS, TOK_EndLine, BUTTONS_YesNo).Run() != ANSWER_Decline;
}
} // namespace DDN
