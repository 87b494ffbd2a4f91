/*
 * Keeps the controls on the pages of a tabbed settings screen in step with the configuration model
 * and moves that model to and from its archive. A control belongs to a model item when both have
 * the same id. The controller observes both sides through one Execute, which tells them apart by
 * the notifying subject. Data flows from the archive to the model in ReloadConfigData and from the
 * model to the controls in ShowItemValue; on F1 it goes back through the pages' StoreCtrls and
 * then StoreConfigData.
 */
#include "ABL/AppConfigControllerC.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/ConfigSetServiceC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace ABL
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;

bool ShowNumber(GUI::ComboLineNumberInputC& oInput, const GUI::ModelC& oModel, long lId)
{
    double dValue = 0.0;
    // An empty item counts as shown: the field is emptied and the result is true, whereas a value
    // that cannot be read or set gives false.
    if (oModel.IsItemEmpty(lId))
    {
        oInput.SetEmpty();
        return true;
    }
    return oModel.GetItemVal(lId, dValue) && oInput.SetValue(dValue);
}

// The model's archive, in the active configuration set when its items belong to the sets.
void OpenArchive(const AppConfigModelC& oModel, ConfigSetArchiveC& oArchive, ConfigSetArchiveC::ModeE eMode)
{
    const unsigned long ulSet = ConfigSetServiceC::Instance().GetSetOf(oModel);
    if (ulSet != 0)
    {
        oArchive.OpenInSet(oModel.GetApplType(), oModel.GetConfigNumber(), ulSet, eMode);
    }
    else
    {
        oArchive.Open(oModel.GetApplType(), oModel.GetConfigNumber(), eMode);
    }
}

bool ShowChoice(GUI::ComboBoxDynCtrlC& oBox, const GUI::ModelC& oModel, long lId)
{
    short nValue = 0;
    long lValue = 0;
    if (oModel.GetItemVal(lId, nValue))
    {
        return oBox.SetSelectedId(nValue);
    }
    // A long is taken only if it survives the cast to short: 70000 would become 4464 and select a
    // wrong entry, so it is refused.
    return oModel.GetItemVal(lId, lValue) && lValue == static_cast<short>(lValue) &&
           oBox.SetSelectedId(static_cast<short>(lValue));
}
} // namespace

