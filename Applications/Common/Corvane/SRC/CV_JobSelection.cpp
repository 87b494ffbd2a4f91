#include "CV_JobSelection.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr long HELP_JOB_SELECTION = 477;
} // namespace

JobSelectionDialogC::JobSelectionDialogC()
{
    SetDialogNumber(DLG_JobSelection);
    SetTitle(GetPanelTitle(DLG_JobSelection));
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
