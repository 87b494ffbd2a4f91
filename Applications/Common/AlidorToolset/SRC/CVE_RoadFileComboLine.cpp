#include "CVE_RoadFileComboLine.h"

#include "CVE_RoadFileComboBox.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr unsigned short LINE_WIDTH = 25;
} // namespace

RoadFileComboLineC::RoadFileComboLineC(long lId, CVEditorModelC* poModel) : GUI::ComboLineCtrlC(IC_ComboBoxDyn, lId)
{
    SetWidth(LINE_WIDTH);
    auto* poBox = new RoadFileComboBoxC(poModel);
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
    {
        UTL_ASSERT_TEXT("SetInputCtrl");
        delete poBox;
    }
    SetCtrlState(CS_ReadWrite);
}

RoadFileComboBoxC* RoadFileComboLineC::GetFileBox() const
{
    return dynamic_cast<RoadFileComboBoxC*>(GetInputCtrl());
}
} // namespace CVE
