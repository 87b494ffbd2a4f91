/*
 * Puts the data kinds' dialog, built on the given settings model, into the base controller as its
 * page.
 */
#include "EXP_LxmlConfigExportCtrl.h"

#include "EXP_LxmlConfigExportDlg.h"
#include "EXP_LxmlConfigModel.h"

namespace EXP
{
LxmlConfigExportCtrlC::LxmlConfigExportCtrlC(LxmlConfigModelC* poConfigModel) : BaseConfigExportControllerC(poConfigModel)
{
    AddDialog(DLG_Page, new LxmlConfigExportDlgC(poConfigModel), true);
}
} // namespace EXP
