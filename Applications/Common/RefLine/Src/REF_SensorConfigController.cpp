/*
 * Builds the settings dialog of a sensor's reference-line application and checks it before it is
 * stored. TakeModel has to succeed first: it sets the model and decides from the task whether the
 * staking pages exist, and AddPages and OnF1Pressed rest on that decision. ReadSensorItems and
 * StoreSensorItems wrap the base class's reading and writing, so that the sensor's own items
 * follow the reference-line items in one part of the set.
 */
#include "REF_SensorConfigController.h"

#include "REF_ChecksPageDialog.h"
#include "REF_ConfigModel.h"
#include "REF_DesignPageDialog.h"
#include "REF_GeneralPageDialog.h"
#include "REF_InfoPageDialog.h"
#include "REF_OrientPointPageDialog.h"
#include "REF_RefLineAppl.h"

#include "ABL/AppConfigLogPageC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/TabbedDialogC.h"
#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long TEXT_MODULE = RefLineApplC::TEXT_MODULE;
constexpr unsigned long TOK_NO_ORIENT_POINT = 5403;

struct PageS
{
    long lNumber;
    unsigned long ulTitle;
};
} // namespace

SensorConfigControllerC::SensorConfigControllerC(long lFlag) : ConfigControllerC(lFlag)
{
}

bool SensorConfigControllerC::TakeModel(ConfigModelC* poModel)
{
    // The model has to be a stake-out settings model as well; the cast gives null for a null
    // pointer or another kind of model, and both are refused here.
    auto* poStake = dynamic_cast<STO::ConfigModelC*>(poModel);
    if (poStake == nullptr || !SetModel(poStake))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
        return false;
    }
    if (!poStake->IsLoaded())
    {
        // The read comes first, because the three settings after it replace whatever it brought
        // in.
        ReloadConfigData();
        poStake->SetDtmUse(0);
        poStake->SetUseHeightOffset(STO::NO);
        poStake->SetHeightOffset(0.0);
    }
    // The task alone decides: a stake-out controller opens its settings only while a
    // staking task runs, so its being the parent would say nothing more.
    m_bStakePages = RefLineApplC::IsStakeTask(poModel->GetTask());
    return true;
}

// Needs a successful TakeModel, as the stake-out model is used without a null test. The order of
// the pages matters: General 0, Checks 1 and Design 2 put the Graphics page at index 3, which is
// PAGE_GRAPHICS.
void SensorConfigControllerC::AddPages(GeneralPageDialogC* poGeneral, const GraphicsFactoryT& fnGraphics)
{
    ConfigModelC* poModel = GetConfigModel();
    auto* poStake = dynamic_cast<STO::ConfigModelC*>(poModel);
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    poTabs->SetTitle(poStake->GetName());
    const auto oAdd = [&](GUI::BaseDialogC* poPage, const PageS& oPage)
    {
        poPage->SetDialogNumber(oPage.lNumber);
        poTabs->AddPage(poPage, StringC(TEXT_MODULE, oPage.ulTitle));
    };
    oAdd(poGeneral, {432, 26});
    if (m_bStakePages)
    {
        oAdd(new ChecksPageDialogC(TEXT_MODULE, poModel), {433, 27});
        oAdd(new DesignPageDialogC(TEXT_MODULE, poModel), {431, 302});
        OrientPointPageDialogC* poGraphics = fnGraphics();
        poGraphics->SetConfigController(this);
        oAdd(poGraphics, {435, 126});
    }
    oAdd(new InfoPageDialogC(TEXT_MODULE, poModel), {434, 303});
    poTabs->AddPage(new ABL::AppConfigLogPageC(poStake), StringC(0, 6470));
}

OrientPointPageDialogC* SensorConfigControllerC::GetGraphicsPage() const
{
    const GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    return poTabs == nullptr ? nullptr : dynamic_cast<OrientPointPageDialogC*>(poTabs->GetPage(PAGE_GRAPHICS));
}

void SensorConfigControllerC::OnF1Pressed()
{
    // Without the staking pages there is no Graphics page at that index, so it is not looked up.
    OrientPointPageDialogC* poGraphics = m_bStakePages ? GetGraphicsPage() : nullptr;
    if (poGraphics != nullptr && !poGraphics->IsOrientPointValid())
    {
        ABL::MessageBoxC(1, TOK_NO_ORIENT_POINT, 0, TOK_NO_ORIENT_POINT).Run();
        poGraphics->FocusOrientPoint(poGraphics->GetChosenOrientation());
        return;
    }
    ConfigControllerC::OnF1Pressed();
}
bool SensorConfigControllerC::ReadSensorItems(long lPart, long lSensorPart, ConfigSetArchiveC* poArchive,
                                              const std::function<bool(ConfigSetArchiveC&)>& fnRead,
                                              const std::function<void()>& fnDefaults)
{
    bool bRead = ConfigControllerC::ReadConfigData(lPart, poArchive);
    if (lPart != lSensorPart)
    {
        return bRead;
    }
    if (bRead && poArchive != nullptr)
    {
        bRead = fnRead(*poArchive);
        if (bRead)
        {
            return true;
        }
        // What the reference-line part took goes back to the defaults too.
        RestoreDefaults();
    }
    // Reached when the base read failed, when there is no archive or when fnRead gave false. It
    // has to follow RestoreDefaults, so that the sensor's defaults are set last.
    fnDefaults();
    return bRead;
}

bool SensorConfigControllerC::StoreSensorItems(long lPart, long lSensorPart, ConfigSetArchiveC* poArchive,
                                               const std::function<bool(ConfigSetArchiveC&)>& fnWrite)
{
    if (!ConfigControllerC::StoreConfigData(lPart, poArchive))
    {
        return false;
    }
    // The sensor's items go in after the base's, the order in which ReadSensorItems takes them
    // back. For another part the base's success is the result.
    return lPart != lSensorPart || fnWrite(*poArchive);
}
} // namespace REF
