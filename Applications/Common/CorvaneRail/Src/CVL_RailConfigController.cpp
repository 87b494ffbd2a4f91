#include "CVL_RailConfigController.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CV_ModelManager.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"

namespace CVL
{
namespace
{
constexpr unsigned long TOK_TITLE = 656;
} // namespace

RailConfigControllerC::RailConfigControllerC()
{
    GetTabbedDialog()->SetTitle(GetTitle());
}

bool RailConfigControllerC::StoreConfigData(long, ConfigSetArchiveC* poArchive)
{
    const auto* poModel = dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(GetModelId()));
    return poModel != nullptr && poArchive != nullptr && poModel->WriteConfigData(*poArchive);
}

GUI::ModelC* RailConfigControllerC::CreateModel()
{
    return new RailConfigModelC();
}

unsigned long RailConfigControllerC::GetModelId() const
{
    return RailConfigC::MODEL_RailConfiguration;
}

unsigned long RailConfigControllerC::GetConfigCode() const
{
    return CONFIG_NUMBER;
}

const StringC& RailConfigControllerC::GetTitle() const
{
    static const StringC s_strTitle(ODM::DbApplicationC::AT_Corvane, TOK_TITLE);
    return s_strTitle;
}
} // namespace CVL
