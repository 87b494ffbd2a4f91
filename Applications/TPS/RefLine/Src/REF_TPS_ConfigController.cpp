#include "REF_TPS_ConfigController.h"

#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_GeneralPageDialog.h"
#include "REF_TPS_GraphicsPageDialog.h"

#include "REF_ChecksPageDialog.h"
#include "REF_DesignPageDialog.h"
#include "REF_InfoPageDialog.h"
#include "REF_RefLineAppl.h"

#include "ABL/AppConfigLogPageC.h"
#include "ABL/MessageBoxC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace REF::TPS
{
namespace
{
constexpr long TEXT_MODULE = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_NO_ORIENT_POINT = 5403;
constexpr long ORIENT_STATION = 7;

// The total station's items in the order they are kept.
struct TpsItemsS
{
    unsigned short unOption127 = 0;
    unsigned short unAutoPosUse = STO::NO;
    unsigned short unAutoPos = 0;
    unsigned short unOption132 = STO::NO;
    StringC strOrientPointStake;
    StringC strOrientPointStore;

    bool Read(ConfigSetArchiveC& oArchive)
    {
        return oArchive.ReadUShort(unOption127) && oArchive.ReadUShort(unAutoPosUse) &&
               oArchive.ReadUShort(unAutoPos) && oArchive.ReadUShort(unOption132) &&
               oArchive.ReadString(strOrientPointStake) && oArchive.ReadString(strOrientPointStore);
    }
    void Apply(ConfigModelC& oModel) const
    {
        oModel.SetDistOnlyUpdate(unOption127);
        oModel.SetAutoPosUse(unAutoPosUse);
        oModel.SetAutoPosType(unAutoPos);
        oModel.SetOption132(unOption132);
        oModel.SetOrientPointStake(strOrientPointStake);
        oModel.SetOrientPointStore(strOrientPointStore);
    }
};

struct PageS
{
    long lNumber;
    unsigned long ulTitle;
};
} // namespace

// The parent is the one the controller is added to.
TpsConfigControllerC::TpsConfigControllerC(GUI::ControllerC*, ConfigModelC* poModel, long lFlag)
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

ConfigModelC* TpsConfigControllerC::GetTpsConfigModel() const
{
    return dynamic_cast<ConfigModelC*>(GetModel());
}

void TpsConfigControllerC::AddPages()
{
    ConfigModelC* poModel = GetTpsConfigModel();
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    poTabs->SetTitle(poModel->GetName());
    const auto oAdd = [&](GUI::BaseDialogC* poPage, const PageS& oPage)
    {
        poPage->SetDialogNumber(oPage.lNumber);
        poTabs->AddPage(poPage, StringC(TEXT_MODULE, oPage.ulTitle));
    };
    oAdd(new RefTpsGeneralPageDialogC(TEXT_MODULE, poModel), {432, 26});
    if (m_bStakePages)
    {
        oAdd(new REF::ChecksPageDialogC(TEXT_MODULE, poModel), {433, 27});
        oAdd(new REF::DesignPageDialogC(TEXT_MODULE, poModel), {431, 302});
        auto* poGraphics = new RefTpsGraphicsPageDialogC(TEXT_MODULE, poModel);
        poGraphics->SetConfigController(this);
        oAdd(poGraphics, {435, 126});
    }
    oAdd(new REF::InfoPageDialogC(TEXT_MODULE, poModel), {434, 303});
    poTabs->AddPage(new ABL::AppConfigLogPageC(poModel), StringC(0, 6470));
}

RefTpsGraphicsPageDialogC* TpsConfigControllerC::GetGraphicsPage() const
{
    const GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    return poTabs == nullptr ? nullptr : dynamic_cast<RefTpsGraphicsPageDialogC*>(poTabs->GetPage(PAGE_GRAPHICS));
}

void TpsConfigControllerC::SetTpsDefaults()
{
    TpsItemsS().Apply(*GetTpsConfigModel());
    GetTpsConfigModel()->SetOrientation(ORIENT_STATION);
}

bool TpsConfigControllerC::ReadConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poModel = GetTpsConfigModel();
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
        TpsItemsS oItems;
        bRead = oItems.Read(*poArchive);
        if (bRead)
        {
            oItems.Apply(*poModel);
            return true;
        }
        // What the reference-line part took goes back to the defaults too.
        RestoreDefaults();
    }
    SetTpsDefaults();
    return bRead;
}

bool TpsConfigControllerC::StoreConfigData(long lPart, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poModel = GetTpsConfigModel();
    if (poModel == nullptr || !REF::ConfigControllerC::StoreConfigData(lPart, poArchive))
    {
        return false;
    }
    if (lPart != ConfigModelC::CONFIG_PART)
    {
        return true;
    }
    return poArchive->WriteUShort(static_cast<unsigned short>(poModel->GetDistOnlyUpdate())) &&
           poArchive->WriteUShort(static_cast<unsigned short>(poModel->GetAutoPosUse())) &&
           poArchive->WriteUShort(static_cast<unsigned short>(poModel->GetAutoPosType())) &&
           poArchive->WriteUShort(static_cast<unsigned short>(poModel->GetOption132())) &&
           poArchive->WriteString(poModel->GetOrientPointStake()) &&
           poArchive->WriteString(poModel->GetOrientPointStore());
}

void TpsConfigControllerC::OnF1Pressed()
{
    if (m_bStakePages)
    {
        RefTpsGraphicsPageDialogC* poGraphics = GetGraphicsPage();
        if (poGraphics != nullptr)
        {
            if (!poGraphics->IsOrientPointValid())
            {
                ABL::MessageBoxC(1, TOK_NO_ORIENT_POINT, 0, TOK_NO_ORIENT_POINT).Run();
                poGraphics->FocusOrientPoint(poGraphics->GetChosenOrientation());
                return;
            }
        }
    }
    REF::ConfigControllerC::OnF1Pressed();
}
} // namespace REF::TPS
