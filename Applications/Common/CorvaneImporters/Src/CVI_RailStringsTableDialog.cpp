#include "CVI_RailStringsTableDialog.h"
#include "CVI_LayerHandler.h"
#include "CVI_RailStringsListCtrl.h"

#include "ABL/ShowMessage.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long TOK_CHAINAGE_CENTRELINE = 67;
constexpr unsigned long TOK_TRACK_CENTRELINE = 68;
constexpr unsigned long TOK_RAIL_LEFT = 69;
constexpr unsigned long TOK_RAIL_RIGHT = 70;
constexpr unsigned long TOK_NO_TRACK_CENTRELINE = 72;
constexpr unsigned long K_OK_TOK = 5457;
constexpr long MSG_INCOMPLETE = 8657;
} // namespace

StringsListCtrl* RailStringsTableDialog::CreateList(StringsListIteratorC* pListIterator) const
{
    return new RailStringsListCtrl(pListIterator, TEXTS);
}

bool RailStringsTableDialog::AreTrackKeysOffered() const
{
    const LayerHandler* pModel = GetLayerHandler();
    return pModel != nullptr && !pModel->GetLayer()->IsCrossSectionLayer();
}

void RailStringsTableDialog::SetupKeys()
{
    SetKey(1, TEXTS, TOK_CHAINAGE_CENTRELINE);
    if (AreTrackKeysOffered())
    {
        SetKey(2, TEXTS, TOK_TRACK_CENTRELINE);
        SetKey(3, TEXTS, TOK_RAIL_LEFT);
        SetKey(4, TEXTS, TOK_RAIL_RIGHT);
    }
}

int RailStringsTableDialog::CheckData(GUI::BaseCtrlC*& pCtrlWrong)
{
    pCtrlWrong = nullptr;
    const LayerHandler* pModel = GetLayerHandler();
    if (pModel == nullptr || pModel->GetLayer()->GetCenterline())
    {
        return 0;
    }
    ABL::ShowMessage(0, MSG_INCOMPLETE,
                     StringC::Format(StringC(TEXTS, TOK_NO_TRACK_CENTRELINE).GetWStr(), StringC(TEXTS, TOK_TRACK_CENTRELINE).GetWStr(),
                                     StringC(0, K_OK_TOK).GetWStr()));
    return CHECK_Incomplete;
}

void RailStringsTableDialog::OnF2Pressed() { ForCurrentRow(&LayerHandler::SetChainageCentreline); }

void RailStringsTableDialog::OnF3Pressed()
{
    if (AreTrackKeysOffered())
    {
        ForCurrentRow(&LayerHandler::SetTrackCentreline);
    }
}

void RailStringsTableDialog::OnF4Pressed()
{
    if (AreTrackKeysOffered())
    {
        ForCurrentRow(&LayerHandler::SetRailLeft);
    }
}

void RailStringsTableDialog::OnF5Pressed()
{
    if (AreTrackKeysOffered())
    {
        ForCurrentRow(&LayerHandler::SetRailRight);
    }
}
} // namespace CVI
