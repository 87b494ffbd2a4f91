/*
 * Gives the settings model to the controller and adds the LandXML version dialog as its page,
 * reporting a model not taken.
 */
#include "EXP_LxmlConfigLandXmlCtrl.h"

#include "EXP_LxmlConfigLandXmlDlg.h"
#include "EXP_LxmlConfigModel.h"
#include "UTL/Report.h"

namespace EXP
{
LxmlConfigLandXmlCtrlC::LxmlConfigLandXmlCtrlC(LxmlConfigModelC* poConfigModel)
{
    if (poConfigModel == nullptr || !SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("pConfigModel");
    }
    AddDialog(DLG_Page, new LxmlConfigLandXmlDlgC(poConfigModel), true);
}
} // namespace EXP
