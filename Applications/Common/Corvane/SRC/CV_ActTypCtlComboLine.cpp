/*
 * Shows a numeric element type as text: a model change triggers a fresh read of the value, which
 * is translated and put into the string control.
 */
#include "CV_ActTypCtlComboLine.h"

#include "CV_GeneralRoutines.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ModelC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_ELEMENT_TYPE = 39;
}

ActTypCtlComboLineC::ActTypCtlComboLineC() : RoadComboLineC(IC_String, MVI_ActTypCtl, SCALE_None)
{
    SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_ELEMENT_TYPE);
    InitOutputLine("ActTypCtlComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
}

void ActTypCtlComboLineC::OnModelItemChanged(long lItemId, long)
{
    // Changes of other items are ignored, so the text is not rebuilt for them.
    if (lItemId != MVI_ActTypCtl && lItemId != GUI::ModelC::ITEM_All)
    {
        return;
    }
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    StringC strTemp;
    // The model holds the type as a long, while the text lookup takes an int.
    GetSegmentTypeText(static_cast<int>(poModel->GetLong(MVI_ActTypCtl)), strTemp);
    if (!GetStringInputCtrl()->SetString(strTemp))
    {
        UTL_ASSERT_TEXT("GetStringInputCtrl()->SetString(strTemp)");
    }
}
} // namespace CV
