/*
 * Shows the properties of the open road job and writes them back. The constructor reads the stored
 * values into m_poJob, OnDialogCreated builds the lines, and UpdateCtrls fills them from m_poJob
 * and the job configuration. CheckClose then checks a changed name and hands over to
 * StoreJobProperties, which commits the lines in one transaction before passing a new name on to
 * the configurations. The job configuration is not kept as a member but looked up again through
 * ManagedJobConfig whenever it is needed.
 */
#include "CV_RoadJobEditDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageC.h"
#include "ABL/ReportDbError.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_JobConfig.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_NAME = 254;
constexpr unsigned long TOK_DESCRIPTION = 255;
constexpr unsigned long TOK_CREATOR = 256;
constexpr unsigned long TOK_DEVICE = 257;

// Null when no job management is active, or when the active one yields no job configuration.
JobConfigI* ManagedJobConfig()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveJobMgmtConfig();
    return poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
}

// The common text of a storage device; 0 for a device that has none.
unsigned long DeviceTok(unsigned long ulDevice)
{
    switch (ulDevice)
    {
    case ABL::AppSystemInfoC::eLocalMemory: return 6570;
    case ABL::AppSystemInfoC::ePCCard: return 6569;
    case ABL::AppSystemInfoC::eSDCard: return 8119;
    case ABL::AppSystemInfoC::eUSB: return 8120;
    default: return 0;
    }
}

// A limit that cannot be set is reported under pszLimitCall, but the line is still returned. With
// bEmptyAllowed false the input keeps its own setting; nothing here forbids empty text.
GUI::ComboLineCtrlC* NewTextLine(long lId, size_t nMaxChars, bool bEmptyAllowed, const char* pszLimitCall)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    GUI::ComboLineStringInputC* poInput = poLine->GetStringInputCtrl();
    if (poInput == nullptr || !poInput->SetCharsCountMax(nMaxChars))
    {
        UTL_ASSERT_TEXT(pszLimitCall);
    }
    if (poInput != nullptr && bEmptyAllowed)
    {
        poInput->SetEmptyAllowed(true);
    }
    return poLine;
}

// A missing line or input reads as empty text, so a caller that must tell missing from empty tests
// the line pointer first.
StringC LineText(const GUI::ComboLineCtrlC* poLine)
{
    const GUI::ComboLineStringInputC* poInput = poLine == nullptr ? nullptr : poLine->GetStringInputCtrl();
    return poInput == nullptr ? StringC() : poInput->GetString();
}
} // namespace

// m_poJob is created before anything can fail, so each early return leaves an empty job that
// UpdateCtrls can still read.
RoadJobEditDialogC::RoadJobEditDialogC() : m_poJob(std::make_unique<ODM::JobInfoC>())
{
    SetHelpId(-1, 0);
    JobConfigI* poJobConfig = ManagedJobConfig();
    if (poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetTitle(GetPanelTitle(DLG_RoadJobEdit) + StringC(L" ") + poJobConfig->GetJobInfo().GetJobName());
    ODM::DbDatabaseC* poDatabase = poJobConfig->GetDatabase();
    if (poDatabase == nullptr)
    {
        return;
    }
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        const ODM::DbJobC oJob = poDatabase->GetJob();
        m_poJob->SetJobName(oJob.GetName());
        m_poJob->SetDescription(oJob.GetDescription());
        m_poJob->SetCreator(oJob.GetCreator());
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The job is emptied after the report, so a read that fails midway does not leave some
        // properties filled and others blank.
        ABL::ReportDbError(*this, oError, true);
        *m_poJob = ODM::JobInfoC();
    }
}

RoadJobEditDialogC::~RoadJobEditDialogC() = default;

