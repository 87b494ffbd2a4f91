#include "STO_ConfigPageDialog.h"

#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace STO
{
ConfigPageDialogC::ConfigPageDialogC(ConfigModelC* poModel)
{
    if (poModel != nullptr && !SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poModel)");
}

ConfigPageDialogC::~ConfigPageDialogC()
{
    DetachAll();
}

ConfigModelC* ConfigPageDialogC::GetConfigModel() const
{
    auto* poModel = dynamic_cast<ConfigModelC*>(GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

void ConfigPageDialogC::SetEnabled(GUI::BaseCtrlC* poCtrl, bool bEnabled)
{
    poCtrl->SetCtrlState(bEnabled ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
    poCtrl->GreyOut(!bEnabled);
}

void ConfigPageDialogC::Watch(GUI::BaseCtrlC* poCtrl)
{
    poCtrl->GetSubject().Attach(this);
}
} // namespace STO