// True only if the control could take the item's value. The control's class picks the type asked
// of the model: bool for a check box, short or else long for a choice, text or a number for the
// other lines.
bool ShowItemValue(GUI::BaseCtrlC& oCtrl, const GUI::ModelC& oModel)
{
    const long lId = oCtrl.GetId();
    if (auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(&oCtrl))
    {
        bool bValue = false;
        const bool bRead = oModel.GetItemVal(lId, bValue);
        if (bRead)
        {
            poBox->SetChecked(bValue);
        }
        return bRead;
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(&oCtrl);
    if (poLine == nullptr)
    {
        return false;
    }
    if (GUI::ComboBoxDynCtrlC* poCombo = poLine->GetComboBoxInputCtrl())
    {
        return ShowChoice(*poCombo, oModel, lId);
    }
    if (GUI::ComboLineStringInputC* poString = poLine->GetStringInputCtrl())
    {
        StringC strValue;
        return oModel.GetItemVal(lId, strValue) && poString->SetString(strValue);
    }
    auto* poNumber = dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    return poNumber != nullptr && ShowNumber(*poNumber, oModel, lId);
}

AppConfigControllerC::AppConfigControllerC(long lApplType)
{
    SetApplType(lApplType);
    GUI::FKeyDef oContinue;
    UTL_VERIFY(oContinue.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(0, oContinue);
}

AppConfigControllerC::~AppConfigControllerC() = default;

AppConfigModelC* AppConfigControllerC::GetConfigModel() const
{
    return dynamic_cast<AppConfigModelC*>(GetModel());
}

bool AppConfigControllerC::SetModel(GUI::ModelC* poModel)
{
    if (GUI::ModelC* poPrevious = GetModel())
    {
        // Detaching first keeps a replaced model from still notifying this controller.
        poPrevious->GetSubject().Detach(this);
    }
    const bool bSet = TabbedControllerC::SetModel(poModel);
    if (bSet)
    {
        poModel->GetSubject().Attach(this);
    }
    return bSet;
}

void AppConfigControllerC::Execute(long lEventId, long lArgument)
{
    const GUI::ModelC* poModel = GetModel();
    // The source must be known before the event id can be read: from the model it is the id of the
    // changed item, from a control it is an event number, and the two may coincide.
    if (poModel != nullptr && GetNotifyingSubject() == &const_cast<GUI::ModelC*>(poModel)->GetSubject())
    {
        ShowItem(lEventId);
        return;
    }
    OnCtrlValueChanged(lEventId, static_cast<unsigned long>(lArgument));
}

void AppConfigControllerC::BindPage(GUI::BaseDialogC* poPage)
{
    auto* poStandard = dynamic_cast<GUI::StandardDialogC*>(poPage);
    const GUI::ModelC* poModel = GetModel();
    if (poStandard == nullptr || poModel == nullptr)
    {
        return;
    }
    for (size_t n = 0; n < poStandard->GetCtrlCount(); ++n)
    {
        GUI::BaseCtrlC* poCtrl = poStandard->GetCtrlAt(n);
        if (poModel->HasItem(poCtrl->GetId()))
        {
            poCtrl->GetSubject().Attach(this);
            ShowItemValue(*poCtrl, *poModel);
        }
    }
}

void AppConfigControllerC::ShowItem(long lItemId) const
{
    const GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    const GUI::ModelC* poModel = GetModel();
    if (poTabs == nullptr || poModel == nullptr)
    {
        return;
    }
    for (short nPage = 0; nPage < poTabs->GetPageCount(); ++nPage)
    {
        const auto* poStandard = dynamic_cast<const GUI::StandardDialogC*>(poTabs->GetPage(nPage));
        for (size_t n = 0; poStandard != nullptr && n < poStandard->GetCtrlCount(); ++n)
        {
            GUI::BaseCtrlC* poCtrl = poStandard->GetCtrlAt(n);
            // ITEM_All refreshes every control bound to an item. For a single item the search
            // still runs through all pages, because several controls may carry the same id.
            const bool bThisItem = lItemId == GUI::ModelC::ITEM_All || poCtrl->GetId() == lItemId;
            if (bThisItem && poModel->HasItem(poCtrl->GetId()))
            {
                ShowItemValue(*poCtrl, *poModel);
            }
        }
    }
}

void AppConfigControllerC::OnControllerActivated()
{
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        for (short nPage = 0; nPage < poTabs->GetPageCount(); ++nPage)
        {
            BindPage(poTabs->GetPage(nPage));
        }
    }
    // The pages are bound before the base class activates, so the controls already carry the
    // model's values by then.
    TabbedControllerC::OnControllerActivated();
}

void AppConfigControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    // A page may make its lines when it is first shown.
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        BindPage(poTabs->GetPage(nNewPage));
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

bool AppConfigControllerC::ReloadConfigData()
{
    AppConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive;
    OpenArchive(*poModel, oArchive, ConfigSetArchiveC::MODE_Read);
    unsigned long ulVersion = 0;
    // Only a differing version is put to AcceptsConfigVersion. An archive that is not open, has no
    // version or is refused is passed on as null, which makes the base ReadConfigData set the
    // defaults.
    const bool bReadable = oArchive.IsOpen() && oArchive.GetVersionNumber(&ulVersion) &&
                           (ulVersion == poModel->GetVersionNumber() ||
                            AcceptsConfigVersion(poModel->GetConfigPart(), &oArchive, ulVersion, poModel->GetVersionNumber()));
    const bool bRead = ReadConfigData(poModel->GetConfigPart(), bReadable ? &oArchive : nullptr);
    oArchive.Close();
    poModel->SetLoaded(bRead);
    return bRead;
}

bool AppConfigControllerC::StoreConfigData()
{
    AppConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive;
    OpenArchive(*poModel, oArchive, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(poModel->GetVersionNumber());
    // The items have to be written before Store. If either step fails, the model stays marked as
    // modified, so StoreIfModified tries again.
    const bool bStored = StoreConfigData(poModel->GetConfigPart(), &oArchive) && oArchive.Store();
    oArchive.Close();
    if (bStored)
    {
        poModel->SetModified(false);
    }
    return bStored;
}

// The base version reads no items: it sets the defaults for a null archive and otherwise leaves
// the model as it is.
bool AppConfigControllerC::ReadConfigData(long, ConfigSetArchiveC* poArchive)
{
    if (poArchive == nullptr)
    {
        if (AppConfigModelC* poModel = GetConfigModel())
        {
            poModel->SetDefaults();
        }
    }
    return true;
}

// Refusing by default means that the model gets its defaults when the archive has another version.
bool AppConfigControllerC::AcceptsConfigVersion(long, ConfigSetArchiveC*, unsigned long, unsigned long)
{
    return false;
}

bool AppConfigControllerC::StoreConfigData(long, ConfigSetArchiveC*)
{
    return true;
}

bool AppConfigControllerC::StoreIfModified()
{
    // Having nothing to store counts as success: false comes only from a store that failed.
    const AppConfigModelC* poModel = GetConfigModel();
    return poModel == nullptr || !poModel->IsModified() || StoreConfigData();
}

void AppConfigControllerC::OnF1Pressed()
{
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        // The pages write their entries to the model first; otherwise the store would miss the
        // user's last input.
        poTabs->StoreCtrls();
    }
    // Settings the medium refuses have shown their cause in the error box.
    StoreConfigData();
    Close(GUI::EC_KEY_CONT);
}
} // namespace ABL
