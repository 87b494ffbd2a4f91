/*
 * Fills the task page with the entries for surveying or staking and selects the model's current
 * task when the page is activated. Two tables supply the texts, pictures and task of each entry;
 * the application mode chooses the table, the active measuring system the picture. An entry's id
 * is its task number, so the id selected on the page can be read back directly as the task.
 */
#include "REF_SelectTaskDialog.h"

#include "REF_ConfigModel.h"
#include "REF_RefLineModel.h"

#include "ABL/SystemStateC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr unsigned long TOK_LABEL = 274;
constexpr unsigned long TOK_TITLE_STAKE = 284;
constexpr unsigned long TOK_TITLE_SURVEY = 285;
constexpr long DIALOG_NUMBER = 430;
constexpr long BMP_BACKGROUND = 803;

// One of the two pictures is shown: the survey entry with text 286 uses 804 with TPS active and
// 815 otherwise. A task has to fit a short and not be negative, since SelectTaskControllerC takes
// a negative id as no choice.
struct TaskEntryS
{
    unsigned long ulText;
    unsigned long ulPrompt;
    long lTpsPicture;
    long lGpsPicture;
    long lTask;
};
constexpr TaskEntryS SURVEY_TASKS[] = {
    {286, 133, 804, 815, ConfigModelC::TSK_MEAS_TO_LINE},
    {287, 275, 806, 817, ConfigModelC::TSK_MEAS_LINE_SLOPE},
    {288, 300, 805, 816, ConfigModelC::TSK_MEAS_SEGMENT},
    {289, 301, 807, 818, ConfigModelC::TSK_MEAS_SEGMENT_SLOPE},
    {373, 375, 808, 819, ConfigModelC::TSK_MEAS_QUICKLINE},
};
// Tasks that share a text with the survey table have prompts of their own: 286 goes with 134 here
// and with 133 there.
constexpr TaskEntryS STAKE_TASKS[] = {
    {286, 134, 809, 820, ConfigModelC::TSK_STAKE_TO_LINE},
    {287, 279, 811, 822, ConfigModelC::TSK_STAKE_LINE_SLOPE},
    {290, 135, 813, 824, ConfigModelC::TSK_GRIDSTAKE_LINE},
    {288, 298, 810, 821, ConfigModelC::TSK_STAKE_SEGMENT},
    {289, 299, 812, 823, ConfigModelC::TSK_STAKE_SEGMENT_SLOPE},
    {373, 374, 814, 825, ConfigModelC::TSK_STAKE_QUICKLINE},
};
constexpr int MEAS_SYS_TPS = 2;
} // namespace

SelectTaskDialogC::SelectTaskDialogC(long lTextModule, RefLineModelC* poModel, bool bStake)
    : GUI::BitmapTextSelectDialogC(LINE_Task, lTextModule, TOK_LABEL)
{
    SetTitle(StringC(lTextModule, bStake ? TOK_TITLE_STAKE : TOK_TITLE_SURVEY));
    // Without a model the page keeps its title but gets no entries.
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetDialogNumber(DIALOG_NUMBER);
    const bool bTps = ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_TPS);
    const auto oAdd = [&](const TaskEntryS& oEntry)
    {
        if (AddEntry(StringC(lTextModule, oEntry.ulText), StringC(lTextModule, oEntry.ulPrompt),
                     bTps ? oEntry.lTpsPicture : oEntry.lGpsPicture, BMP_BACKGROUND,
                     static_cast<short>(oEntry.lTask)) == GUI::ComboBoxDynCtrlC::NO_ENTRY)
        {
            UTL_ASSERT_TEXT("AddItem(StringC(ulTxtAppId, V_RL_TASK_TOK), StringC(ulTxtAppId, P_RL_TASK_TOK), "
                            "lBitmap, RSC::BitmapManagerC::REF_TSK_BACKGROUND, eTask)");
        }
    };
    // Mode 0 takes the survey table, any other mode the stake table.
    if (poModel->GetApplMode() == 0)
    {
        for (const TaskEntryS& oEntry : SURVEY_TASKS)
        {
            oAdd(oEntry);
        }
    }
    else
    {
        for (const TaskEntryS& oEntry : STAKE_TASKS)
        {
            oAdd(oEntry);
        }
    }
}

void SelectTaskDialogC::OnDialogActivated()
{
    const RefLineModelC* poModel = dynamic_cast<RefLineModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else
    {
        // The selection is set before the base activation, which runs even without a model.
        SetSelectedId(static_cast<short>(poModel->GetTask()));
    }
    GUI::BitmapTextSelectDialogC::OnDialogActivated();
}
} // namespace REF
