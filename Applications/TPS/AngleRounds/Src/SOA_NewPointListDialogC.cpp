/*
 * Shows an info text and one input line, and keeps the name apart from the control. The name
 * changes in two ways, by SetGroupName from the controller and by the line's value-entered event;
 * GetGroupName returns the kept copy.
 */
#include "SOA_NewPointListDialogC.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_Defs.h"
#include "SOA_PointGroupTexts.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr long DIALOG_NUMBER = 412;
constexpr unsigned short TEXT_WIDTH = 320;
constexpr unsigned short EMPTY_LINE = 16;
} // namespace

NewPointListDialogC::NewPointListDialogC() : m_oObserver(this, &NewPointListDialogC::OnNameEvent)
{
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_NewGroupTitle));
    SetDialogNumber(DIALOG_NUMBER);
    AddCtrl(new GUI::TextCtrlC(0, 0, TEXT_WIDTH, StringC(APPL_TYPE, PointGroupTexts::TXT_NewGroupInfo)));
    InsertEmptyLine(EMPTY_LINE);
    m_poNameLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, ID_Name);
    m_poNameLine->SetLabel(APPL_TYPE, PointGroupTexts::TXT_GroupName);
    if (!m_poNameLine->GetStringInputCtrl()->SetCharsCountMax(MAX_NAME_CHARS))
    {
        UTL_ASSERT_TEXT("m_poNameLine->GetStringInputCtrl()->SetCharsCountMax(16)");
    }
    AddCtrl(m_poNameLine);
    // The line must exist before the observer can be attached to its subject.
    m_poNameLine->GetSubject().Attach(&m_oObserver);
}

// Detaching first keeps the name line from notifying a page that is already being destroyed.
NewPointListDialogC::~NewPointListDialogC() { m_oObserver.DetachAll(); }

void NewPointListDialogC::SetGroupName(const StringC& strName)
{
    // Setting the copy directly means that a proposal accepted without any typing is returned as
    // well.
    m_strGroupName = strName;
    m_poNameLine->GetStringInputCtrl()->SetString(strName);
}

void NewPointListDialogC::OnNameEvent(long lEvent, long lArgument)
{
    if (lEvent == GUI::BaseCtrlC::EVT_ValueEntered && lArgument == ID_Name)
    {
        m_strGroupName = m_poNameLine->GetStringInputCtrl()->GetString();
    }
}
} // namespace SOA
