/*
 * Builds the tabbed configuration of the angle sets and moves its values between the sets model's
 * configuration and an archive. CreatePages loads the configuration if needed and then makes the
 * pages, which share the same sets model. ReadConfigData and StoreConfigData serve the settings
 * kind by handing the archive to the configuration. On F1 the defaults page is stored first, so
 * that the aiming question is asked on the values just entered, before the base class handles the
 * key.
 */
#include "SOA_ConfigControllerC.h"

#include "ABL/AppConfigLogPageC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "SOA_AimingQuestion.h"
#include "SOA_ConfigDefaultDialogC.h"
#include "SOA_ConfigModel.h"
#include "SOA_ConfigParameterDialogC.h"
#include "SOA_ConfigToleranceDialogC.h"
#include "SOA_Defs.h"
#include "SOA_SetsModel.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long TT_SOA_SETS_CONF_PARAMETERS_TOK = 8;
constexpr unsigned long TT_SOA_SETS_CONF_LOG_TOK = 9;
constexpr unsigned long TT_SOA_SETS_CONF_TOLERANCE_TOK = 10;
constexpr unsigned long TT_SOA_SETS_CONF_DEFAULTS_TOK = 155;
constexpr unsigned long TXT_Continue = 7;
constexpr long CONTEXT_Defaults = 674;
const wchar_t* const LOG_FILE = L"Sets.txt";
const wchar_t* const FORMAT_FILE = L"Sets.frt";
} // namespace

// CreatePages runs in the body because it reaches the configuration through m_pSetsModel, which
// the initializer list has set by then.
ConfigControllerC::ConfigControllerC(SetsModelC* poSetsModel)
    : ABL::AppConfigControllerC(APPL_TYPE), m_pSetsModel(poSetsModel)
{
    CreatePages();
}

ConfigControllerC::~ConfigControllerC()
{
    // The pointers are cleared without a delete, as the pages were handed to the tabbed dialog by
    // AddPage.
    m_pConfigParameterDialog = nullptr;
    m_pConfigToleranceDialog = nullptr;
    m_pConfigDefaultDialog = nullptr;
}

void ConfigControllerC::CreatePages()
{
    ConfigModelC* poConfig = m_pSetsModel == nullptr ? nullptr : m_pSetsModel->GetConfigModel();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!SetModel(poConfig))
    {
        UTL_ASSERT_TEXT("SetModel(pConfigModel)");
    }
    // A configuration already loaded is left alone, so values changed since then survive a new
    // controller. A failed load is reported and the pages are built all the same.
    if (!poConfig->IsLoaded() && !ReloadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
    // The pages come after the load, since the defaults page copies configuration values into its
    // controls in its constructor.
    m_pConfigToleranceDialog = new ConfigToleranceDialogC(m_pSetsModel);
    m_pConfigParameterDialog = new ConfigParameterDialogC(m_pSetsModel);
    m_pConfigDefaultDialog = new ConfigDefaultDialogC(m_pSetsModel);
    auto* poLog = new ABL::AppConfigLogPageC(poConfig);
    GUI::TabbedDialogC* poTabbedDlg = GetTabbedDialog();
    poTabbedDlg->SetTitle(poConfig->GetName());
    // A page that cannot be added is reported and the next ones still follow.
    if (!poTabbedDlg->AddPage(m_pConfigParameterDialog, StringC(APPL_TYPE, TT_SOA_SETS_CONF_PARAMETERS_TOK)))
    {
        UTL_ASSERT_TEXT("poTabbedDlg->AddPage(m_pConfigParameterDialog, StringC(ODM::DbApplicationC::AT_AngleRounds, "
                        "TT_SOA_SETS_CONF_PARAMETERS_TOK))");
    }
    if (!poTabbedDlg->AddPage(m_pConfigToleranceDialog, StringC(APPL_TYPE, TT_SOA_SETS_CONF_TOLERANCE_TOK)))
    {
        UTL_ASSERT_TEXT("poTabbedDlg->AddPage(m_pConfigToleranceDialog, StringC(ODM::DbApplicationC::AT_AngleRounds, "
                        "TT_SOA_SETS_CONF_TOLERANCE_TOK))");
    }
    if (!poTabbedDlg->AddPage(m_pConfigDefaultDialog, StringC(APPL_TYPE, TT_SOA_SETS_CONF_DEFAULTS_TOK)))
    {
        UTL_ASSERT_TEXT("poTabbedDlg->AddPage(m_pConfigDefaultDialog, StringC(ODM::DbApplicationC::AT_AngleRounds, "
                        "TT_SOA_SETS_CONF_DEFAULTS_TOK))");
    }
    if (!poTabbedDlg->AddPage(poLog, StringC(APPL_TYPE, TT_SOA_SETS_CONF_LOG_TOK)))
    {
        UTL_ASSERT_TEXT("poTabbedDlg->AddPage(m_pConfigLog, StringC(ODM::DbApplicationC::AT_AngleRounds, "
                        "TT_SOA_SETS_CONF_LOG_TOK))");
    }
    // This replaces the help id that the page gave itself in its constructor, 410 there and 674
    // here.
    m_pConfigDefaultDialog->SetHelpId(CONTEXT_Defaults);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, TXT_Continue));
}

