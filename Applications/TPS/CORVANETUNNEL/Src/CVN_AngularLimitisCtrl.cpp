#include "CVN_AngularLimitisCtrl.h"

#include "ABL/IdGeneratorC.h"
#include "CPI/IdModes.h"
#include "CVN_AngularLimitsDynListCtrl.h"
#include "CVN_AngularLimitsIterator.h"
#include "CVN_AngularLimitsModel.h"
#include "CVN_AngularLimitsTableDlg.h"
#include "CVN_MeasLimitsCtrl.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_New = 5538;
constexpr unsigned long TOK_TitleNew = 753;
constexpr unsigned long TOK_TitleEdit = 754;
constexpr unsigned long TOK_NoSector = 902;
constexpr unsigned long TOK_NoActiveSector = 903;

void ShowInfo(unsigned long ulToken)
{
    GUI::MessageDialogC oBox;
    oBox.SetMessageId(1, 0);
    oBox.SetText(StringC(TEXTS, ulToken));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}
} // namespace

AngularLimitisCtrlC::AngularLimitisCtrlC(AngularLimitsModelC* poModel)
    : m_pGeneratorPtId(std::make_unique<ABL::IdGeneratorC>(4, nullptr, nullptr))
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pAngLimitModel");
        return;
    }
    // A failed read is reported by the model; the table shows what it read.
    poModel->ReadAngLimitsFromJbx();
    poModel->GetAngLimitsListIterator()->GoToEnd(false);
    m_poAngLimitsTableDlg = new AngularLimitsTableDlgC(poModel);
    m_poAngLimitsTableDlg->SetController(this);
    if (!AddDialog(DLG_Table, m_poAngLimitsTableDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(1, m_pAngLimitsTableDlg, true)");
        m_poAngLimitsTableDlg = nullptr;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(0, TOK_New));
}

AngularLimitisCtrlC::~AngularLimitisCtrlC() = default;

AngularLimitsModelC* AngularLimitisCtrlC::Model() const
{
    return dynamic_cast<AngularLimitsModelC*>(GetModel());
}

void AngularLimitisCtrlC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    if (m_poAngLimitsTableDlg != nullptr)
    {
        m_poAngLimitsTableDlg->UpdateFunctionKeys();
    }
}

bool AngularLimitisCtrlC::CheckSectors()
{
    const AngularLimitsModelC* poModel = Model();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (poModel->GetSectors().empty())
    {
        ShowInfo(TOK_NoSector);
        return false;
    }
    for (const AngularSectorC& oSector : poModel->GetSectors())
    {
        if (oSector.m_bActive)
        {
            return true;
        }
    }
    ShowInfo(TOK_NoActiveSector);
    return false;
}

void AngularLimitisCtrlC::OnF1Pressed()
{
    if (CheckSectors())
    {
        Close(EXIT_Continue);
    }
}

void AngularLimitisCtrlC::OnF2Pressed()
{
    AngularLimitsModelC* poModel = Model();
    if (poModel == nullptr)
    {
        return;
    }
    // The name after the last sector in the list's order, not the greatest.
    const std::vector<AngularSectorC>& vecSectors = poModel->GetSectors();
    const AngularSectorC oLast = vecSectors.empty() ? AngularSectorC() : vecSectors.back();
    StringC strId = oLast.m_strName;
    if (!strId.IsEmpty() && !GetGeneratorId()->SetCurrentPtID(strId, CPI::modeRemainRunning))
    {
        UTL_ASSERT_TEXT("GetGeneratorId()->SetCurrentPtID( strId , CPI::modeRemainRunning )");
    }
    if (!GetGeneratorId()->GetNextPtID(strId))
    {
        UTL_ASSERT_TEXT("GetGeneratorId()->GetNextPtID( strId )");
    }
    poModel->ResetCurrentAngLimit();
    poModel->SetLimitId(strId);
    poModel->SetMeasStatus(true);
    poModel->SetEditMode(AngularLimitsModelC::EDIT_New);
    if (!vecSectors.empty())
    {
        poModel->SetDistIncrement(oLast.m_dDistIncrement);
    }
    StartEntry(CTL_NewSector, TOK_TitleNew);
}

void AngularLimitisCtrlC::OnF3Pressed()
{
    AngularLimitsModelC* poModel = Model();
    AngularSectorC oSector;
    if (poModel == nullptr || m_poAngLimitsTableDlg == nullptr ||
        m_poAngLimitsTableDlg->GetDynListCtrl()->GetIterator() == nullptr ||
        !m_poAngLimitsTableDlg->GetDynListCtrl()->GetIterator()->GetCurrentSector(oSector))
    {
        return;
    }
    poModel->SetCurrentAngLimit(oSector);
    poModel->SetEditMode(AngularLimitsModelC::EDIT_Existing);
    StartEntry(CTL_EditSector, TOK_TitleEdit);
}

void AngularLimitisCtrlC::StartEntry(long lId, unsigned long ulTitle)
{
    auto* poEntry = new MeasLimitsCtrlC(Model());
    poEntry->SetTitle(StringC(TEXTS, ulTitle));
    if (!AddController(lId, poEntry, false))
    {
        UTL_ASSERT_TEXT("AddController(lId, pMeasLimitsCtrl)");
        return;
    }
    if (!SetActiveController(lId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lId, true)");
    }
}

void AngularLimitisCtrlC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    AngularLimitsModelC* poModel = Model();
    AngularLimitsDynListCtrl* poList = m_poAngLimitsTableDlg == nullptr ? nullptr : m_poAngLimitsTableDlg->GetDynListCtrl();
    if (lExitCode == MeasLimitsCtrlC::EXIT_Accept && poModel != nullptr && poList != nullptr)
    {
        if (lCtrlId == CTL_NewSector && poModel->StoreNewAngLimit())
        {
            poList->Refresh(true);
            if (poList->GetIterator() != nullptr)
            {
                poList->GetIterator()->GoToEnd(true);
                poList->Redraw(0);
            }
        }
        else if (lCtrlId == CTL_EditSector && poList->GetIterator() != nullptr)
        {
            AngularSectorC oSector;
            if (poList->GetIterator()->GetCurrentSector(oSector))
            {
                oSector.m_strName = poModel->GetLimitId();
                oSector.m_dAngleStart = poModel->GetAngleStart();
                oSector.m_dAngleEnd = poModel->GetAngleEnd();
                oSector.m_bActive = poModel->GetMeasStatus();
                oSector.m_dDistIncrement = poModel->GetDistIncrement();
                if (poModel->UpdateAngLimitResult(oSector, poList->GetSelectedId()))
                {
                    poList->Refresh(true);
                }
            }
        }
    }
    if (m_poAngLimitsTableDlg != nullptr)
    {
        m_poAngLimitsTableDlg->UpdateFunctionKeys();
    }
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace CVN
