/*
 * Edits the quality checks of the configuration: a horizontal and a vertical check, each with a
 * tolerance, and whether the end point is to be confirmed. The configuration holds the two checks
 * as one number, which UpdateCtrls splits into two boxes and StoreCtrls puts together again.
 * Ticking a box calls its command, which opens or locks the tolerance line that belongs to it.
 */
#include "CVE_QualityDialog.h"

#include "CVE_ConfigModel.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long APPL_TYPE = ConfigModelC::APPL_TYPE;
constexpr unsigned short LINE_WIDTH = 320;
constexpr unsigned short LINE_SPACE = 16;
constexpr unsigned long TOK_Title = 125;
constexpr long HELP_ID = 388;
constexpr unsigned long TOK_HzCheck = 126;
constexpr unsigned long TOK_HzTolerance = 127;
constexpr unsigned long TOK_VtCheck = 334;
constexpr unsigned long TOK_VtTolerance = 337;
constexpr unsigned long TOK_ConfirmEndPoint = 128;
// 45 degrees in radians (pi / 4), so the tolerances in the configuration are radians as well.
constexpr double MAX_TOLERANCE = 0.785398;
constexpr unsigned short TOLERANCE_DECIMALS = 4;

// Both checks in one stored number. These values are kept in the configuration, so changing them
// would alter the meaning of settings already stored.
enum QualityChecksE : short
{
    QC_Both = 1,
    QC_HzOnly = 2,
    QC_VtOnly = 3,
    QC_None = 4
};

GUI::ComboLineNumberInputC* NumberOf(GUI::ComboLineCtrlC* poLine)
{
    return dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
}

void EnableLine(GUI::ComboLineCtrlC* poLine, bool bEnable)
{
    poLine->SetCtrlState(bEnable ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
}

// A line for an angle of 0 to 45 degrees under the prompt of the editor's text.
GUI::ComboLineCtrlC* NewToleranceLine(long lId, unsigned long ulPromptTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Angle, lId);
    auto* poInput = new GUI::ComboLineNumberInputC(TOLERANCE_DECIMALS, false, GUI::ComboLineNumberInputC::Q_Angle);
    poInput->SetRange(0.0, MAX_TOLERANCE);
    // If the line refuses the input, it has not taken it over, so the input is deleted here.
    if (!poLine->SetInputCtrl(poInput, GUI::ComboLineCtrlC::IC_Angle))
    {
        delete poInput;
    }
    poLine->SetLabel(StringC(APPL_TYPE, ulPromptTok));
    return poLine;
}
} // namespace

QualityDialogC::QualityDialogC(ConfigModelC* poConfig)
{
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    SetHelpId(HELP_ID);
    m_pHzCheck = new GUI::CheckBoxCtrlC(CTRL_HzCheck, LINE_WIDTH, StringC(APPL_TYPE, TOK_HzCheck));
    AddCtrl(m_pHzCheck);
    m_pHzTolerance = NewToleranceLine(CTRL_HzTolerance, TOK_HzTolerance);
    AddCtrl(m_pHzTolerance);
    InsertEmptyLine(LINE_SPACE);
    m_pVtCheck = new GUI::CheckBoxCtrlC(CTRL_VtCheck, LINE_WIDTH, StringC(APPL_TYPE, TOK_VtCheck));
    AddCtrl(m_pVtCheck);
    m_pVtTolerance = NewToleranceLine(CTRL_VtTolerance, TOK_VtTolerance);
    AddCtrl(m_pVtTolerance);
    InsertEmptyLine(LINE_SPACE);
    InsertEmptyLine(LINE_SPACE);
    m_pConfirmEndPoint =
        new GUI::CheckBoxCtrlC(CTRL_ConfirmEndPoint, LINE_WIDTH, StringC(APPL_TYPE, TOK_ConfirmEndPoint));
    AddCtrl(m_pConfirmEndPoint);
    // The commands are attached once both tolerance lines exist, because their handlers use those
    // lines.
    m_pHzCheck->GetSubject().Attach(&m_oHzCheckCommand);
    m_pVtCheck->GetSubject().Attach(&m_oVtCheckCommand);
    // Comes last, since SetModel fills the controls through UpdateCtrls and all of them must exist
    // by then.
    SetModel(poConfig);
}

// A model that is no configuration, null included, is refused and the one held before stays.
bool QualityDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<ConfigModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bSet = GUI::ModelHandlerC::SetModel(poModel);
    UpdateCtrls();
    return bSet;
}

void QualityDialogC::UpdateCtrls()
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(GetModel());
    if (poConfig == nullptr)
    {
        return;
    }
    const short nChecks = poConfig->m_nQualityChecks;
    // The number 2 ticks only the horizontal box and 3 only the vertical one. A number outside 1
    // to 4 ticks neither, just as 4 does.
    m_pHzCheck->SetChecked(nChecks == QC_Both || nChecks == QC_HzOnly);
    NumberOf(m_pHzTolerance)->SetValue(poConfig->m_dHzCheckTolerance);
    m_pVtCheck->SetChecked(nChecks == QC_Both || nChecks == QC_VtOnly);
    NumberOf(m_pVtTolerance)->SetValue(poConfig->m_dVtCheckTolerance);
    m_pConfirmEndPoint->SetChecked(poConfig->m_bConfirmEndPoint);
    // Called directly so that the tolerance lines match the boxes even if setting a box by code
    // notifies nobody. The arguments are not used.
    OnHzCheckChanged(0, 0);
    OnVtCheckChanged(0, 0);
    GUI::StandardDialogC::UpdateCtrls();
}

void QualityDialogC::OnHzCheckChanged(long, long)
{
    EnableLine(m_pHzTolerance, m_pHzCheck->IsChecked());
}

void QualityDialogC::OnVtCheckChanged(long, long)
{
    EnableLine(m_pVtTolerance, m_pVtCheck->IsChecked());
}

void QualityDialogC::StoreCtrls()
{
    auto* poConfig = dynamic_cast<ConfigModelC*>(GetModel());
    if (poConfig != nullptr)
    {
        poConfig->SetModified(true);
        const bool bHz = m_pHzCheck->IsChecked();
        const bool bVt = m_pVtCheck->IsChecked();
        // The reverse of UpdateCtrls: horizontal ticked and vertical not gives 2, neither gives 4.
        poConfig->m_nQualityChecks = bHz ? (bVt ? QC_Both : QC_HzOnly) : (bVt ? QC_VtOnly : QC_None);
        // Tolerances are stored even when their check is off, so the value is there again when the
        // check is switched back on.
        poConfig->m_dHzCheckTolerance = NumberOf(m_pHzTolerance)->GetValue();
        poConfig->m_dVtCheckTolerance = NumberOf(m_pVtTolerance)->GetValue();
        poConfig->m_bConfirmEndPoint = m_pConfirmEndPoint->IsChecked();
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CVE
