#include "EXP_LxmlConfigController.h"

#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "EXP_LxmlConfigExportCtrl.h"
#include "EXP_LxmlConfigLandXmlCtrl.h"
#include "EXP_LxmlConfigModel.h"
#include "EXP_LxmlModel.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace EXP
{
namespace
{
constexpr unsigned long TOK_ExportPage = 7;
constexpr unsigned long TOK_LandXmlPage = 14;

LxmlConfigModelC* ConfigOf(LxmlModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pLxmlModel");
        return nullptr;
    }
    return poModel->GetLxmlConfigModel();
}
} // namespace

LxmlConfigControllerC::LxmlConfigControllerC(LxmlModelC* poModel)
    : BaseConfigControllerC(ConfigOf(poModel), LxmlConfigModelC::APPL_TYPE, LxmlConfigModelC::ARCHIVE_NUMBER)
{
    LxmlConfigModelC* poConfig = GetLxmlConfigModel();
    if (poConfig == nullptr)
    {
        return;
    }
    m_oExportModel.SetModel(poModel);
    GetTabbedDialog()->SetTitle(poConfig->GetName());
    AddPage(new LxmlConfigExportCtrlC(poConfig), StringC(LxmlConfigModelC::APPL_TYPE, TOK_ExportPage));
    AddPage(new LxmlConfigLandXmlCtrlC(poConfig), StringC(LxmlConfigModelC::APPL_TYPE, TOK_LandXmlPage));
    if (!poConfig->IsLoaded() && !ReloadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
        // A damaged record is not read again over the settings chosen since.
        poConfig->SetLoaded(true);
    }
}

bool LxmlConfigControllerC::IsStyleSheetMode() const
{
    const auto* poModel = dynamic_cast<const LxmlModelC*>(m_oExportModel.GetModel());
    return poModel != nullptr && poModel->IsStyleSheetMode();
}

LxmlConfigModelC* LxmlConfigControllerC::GetLxmlConfigModel() const
{
    auto* poConfig = dynamic_cast<LxmlConfigModelC*>(GetConfigModel());
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("pConfigModel");
    }
    return poConfig;
}

bool LxmlConfigControllerC::StoreConfigData()
{
    // The style-sheet build keeps nothing: there is nothing that could fail to be stored.
    return IsStyleSheetMode() || BaseConfigControllerC::StoreConfigData();
}

bool LxmlConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    LxmlConfigModelC* poConfig = GetLxmlConfigModel();
    if (poConfig == nullptr)
    {
        return false;
    }
    if (IsStyleSheetMode())
    {
        poConfig->SetStyleSheetDefaults();
        return true;
    }
    if (GetOwnSection(poArchive) == nullptr)
    {
        return BaseConfigControllerC::ReadConfigData(lKind, poArchive);
    }
    if (!BaseConfigControllerC::ReadConfigData(lKind, poArchive))
    {
        return ReadEarlierRecord(*poArchive, *poConfig);
    }
    short anWords[3] = {};
    if (!poArchive->ReadShort(anWords[0]) || !poArchive->ReadShort(anWords[1]) || !poArchive->ReadShort(anWords[2]))
    {
        return false;
    }
    poConfig->SetDataFlags(poConfig->GetDataFlags() | LxmlConfigModelC::LOCKED_DATA_FLAG);
    poConfig->SetLandXmlOption(anWords[0]);
    poConfig->SetLandXmlVersion(anWords[1]);
    poConfig->SetExportDesignJob(anWords[2] != 0);
    return true;
}

bool LxmlConfigControllerC::ReadEarlierRecord(ConfigSetArchiveC& oArchive, LxmlConfigModelC& oConfig)
{
    // From its start again: the common record's first value was not there.
    if (!oArchive.Open(oConfig.GetApplType(), oConfig.GetConfigNumber()))
    {
        return false;
    }
    long lFlags = 0;
    long lDir = 0;
    long lDevice = 0;
    long lVersion = 0;
    if (!oArchive.ReadLong(lFlags) || !oArchive.ReadLong(lDir) || !oArchive.ReadLong(lDevice) || !oArchive.ReadLong(lVersion))
    {
        return false;
    }
    oConfig.SetDataFlags(static_cast<unsigned long>(lFlags) | LxmlConfigModelC::LOCKED_DATA_FLAG);
    oConfig.SetExportDir(lDir == BaseConfigModelC::ED_SameAsJob ? BaseConfigModelC::ED_SameAsJob
                                                                : BaseConfigModelC::ED_DeviceData);
    // A card taken out since: the local memory.
    const bool bThere = (ABL::AppSystemInfoC::Instance()->GetAvailableDeviceMask() & static_cast<unsigned long>(lDevice)) != 0;
    oConfig.SetOutputDevice(bThere ? static_cast<unsigned long>(lDevice)
                                   : static_cast<unsigned long>(ABL::AppSystemInfoC::eLocalMemory));
    oConfig.SetLandXmlVersion(lVersion >= 0 && lVersion <= LxmlConfigModelC::VERSION_1_2 ? lVersion
                                                                                        : LxmlConfigModelC::VERSION_1_2);
    // Records written before the design job was offered end here: the option stays on.
    long lDesign = 1;
    oConfig.SetExportDesignJob(!oArchive.ReadLong(lDesign) || lDesign != 0);
    return true;
}

bool LxmlConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const LxmlConfigModelC* poConfig = GetLxmlConfigModel();
    if (poConfig == nullptr || IsStyleSheetMode())
    {
        return false;
    }
    if (!BaseConfigControllerC::StoreConfigData(lKind, poArchive))
    {
        return false;
    }
    if (GetOwnSection(poArchive) == nullptr)
    {
        return true;
    }
    return poArchive->WriteShort(static_cast<short>(poConfig->GetLandXmlOption())) &&
           poArchive->WriteShort(static_cast<short>(poConfig->GetLandXmlVersion())) &&
           poArchive->WriteShort(poConfig->GetExportDesignJob() ? 1 : 0);
}

void LxmlConfigControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    // The page left keeps what it shows; the page entered shows the settings.
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (GUI::BaseDialogC* poLeft = poTabs != nullptr ? poTabs->GetPage(nPreviousPage) : nullptr)
    {
        poLeft->StoreCtrls();
    }
    if (GUI::BaseDialogC* poEntered = poTabs != nullptr ? poTabs->GetPage(nNewPage) : nullptr)
    {
        poEntered->UpdateCtrls();
    }
    BaseConfigControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}
} // namespace EXP
