/*
 * Shows the model of an opened road job and writes the user's input back to it. OnDialogCreated
 * builds the lines once, and each activation fills them with a full refresh; later refreshes redo
 * only the parts their type calls for. The model keeps chainage and increment in scaled form,
 * while the controls show them unscaled, so values are converted on the way out in ShowCentreline
 * and ShowIncrement and on the way back in StoreCtrls. Both directions for the chainage depend on
 * m_oReferenceChainage, which ShowCentreline takes from the centreline's start.
 */
#include "CV_ViewEditDataDialog.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_Layer.h"
#include "CV_PanelInfoViewEdit.h"
#include "CV_ViewEditDataModel.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CONTEXT_NUMBER = 487;
constexpr unsigned long TOK_TITLE = 469;
constexpr unsigned long TOK_JOB = 470;
constexpr unsigned long TOK_LAYER = 471;
constexpr unsigned long TOK_CENTRELINE = 473;
constexpr unsigned long TOK_CHAINAGE = 474;
constexpr unsigned long TOK_INCREMENT = 475;
constexpr unsigned short SEPARATOR_HEIGHT = 16;
constexpr size_t MAX_JOB_NAME_SIZE = 32;

GUI::ComboLineCtrlC* NewLine(short nInputType, long lId, const StringC& strLabel, GUI::BaseCtrlC::CtrlStateE eState)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(strLabel);
    if (!poLine->SetCtrlState(eState))
    {
        UTL_ASSERT_TEXT("poLine->SetCtrlState(eState)");
    }
    return poLine;
}

StringC CorvaneText(unsigned long ulToken) { return StringC(ODM::DbApplicationC::AT_Corvane, ulToken); }

PanelInfoViewEditC* PanelInfoOf(ConfigI* poConfig)
{
    return poConfig == nullptr ? nullptr : poConfig->GetPanelInfoViewEdit();
}

void SetState(GUI::ComboLineCtrlC& oLine, GUI::BaseCtrlC::CtrlStateE eState)
{
    if (!oLine.SetCtrlState(eState))
    {
        UTL_ASSERT_TEXT("SetCtrlState(eState)");
    }
}
} // namespace

ViewEditDataDialogC::ViewEditDataDialogC(ViewEditDataModelC* poModel)
{
    SetHelpId(CONTEXT_NUMBER, 0);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ViewEditDataDialogC::SetModel(poModel)");
    }
}

// OnDialogCreated attaches the dialog to the layer control as an observer, so that link has to end
// before the dialog is gone.
ViewEditDataDialogC::~ViewEditDataDialogC() { DetachAll(); }

// Gives null when no model is set or it has another type. Refresh and StoreCtrls test for that;
// the Show methods dereference the result at once and so may be called only after Refresh has made
// its checks.
ViewEditDataModelC* ViewEditDataDialogC::Model() const { return dynamic_cast<ViewEditDataModelC*>(GetModel()); }

void ViewEditDataDialogC::Execute(long lEventId, long lArgument)
{
    // Choosing another layer changes the count, the centreline, the chainage range and the
    // increment, so it leads to a layer refresh. Events from other lines are ignored.
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && lArgument == LINE_Layer)
    {
        Refresh(REFRESH_Layer);
    }
}

void ViewEditDataDialogC::OnDialogCreated()
{
    SetTitle(CorvaneText(TOK_TITLE));
    m_pCtrlJobName = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_JobName, CorvaneText(TOK_JOB),
                             GUI::BaseCtrlC::CS_FocusUnable);
    if (!m_pCtrlJobName->GetStringInputCtrl()->SetCharsCountMax(MAX_JOB_NAME_SIZE))
    {
        UTL_ASSERT_TEXT("m_pCtrlJobName->GetStringInputCtrl()->SetCharsCountMax(ODM::DbJobC::MAX_JOB_NAME_SIZE)");
    }
    AddCtrl(m_pCtrlJobName);
    InsertEmptyLine(SEPARATOR_HEIGHT);
    m_pCtrlLayer = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, LINE_Layer, CorvaneText(TOK_LAYER),
                           GUI::BaseCtrlC::CS_ReadWrite);
    AddCtrl(m_pCtrlLayer);
    // The label for the number of lines comes from the active configuration and stays empty when
    // that offers no panel info.
    StringC strCountLabel;
    if (PanelInfoViewEditC* poPanelInfo = PanelInfoOf(ConfigContainerC::Instance()->GetActiveConfig()))
    {
        poPanelInfo->GetNumLinesLabel(strCountLabel);
    }
    m_pCtrlNumStrLines = NewLine(GUI::ComboLineCtrlC::IC_Integer, LINE_NumStrLines, strCountLabel,
                                 GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_pCtrlNumStrLines);
    m_pCtrlCentreLine = NewLine(GUI::ComboLineCtrlC::IC_String, LINE_CentreLine, CorvaneText(TOK_CENTRELINE),
                                GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_pCtrlCentreLine);
    InsertEmptyLine(SEPARATOR_HEIGHT);
    // Chainage and increment start without focus; ShowCentreline and ShowIncrement open them for
    // input once the selected layer proves to have a centreline.
    m_pCtrlChainage = NewLine(GUI::ComboLineCtrlC::IC_Chainage, LINE_Chainage, CorvaneText(TOK_CHAINAGE),
                              GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_pCtrlChainage);
    m_pCtrlChIncrement = NewLine(GUI::ComboLineCtrlC::IC_Distance, LINE_ChIncrement, CorvaneText(TOK_INCREMENT),
                                 GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_pCtrlChIncrement);
    m_pCtrlLayer->GetSubject().Attach(this);
    SetFocus(LINE_Layer);
    GUI::StandardDialogC::OnDialogCreated();
}

