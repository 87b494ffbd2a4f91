#include "SES_SeismicAppl.h"

#include "SES_ConfigController.h"
#include "SES_ConfigModel.h"
#include "SES_LineSettingsController.h"
#include "SES_SelectJobController.h"
#include "SES_SelectZoneFileController.h"
#include "SES_ShotpegController.h"
#include "SES_ShotpegModel.h"
#include "SES_ZonesDataFile.h"
#include "SES_ZonesListIterator.h"

#include "GTK_FileListCtrl.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "Common/ConfigSetArchiveC.h"
#include "UTL/Report.h"

#include <new>

namespace SES
{
namespace
{
constexpr long APPL = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_Config = 5116;
// The seismic build of the toolkit's file lists names their layouts from texts of its own.
constexpr long FILE_LIST_TEXTS = 10110;

// A kept text read back into a buffer of the length it had on the controller, so that a
// longer one (another program's, a damaged set) is cut rather than taken whole.
bool ReadBoundedString(ConfigSetArchiveC& oArchive, size_t nChars, StringC& strValue)
{
    std::wstring strBuffer(nChars, L'\0');
    if (!oArchive.ReadString(strBuffer.data(), nChars))
        return false;
    strValue = StringC(strBuffer.c_str());
    return true;
}
} // namespace

SeismicApplC::SeismicApplC() : m_poConfigModel(new ConfigModelC())
{
    m_poConfigModel->AddRef();
    GTK::GtkFileListCtrlC::SetLayoutTextModule(FILE_LIST_TEXTS);
    auto* poModel = new ShotpegModelC(m_poConfigModel);
    SetModel(poModel);
    if (!AddController(CTL_Config, new ConfigControllerC(m_poConfigModel), false))
        UTL_ASSERT_TEXT("AddController(CTL_Config, poConfigController)");
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, TOK_Config));
    ZonesDataFileC::Instance()->SetModel(poModel);
    LoadSettings();
    if (GetController(CTL_SelectJob) == nullptr &&
        !AddController(CTL_SelectJob, new SelectJobControllerC(m_poConfigModel), false))
        UTL_ASSERT_TEXT("AddController(CTL_SelectJob, poSelectJobController)");
    if (!SetActiveController(CTL_SelectJob, false))
        UTL_ASSERT_TEXT("SetActiveController(CTL_SelectJob)");
}

SeismicApplC::~SeismicApplC()
{
    ZonesDataFileC::DestroyInstance();
    SaveSettings();
    DeleteControllers();
    if (ShotpegModelC* poModel = GetShotpegModel())
        poModel->DropZonesListIter(nullptr);
    m_poConfigModel->Release();
    m_poConfigModel = nullptr;
}

ShotpegModelC* SeismicApplC::GetShotpegModel() const
{
    return dynamic_cast<ShotpegModelC*>(GetModel());
}

bool SeismicApplC::RunController(long lCtrlId)
{
    if (SetActiveController(lCtrlId, true))
        return true;
    UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
    return false;
}

void SeismicApplC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    if (m_poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
        return;
    }
    switch (lCtrlId)
    {
    case CTL_SelectJob: OnSelectJobClosed(lExitCode); break;
    case CTL_ZoneFile: OnZoneFileClosed(lExitCode); break;
    case CTL_LineSettings: OnLineSettingsClosed(*poModel, lExitCode); break;
    case CTL_Seismic: OnSeismicClosed(*poModel, lExitCode); break;
    case CTL_Config:
        if (lExitCode == GUI::EC_KEY_CONT)
            StoreConfigIfModified();
        if (GetController(m_lBeforeConfig) != nullptr)
            RunController(m_lBeforeConfig);
        break;
    default: break;
    }
}

void SeismicApplC::StoreConfigIfModified()
{
    auto* poConfig = dynamic_cast<ConfigControllerC*>(GetController(CTL_Config));
    if (m_poConfigModel->IsModified() && poConfig != nullptr && poConfig->StoreConfigData())
        m_poConfigModel->SetModified(false);
}

void SeismicApplC::OnSelectJobClosed(long lExitCode)
{
    if (lExitCode != GUI::EC_KEY_CONT)
    {
        Close(lExitCode);
        return;
    }
    StoreConfigIfModified();
    if (GetController(CTL_ZoneFile) == nullptr &&
        !AddController(CTL_ZoneFile, new SelectZoneFileControllerC(GetShotpegModel()), false))
        UTL_ASSERT_TEXT("AddController(CTL_ZoneFile, poZoneFileController)");
    RunController(CTL_ZoneFile);
}

void SeismicApplC::OnZoneFileClosed(long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        if (GetController(CTL_LineSettings) == nullptr &&
            !AddController(CTL_LineSettings, new LineSettingsControllerC(GetShotpegModel()), false))
            UTL_ASSERT_TEXT("AddController(CTL_LineSettings, poLineSettings)");
        RunController(CTL_LineSettings);
    }
    else if (lExitCode == GUI::EC_KEY_ESC && GetController(CTL_SelectJob) != nullptr)
    {
        RunController(CTL_SelectJob);
    }
    else
    {
        Close(lExitCode);
    }
}

