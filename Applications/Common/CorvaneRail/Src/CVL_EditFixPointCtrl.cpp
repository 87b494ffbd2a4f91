#include "CVL_EditFixPointCtrl.h"

#include "CVL_EditFixPointDlg.h"
#include "CVL_SelectFixPointModel.h"
#include "UTL/Report.h"

namespace CVL
{
EditFixPointCtrlC::EditFixPointCtrlC(SelectFixPointModelC* poModel, bool bCheckIfPointIdExist)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
    }
    if (!AddDialog(DLG_EditPts, new EditFixPointDlgC(poModel, bCheckIfPointIdExist), true))
    {
        UTL_ASSERT_TEXT("AddDialog( DLG_EditPts , new CVL::EditFixPointDlgC( GetFixPointModel() , bCheckIfPointIdExist ), true )");
    }
}

EditFixPointCtrlC::~EditFixPointCtrlC() = default;
} // namespace CVL
