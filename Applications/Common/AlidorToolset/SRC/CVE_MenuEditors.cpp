#include "CVE_MenuEditors.h"

namespace CVE
{
GUI::ControllerC* CreateMenuEditor(long /*lEntry*/, CVEditorModelC* /*poModel*/, bool /*bPIDesign*/)
{
    return nullptr;
}
} // namespace CVE