void RoadJobEditDialogC::OnDialogCreated()
{
    m_pCtrlName = NewTextLine(LINE_Name, ODM::DbJobC::MAX_JOB_NAME_SIZE, false,
                              "m_pCtrlName->GetStringInputCtrl()->SetCharsCountMax(ODM::DbJobC::MAX_JOB_NAME_SIZE)");
    m_pCtrlName->SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_NAME);
    m_pCtrlDescription1 = NewTextLine(LINE_Description1, DESCRIPTION_LINE_SIZE, true,
                                      "m_pCtrlDescription1->GetStringInputCtrl()->SetCharsCountMax(16)");
    m_pCtrlDescription1->SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_DESCRIPTION);
    m_pCtrlDescription2 = NewTextLine(LINE_Description2, DESCRIPTION_LINE_SIZE, true,
                                      "m_pCtrlDescription2->GetStringInputCtrl()->SetCharsCountMax(16)");
    // This line continues the description above it, so it goes without a label.
    m_pCtrlDescription2->ShowLabel(false);
    m_pCtrlCreator = NewTextLine(LINE_Creator, ODM::DbJobC::MAX_CREATOR_SIZE, true,
                                 "m_pCtrlCreator->GetStringInputCtrl()->SetCharsCountMax(ODM::DbJobC::MAX_CREATOR_SIZE)");
    m_pCtrlCreator->SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_CREATOR);
    m_pCtrlDevice = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Device);
    m_pCtrlDevice->SetLabel(ODM::DbApplicationC::AT_Corvane, TOK_DEVICE);
    // The device is for display only: it takes no focus, and StoreJobProperties does not read it.
    if (!m_pCtrlDevice->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("m_pCtrlDevice->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
    AddCtrl(m_pCtrlName);
    AddSpacer();
    AddCtrl(m_pCtrlDescription1);
    AddCtrl(m_pCtrlDescription2);
    AddSpacer();
    AddCtrl(m_pCtrlCreator);
    AddSpacer();
    AddCtrl(m_pCtrlDevice);
    GUI::StandardDialogC::OnDialogCreated();
}

// A line break in the text decides the split; nFirstMax matters only when there is none. "Lot
// 4\nnorth" gives "Lot 4" and "north", whatever the limit.
void RoadJobEditDialogC::SplitDescription(const StringC& strDescription, size_t nFirstMax, StringC& strFirst,
                                          StringC& strSecond)
{
    const size_t nBreak = strDescription.Std().find(L'\n');
    if (nBreak == std::wstring::npos)
    {
        // With a limit of 16, a text of 20 characters gives lines of 16 and 4, while one of
        // exactly 16 stays whole and leaves the second line empty.
        const bool bLonger = strDescription.Length() > nFirstMax;
        strFirst = bLonger ? strDescription.Mid(0, nFirstMax) : strDescription;
        strSecond = bLonger ? strDescription.Mid(nFirstMax) : StringC();
        return;
    }
    // A leading break is dropped and the rest moves up to the first line: "\nnorth" gives "north"
    // and an empty second line.
    if (nBreak == 0)
    {
        strFirst = strDescription.Mid(1);
        strSecond = StringC();
        return;
    }
    strFirst = strDescription.Mid(0, nBreak);
    strSecond = strDescription.Mid(nBreak + 1);
}

// The break is written even when the second line is empty, so SplitDescription finds the same
// border again. A text of 20 characters stored without a break and shown as 16 and 4 is therefore
// saved as 21. Anything beyond MAX_DESCRIPTION_SIZE is cut from the end.
StringC RoadJobEditDialogC::JoinDescription(const StringC& strFirst, const StringC& strSecond)
{
    const StringC strJoined = strFirst + StringC(L"\n") + strSecond;
    return strJoined.Mid(0, ODM::DbJobC::MAX_DESCRIPTION_SIZE);
}

void RoadJobEditDialogC::UpdateCtrls()
{
    JobConfigI* poJobConfig = ManagedJobConfig();
    if (poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GUI::ComboLineStringInputC* poFirst =
        m_pCtrlDescription1 == nullptr ? nullptr : m_pCtrlDescription1->GetStringInputCtrl();
    // Splits at the limit the first input really has, which need not be 16 if setting it failed.
    const size_t nFirstMax = poFirst == nullptr ? DESCRIPTION_LINE_SIZE : poFirst->GetCharsCountMax();
    StringC strFirst, strSecond;
    SplitDescription(m_poJob->GetDescription(), nFirstMax, strFirst, strSecond);
    const unsigned long ulDeviceTok = DeviceTok(poJobConfig->GetDevice());
    // An unknown device is reported but does not stop the update; its line is shown empty.
    if (ulDeviceTok == 0)
    {
        UTL_ASSERT_TEXT("false");
    }
    if (m_pCtrlDevice != nullptr)
    {
        m_pCtrlDevice->GetStringInputCtrl()->SetString(ulDeviceTok == 0 ? StringC() : StringC(0, ulDeviceTok));
    }
    // The name comes from the job configuration and not from m_poJob. CheckClose compares with the
    // same source, so an untouched name counts as unchanged.
    if (m_pCtrlName != nullptr && !m_pCtrlName->GetStringInputCtrl()->SetString(poJobConfig->GetJobInfo().GetJobName()))
    {
        UTL_ASSERT_TEXT("m_pCtrlName->GetStringInputCtrl()->SetString(poJobConfig->GetJobInfo().GetJobName())");
    }
    if (m_pCtrlDescription1 != nullptr)
    {
        m_pCtrlDescription1->GetStringInputCtrl()->SetString(strFirst);
    }
    if (m_pCtrlDescription2 != nullptr)
    {
        m_pCtrlDescription2->GetStringInputCtrl()->SetString(strSecond);
    }
    if (m_pCtrlCreator != nullptr)
    {
        m_pCtrlCreator->GetStringInputCtrl()->SetString(m_poJob->GetCreator());
    }
    GUI::StandardDialogC::UpdateCtrls();
}

// Expects a job configuration, which CheckClose has made sure of. The naming rules are tested
// first, and the jobs of the device are searched only for a name that passes them.
bool RoadJobEditDialogC::CheckNewName(const StringC& strName)
{
    JobConfigI* poJobConfig = ManagedJobConfig();
    const std::string strFault = ODM::DbStorageC::GetNewJobNameFault(strName);
    if (!strFault.empty())
    {
        ABL::MessageC::ShowNameFault(strFault);
    }
    else if (ABL::DatabaseListIteratorC(poJobConfig->GetDevice(), 0, poJobConfig->GetJobSubKind()).Contains(strName, false))
    {
        ABL::MessageC(ABL::MessageC::MSG_Exists, 0, strName).Show();
    }
    else
    {
        return true;
    }
    // Both refusals end here, after their message, with the focus back on the name.
    if (!SetFocus(LINE_Name))
    {
        UTL_ASSERT_TEXT("m_pCtrlName->SetFocus()");
    }
    return false;
}

bool RoadJobEditDialogC::CheckClose(bool bCancel)
{
    if (bCancel)
    {
        return true;
    }
    JobConfigI* poJobConfig = ManagedJobConfig();
    if (poJobConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (m_pCtrlName != nullptr)
    {
        const StringC strName = LineText(m_pCtrlName);
        // An unchanged name must skip the check, because the search would find this very job and
        // refuse it as a duplicate.
        if (strName != poJobConfig->GetJobInfo().GetJobName() && !CheckNewName(strName))
        {
            return false;
        }
    }
    // A rename or store the job refused has shown its box; the page stays.
    return StoreJobProperties();
}

bool RoadJobEditDialogC::StoreJobProperties()
{
    JobConfigI* poJobConfig = ManagedJobConfig();
    ODM::DbDatabaseC* poDatabase = poJobConfig == nullptr ? nullptr : poJobConfig->GetDatabase();
    if (poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Without this test LineText would return empty text for the missing line, and that would be
    // stored as the name.
    if (m_pCtrlName == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Taken before the loop below, which may rename the active configuration as well; later
    // comparisons still need the old name.
    const StringC strOldName = poJobConfig->GetJobInfo().GetJobName();
    const StringC strNewName = LineText(m_pCtrlName);
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        ODM::DbJobC oJob = poDatabase->GetJob();
        oJob.SetName(strNewName);
        // Both lines are needed to rebuild the text. If one is missing, the stored description is
        // left as it is and not replaced by half of it.
        if (m_pCtrlDescription1 != nullptr && m_pCtrlDescription2 != nullptr)
        {
            oJob.SetDescription(JoinDescription(LineText(m_pCtrlDescription1), LineText(m_pCtrlDescription2)));
        }
        if (m_pCtrlCreator != nullptr)
        {
            oJob.SetCreator(LineText(m_pCtrlCreator));
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // An error in any step skips the commit and also the renaming below, so the configurations
        // keep the old name.
        ABL::ReportDbError(*this, oError, true);
        return false;
    }
    if (strNewName == strOldName)
    {
        return true;
    }
    // Every application that works on this job follows it to its new name; one that works on
    // another job keeps that job, which a rename here does not touch.
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    for (unsigned short n = 0; n < poContainer->GetConfigCount(); ++n)
    {
        ConfigI* poConfig = poContainer->GetConfig(n);
        JobConfigI* poOther = poConfig == nullptr ? nullptr : poConfig->GetJobConfig();
        // Name, device and sub-kind must all match: a job of the same name on another device is a
        // different job.
        if (poOther != nullptr && poOther->GetJobInfo().GetJobName() == strOldName &&
            poOther->GetDevice() == poJobConfig->GetDevice() && poOther->GetJobSubKind() == poJobConfig->GetJobSubKind())
        {
            poOther->SetJobName(strNewName);
        }
    }
    // The system information is told separately, since the loop reaches only the configurations in
    // the container.
    ABL::AppSystemInfoC::Instance()->FollowRenamedJob(poJobConfig->GetDevice(), strOldName, strNewName);
    return true;
}
} // namespace CV
