/*
 * Lets the user choose one of the data job's lines, or none, and holds the choice until the page
 * stores its controls. UpdateCtrls takes the choice from the task's current line, a chosen row
 * replaces it and raises the changed flag, and StoreCtrls carries it to the road layer and then to
 * the model. Until then the row events leave layer and model as they are.
 */
#include "CV_SelectElementLineTableDlg.h"

#include "CV_ConfigContainer.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SelectElementLineDynCtrl.h"
#include "CV_SelectElementModel.h"
#include "ODM/DbObjectC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using OWM = ObjectWizardModelC;
constexpr unsigned long P_NONE_TOK = 5544;

// Stands for the none row: a data-job identity with id 0. StoreCtrls tells none from a real line
// by that id.
const ElementIdentityC NO_DATA_JOB_LINE(0, ElementIdentityC::SD_DataJob);

// The returned pointer holds no reference of its own, so the caller keeps spLayer in scope while
// it uses it. It is null without a selected layer and for a layer that is not a road layer.
RoadLayerC* SelectedRoadLayer(const OWM& oObjWizModel, GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    oObjWizModel.GetSelectedLayer(spLayer);
    return dynamic_cast<RoadLayerC*>(spLayer.Get());
}
} // namespace

SelectElementLineTableDlgC::SelectElementLineTableDlgC(SelectElementModelC* poModel)
    : m_oTableObserver(this, &SelectElementLineTableDlgC::OnTableEvent), m_oSelectedLine(NO_DATA_JOB_LINE)
{
    SetDialogNumber(DLG_SelectElementLine);
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

SelectElementLineTableDlgC::~SelectElementLineTableDlgC() = default;

SelectElementModelC* SelectElementLineTableDlgC::GetSelectModel() const
{
    return dynamic_cast<SelectElementModelC*>(GetModel());
}

// Any type but the second line, and a missing model too, gives the mid line.
int SelectElementLineTableDlgC::LineKind() const
{
    const SelectElementModelC* poModel = GetSelectModel();
    return poModel != nullptr && poModel->GetActiveSelectionType() == SELTYPE_2ndLine ? OWM::LINE_2nd : OWM::LINE_Mid;
}

void SelectElementLineTableDlgC::OnDialogCreated()
{
    if (SelectElementModelC* poModel = GetSelectModel())
    {
        m_poTableCtrl = new SelectElementLineDynCtrlC(poModel);
        // The observer is attached before the hand-over, because the pointer may not be used after
        // a refusal.
        m_poTableCtrl->GetSubject().Attach(&m_oTableObserver);
        // A refused table is gone with the refusal.
        if (!SetTable(m_poTableCtrl))
        {
            UTL_ASSERT_TEXT("SetTableCtrl(m_poTableCtrl)");
            m_poTableCtrl = nullptr;
        }
    }
    GUI::TableDialogC::OnDialogCreated();
}

void SelectElementLineTableDlgC::OnDialogActivated()
{
    // A page that is opened and left without a chosen row then stores nothing.
    m_bSelectionChanged = false;
    GUI::TableDialogC::OnDialogActivated();
}

void SelectElementLineTableDlgC::UpdateCtrls()
{
    const SelectElementModelC* poModel = GetSelectModel();
    if (poModel == nullptr || m_poTableCtrl == nullptr)
    {
        return;
    }
    m_poTableCtrl->Refresh(true);
    ListItemCollectionPtrT spEntry;
    poModel->FindSelectionEntry(spEntry, poModel->GetActiveSelectionType());
    if (!spEntry)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ElementIdentityC oCurrent;
    poModel->GetSelectedLineId(oCurrent, LineKind());
    ListItemPtrT spItem;
    int nIndex = -1;
    // The list is searched just for a data-job line. With a design line, or no line, spItem stays
    // null and the none row is selected below; the report is for an index that was found but has
    // no item.
    if (oCurrent.GetSource() == ElementIdentityC::SD_DataJob && spEntry->GetIndexForUniqueIdentity(oCurrent, nIndex) &&
        !spEntry->GetListItem(static_cast<unsigned>(nIndex), spItem))
    {
        UTL_ASSERT_TEXT("spItemCollect->GetListItem(iIndex, spItem)");
    }
    if (spItem)
    {
        m_oSelectedLine = spItem->GetIdentity();
        // The row is found by the line's name, while StoreCtrls works with the identity kept in
        // m_oSelectedLine.
        if (!m_poTableCtrl->SetSelectedStr(spItem->GetName(), false))
        {
            UTL_ASSERT_TEXT("m_poTableCtrl->SetSelectedStr(spItem->GetName(), false)");
        }
    }
    else
    {
        m_oSelectedLine = NO_DATA_JOB_LINE;
        if (!m_poTableCtrl->SetSelectedStr(StringC(0, P_NONE_TOK), false))
        {
            UTL_ASSERT_TEXT("m_poTableCtrl->SetSelectedStr(StringC(0, P_NONE_TOK), false)");
        }
    }
    GUI::TableDialogC::UpdateCtrls();
}

void SelectElementLineTableDlgC::OnTableEvent(long lEventId, long)
{
    const OWM* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (m_poTableCtrl == nullptr || poObjWizModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lEventId != GUI::ListMultiColCtrlC::EVT_RowChosen)
    {
        return;
    }
    m_bSelectionChanged = true;
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (SelectedRoadLayer(*poObjWizModel, spLayer) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poTableCtrl->IsNoneEntrySelected())
    {
        m_oSelectedLine = NO_DATA_JOB_LINE;
        return;
    }
    ODM::DbFeatureRefC oFeature;
    m_poTableCtrl->GetCurrentFeature(oFeature);
    if (oFeature.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_oSelectedLine = ElementIdentityC(static_cast<std::uint32_t>(oFeature.GetObject().GetId()), ElementIdentityC::SD_DataJob);
}

void SelectElementLineTableDlgC::StoreCtrls()
{
    if (!m_bSelectionChanged)
    {
        return;
    }
    SelectElementModelC* poModel = GetSelectModel();
    const OWM* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    RoadLayerC* pRoadLayer = poObjWizModel == nullptr ? nullptr : SelectedRoadLayer(*poObjWizModel, spLayer);
    if (poModel == nullptr || pRoadLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ElementIdentityC oPrevLineId;
    poModel->GetSelectedLineId(oPrevLineId, LineKind());
    // A design line of the task is never replaced by none.
    if (oPrevLineId == m_oSelectedLine || (oPrevLineId.IsValidForSource(ElementIdentityC::SD_RoadJob) &&
                                           !m_oSelectedLine.IsValidForSource(ElementIdentityC::SD_DataJob)))
    {
        return;
    }
    if (m_oSelectedLine.GetUniqueId() != 0 || !oPrevLineId.IsValidForSource(ElementIdentityC::SD_DataJob))
    {
        pRoadLayer->LoadStringlineFromDataJob(m_oSelectedLine.GetUniqueId());
    }
    else if (!pRoadLayer->RemoveStringlineAdditional(oPrevLineId))
    {
        UTL_ASSERT_TEXT("pRoadLayer->RemoveStringlineAdditional(oPrevLineId)");
    }
    // The model is brought up to date after the layer has changed and before the line is set, the
    // same order as in the map page's SelectStringline.
    poModel->UpdateSelection(true, false);
    poModel->SetSelectedLine(m_oSelectedLine, LineKind());
}
} // namespace CV
