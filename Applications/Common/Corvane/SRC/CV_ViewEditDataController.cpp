#include "CV_ViewEditDataController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned short FKEY_ShiftF2 = 7;
} // namespace

ViewEditDataControllerC::ViewEditDataControllerC(const StringC& strJobName, long lJobSubKind, unsigned long ulDevice)
    : m_strJobName(strJobName), m_lJobSubKind(lJobSubKind), m_ulDevice(ulDevice)
{
    GUI::FKeyDef oConfigKey;
    oConfigKey.strLable.LoadTxt(0, K_CONF_TOK);
    SetFunctionKey(FKEY_ShiftF2, oConfigKey);
}

void ViewEditDataControllerC::OnShiftF2Pressed()
{
    OpenConfigurationScreen(*this);
}

bool ViewEditDataControllerC::SetLayer(const StringC& strLayerName)
{
    ObjectWizardModelC* poModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (poModel == nullptr || strLayerName.IsEmpty())
    {
        return false;
    }
    StringC strName;
    for (size_t unIndex = 0; unIndex < poModel->GetLayerCount(); ++unIndex)
    {
        if (poModel->GetLayerName(strName, unIndex) && strName == strLayerName)
        {
            return poModel->SetSelectedLayer(static_cast<int>(unIndex));
        }
    }
    return false;
}
} // namespace CV
