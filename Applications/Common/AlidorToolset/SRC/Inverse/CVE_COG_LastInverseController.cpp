/*
 * Runs the list of stored inverses over one LastInverseModelC, which the table and the detail view
 * share. The constructor attaches the model first and sets up the keys and the table only when
 * that worked. F1 writes the current row's values into the model's taken fields and closes; F3
 * opens the detail view on the same model. The constructor reads no records: the model has no rows
 * until its ReadStoredResults is called.
 */
#include "CVE_COG_LastInverseController.h"

#include "CVE_COG_InverseLines.h"
#include "CVE_COG_LastInverseDynListCtrl.h"
#include "CVE_COG_LastInverseModel.h"
#include "CVE_COG_LastInverseTableDialog.h"
#include "CVE_COG_LastInverseViewController.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

namespace CVE_COG
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_View = 5021;
} // namespace

LastInverseControllerC::LastInverseControllerC()
{
    auto* poModel = new LastInverseModelC();
    // This reference keeps the model alive across SetModel whatever it answers; after Release the
    // table relies on the controller's hold on the model.
    poModel->AddRef();
    const bool bAttached = SetModel(poModel);
    poModel->Release();
    if (!bAttached)
    {
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(COMMON_TEXTS, TOK_Cont), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_F3, {StringC(COMMON_TEXTS, TOK_View), 0xFFFF, true, this});
    m_poTable = new LastInverseTableDialogC(poModel, this);
    AddDialog(DLG_Table, m_poTable, true);
}

bool LastInverseControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<LastInverseModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

LastInverseModelC* LastInverseControllerC::GetListModel() const
{
    return dynamic_cast<LastInverseModelC*>(GetModel());
}

void LastInverseControllerC::SetListLayout(bool bDistance)
{
    // No effect while the table is not the active dialog, or when the constructor stopped before
    // making it.
    if (m_poTable != nullptr && GetActiveDialogId() == DLG_Table)
    {
        m_poTable->GetList()->SetConfig(bDistance ? LastInverseDynListCtrl::LAYOUT_Distance
                                                  : LastInverseDynListCtrl::LAYOUT_Direction);
    }
}

void LastInverseControllerC::OnF1Pressed()
{
    LastInverseModelC* poModel = GetListModel();
    if (poModel == nullptr)
    {
        return;
    }
    const InverseResultRowC* poRow = poModel->GetCurrentRow();
    // Without a current row the direction and distance become 0.0 and the inclination undefined,
    // so nothing taken over earlier lingers in the model.
    poModel->m_dTakenBearing = poRow != nullptr ? poRow->dBearing : 0.0;
    poModel->m_dTakenHorizDist = poRow != nullptr ? poRow->dHorizDist : 0.0;
    poModel->m_dTakenGrade = poRow != nullptr ? InverseValuesS::Of(*poRow).UsableGrade() : GMP::UNDEFINED_DOUBLE;
    Close(GUI::EC_KEY_CONT);
}

void LastInverseControllerC::OnF3Pressed()
{
    LastInverseModelC* poModel = GetListModel();
    if (poModel == nullptr || !poModel->HasRows())
    {
        return;
    }
    if (GetActiveDialogId() != DLG_Table)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poView == nullptr)
    {
        m_poView = new LastInverseViewControllerC(poModel);
        if (!AddController(CTL_View, m_poView, false))
        {
            UTL_ASSERT_TEXT("AddController(1, pViewController, false)");
            // Null again, so that the next F3 makes a new view instead of activating one that was
            // not added.
            m_poView = nullptr;
            return;
        }
    }
    if (!SetActiveController(CTL_View, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(1, true)");
    }
}

// The detail view is made anew for the next F3: the base removes it.
void LastInverseControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId == CTL_View)
    {
        // Cleared before the base call, which leaves the old pointer unusable.
        m_poView = nullptr;
    }
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace CVE_COG
