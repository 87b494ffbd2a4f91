#include "REF_GPS_ConfigController.h"

#include "REF_GPS_ConfigModel.h"
#include "REF_GPS_GeneralPageDialog.h"
#include "REF_GPS_GraphicsPageDialog.h"

#include "REF_ChecksPageDialog.h"
#include "REF_DesignPageDialog.h"
#include "REF_InfoPageDialog.h"
#include "REF_RefLineAppl.h"

#include "ABL/AppConfigLogPageC.h"
#include "ABL/MessageBoxC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
constexpr long TEXT_MODULE = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_NO_ORIENT_POINT = 5403;
constexpr long ORIENT_NONE = 0;

struct PageS
{
    long lNumber;
    unsigned long ulTitle;
};
} // namespace

// The parent is the one the controller is added to.
GpsConfigControllerC::GpsConfigControllerC(GUI::ControllerC*, ConfigModelC* poModel, long lFlag)
    : REF::ConfigControllerC(lFlag)
{
    ConfigModelC* poConfigModel = poModel == nullptr ? new ConfigModelC() : poModel;
    if (!SetModel(poConfigModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return;
    }
    if (!poConfigModel->IsLoaded())
    {
        ReloadConfigData();
        poConfigModel->SetDtmUse(0);
        poConfigModel->SetUseHeightOffset(STO::NO);
        poConfigModel->SetHeightOffset(0.0);
    }
    m_bStakePages = REF::RefLineApplC::IsStakeTask(poConfigModel->GetTask());
    AddPages();
}

ConfigModelC* GpsConfigControllerC::GetGpsConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(GetModel());
}

void GpsConfigControllerC::AddPages()
{
    ConfigModelC* poModel = GetGpsConfigModel();
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    poTabs->SetTitle(poModel->GetName());
    const auto oAdd = [&](GUI::BaseDialogC* poPage, const PageS& oPage)
    {
        poPage->SetDialogNumber(oPage.lNumber);
        poTabs->AddPage(poPage, StringC(TEXT_MODULE, oPage.ulTitle));
    };
    oAdd(new RefGpsGeneralPageDialogC(TEXT_MODULE, poModel), {432, 26});
    if (m_bStakePages)
    {
        oAdd(new REF::ChecksPageDialogC(TEXT_MODULE, poModel), {433, 27});
        oAdd(new REF::DesignPageDialogC(TEXT_MODULE, poModel), {431, 302});
        auto* poGraphics = new RefGpsGraphicsPageDialogC(TEXT_MODULE, poModel);
        poGraphics->SetConfigController(this);
        oAdd(poGraphics, {435, 126});
    }
    oAdd(new REF::InfoPageDialogC(TEXT_MODULE, poModel), {434, 303});
    poTabs->AddPage(new ABL::AppConfigLogPageC(poModel), StringC(0, 6470));
}

RefGpsGraphicsPageDialogC* GpsConfigControllerC::GetGraphicsPage() const
{
    const GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    return poTabs == nullptr ? nullptr : dynamic_cast<RefGpsGraphicsPageDialogC*>(poTabs->GetPage(PAGE_GRAPHICS));
}

void GpsConfigControllerC::SetGpsDefaults()
{
    ConfigModelC* poModel = GetGpsConfigModel();
    poModel->SetOrientPointStake(StringC());
    poModel->SetOrientPointStore(StringC());
    poModel->SetOrientation(ORIENT_NONE);
}

bool GpsConfigControllerC::ReadConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetGpsConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != ModelHandlerC::GetModel()");
        return false;
    }
    bool bRead = REF::ConfigControllerC::ReadConfigData(lPart, poArchive);
    if (lPart != ConfigModelC::CONFIG_PART)
    {
        return bRead;
    }
    if (bRead && poArchive != nullptr)
    {
        StringC strOrientPointStake;
        StringC strOrientPointStore;
        bRead = poArchive->ReadString(strOrientPointStake) && poArchive->ReadString(strOrientPointStore);
        if (bRead)
        {
            poModel->SetOrientPointStake(strOrientPointStake);
            poModel->SetOrientPointStore(strOrientPointStore);
            return true;
        }
        // What the reference-line part took goes back to the defaults too.
        RestoreDefaults();
    }
    SetGpsDefaults();
    return bRead;
}

bool GpsConfigControllerC::StoreConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetGpsConfigModel();
    if (poModel == nullptr || !REF::ConfigControllerC::StoreConfigData(lPart, poArchive))
    {
        return false;
    }
    if (lPart != ConfigModelC::CONFIG_PART)
    {
        return true;
    }
    return poArchive->WriteString(poModel->GetOrientPointStake()) &&
           poArchive->WriteString(poModel->GetOrientPointStore());
}

void GpsConfigControllerC::OnF1Pressed()
{
    if (m_bStakePages)
    {
        RefGpsGraphicsPageDialogC* poGraphics = GetGraphicsPage();
        if (poGraphics != nullptr && !poGraphics->IsOrientPointValid())
        {
            ABL::MessageBoxC(1, TOK_NO_ORIENT_POINT, 0, TOK_NO_ORIENT_POINT).Run();
            poGraphics->FocusOrientPoint(poGraphics->GetChosenOrientation());
            return;
        }
    }
    REF::ConfigControllerC::OnF1Pressed();
}
} // namespace REF::GPS
