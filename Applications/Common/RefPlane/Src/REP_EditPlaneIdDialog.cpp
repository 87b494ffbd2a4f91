/*
 * Builds the one-line page on which a new plane's name is typed. The line carries the model's item
 * id as its control id, so UpdateCtrls finds it again by that id and fills it from the model.
 */
#include "REP_EditPlaneIdDialog.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_PageLines.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
using Model = DefineReferencePlaneModelC;
constexpr unsigned long TOK_Title = 14;
constexpr unsigned long TOK_PlaneId = 9;
// A plane's name fits the job's feature names.
constexpr size_t PLANE_ID_MAX = 16;
} // namespace

EditPlaneIdDialogC::EditPlaneIdDialogC(DefineReferencePlaneModelC* poModel) : PlanePageDialogC(poModel)
{
    SetTitle(StringC(ODM::DbApplicationC::AT_ReferencePlane, TOK_Title));
    SetHelpId(PageLines::CONTEXT_ChoosePlane);
    GUI::ComboLineCtrlC* poPlaneNameCtrl = PageLines::ComboLine(GUI::ComboLineCtrlC::IC_String, Model::MI_PLANE_ID,
                                                                TOK_PlaneId, true);
    // A refused limit is only asserted; the line is added all the same.
    if (!poPlaneNameCtrl->GetStringInputCtrl()->SetCharsCountMax(PLANE_ID_MAX))
    {
        UTL_ASSERT_TEXT("poPlaneNameCtrl->GetStringInputCtrl()->SetCharsCountMax( 16 )");
    }
    AddCtrl(poPlaneNameCtrl);
}

void EditPlaneIdDialogC::UpdateCtrls()
{
    // Without a model the line keeps what it shows.
    if (const DefineReferencePlaneModelC* poModel = GetPlaneModel())
    {
        static_cast<GUI::ComboLineCtrlC*>(GetCtrl(Model::MI_PLANE_ID))->GetStringInputCtrl()->SetString(poModel->GetPlaneId());
    }
}
} // namespace REP