void ViewEditDataDialogC::OnDialogActivated()
{
    Refresh(REFRESH_Full);
    GUI::StandardDialogC::OnDialogActivated();
}

// A full refresh does every step. REFRESH_Layer skips the job name and the layer list,
// REFRESH_FromEditData renews the job name, centreline and increment, and REFRESH_FromViewData
// renews only the centreline with its chainage.
void ViewEditDataDialogC::Refresh(int nType)
{
    ViewEditDataModelC* poModel = Model();
    if (poModel == nullptr || m_pCtrlJobName == nullptr || m_pCtrlLayer == nullptr || m_pCtrlNumStrLines == nullptr ||
        m_pCtrlCentreLine == nullptr || m_pCtrlChainage == nullptr || m_pCtrlChIncrement == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (nType == REFRESH_Full || nType == REFRESH_FromEditData)
    {
        m_pCtrlJobName->GetStringInputCtrl()->SetString(poModel->GetJobName());
    }
    if (nType == REFRESH_Full)
    {
        ShowLayers();
    }
    if (nType == REFRESH_Full || nType == REFRESH_Layer)
    {
        // Only here does the control lead and the model follow. The index must be stored before
        // the count and the centreline are shown, since both are read from the model's selected
        // layer.
        if (nType == REFRESH_Layer)
        {
            poModel->SetSelectedLayerIndex(static_cast<unsigned int>(m_pCtrlLayer->GetComboBoxInputCtrl()->GetSelectedId()));
        }
        ShowLineCount();
    }
    const bool bCentreline = ShowCentreline(nType);
    if (nType != REFRESH_FromViewData)
    {
        ShowIncrement(bCentreline);
    }
}

void ViewEditDataDialogC::ShowLayers()
{
    ViewEditDataModelC& oModel = *Model();
    GUI::ComboBoxDynCtrlC* poLayers = m_pCtrlLayer->GetComboBoxInputCtrl();
    // Every activation lists the layers anew, so the old entries go first.
    poLayers->RemoveAll();
    for (size_t i = 0; i < oModel.GetLayerCollection().GetItemCount(); ++i)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        if (oModel.GetLayer(i, spLayer))
        {
            // The entry's id is the layer's index in the collection, which lets Refresh and
            // StoreCtrls put the selected id straight into the model.
            poLayers->AddItem(StringC::FromUtf8(spLayer->GetName()), static_cast<short>(i));
        }
    }
    // With a single layer there is nothing to choose, so the line does not take the focus.
    if (poLayers->GetItemCount() <= 1)
    {
        SetState(*m_pCtrlLayer, GUI::BaseCtrlC::CS_FocusUnable);
    }
    // SetSelectedLayerIndex accepts any number, so the index is tested here: with three entries 2
    // is selected, while 3 is reported and replaced by 0 in both model and control.
    if (oModel.GetSelectedLayerIndex() < poLayers->GetItemCount())
    {
        poLayers->SetSelectedId(static_cast<short>(oModel.GetSelectedLayerIndex()));
    }
    else
    {
        UTL_ASSERT_TEXT("m_poModel->m_unSelectedLayerIndex < m_pCtrlLayer->GetComboBoxInputCtrl()->GetItemCount()");
        oModel.SetSelectedLayerIndex(0);
        poLayers->SetSelectedId(0);
    }
}

void ViewEditDataDialogC::ShowLineCount()
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    PanelInfoViewEditC* poPanelInfo = PanelInfoOf(ConfigContainerC::Instance()->GetActiveJobMgmtConfig());
    // Without panel info or a selected layer the control keeps the number it had.
    if (poPanelInfo != nullptr && Model()->GetSelectedLayer(spLayer))
    {
        m_pCtrlNumStrLines->GetIntegerInputCtrl()->SetValue(static_cast<double>(poPanelInfo->GetLineCount(spLayer.Get())));
    }
}

