/*
 * Moves a road job's name, description, creator and device between input lines and the models, and
 * checks the name. OnDialogActivated fills the lines and OnDialogDeactivated writes them back; a
 * new job starts from the toolkit model's texts, an existing one from its own info and header.
 * SetModel has to come before either. In edit mode CheckInput depends on the renamed flag and old
 * name that OnDialogDeactivated records.
 */
#include "GTK_RoadJobGeneralDialog.h"

#include "GTK_Model.h"
#include "GTK_RoadJobModel.h"

#include "ABL/JobManagementControllerC.h"
#include "ABLPorts/MemoryDeviceCtrlC.h"
#include "ABL/MessageC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "UTL/Report.h"

#include <memory>

namespace GTK
{
namespace
{
constexpr unsigned short EMPTY_LINE_SPACE = 16;
constexpr unsigned long TOK_DEVICE = 6518;

// Label token 0 leaves the line without a label, as the second description line needs. The input
// is limited to LINE_LENGTH characters, which SplitDescription also cuts by.
GUI::ComboLineCtrlC* NewTextLine(long lId, unsigned long ulLabelTok, bool bEmptyAllowed)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    if (ulLabelTok != 0)
    {
        poLine->SetLabel(0, ulLabelTok);
    }
    GUI::ComboLineStringInputC* poInput = poLine->GetStringInputCtrl();
    poInput->SetCharsCountMax(RoadJobGeneralDialogC::LINE_LENGTH);
    poInput->SetEmptyAllowed(bEmptyAllowed);
    return poLine;
}

// Whether a job of the device has that name, whatever its kind: the jobs of a device
// share one folder.
bool DeviceHasJob(unsigned long ulDevice, const StringC& strName)
{
    // The unique_ptr owns the connection and frees it on each way out. A null connection gives
    // false, and so does a database error, which is logged.
    const std::unique_ptr<ODM::DbConnectionC> poConnection(ABL::JobManagementControllerC::GetConnection(ulDevice, 0, 0));
    try
    {
        return poConnection != nullptr && poConnection->JobExists(strName);
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(UTL::LOG_Warning, "Exception catched (%ld)\n", oError.GetCode());
        return false;
    }
}
} // namespace

RoadJobGeneralDialogC::RoadJobGeneralDialogC(short nMode, const RoadJobPageTextsS& oTexts)
    : m_poName(NewTextLine(LINE_Name, oTexts.ulName, false)),
      m_poDescription1(NewTextLine(LINE_Description1, oTexts.ulDescription, true)),
      m_poDescription2(NewTextLine(LINE_Description2, 0, true)),
      m_poCreator(NewTextLine(LINE_Creator, oTexts.ulCreator, true)),
      m_nMode(nMode)
{
    AddCtrl(m_poName);
    InsertEmptyLine(EMPTY_LINE_SPACE);
    AddCtrl(m_poDescription1);
    AddCtrl(m_poDescription2);
    InsertEmptyLine(EMPTY_LINE_SPACE);
    AddCtrl(m_poCreator);
    // Only a new job gets a device line. In edit mode m_poDevice stays null, which is how the
    // other methods tell that there is no device to read.
    if (m_nMode == MODE_New)
    {
        InsertEmptyLine(EMPTY_LINE_SPACE);
        m_poDevice = new ABL::MemoryDeviceCtrlC(LINE_Device);
        m_poDevice->SetLabel(0, TOK_DEVICE);
        AddCtrl(m_poDevice);
    }
}

void RoadJobGeneralDialogC::SplitDescription(const StringC& strDescription, StringC& strFirst, StringC& strSecond)
{
    const std::wstring& str = strDescription.Std();
    const size_t nBreak = str.find(L'\n');
    if (str.size() <= LINE_LENGTH)
    {
        strFirst = strDescription;
        // Set explicitly, so that an earlier text in the caller's variable does not survive.
        strSecond = StringC();
    }
    else if (nBreak != std::wstring::npos && nBreak >= 1 && nBreak <= LINE_LENGTH)
    {
        strFirst = StringC(str.substr(0, nBreak));
        strSecond = StringC(str.substr(nBreak + 1, LINE_LENGTH));
    }
    else
    {
        // Without a usable feed the text is cut by length: of 40 characters, the first line gets 0
        // to 15, the second 16 to 31, and the last 8 are not shown.
        strFirst = StringC(str.substr(0, LINE_LENGTH));
        strSecond = StringC(str.substr(LINE_LENGTH, LINE_LENGTH));
    }
}

StringC RoadJobGeneralDialogC::LineText(const GUI::ComboLineCtrlC* poLine) const
{
    return poLine->GetStringInputCtrl()->GetString();
}

void RoadJobGeneralDialogC::SetLineText(GUI::ComboLineCtrlC* poLine, const StringC& strText)
{
    poLine->GetStringInputCtrl()->SetString(strText);
}

