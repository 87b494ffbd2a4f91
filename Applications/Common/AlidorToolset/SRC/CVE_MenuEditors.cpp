#include "CVE_MenuEditors.h"

#include "CVE_HorizontalAlignmentController.h"
#include "CVE_Menu.h"

namespace CVE
{
GUI::ControllerC* CreateMenuEditor(long lEntry, CVEditorModelC* poModel, bool bPIDesign)
{
    if (lEntry == MenuC::ENTRY_Horizontal && !bPIDesign)
    {
        return new HzAlignmentControllerC(poModel);
    }
    return nullptr;
}
} // namespace CVE
