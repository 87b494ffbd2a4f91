/*
 * Sets up the configuration screen on a model it is handed: the settings are loaded if the model
 * has none yet, then the log page and the function keys are added. Reading and storing are left to
 * the framework's base class, whose answer is passed on unchanged.
 */
#include "SUV_ConfigController.h"

#include "ABL/AppConfigLogPageC.h"
#include "GUI/TabbedDialogC.h"
#include "SUV_ConfigModel.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = 16002;
constexpr unsigned long TOK_LogPage = 8;
constexpr unsigned long TOK_Continue = 5459;
} // namespace

SurVolConfigControllerC::SurVolConfigControllerC(GUI::ApplicationC* poApplication, SurVolConfigModelC* poConfigModel)
    : ABL::AppConfigControllerC(APPL_TYPE)
{
    (void)poApplication;
    SetUp(poConfigModel);
}

void SurVolConfigControllerC::SetUp(SurVolConfigModelC* poConfigModel)
{
    if (!SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
    // The lines below dereference poConfigModel, so a null model or one of another type has to
    // stop here.
    if (!IsOwnModel())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The flag is kept in the model, so a screen opened later on the same model skips the load.
    // After a failed load it stays false and the next opening tries again.
    if (!poConfigModel->IsLoaded())
    {
        const bool bLoaded = ReloadConfigData();
        poConfigModel->SetLoaded(bLoaded);
        if (!bLoaded)
        {
            UTL_ASSERT_TEXT("LoadConfigData()");
        }
    }
    GetTabbedDialog()->SetTitle(poConfigModel->GetName());
    GetTabbedDialog()->AddPage(new ABL::AppConfigLogPageC(poConfigModel), StringC(APPL_TYPE, TOK_LogPage));
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
    // The configuration cannot be opened from within itself.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(), 0xFFFF, false, this});
}

bool SurVolConfigControllerC::IsOwnModel() const
{
    // The cast gives null for a missing model as well as for one of another type.
    return dynamic_cast<SurVolConfigModelC*>(GetModel()) != nullptr;
}

bool SurVolConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const bool bRead = ABL::AppConfigControllerC::ReadConfigData(lKind, poArchive);
    if (!IsOwnModel())
    {
        UTL_ASSERT_TEXT("false");
    }
    return bRead;
}

bool SurVolConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const bool bStored = ABL::AppConfigControllerC::StoreConfigData(lKind, poArchive);
    if (!IsOwnModel())
    {
        UTL_ASSERT_TEXT("false");
    }
    return bStored;
}
} // namespace SUV
