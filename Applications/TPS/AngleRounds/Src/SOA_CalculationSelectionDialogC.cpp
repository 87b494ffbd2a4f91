/*
 * Shows the four choices that follow a series of sets, beginning with more sets selected. The
 * title first carries the point group's name; once a set count is known, Refresh replaces it with
 * the results title and fills the information line.
 */
#include "SOA_CalculationSelectionDialogC.h"

#include "GUI/RadioButtonCtrlC.h"
#include "GUI/TextCtrlC.h"
#include "SOA_Defs.h"

namespace SOA
{
namespace
{
constexpr long HELP_CalculationSelection = 679;
constexpr unsigned long TXT_Title = 130;
constexpr unsigned long TXT_SetsMeasured = 134;
constexpr unsigned long TXT_ResultsTitle = 193;
constexpr unsigned long L_SOA_EXIT_TOK = 135;
constexpr unsigned long L_SOA_MEASURE_MORE_SETS_TOK = 137;
constexpr unsigned long P_SOA_VIEW_MANAGE_RESULTS_TOK = 196;
constexpr unsigned long P_SOA_COMPUTE_POINTS_RESULTS_TOK = 197;
} // namespace

// The texts stand in the order of ChoiceE, from 1 for more sets to 4 for the exit.
CalculationSelectionDialogC::CalculationSelectionDialogC()
    : ChoiceDialogC(HELP_CalculationSelection, {L_SOA_MEASURE_MORE_SETS_TOK, P_SOA_VIEW_MANAGE_RESULTS_TOK,
                                                P_SOA_COMPUTE_POINTS_RESULTS_TOK, L_SOA_EXIT_TOK})
{
    GetChoice(DS_MeasureMoreSets)->Select();
}

void CalculationSelectionDialogC::OnDialogCreated()
{
    SetTitle(StringC::Format(L"%s %s", StringC(APPL_TYPE, TXT_Title).GetWStr(), m_strTitleSuffix.GetWStr()));
    ChoiceDialogC::OnDialogCreated();
}

void CalculationSelectionDialogC::Refresh()
{
    // A count of 0 leaves the title and information line as they are.
    if (m_unSetCount != 0)
    {
        SetTitle(StringC(APPL_TYPE, TXT_ResultsTitle));
        GetInfoLine()->SetText(
            StringC::Format(StringC(APPL_TYPE, TXT_SetsMeasured).GetWStr(), static_cast<unsigned>(m_unSetCount)));
    }
    ChoiceDialogC::Refresh();
}
} // namespace SOA
