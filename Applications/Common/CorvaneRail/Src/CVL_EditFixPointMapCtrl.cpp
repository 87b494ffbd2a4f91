#include "CVL_EditFixPointMapCtrl.h"

#include "CVL_SelectFixPointModel.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "UTL/Report.h"

namespace CVL
{
EditFixPointMapCtrlC::EditFixPointMapCtrlC(SelectFixPointModelC* poModel)
{
    auto* poMapDlg = new ABL::MapDialogC(0L);
    if (!AddDialog(CTRL_Map, poMapDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(EditFixPointTabCtrlC::CTRL_Map, poMapDlg, true)");
        return;
    }
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    poMapDlg->SetDatabase(poModel->GetDatabase());
    auto* poLayer = new ABL::DbPointLayerC(LID_DbPoint, poModel->GetDatabase());
    if (!poMapDlg->AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT("poMapDlg->AddLayer(new ABL::DbPointLayerC(LID_DbPoint, pModel->GetDatabase()))");
        delete poLayer;
    }
}

EditFixPointMapCtrlC::~EditFixPointMapCtrlC() = default;
} // namespace CVL
