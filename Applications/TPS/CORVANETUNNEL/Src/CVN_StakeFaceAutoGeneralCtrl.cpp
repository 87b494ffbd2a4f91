/*
 * Moves the general settings between a configuration set and the active stake model and puts up
 * the dialog that edits them. The constructor loads the set before it makes the dialog, so the
 * lines can be filled from the stored values. The settings are not held here: the dialog writes
 * each edit to the model, and StoreSettings reads the model again when the set-up ends with CONT.
 * Because loading and storing are static, the tabbed controller can also save while another page
 * is shown.
 */
#include "CVN_StakeFaceAutoGeneralCtrl.h"

#include "CVN_StakeFaceAutoGeneralDlg.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppBaseC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr unsigned long CFG_VERSION = 0;
// The archive's buffers of the job name and the point id, terminator included.
constexpr size_t JOB_NAME_CHARS = 33;
constexpr size_t POINT_ID_CHARS = 17;

StakeModelC* ActiveStakeModel()
{
    return dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

// nChars counts the terminator, so 33 leaves room for a job name of 32 characters. The buffer
// starts zeroed, and strValue is changed only after a successful read.
bool ReadString(ConfigSetArchiveC& oArchive, size_t nChars, StringC& strValue)
{
    std::vector<wchar_t> vBuffer(nChars, L'\0');
    if (!oArchive.ReadString(vBuffer.data(), vBuffer.size()))
    {
        return false;
    }
    strValue = StringC(std::wstring(vBuffer.data()));
    return true;
}
} // namespace

StakeFaceAutoGeneralCtrlC::StakeFaceAutoGeneralCtrlC()
{
    if (ActiveStakeModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    LoadSettings();
    m_poDialog = new StakeFaceAutoGeneralDlgC();
    if (!AddDialog(DLG_General, m_poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(StakeFaceAutoTabbedControllerC::DLG_General, new StakeFaceAutoGeneralDlgC(), true )");
        // After a failed add, GetGeneralDlg gives null rather than a dialog that is not on the
        // page.
        m_poDialog = nullptr;
    }
}

void StakeFaceAutoGeneralCtrlC::OnControllerDeactivated(long lExitCode)
{
    if (ActiveStakeModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (lExitCode == GUI::EC_KEY_CONT)
    {
        // Serves the case where this page is the one shown; otherwise StorePagesBehind of the
        // tabbed controller makes the same call.
        StoreSettings();
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

bool StakeFaceAutoGeneralCtrlC::LoadSettings()
{
    StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_Settings);
    // Differs from CFG_VERSION on purpose of the test below: only a version really read as 0 is
    // accepted.
    unsigned long ulVersion = 1;
    bool bStore = false;
    bool bWait = false;
    long lWaitSeconds = 0;
    bool bCheck = false;
    StringC strJob;
    long lDevice = 0;
    StringC strPoint;
    long lPeriod = 0;
    double dTolerance = 0.0;
    // Nothing is taken from a set that cannot be read whole.
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION ||
        !oArchive.ReadBool(bStore) || !oArchive.ReadBool(bWait) || !oArchive.ReadLong(lWaitSeconds) ||
        !oArchive.ReadBool(bCheck) || !ReadString(oArchive, JOB_NAME_CHARS, strJob) || !oArchive.ReadLong(lDevice) ||
        !ReadString(oArchive, POINT_ID_CHARS, strPoint) || !oArchive.ReadLong(lPeriod) ||
        !oArchive.ReadDouble(dTolerance))
    {
        return false;
    }
    poModel->SetBool(StakeFaceAutoGeneralDlgC::ITEM_StoreEach, bStore);
    poModel->SetBool(StakeFaceAutoGeneralDlgC::ITEM_Wait, bWait);
    poModel->SetLong(StakeFaceAutoGeneralDlgC::ITEM_WaitSeconds, lWaitSeconds);
    poModel->SetBool(StakeFaceAutoGeneralDlgC::ITEM_Check, bCheck);
    poModel->SetStr(StakeFaceAutoGeneralDlgC::ITEM_Job, strJob);
    poModel->SetLong(StakeFaceAutoGeneralDlgC::ITEM_Device, lDevice);
    poModel->SetStr(StakeFaceAutoGeneralDlgC::ITEM_Point, strPoint);
    poModel->SetLong(StakeFaceAutoGeneralDlgC::ITEM_Period, lPeriod);
    poModel->SetDouble(StakeFaceAutoGeneralDlgC::ITEM_Tolerance, KRT::ValueC(dTolerance));
    return true;
}

bool StakeFaceAutoGeneralCtrlC::StoreSettings()
{
    const StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_Settings, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION);
    // The values carry no names in the set, so this order must match the reads in LoadSettings:
    // two flags, seconds, check flag, job, device, point, period, tolerance. A change of order or
    // type needs another CFG_VERSION, or old sets would be misread. The chain stops at the first
    // failed write, and then Store is not called.
    return oArchive.WriteBool(poModel->GetBool(StakeFaceAutoGeneralDlgC::ITEM_StoreEach)) &&
           oArchive.WriteBool(poModel->GetBool(StakeFaceAutoGeneralDlgC::ITEM_Wait)) &&
           oArchive.WriteLong(poModel->GetLong(StakeFaceAutoGeneralDlgC::ITEM_WaitSeconds)) &&
           oArchive.WriteBool(poModel->GetBool(StakeFaceAutoGeneralDlgC::ITEM_Check)) &&
           oArchive.WriteString(poModel->GetStr(StakeFaceAutoGeneralDlgC::ITEM_Job)) &&
           oArchive.WriteLong(poModel->GetLong(StakeFaceAutoGeneralDlgC::ITEM_Device)) &&
           oArchive.WriteString(poModel->GetStr(StakeFaceAutoGeneralDlgC::ITEM_Point)) &&
           oArchive.WriteLong(poModel->GetLong(StakeFaceAutoGeneralDlgC::ITEM_Period)) &&
           oArchive.WriteDouble(poModel->GetDouble(StakeFaceAutoGeneralDlgC::ITEM_Tolerance).GetDbl()) &&
           oArchive.Store();
}
} // namespace CVN
