/*
 * Runs the screen from which a road job's data is viewed or edited. One model, made in the
 * constructor, is shared with the dialog and the view screen and supplies the database and layers
 * for the edit screen. F3 and F4 first go through CheckSelection, which can move the dialog's
 * input into the model before testing it, and then add a child controller and make it active. When
 * a child ends with EC_KEY_CONT, its results go back into the model and the dialog is refreshed by
 * type. F4 may take two passes, the second one started by OnScopeSelected.
 */
#include "CV_ViewEditDataController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ControllerIds.h"
#include "CV_EditDataController.h"
#include "CV_EditDataModel.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewDataTabbedController.h"
#include "CV_ViewEditDataDialog.h"
#include "CV_ViewEditDataModel.h"
#include "GUI/BusyScopeC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_EDIT_TOK = 5539;
constexpr unsigned long K_VIEW_TOK = 5021;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long MSG_NoLayers = 6704;
constexpr unsigned long TOK_NO_LAYERS = 467;
constexpr unsigned long TOK_NO_CENTRELINE = 468;
constexpr long MSG_KIND_Error = 3;

void ShowSelectionMessage(unsigned long ulToken)
{
    ShowMessage(MSG_NoLayers, ulToken, GUI::MessageDialogC::BTN_Ok, MSG_KIND_Error);
}
} // namespace

ViewEditDataControllerC::ViewEditDataControllerC(const StringC& strJobName, long lJobSubKind, unsigned long ulDevice)
{
    {
        // The model opens the job and loads its layers while it is being constructed, so the busy
        // scope covers that work. A job that fails to open still gives a model, only one without
        // layers, and CheckSelection then stops F3 and F4 with a message.
        GUI::BusyScopeC oBusy(1);
        m_poModel = new ViewEditDataModelC(strJobName, lJobSubKind, ulDevice);
        if (!AddDialog(ViewEditDataDialogC::DLG_ViewEditData, new ViewEditDataDialogC(m_poModel), false))
        {
            UTL_ASSERT_TEXT("AddDialog(DLG_ViewEditData, pViewEditDataDialog, false)");
        }
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, K_EDIT_TOK));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(0, K_VIEW_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
}

ViewEditDataControllerC::~ViewEditDataControllerC() = default;

void ViewEditDataControllerC::Setup()
{
    SetModel(m_poModel);
    SelectScopeControllerC::Setup();
}

void ViewEditDataControllerC::OnControllerActivated()
{
    if (!SetActiveDialog(ViewEditDataDialogC::DLG_ViewEditData))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_ViewEditData)");
    }
    SelectScopeControllerC::OnControllerActivated();
}

// Only the index in the model changes here; the dialog shows it at its next full refresh, when
// ShowLayers selects the model's index. If no name matches, the earlier selection stays.
bool ViewEditDataControllerC::SetLayer(const StringC& strLayerName)
{
    if (m_poModel == nullptr)
    {
        return false;
    }
    for (size_t i = 0; i < m_poModel->GetLayerCollection().GetItemCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        if (m_poModel->GetLayer(i, spLayer) && StringC::FromUtf8(spLayer->GetName()) == strLayerName)
        {
            m_poModel->SetSelectedLayerIndex(static_cast<unsigned int>(i));
            return true;
        }
    }
    return false;
}

// The number is stored with scope 0 and is not compared with the centreline here. ShowCentreline
// does that at the next refresh and replaces a chainage out of range by the start chainage.
void ViewEditDataControllerC::SetChainage(double dChainage)
{
    if (m_poModel != nullptr)
    {
        m_poModel->SetChainage(KRT::ChainageC(dChainage, 0));
    }
}

void ViewEditDataControllerC::GetCentreline(GMP::RefCountPtrC<KRT::StringlineC>& spCentreline)
{
    // Released first, so that the caller gets a null pointer and not an older centreline when no
    // layer is selected or the layer is not a RoadLayerC.
    spCentreline.Release();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (m_poModel != nullptr && m_poModel->GetSelectedLayer(spLayer))
    {
        if (const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get()))
        {
            spCentreline = poLayer->GetCentreline();
        }
    }
}

bool ViewEditDataControllerC::CheckSelection(bool bStoreDialog, bool bCheckCentreline, bool bCheckScope)
{
    if (m_poModel == nullptr)
    {
        return false;
    }
    // Storing must come before the tests, which read the model and not the controls. It also
    // writes the chainage back with SCOPE_NONE, so a pass that follows a scope choice has to leave
    // it out or the choice is lost.
    if (bStoreDialog)
    {
        if (GUI::BaseDialogC* poDialog = GetDialog(ViewEditDataDialogC::DLG_ViewEditData))
        {
            poDialog->StoreCtrls();
        }
    }
    if (m_poModel->GetLayerCollection().IsEmpty())
    {
        ShowSelectionMessage(TOK_NO_LAYERS);
        return false;
    }
    if (bCheckCentreline)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        m_poModel->GetSelectedLayer(spLayer);
        const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
        GMP::RefCountPtrC<KRT::StringlineC> spDesign;
        if (poLayer != nullptr)
        {
            poLayer->GetCentrelineStringline(spDesign);
        }
        // A layer that is not a RoadLayerC leaves spDesign null, so the first half of the
        // condition already holds and poLayer is not dereferenced.
        if (!spDesign || !poLayer->GetCentreline())
        {
            ShowSelectionMessage(TOK_NO_CENTRELINE);
            return false;
        }
    }
    if (bCheckScope)
    {
        // The scope check works on a copy, so the model keeps its chainage when the check returns
        // false. F4 is then taken up again through OnScopeSelected once a scope has been chosen.
        KRT::ChainageC oChainage = m_poModel->GetChainage();
        if (!CheckChainageScope(oChainage))
        {
            return false;
        }
        m_poModel->SetChainage(oChainage);
        if (!oChainage.IsValid())
        {
            return false;
        }
    }
    return true;
}