bool ViewEditDataDialogC::ShowCentreline(int nType)
{
    ViewEditDataModelC& oModel = *Model();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oModel.GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline =
        poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
    if (!spCentreline)
    {
        m_pCtrlCentreLine->GetStringInputCtrl()->SetString(StringC());
        m_pCtrlChainage->GetChainageInputCtrl()->SetEmpty();
        SetState(*m_pCtrlChainage, GUI::BaseCtrlC::CS_FocusUnable);
        // Key 0 records that no centreline is shown, so TakeEditResults notices when the edit
        // screen comes back with one.
        oModel.SetCentrelineKey(0);
        return false;
    }
    oModel.SetCentrelineKey(spCentreline->GetUniqueId());
    m_pCtrlCentreLine->GetStringInputCtrl()->SetString(spCentreline->GetName());
    KRT::ChainageInfoC oInfo;
    if (spCentreline->GetChainageInfo(oInfo))
    {
        m_oReferenceChainage = oInfo.GetStartChainage();
        const KRT::ValueC oLowest = UnscaleChainage(oInfo.GetMinChainage(), m_oReferenceChainage);
        const KRT::ValueC oHighest = UnscaleChainage(oInfo.GetMaxChainage(), m_oReferenceChainage);
        // The range is the one shown: the chainage is held to it as it is shown, with the
        // scale factor taken out, or a chainage viewed far along would fall back to the start.
        const KRT::ChainageC& oChainage = oModel.GetChainage();
        const KRT::ValueC oHeld = UnscaleChainage(oChainage.GetValue(), m_oReferenceChainage);
        // With a shown range of 100 to 500, a chainage shown as 350 is kept and one shown as 620
        // goes back to the start. After a layer change even 350 goes back, because it was measured
        // along another centreline.
        if (nType == REFRESH_Layer || !oChainage.IsValid() || oHeld.GetDbl() < oLowest.GetDbl() ||
            oHeld.GetDbl() > oHighest.GetDbl())
        {
            oModel.SetChainage(KRT::ChainageC(m_oReferenceChainage, 0));
        }
        GUI::ComboLineNumberInputC* poInput = m_pCtrlChainage->GetChainageInputCtrl();
        poInput->SetRangeStd(oLowest.GetDbl(), oHighest.GetDbl());
        // Converted anew from the model, because the chainage may just have been replaced and
        // oHeld would still be the old value.
        const KRT::ValueC oShown = UnscaleChainage(oModel.GetChainage().GetValue(), m_oReferenceChainage);
        if (oShown.IsValid())
        {
            poInput->SetValue(oShown.GetDbl());
        }
    }
    StringC strCaption = CorvaneText(TOK_CENTRELINE);
    if (PanelInfoViewEditC* poPanelInfo = PanelInfoOf(ConfigContainerC::Instance()->GetActiveJobMgmtConfig()))
    {
        poPanelInfo->GetEditText(strCaption, spLayer.Get());
    }
    m_pCtrlCentreLine->SetLabel(strCaption);
    SetState(*m_pCtrlChainage, GUI::BaseCtrlC::CS_ReadWrite);
    return true;
}

void ViewEditDataDialogC::ShowIncrement(bool bCentreline)
{
    const KRT::ValueC& oIncrement = Model()->GetIncrement();
    // Without a centreline only the control is emptied. The model keeps its increment, which
    // appears again when a layer with a centreline is chosen.
    if (bCentreline && oIncrement.IsValid())
    {
        m_pCtrlChIncrement->GetDistanceInputCtrl()->SetValue(UnscaleDistance(oIncrement).GetDbl());
        SetState(*m_pCtrlChIncrement, GUI::BaseCtrlC::CS_ReadWrite);
        return;
    }
    m_pCtrlChIncrement->GetDistanceInputCtrl()->SetEmpty();
    SetState(*m_pCtrlChIncrement, GUI::BaseCtrlC::CS_FocusUnable);
}

// The controls are stored only once ShowCentreline has set a valid reference chainage, as a typed
// chainage cannot be scaled without it. A layer choice is not lost before that, since Refresh has
// already put it into the model.
void ViewEditDataDialogC::StoreCtrls()
{
    ViewEditDataModelC* poModel = Model();
    if (poModel != nullptr && m_pCtrlLayer != nullptr && m_pCtrlChainage != nullptr && m_pCtrlChIncrement != nullptr &&
        m_oReferenceChainage.IsValid())
    {
        poModel->SetSelectedLayerIndex(
            static_cast<std::uint16_t>(m_pCtrlLayer->GetComboBoxInputCtrl()->GetSelectedId()));
        const GUI::ComboLineNumberInputC* poChainage = m_pCtrlChainage->GetChainageInputCtrl();
        // An empty input leaves the model's value alone instead of storing a number nobody typed;
        // the same holds for the increment below.
        if (!poChainage->IsEmpty())
        {
            // A typed chainage carries no scope yet, so SCOPE_NONE is stored and CheckSelection
            // settles the scope afterwards.
            poModel->SetChainage(
                KRT::ChainageC(ScaleChainage(KRT::ValueC(poChainage->GetValue()), m_oReferenceChainage), KRT::SCOPE_NONE));
        }
        const GUI::ComboLineNumberInputC* poIncrement = m_pCtrlChIncrement->GetDistanceInputCtrl();
        if (!poIncrement->IsEmpty())
        {
            poModel->SetIncrement(ScaleDistance(KRT::ValueC(poIncrement->GetValue())));
        }
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CV
