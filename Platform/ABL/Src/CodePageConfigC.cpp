/*
 * Builds a page for editing a point's code, with the description of the typed code below it.
 * CreateCodeController must come first, as it sets the point and both lines. Then
 * CheckAndStoreCodeData takes the typed text into m_strCode, and StoreCodeData writes that member
 * to the job. m_strStoredCode holds what the job has, which is how a change is detected.
 */
#include "ABL/CodePageConfigC.h"

#include "ABL/CodeDescriptionLineC.h"
#include "ABL/CodeList.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ControllerC.h"
#include "GUI/StandardDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"

namespace ABL
{
namespace
{
// A page of its own; its keys are those of the controller it is shown in.
class CodePageControllerC : public GUI::ControllerC
{
public:
    bool TestControllerFlags(unsigned long ulFlag) const override { return (ulFlag & CF_Page) != 0; }
};
} // namespace

CodePageConfigC::CodePageConfigC() : m_oCodeObserver(this, &CodePageConfigC::OnCodeEntered) {}

GUI::ControllerC* CodePageConfigC::CreateCodeController(const ODM::DbObjectC& oPoint, long, long)
{
    ODM::DbPointS oStored;
    // Leaves before any member is set, so a failed call keeps the point and lines of an earlier
    // page.
    if (oPoint.IsNull() || !oPoint.GetDatabase()->LoadPoint(oPoint, oStored))
    {
        return nullptr;
    }
    m_oPoint = oPoint;
    m_strStoredCode = oStored.m_strCode;
    m_strCode = oStored.m_strCode;
    auto* poDialog = new GUI::StandardDialogC();
    m_poCodeLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Code);
    m_poCodeLine->SetLabel(0, TITLE_TOK);
    m_poCodeLine->GetStringInputCtrl()->SetCharsCountMax(ODM::DB_MAX_POINT_CODE_CHARS);
    m_poCodeLine->GetStringInputCtrl()->SetString(m_strCode);
    // Attached after the stored code is filled in, so that this first text cannot reach
    // OnCodeEntered as an entry by the user.
    m_poCodeLine->GetSubject().Attach(&m_oCodeObserver);
    poDialog->AddCtrl(m_poCodeLine);
    m_poDescriptionLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, LINE_Description);
    m_poDescriptionLine->SetLabel(0, CodeDescriptionLineC::LABEL_TOK);
    m_poDescriptionLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    poDialog->AddCtrl(m_poDescriptionLine);
    // Needs m_oPoint and both lines, hence its place after them.
    ShowDescription();
    auto* poController = new CodePageControllerC();
    poController->AddDialog(DLG_Code, poDialog, true);
    return poController;
}

// Compares the text on the line, not m_strCode, so a change shows before CheckAndStoreCodeData has
// run; without a page there is none.
bool CodePageConfigC::IsCodeDataChanged() const
{
    return m_poCodeLine != nullptr && m_poCodeLine->GetStringInputCtrl()->GetString() != m_strStoredCode;
}

bool CodePageConfigC::CheckAndStoreCodeData()
{
    if (m_poCodeLine == nullptr)
    {
        return true;
    }
    // The line takes no more characters than a point keeps.
    m_strCode = m_poCodeLine->GetStringInputCtrl()->GetString();
    return true;
}

bool CodePageConfigC::StoreCodeData()
{
    if (m_oPoint.IsNull())
    {
        return false;
    }
    ODM::DbDatabaseC* poJob = m_oPoint.GetDatabase();
    ODM::DbPointS oPoint;
    // Loads the point afresh and replaces only its code, so other values changed since the page
    // was created are not overwritten with old ones.
    if (!poJob->LoadPoint(m_oPoint, oPoint))
    {
        return false;
    }
    oPoint.m_strCode = m_strCode;
    poJob->UpdatePoint(m_oPoint, oPoint);
    // From here on IsCodeDataChanged compares with the new code, and reports no change until the
    // text differs again.
    m_strStoredCode = m_strCode;
    return true;
}

void CodePageConfigC::OnCodeEntered(long lEventId, long lArgument)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ValueEntered)
    {
        return;
    }
    // The description is brought up to date before the observers are told, so they find the page
    // consistent.
    ShowDescription();
    m_oChangeSubject.Notify(lEventId, lArgument);
}

void CodePageConfigC::ShowDescription()
{
    if (m_poCodeLine == nullptr || m_poDescriptionLine == nullptr)
    {
        return;
    }
    CodeS oCode;
    try
    {
        ODM::DbDatabaseC* poJob = m_oPoint.GetDatabase();
        const StringC strName = m_poCodeLine->GetStringInputCtrl()->GetString();
        // Tries the thematic types in rising order and stops at the first that has the name. A
        // failed LoadCode leaves oCode.strName empty, which keeps the loop going; if no type
        // matches, the description line is cleared.
        for (long lType = CodeS::TYPE_FirstThematic; lType <= CodeS::TYPE_LastThematic && oCode.strName.IsEmpty(); ++lType)
        {
            LoadCode(FindCode(strName, lType, poJob), oCode);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, false);
    }
    m_poDescriptionLine->GetStringInputCtrl()->SetString(oCode.strDescription);
}
} // namespace ABL
