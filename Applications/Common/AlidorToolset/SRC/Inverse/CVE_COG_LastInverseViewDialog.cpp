/*
 * Creates the dialog's lines once, in the constructor, and fills them from the model's current row
 * each time UpdateCtrls runs. The constructor also attaches the dialog to two notifiers of the
 * shared GUI configuration. Their notifications arrive in Execute, which adapts the direction
 * prompt or the order of the differences without reading the row again.
 */
#include "CVE_COG_LastInverseViewDialog.h"

#include "CVE_COG_InverseLines.h"
#include "CVE_COG_LastInverseModel.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/ConfigC.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_From = 167;
constexpr unsigned long TOK_To = 166;

GUI::ComboLineCtrlC* PointLine(long lId, unsigned long ulPrompt)
{
    auto* poLine = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, lId);
    poLine->SetLabel(EDITOR_TEXTS, ulPrompt);
    poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    return poLine;
}

void ShowText(GUI::StandardDialogC& oDialog, long lId, const StringC& strText)
{
    // An id without a control, or with one of another type, is passed over in silence.
    if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(oDialog.GetCtrl(lId)))
    {
        poLine->GetStringInputCtrl()->SetString(strText);
    }
}
} // namespace

LastInverseViewDialogC::LastInverseViewDialogC(GUI::ModelC* poModel)
{
    GUI::ModelHandlerC::SetModel(poModel);
    AddCtrl(PointLine(CTRL_From, TOK_From));
    AddCtrl(PointLine(CTRL_To, TOK_To));
    InverseLinesC::AddResultLines(*this);
    GUI::ConfigC::Instance()->GetDirectionFormatNotifier().Attach(this);
    GUI::ConfigC::Instance()->GetCoordinateOrderNotifier().Attach(this);
}

LastInverseViewDialogC::~LastInverseViewDialogC()
{
    // The notifiers belong to the configuration instance, so they must not keep a pointer to a
    // destroyed dialog.
    DetachAll();
}

void LastInverseViewDialogC::Execute(long, long)
{
    // Two subjects are attached, so whatever is not the direction format is taken as the
    // coordinate order; a third one would need its own branch.
    if (GetNotifyingSubject() == &GUI::ConfigC::Instance()->GetDirectionFormatNotifier())
    {
        InverseLinesC::SetDirectionPrompt(*this);
    }
    else
    {
        InverseLinesC::ReorderDifferences(*this);
    }
}

void LastInverseViewDialogC::UpdateCtrls()
{
    const auto* poModel = dynamic_cast<const LastInverseModelC*>(GetModel());
    const InverseResultRowC* poRow = poModel != nullptr ? poModel->GetCurrentRow() : nullptr;
    // Without a current row the lines keep the text they had.
    if (poRow != nullptr)
    {
        ShowText(*this, CTRL_From, poRow->strPointFrom);
        ShowText(*this, CTRL_To, poRow->strPointTo);
        InverseLinesC::Show(*this, InverseValuesS::Of(*poRow));
    }
    GUI::StandardDialogC::UpdateCtrls();
}
} // namespace CVE_COG