void ConfigControllerC::OnF1Pressed()
{
    ConfigModelC* poConfig = m_pSetsModel == nullptr ? nullptr : m_pSetsModel->GetConfigModel();
    if (poConfig != nullptr && m_pConfigDefaultDialog != nullptr)
    {
        m_pConfigDefaultDialog->StoreCtrls();
        if (AskToSwitchAimingOn(poConfig->m_strTarget, poConfig->m_unTargetAiming))
        {
            poConfig->m_unTargetAiming = TPI::MeasConfigC::AM_Aim;
            // The page must show the new mode, or its next StoreCtrls would write the old choice
            // of the aiming line back over it.
            m_pConfigDefaultDialog->UpdateCtrls();
        }
    }
    ABL::AppConfigControllerC::OnF1Pressed();
}

bool ConfigControllerC::ReadConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    ConfigModelC* poConfig = m_pSetsModel == nullptr ? nullptr : m_pSetsModel->GetConfigModel();
    if (poConfig == nullptr || lKind != CFG_KIND_Settings)
    {
        // Other kinds of data, and a missing configuration, are left to the base class.
        return ABL::AppConfigControllerC::ReadConfigData(lKind, poArchive);
    }
    if (poArchive == nullptr)
    {
        // No archive is a normal case: the defaults go in first and the file names after them, so
        // the defaults cannot replace the names.
        poConfig->SetNoArchiveDefaults();
        // The log goes to files of the application's own names until the surveyor names others.
        poConfig->SetLogFileName(StringC(LOG_FILE));
        poConfig->SetFormatFileName(StringC(FORMAT_FILE));
        return true;
    }
    // A damaged set leaves the values of no archive, which the configuration sets itself.
    poConfig->ReadArchive(*poArchive);
    return true;
}

bool ConfigControllerC::AcceptsConfigVersion(long /*lKind*/, ConfigSetArchiveC* poArchive,
                                             unsigned long /*ulStoredVersion*/, unsigned long /*ulCurrentVersion*/)
{
    // The configuration reads the values of each version it was ever stored in.
    return poArchive != nullptr;
}

bool ConfigControllerC::StoreConfigData(long lKind, ConfigSetArchiveC* poArchive)
{
    const ConfigModelC* poConfig = m_pSetsModel == nullptr ? nullptr : m_pSetsModel->GetConfigModel();
    // Unlike reading, storing needs an archive, and another kind is refused rather than passed to
    // the base class.
    if (poConfig == nullptr || poArchive == nullptr || lKind != CFG_KIND_Settings)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return poConfig->WriteArchive(*poArchive);
}
} // namespace SOA