void ViewEditDataControllerC::OnF1Pressed()
{
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ViewEditDataControllerC::OnF3Pressed()
{
    GUI::BusyScopeC oBusy(1);
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    // CheckSelection has to run first: it stores the dialog, and only then does GetSelectedLayer
    // read the index the user sees.
    if (!CheckSelection(true, false, false) || !m_poModel->GetSelectedLayer(spLayer))
    {
        return;
    }
    auto* poEditData = new EditDataControllerC(m_poModel->GetDatabase(), m_poModel->GetJobName(),
                                               m_poModel->GetJobSubKind(), &m_poModel->GetLayerCollection(), spLayer);
    if (!AddController(EditDataControllerC::CTL_ID_EDIT_DATA, poEditData, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_EDIT_DATA, pEditDataController, false)");
    }
    if (!SetActiveController(EditDataControllerC::CTL_ID_EDIT_DATA, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_EDIT_DATA, true)");
    }
}

void ViewEditDataControllerC::OnF4Pressed()
{
    GUI::BusyScopeC oBusy(1);
    // On a key press m_bAskScope is true, so the dialog is stored and the scope is checked. On the
    // pass from OnScopeSelected it is false and only the layers and the centreline are tested.
    if (!CheckSelection(m_bAskScope, true, m_bAskScope))
    {
        return;
    }
    if (!AddController(CTL_ID_VIEW_DATA, new ViewDataTabbedControllerC(m_poModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_VIEW_DATA, pViewDataController, false)");
    }
    if (!SetActiveController(CTL_ID_VIEW_DATA, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_VIEW_DATA, true)");
    }
}

void ViewEditDataControllerC::OnShiftF2Pressed()
{
    OpenConfigurationScreen(*this);
}

void ViewEditDataControllerC::OnScopeSelected(const KRT::ChainageC& oChainage)
{
    if (m_poModel == nullptr)
    {
        return;
    }
    // The chosen scope must survive: the second pass neither stores the dialog again
    // nor asks for the scope once more.
    m_bAskScope = false;
    m_poModel->SetChainage(oChainage);
    OnF4Pressed();
    // Set back so that the next press of F4 stores the dialog and settles the scope afresh.
    m_bAskScope = true;
}

void ViewEditDataControllerC::RefreshDialog(int nType)
{
    if (auto* poDialog = dynamic_cast<ViewEditDataDialogC*>(GetDialog(ViewEditDataDialogC::DLG_ViewEditData)))
    {
        poDialog->Refresh(nType);
    }
}

int ViewEditDataControllerC::TakeEditResults(long lCtrlId)
{
    const auto* poEditData = dynamic_cast<const EditDataControllerC*>(GetController(lCtrlId));
    const EditDataModelC* poEditModel = poEditData == nullptr ? nullptr : poEditData->GetEditDataModel();
    if (poEditModel == nullptr)
    {
        return -1;
    }
    bool bRefresh = false;
    bool bReset = false;
    if (!(poEditModel->GetJobName() == m_poModel->GetJobName()))
    {
        m_poModel->SetJobName(poEditModel->GetJobName());
        bRefresh = true;
    }
    // The model's key is the centreline the dialog showed last, 0 for none, so a centreline that
    // was chosen, replaced or removed during the edit shows up as a difference.
    const std::uint32_t ulCentreline = poEditModel->GetNewCentrelineId();
    std::uint16_t unIndex = 0;
    EditDataModelC::StringlineItemC oItem;
    if (ulCentreline != m_poModel->GetCentrelineKey())
    {
        bRefresh = bReset = true;
    }
    else if (poEditModel->FindItemIndex(ulCentreline, unIndex) && poEditModel->GetItem(unIndex, oItem) &&
             oItem.bChainageInfoValid && oItem.oStartChainage.IsValid() && oItem.oStartChainageOrig.IsValid() &&
             oItem.oStartChainage.GetDbl() != oItem.oStartChainageOrig.GetDbl())
    {
        // The centreline is the same but its start has moved, for example from 0 to 100, so the
        // old chainage value would now mean another place on the road.
        bRefresh = bReset = true;
    }
    if (bReset)
    {
        m_poModel->SetChainage(KRT::ChainageC());
    }
    // A new job name alone refreshes the dialog but keeps the chainage. The refresh types begin at
    // 0, which leaves -1 free to mean that no refresh is needed.
    return bRefresh ? ViewEditDataDialogC::REFRESH_FromEditData : -1;
}

void ViewEditDataControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Results are taken over only after EC_KEY_CONT; with another exit code the model stays as it
    // was and just the base class handles the closing.
    if (m_poModel != nullptr && GetDialog(ViewEditDataDialogC::DLG_ViewEditData) != nullptr && lExitCode == EC_KEY_CONT)
    {
        if (lCtrlId == CTL_ID_VIEW_DATA)
        {
            const auto* poViewData = dynamic_cast<const ViewDataTabbedControllerC*>(GetController(lCtrlId));
            if (const ViewDataModelC* poViewModel = poViewData == nullptr ? nullptr : poViewData->GetViewDataModel())
            {
                m_poModel->SetChainage(poViewModel->GetChainage());
                RefreshDialog(ViewEditDataDialogC::REFRESH_FromViewData);
            }
        }
        else if (lCtrlId == EditDataControllerC::CTL_ID_EDIT_DATA)
        {
            const int nType = TakeEditResults(lCtrlId);
            if (nType >= 0)
            {
                RefreshDialog(nType);
            }
        }
    }
    SelectScopeControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
}
} // namespace CV
