#include "CV_ViewEditDataController.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"

namespace CV
{
ViewEditDataControllerC::ViewEditDataControllerC(const StringC& strJobName, long lJobSubKind, unsigned long ulDevice)
    : m_strJobName(strJobName), m_lJobSubKind(lJobSubKind), m_ulDevice(ulDevice)
{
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
