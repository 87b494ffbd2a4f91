/*
 * Turns the choice made after an incomplete series into an exit code for the parent controller.
 * Measuring choices close at once, while the two computing choices first go through
 * ComputeWithout, which prepares the sets model.
 */
#include "SOA_RemeasureControllerC.h"

#include "GUI/MessageDialogC.h"
#include "SOA_Defs.h"
#include "SOA_RemeasureDialogC.h"
#include "SOA_RemeasureModelC.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long M_SOA_CANNOT_REMOVE_INCOMPLETE_POINTS_TOK = 211;
constexpr long KIND_Information = 1;
} // namespace

RemeasureControllerC::RemeasureControllerC(SetsModelC* poSetsModel)
    : ChoiceControllerC(poSetsModel, new RemeasureDialogC())
{
}

void RemeasureControllerC::Setup()
{
    SetupChoice(new RemeasureModelC(), "AddDialog(DLG_Remeasure, m_pRemeasureDlg, true)", "SetModel(new RemeasureModelC)");
    ChoiceControllerC::Setup();
}

void RemeasureControllerC::OnF1Pressed()
{
    if (GetGModel() == nullptr || m_pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    const short nSelectedItem = GetChoice();
    switch (nSelectedItem)
    {
    case RemeasureDialogC::CI_MeasureMoreSets: Close(EC_MeasureMoreSets); break;
    // Has no exit code of its own and uses the ordinary continue code.
    case RemeasureDialogC::CI_RemeasureAllSets: Close(GUI::EC_KEY_CONT); break;
    // The count and the mode belong together: complete targets go with mode 2, complete sets with
    // mode 3.
    case RemeasureDialogC::CI_ComputeWithoutPoints: ComputeWithout(m_pSetsModel->GetCompleteTargetCount(), 2); break;
    case RemeasureDialogC::CI_ComputeWithoutSets: ComputeWithout(m_pSetsModel->GetCompleteSetCount(), 3); break;
    default:
        UTL_ASSERT_TEXT("(0 < nSelectedItem) && (nSelectedItem <= RemeasureDialogC::CI_ComputeWithoutSets)");
        break;
    }
}

void RemeasureControllerC::ComputeWithout(unsigned short unCompleteCount, unsigned long unCalcMode)
{
    // With no complete target or set nothing would be left to compute. The message is shown and
    // the page stays open, so another choice can be made; the calculation mode is unchanged.
    if (unCompleteCount == 0)
    {
        GUI::MessageDialogC oMessage;
        oMessage.SetMessageId(KIND_Information, ResultTexts::MSG_AtLeastOne);
        oMessage.SetText(StringC(APPL_TYPE, M_SOA_CANNOT_REMOVE_INCOMPLETE_POINTS_TOK));
        oMessage.Run();
        return;
    }
    m_pSetsModel->SetCalcMode(unCalcMode);
    // A false result is only reported; the page closes with EC_Compute all the same.
    if (!m_pSetsModel->SetIfUsingResults())
    {
        UTL_ASSERT_TEXT("m_pSetsModel->SetIfUsingResults()");
    }
    Close(EC_Compute);
}
} // namespace SOA