void RoadJobGeneralDialogC::OnDialogActivated()
{
    if (m_pRoadJobDataModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pRoadJobDataModel");
        return;
    }
    const GtkModelC* poGtkModel = m_pRoadJobDataModel->m_pGtkModel;
    const bool bNew = m_nMode == MODE_New;
    StringC strFirst, strSecond;
    // A new job's description comes from the toolkit model, an existing one's from its header;
    // both are split the same way.
    SplitDescription(bNew ? poGtkModel->m_strNewRoadJobDescription : m_pRoadJobDataModel->GetJobHeader()->GetDescription(),
                     strFirst, strSecond);
    SetLineText(m_poDescription1, strFirst);
    SetLineText(m_poDescription2, strSecond);
    if (bNew)
    {
        SetLineText(m_poName, poGtkModel->m_strNewRoadJobName);
        SetLineText(m_poCreator, poGtkModel->m_strNewRoadJobCreator);
        SetFocus(LINE_Name);
        if (m_poDevice != nullptr)
        {
            m_poDevice->SetSelectedMemDevice(m_pRoadJobDataModel->GetDevice());
        }
        return;
    }
    SetLineText(m_poName, m_pRoadJobDataModel->GetDbDatabaseInfo()->GetJobName());
    SetLineText(m_poCreator, m_pRoadJobDataModel->GetJobHeader()->GetCreator());
}

void RoadJobGeneralDialogC::OnDialogDeactivated()
{
    if (m_pRoadJobDataModel == nullptr)
    {
        return;
    }
    const StringC strName = LineText(m_poName);
    // Read before SetJobName below overwrites it, as the comparison and the old name both need the
    // previous value.
    const StringC strCurrent = m_pRoadJobDataModel->GetDbDatabaseInfo()->GetJobName();
    if (m_nMode == MODE_Edit && strName != strCurrent)
    {
        m_pRoadJobDataModel->SetRenamed(true);
        // Only the first rename records the old name. If A becomes B and later C, the old name
        // stays A.
        if (m_pRoadJobDataModel->GetOldName().IsEmpty())
        {
            m_pRoadJobDataModel->SetOldName(strCurrent);
        }
    }
    if (m_poDevice != nullptr)
    {
        m_pRoadJobDataModel->SetDevice(m_poDevice->GetSelectedMemDevice());
    }
    m_pRoadJobDataModel->GetDbDatabaseInfo()->SetJobName(strName);
    m_pRoadJobDataModel->GetJobHeader()->SetCreator(LineText(m_poCreator));
    // The feed is written even when the second line is empty. Two full lines give 16 + 1 + 16 = 33
    // characters, with the feed at index 16, where SplitDescription still finds it.
    m_pRoadJobDataModel->GetJobHeader()->SetDescription(LineText(m_poDescription1) + StringC(L"\n") +
                                                        LineText(m_poDescription2));
}

long RoadJobGeneralDialogC::Refuse(long lMessage, const StringC& strArgument, long& lFocusId)
{
    ABL::MessageC(lMessage, 0, strArgument).Show();
    return FocusName(lFocusId);
}

long RoadJobGeneralDialogC::RefuseName(const std::string& strFault, long& lFocusId)
{
    ABL::MessageC::ShowNameFault(strFault);
    return FocusName(lFocusId);
}

// Sets the focus, reports the same line to the caller, and returns CHECK_Refused so that both
// refusal methods can pass the result straight on.
long RoadJobGeneralDialogC::FocusName(long& lFocusId)
{
    SetFocus(LINE_Name);
    lFocusId = LINE_Name;
    return CHECK_Refused;
}

// The naming rules come first, so the device is asked only about a name that passes them. On
// acceptance lFocusId is left untouched.
long RoadJobGeneralDialogC::CheckNewName(const StringC& strName, unsigned long ulDevice, long& lFocusId)
{
    const std::string strFault = ODM::DbStorageC::GetNewJobNameFault(strName);
    if (!strFault.empty())
    {
        return RefuseName(strFault, lFocusId);
    }
    if (DeviceHasJob(ulDevice, strName))
    {
        return Refuse(ABL::MessageC::MSG_Exists, strName, lFocusId);
    }
    return CHECK_Accepted;
}

long RoadJobGeneralDialogC::CheckInput(long& lFocusId)
{
    if (m_pRoadJobDataModel == nullptr)
    {
        UTL_ASSERT_TEXT("m_pRoadJobDataModel");
        return CHECK_Refused;
    }
    const StringC strName = LineText(m_poName);
    if (m_nMode == MODE_New)
    {
        if (m_poDevice == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return CHECK_Refused;
        }
        return CheckNewName(strName, m_poDevice->GetSelectedMemDevice(), lFocusId);
    }
    // An unchanged name, or one changed back to the old one, skips the check. The device may still
    // hold this very job under that name, and the lookup would then refuse it as a duplicate.
    if (!m_pRoadJobDataModel->IsRenamed() || m_pRoadJobDataModel->GetOldName() == strName)
    {
        return CHECK_Accepted;
    }
    // The page has no device line in edit mode, so the device comes from the model.
    return CheckNewName(strName, m_pRoadJobDataModel->GetDevice(), lFocusId);
}
} // namespace GTK
