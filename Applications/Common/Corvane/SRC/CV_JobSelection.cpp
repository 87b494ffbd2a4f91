#include "CV_JobSelection.h"

#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_TITLE_STAKE = 577;
constexpr unsigned long TOK_TITLE_CHECK = 1030;
constexpr long HELP_JOB_SELECTION = 477;
} // namespace

JobSelectionDialogC::JobSelectionDialogC()
{
    const bool bCheck = ConfigContainerC::Instance()->IsCheckSetoutActive();
    SetDialogNumber(DLG_JobSelection);
    SetTitle(StringC(ODM::DbApplicationC::AT_Corvane, bCheck ? TOK_TITLE_CHECK : TOK_TITLE_STAKE));
    SetHelpId(HELP_JOB_SELECTION);
}

JobSelectionControllerC::JobSelectionControllerC(bool bCheckIsMeasJobLocked, bool bCheckIsDataJobLocked)
    : m_bCheckIsMeasJobLocked(bCheckIsMeasJobLocked), m_bCheckIsDataJobLocked(bCheckIsDataJobLocked)
{
    UTL_VERIFY(AddDialog(DLG_JobSelection, new JobSelectionDialogC(), true));
    GUI::FKeyDef vFKDef;
    UTL_VERIFY(vFKDef.strLable.LoadTxt(0, K_CONT_TOK));
    SetFunctionKey(0, vFKDef);
}

void JobSelectionControllerC::OnF1Pressed()
{
    OnContinue();
}

void JobSelectionControllerC::OnContinue()
{
    UTL_VERIFY(Close(EC_KEY_CONT));
}
} // namespace CV
