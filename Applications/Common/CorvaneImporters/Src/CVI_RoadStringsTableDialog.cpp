#include "CVI_RoadStringsTableDialog.h"
#include "CVI_LayerHandler.h"
#include "CVI_RoadStringsListCtrl.h"

#include "ABL/ShowMessage.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long K_USE_TOK = 6701;
constexpr unsigned long TOK_USE_AS_CENTRELINE = 26;
constexpr unsigned long TOK_USE_ALL = 27;
constexpr unsigned long TOK_USE_NONE = 28;
constexpr unsigned long TOK_NO_CENTRELINE = 39;
constexpr long MSG_INCOMPLETE = 8657;
} // namespace

StringsListCtrl* RoadStringsTableDialog::CreateList(StringsListIteratorC* pListIterator) const
{
    return new RoadStringsListCtrl(pListIterator, TEXTS);
}

void RoadStringsTableDialog::SetupKeys()
{
    SetKey(4, 0, K_USE_TOK);
    SetKey(3, TEXTS, TOK_USE_AS_CENTRELINE);
    SetKey(9, TEXTS, TOK_USE_ALL);
    SetKey(10, TEXTS, TOK_USE_NONE);
}

int RoadStringsTableDialog::CheckData(GUI::BaseCtrlC*& pCtrlWrong)
{
    pCtrlWrong = nullptr;
    const LayerHandler* pModel = GetLayerHandler();
    if (pModel == nullptr || pModel->GetLayer()->AlignmentCollection.empty() || pModel->GetLayer()->GetCenterline())
    {
        return 0;
    }
    ABL::ShowMessage(0, MSG_INCOMPLETE, TEXTS, TOK_NO_CENTRELINE);
    return CHECK_Incomplete;
}

void RoadStringsTableDialog::OnF4Pressed()
{
    const LayerHandler* pModel = GetLayerHandler();
    if (pModel != nullptr && pModel->GetCentrelineIndex() == GetCurrentIndex())
    {
        return;
    }
    ForCurrentRow(&LayerHandler::SetCentreline);
}

void RoadStringsTableDialog::OnF5Pressed()
{
    const LayerHandler* pModel = GetLayerHandler();
    const int nIndex = GetCurrentIndex();
    if (pModel == nullptr || nIndex < 0)
    {
        ForCurrentRow(&LayerHandler::ActivateStringline);
        return;
    }
    const bool bUsed = pModel->GetLayer()->IsAlignmentActive(pModel->GetListed().at(static_cast<size_t>(nIndex)));
    ForCurrentRow(bUsed ? &LayerHandler::DeactivateStringline : &LayerHandler::ActivateStringline);
}

void RoadStringsTableDialog::OnShiftF4Pressed()
{
    if (LayerHandler* pModel = GetLayerHandler())
    {
        pModel->ActivateAll();
        UpdateCtrls();
    }
}

void RoadStringsTableDialog::OnShiftF5Pressed()
{
    if (LayerHandler* pModel = GetLayerHandler())
    {
        pModel->DeactivateAll();
        pModel->SetSelectedIndex(-1);
        UpdateCtrls();
    }
}
} // namespace CVI
