/*
 * Runs the first step of making a point group: propose a name, check it, store the group and move
 * on to adding points. The controller makes its own points-lists model around the sets model, and
 * that model is passed on to the controller that adds the points. Configuration and point adding
 * are child controllers; when they close, OnActiveControllerClosed decides whether the naming page
 * comes back. A name typed on the page reaches the model only when F1 is pressed.
 */
#include "SOA_NewPointListControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/MessageBoxC.h"
#include "SOA_AddPointsToGroupControllerC.h"
#include "SOA_ConfigControllerC.h"
#include "SOA_Defs.h"
#include "SOA_NewPointListDialogC.h"
#include "SOA_PointGroupTexts.h"
#include "SOA_PointListModel.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
NewPointListControllerC::NewPointListControllerC(SetsModelC* pSetsModel)
    : m_pNewPointListDlg(new NewPointListDialogC())
{
    SetApplType(APPL_TYPE);
    SetTitle(StringC(APPL_TYPE, PointGroupTexts::TXT_NewGroupTitle));
    auto* pModel = new PointsListsModelC(pSetsModel);
    if (!SetModel(pModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

PointsListsModelC* NewPointListControllerC::GetPointsListsModel() const
{
    return dynamic_cast<PointsListsModelC*>(GetModel());
}

void NewPointListControllerC::Setup()
{
    SetFunctionKey(GUI::FKEY_F1, {StringC(APPL_TYPE, PointGroupTexts::TXT_Store), 0xFFFF, true, this});
    SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, PointGroupTexts::TOK_Config), 0xFFFF, true, this});
    const PointsListsModelC* pModel = GetPointsListsModel();
    SetsModelC* pSetsModel = pModel == nullptr ? nullptr : pModel->GetSetsModel();
    if (pSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // The check keeps a second Setup from adding another configuration controller under the same
    // id.
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(pSetsModel), false);
    }
    if (!AddDialog(DLG_NewPointList, m_pNewPointListDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_NewPointList, m_pNewPointListDlg, true)");
    }
}

StringC NewPointListControllerC::ProposeName(const StringC& strJobName, const PointsListsModelC& oModel)
{
    StringC strName = strJobName;
    // Each round starts again from the job's name, so suffixes don't pile up. If the 16-character
    // job name Highway_North_12 is taken, the base is cut to 14 characters and gives
    // Highway_North__1; a two-digit number such as _10 cuts it to 13.
    for (int n = 1; oModel.ListExists(strName); ++n)
    {
        const StringC strSuffix = StringC::Format(L"_%i", n);
        std::wstring strBase = strJobName.Std();
        if (strBase.size() + strSuffix.Length() > NewPointListDialogC::MAX_NAME_CHARS)
        {
            strBase.resize(NewPointListDialogC::MAX_NAME_CHARS - strSuffix.Length());
        }
        strName = StringC(strBase + strSuffix.Std());
    }
    return strName;
}

void NewPointListControllerC::OnControllerActivated()
{
    const PointsListsModelC* pModel = GetPointsListsModel();
    if (pModel != nullptr)
    {
        const StringC& strJob = ABL::AppSystemInfoC::Instance()->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob).GetName();
        // Every activation puts a fresh proposal on the page and replaces what stood there.
        m_pNewPointListDlg->SetGroupName(ProposeName(strJob, *pModel));
    }
    GUI::GControllerC::OnControllerActivated();
}

void NewPointListControllerC::OnF1Pressed()
{
    PointsListsModelC* pModel = GetPointsListsModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
        return;
    }
    // The reset comes before the name is written, so that the list info starts afresh and then
    // keeps the new name.
    pModel->ResetList();
    StringC strName = m_pNewPointListDlg->GetGroupName();
    pModel->GetListInfo().strName = strName;
    // A taken name is refused before anything is stored; the page stays open for another one.
    if (pModel->ListExists(strName))
    {
        ABL::MessageBoxC oBox(PointGroupTexts::KIND_Warning, PointGroupTexts::TOK_NameExists, 0,
                              PointGroupTexts::TOK_NameExists);
        oBox.AddArgument(strName);
        oBox.Run();
        return;
    }
    // Only a stored group may go on to the adding of points; otherwise the page simply stays.
    if (pModel->SaveList(false) != PointsListsModelC::SL_Ok)
    {
        return;
    }
    if (GetController(CTL_AddPointsToGroup) == nullptr)
    {
        AddController(CTL_AddPointsToGroup, new AddPointsToGroupControllerC(pModel), false);
    }
    if (!SetActiveController(CTL_AddPointsToGroup, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_AddPointsToGroup, true)");
    }
}

void NewPointListControllerC::OnShiftF2Pressed()
{
    const PointsListsModelC* pModel = GetPointsListsModel();
    if (pModel == nullptr || pModel->GetSetsModel() == nullptr)
    {
        UTL_ASSERT_TEXT("pSetsModel != 0");
        return;
    }
    // Setup normally has added this controller already; it is made here only if the id is still
    // free.
    if (GetController(CTL_Config) == nullptr)
    {
        AddController(CTL_Config, new ConfigControllerC(pModel->GetSetsModel()), false);
    }
    SetActiveController(CTL_Config, true);
}

void NewPointListControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Escape drops the adding controller, so the next F1 builds a new one for the group stored
    // then.
    if (lCtrlId == CTL_AddPointsToGroup && lExitCode == GUI::EC_KEY_ESC)
    {
        RemoveController(CTL_AddPointsToGroup);
    }
    if (lCtrlId == CTL_Config || (lCtrlId == CTL_AddPointsToGroup && lExitCode == GUI::EC_KEY_ESC))
    {
        SetActiveDialog(DLG_NewPointList, true);
        // Called by hand to renew the proposal: if the job is Site and a group Site has been
        // stored meanwhile, the page now offers Site_1.
        OnControllerActivated();
    }
}
} // namespace SOA
