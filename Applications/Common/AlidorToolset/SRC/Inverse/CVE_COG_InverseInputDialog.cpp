/*
 * Shows the From and To point lines and, below them, the output lines that InverseLinesC builds.
 * StoreCtrls copies the ids shown into the model and UpdateCtrls brings the model's ids and
 * results back, so a caller stores first if the surveyor's choice is to last. The current point
 * line is noted both here and in the model, where the controller finds the target for a measured
 * point. Changes of direction format or coordinate order arrive through Execute.
 */
#include "CVE_COG_InverseInputDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "CVE_COG_InverseLines.h"
#include "CVE_COG_InverseModel.h"
#include "GUI/ConfigC.h"
#include "UTL/Report.h"

namespace CVE_COG
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_From = 167;
constexpr unsigned long TOK_To = 166;

ABL::DataManagementPointCtrlC* PointLine(long lId, unsigned long ulPrompt)
{
    auto* poLine = new ABL::DataManagementPointCtrlC(
        ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob), lId);
    poLine->SetLabel(EDITOR_TEXTS, ulPrompt);
    return poLine;
}
} // namespace

InverseInputDialogC::InverseInputDialogC() : m_lActivePointCtrl(InverseModelC::CTRL_PointFrom)
{
    // The lines exist before the notifiers are attached, since Execute works on them.
    CreateLines();
    GUI::ConfigC::Instance()->GetDirectionFormatNotifier().Attach(this);
    GUI::ConfigC::Instance()->GetCoordinateOrderNotifier().Attach(this);
}

InverseInputDialogC::~InverseInputDialogC()
{
    // The notifiers belong to the framework's configuration, not to the dialog; one left attached
    // could be called after its end.
    DetachAll();
}

void InverseInputDialogC::CreateLines()
{
    m_poFromLine = PointLine(InverseModelC::CTRL_PointFrom, TOK_From);
    AddCtrl(m_poFromLine);
    m_poToLine = PointLine(InverseModelC::CTRL_PointTo, TOK_To);
    AddCtrl(m_poToLine);
    InverseLinesC::AddResultLines(*this);
}

bool InverseInputDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<InverseModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

InverseModelC* InverseInputDialogC::GetInverseModel() const
{
    return dynamic_cast<InverseModelC*>(GetModel());
}

void InverseInputDialogC::Execute(long, long)
{
    // Two notifiers lead here; a call from any but the direction format's is taken as a new
    // coordinate order.
    if (GetNotifyingSubject() == &GUI::ConfigC::Instance()->GetDirectionFormatNotifier())
    {
        InverseLinesC::SetDirectionPrompt(*this);
    }
    else
    {
        InverseLinesC::ReorderDifferences(*this);
    }
}

void InverseInputDialogC::UpdateCtrls()
{
    const InverseModelC* poModel = GetInverseModel();
    if (poModel == nullptr)
    {
        return;
    }
    // Only a point that changed is taken again: taking one announces the change.
    for (ABL::DataManagementPointCtrlC* poLine : {m_poFromLine, m_poToLine})
    {
        const StringC& strId = poLine == m_poFromLine ? poModel->m_strPointFrom : poModel->m_strPointTo;
        if (poLine->GetShownText() != strId && !poLine->SelectPoint(strId, false))
        {
            // An id the line cannot select is replaced by an empty text, so that the earlier point
            // does not stay on show.
            poLine->OnTextEntered(StringC());
        }
    }
    InverseLinesC::Show(*this, InverseValuesS::Of(*poModel));
    GUI::StandardDialogC::UpdateCtrls();
}

void InverseInputDialogC::StoreCtrls()
{
    if (InverseModelC* poModel = GetInverseModel())
    {
        poModel->m_strPointFrom = m_poFromLine->GetShownText();
        poModel->m_strPointTo = m_poToLine->GetShownText();
    }
    GUI::StandardDialogC::StoreCtrls();
}

void InverseInputDialogC::SetCurrentLine(long lLineId)
{
    // Any id other than From's counts as To.
    m_lActivePointCtrl = lLineId == InverseModelC::CTRL_PointFrom ? InverseModelC::CTRL_PointFrom
                                                                   : InverseModelC::CTRL_PointTo;
    if (InverseModelC* poModel = GetInverseModel())
    {
        poModel->m_nActivePointCtrl = m_lActivePointCtrl;
    }
}

void InverseInputDialogC::OnDialogActivated()
{
    const InverseModelC* poModel = GetInverseModel();
    // A zero in the model stands for no line chosen; the dialog's own note then decides.
    const long lFocus = poModel != nullptr && poModel->m_nActivePointCtrl != 0 ? poModel->m_nActivePointCtrl
                                                                               : m_lActivePointCtrl;
    GUI::StandardDialogC::OnDialogActivated();
    // Comes after the base class's activation, so that this focus is the one that stays.
    SetFocus(lFocus);
}

void InverseInputDialogC::ClearResults()
{
    InverseLinesC::Clear(*this);
}
} // namespace CVE_COG