void SeismicApplC::OnLineSettingsClosed(ShotpegModelC& oModel, long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        SaveSettings();
        if (GetController(CTL_Seismic) == nullptr &&
            !AddController(CTL_Seismic, new ShotpegControllerC(m_poConfigModel, &oModel), false))
            UTL_ASSERT_TEXT("AddController(CTL_Seismic, poSeismicController)");
        oModel.m_bReloadZones = true;
        RunController(CTL_Seismic);
    }
    else if (lExitCode == GUI::EC_KEY_ESC)
    {
        if (GetController(CTL_ZoneFile) != nullptr)
            RunController(CTL_ZoneFile);
    }
    else
    {
        Close(lExitCode);
    }
}

void SeismicApplC::OnSeismicClosed(ShotpegModelC& oModel, long lExitCode)
{
    // The next pass builds a fresh stake-out over a zone list made anew.
    RemoveController(CTL_Seismic);
    delete oModel.m_poStakeZonesIter;
    oModel.m_poStakeZonesIter = nullptr;
    if (lExitCode != GUI::EC_KEY_ESC)
    {
        Close(lExitCode);
        return;
    }
    if (GetController(CTL_LineSettings) != nullptr)
        RunController(CTL_LineSettings);
}

void SeismicApplC::OnShiftF2Pressed()
{
    if (m_poConfigModel == nullptr)
        return;
    m_poConfigModel->m_bOpenedFromApplication = true;
    if (const long lActive = GetActiveControllerId(); lActive != CTL_Config && GetController(lActive) != nullptr)
        m_lBeforeConfig = lActive;
    if (GetController(CTL_Config) == nullptr)
        AddController(CTL_Config, new ConfigControllerC(m_poConfigModel), false);
    RunController(CTL_Config);
}

bool SeismicApplC::LoadSettings()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return false;
    }
    ConfigSetArchiveC oArchive;
    const bool bRead =
        oArchive.Open(APPL, SETTINGS_SET, ConfigSetArchiveC::MODE_Read) &&
        ReadBoundedString(oArchive, ZONE_FILE_CHARS, poModel->m_strZoneFile) &&
        oArchive.ReadShort(poModel->m_eZoneFileDevice) && oArchive.ReadShort(poModel->m_eZoneFileType) &&
        oArchive.ReadBool(poModel->m_bUseLinePrefix) &&
        ReadBoundedString(oArchive, TEXT_CHARS, poModel->m_strLinePrefix) && oArchive.ReadShort(poModel->m_nLineOrder) &&
        oArchive.ReadBool(poModel->m_bLineWidthReminder) && oArchive.ReadShort(poModel->m_nLineWidthReminderType) &&
        oArchive.ReadDouble(poModel->m_dLineWidthReminderDistance) &&
        oArchive.ReadLong(poModel->m_nLineWidthReminderPoints) && oArchive.ReadDouble(poModel->m_dDefaultLineWidth) &&
        oArchive.ReadBool(poModel->m_bLineWidthAttribute) &&
        ReadBoundedString(oArchive, TEXT_CHARS, poModel->m_strLineWidthAttribute);
    if (!bRead)
        poModel->SetSettingsDefaults();
    return true;
}

bool SeismicApplC::SaveSettings()
{
    const ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return false;
    }
    ConfigSetArchiveC oArchive;
    if (!oArchive.Open(APPL, SETTINGS_SET, ConfigSetArchiveC::MODE_Write))
        return false;
    oArchive.SetVersionNumber(SETTINGS_VERSION);
    oArchive.WriteString(poModel->m_strZoneFile);
    oArchive.WriteShort(poModel->m_eZoneFileDevice);
    oArchive.WriteShort(poModel->m_eZoneFileType);
    oArchive.WriteBool(poModel->m_bUseLinePrefix);
    oArchive.WriteString(poModel->m_strLinePrefix);
    oArchive.WriteShort(poModel->m_nLineOrder);
    oArchive.WriteBool(poModel->m_bLineWidthReminder);
    oArchive.WriteShort(poModel->m_nLineWidthReminderType);
    oArchive.WriteDouble(poModel->m_dLineWidthReminderDistance);
    oArchive.WriteLong(poModel->m_nLineWidthReminderPoints);
    oArchive.WriteDouble(poModel->m_dDefaultLineWidth);
    oArchive.WriteBool(poModel->m_bLineWidthAttribute);
    oArchive.WriteString(poModel->m_strLineWidthAttribute);
    return oArchive.Store();
}
} // namespace SES

namespace
{
// The framework's command 16000 that starts the seismic stake-out, registered while the
// library is loaded.
ABL::ApplicationCommandFactoryC<SES::SeismicApplC, SES::SeismicApplC::APPL_ID, 2, 0, 1, SES::SeismicApplC::APPL_ID,
                                ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

extern "C" __attribute__((visibility("default"))) int Start16000(int nArg1, int nArg2)
{
    GUI::ApplicationC* poApplication = new (std::nothrow) SES::SeismicApplC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, SES::SeismicApplC::APPL_ID, nArg1, nArg2);
}
