/*
 * Runs the editing of one layer on copies held by the model, so that the owner decides what
 * becomes of the result. F2 and F3 put a vertex into m_pVertexCopy and open the vertex editor;
 * when that closes, OnActiveControllerClosed stores the copy in the layer and drops it. Deleting
 * and mirroring change the layer copy directly. After each such change the list is read again from
 * the layer, and m_bModified and m_bRebuildGraphics are set, for the question on leaving and for
 * the map. The function keys depend on the page and are set again whenever the page or the list
 * changes.
 */
#include "CVE_LayerController.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_LayerDialog.h"
#include "CVE_LayerGeneralPage.h"
#include "CVE_MapViewDialog.h"
#include "CVE_VertexController.h"
#include "CVE_VertexList.h"
#include "CVE_XSectionList.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

#include <cmath>
#include <cstdlib>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_NEW_TOK = 5538;
constexpr unsigned long K_EDIT_TOK = 5539;
constexpr unsigned long K_DEL_TOK = 5648;
constexpr unsigned long K_ALL_TOK = 5728;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr unsigned long TOK_ThisOnly = 270;
constexpr unsigned long TOK_Mirror = 269;
constexpr unsigned long TOK_CentreLineStays = 266;
constexpr long MSG_VerticesRefused = 6185;
constexpr unsigned long TOK_VerticesRefused = 288;
constexpr long MSG_AdjustNeighbours = 6150;
constexpr unsigned long TOK_AdjustNeighbours = 289;
constexpr long MSG_AdjustNeighboursSingle = 6151;
constexpr unsigned long TOK_AdjustNeighboursSingle = 290;
constexpr long MSG_DeleteAsk = 67;
constexpr long BUTTONS_YesNo = 12;
constexpr long ANSWER_Yes = 4;
// Tolerance for deleting: an offset of 0.00005 to either side counts as the centre line and is
// kept, one of 0.5 does not.
constexpr double ON_CENTRE_LINE = 0.0001;

// Shared by storing and deleting. There is only an OK button, so the answer is not looked at.
void ShowRefused()
{
    ABL::MessageBoxC(0, MSG_VerticesRefused, EDITOR_TEXTS, TOK_VerticesRefused, GUI::MessageDialogC::BTN_Ok).Run();
}
} // namespace

LayerControllerC::LayerControllerC(CVEditorModelC* poModel) : m_oNotifyObserver(this, &LayerControllerC::OnChangeNotified)
{
    SetModel(poModel);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        // The observer holds a pointer to this controller. The destructor therefore has to detach
        // it, or the next notice would reach a destroyed object.
        poModel->GetConfigModel()->GetChangeNotifier().Attach(&m_oNotifyObserver);
    }
}

void LayerControllerC::Setup()
{
    if (CreatePages(DLG_Layer))
    {
        // Set only when the pages were created, since m_poDialog is used here without a further
        // check.
        m_poDialog->GetGeneralPage()->SetNameListener([this](const StringC& strName) { OnNameChanged(strName); });
    }
    ShowPages(DLG_Layer, IsActive());
}

LayerControllerC::~LayerControllerC()
{
    m_oNotifyObserver.DetachAll();
}

void LayerControllerC::OnChangeNotified(long lEventId, long)
{
    if (lEventId == EVT_ListChanged)
    {
        UpdateListCtrl(true);
    }
}

// Called by the dialog on a page change and after a rebuild of the list. Keys keep their last
// setting, so each page also clears those that another page may have left behind.
void LayerControllerC::SetFunctionKeys(long lPageId)
{
    // Null without a model; the mirror key is then shown disabled.
    const VertexListIteratorC* poList = GetCVEModel() != nullptr ? GetCVEModel()->m_poVertexListIter : nullptr;
    switch (lPageId)
    {
    case LayerDialogC::PAGE_General:
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
        for (unsigned short unKey : {GUI::FKEY_F2, GUI::FKEY_F3, GUI::FKEY_F4, GUI::FKEY_F5, GUI::FKEY_SHIFT_F1, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F4, GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        break;
    case LayerDialogC::PAGE_Vertices:
    {
        SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
        SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(COMMON_TEXTS, K_NEW_TOK));
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(COMMON_TEXTS, K_EDIT_TOK));
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(COMMON_TEXTS, K_DEL_TOK));
        GUI::FKeyDef oMirror = GUI::TextKey(EDITOR_TEXTS, TOK_Mirror);
        oMirror.bEnabled = poList != nullptr && poList->CanMirror();
        SetFunctionKey(GUI::FKEY_SHIFT_F4, oMirror);
        // F5 has nothing to do on the vertices.
        for (unsigned short unKey : {GUI::FKEY_F5, GUI::FKEY_SHIFT_F2, GUI::FKEY_SHIFT_F5})
        {
            ClearFunctionKey(unKey);
        }
        break;
    }
    case LayerDialogC::PAGE_Map:
        // The current vertex is deleted from the map as from the list.
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(COMMON_TEXTS, K_DEL_TOK));
        for (unsigned short unKey : {GUI::FKEY_F3, GUI::FKEY_F5})
        {
            ClearFunctionKey(unKey);
        }
        SetStepKeys();
        SetExaggerationKeys();
        // Must be set before RedrawTemplate, so that the map is built from the present vertices
        // and not from an earlier drawing.
        m_bRebuildGraphics = true;
        RedrawTemplate();
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void LayerControllerC::OnNameChanged(const StringC& strName)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pLayerCopy == nullptr || m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // With a single layer the name typed is the template's and the layer keeps its own.
    // UpdateTitle makes the same choice, so the two have to stay in step.
    const bool bSingleLayer = poModel->GetConfigModel()->m_bSingleLayer;
    if (bSingleLayer && poModel->m_pTemplateCopy != nullptr)
    {
        poModel->m_pTemplateCopy->m_strName = strName;
    }
    else
    {
        poModel->m_pLayerCopy->m_strName = strName;
    }
    m_poDialog->UpdateTitle();
    // Needs the new name in place, and must come before the list is rebuilt, because the rows show
    // the vertex names.
    poModel->m_pLayerCopy->RenameVertices();
    m_poDialog->RefreshList(true);
    m_bModified = true;
}

void LayerControllerC::OnF1Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    // A refused name keeps the editor open; the dialog has then already put the focus on the
    // faulty line.
    if (poModel == nullptr || m_poDialog == nullptr || !m_poDialog->ValidateAndStore())
    {
        return;
    }
    // The assignments list what the layer's template was: they are looked at again.
    if (!poModel->m_bNewLayer && poModel->m_poXSectionListIter != nullptr)
    {
        poModel->m_poXSectionListIter->SetChanged(true);
    }
    Close(GUI::EC_KEY_CONT);
}

void LayerControllerC::OpenVertexEditor()
{
    // The second condition runs only when there is no vertex editor yet, so a controller is never
    // created for an id that is taken. The caller must have filled m_pVertexCopy before.
    if (GetController(CTL_Vertex) == nullptr &&
        !AddController(CTL_Vertex, new VertexControllerC(GetCVEModel()), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Vertex, new CVE::VertexControllerC(GetCVEModel()))");
        return;
    }
    if (!SetActiveController(CTL_Vertex, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Vertex, true)");
    }
}

void LayerControllerC::OnF2Pressed()
{
    if (IsMapShown())
    {
        TemplateViewControllerC::OnF2Pressed();
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    const VertexRowDataC* poRow =
        poModel != nullptr && poModel->m_poVertexListIter != nullptr ? poModel->m_poVertexListIter->GetRowData() : nullptr;
    if (poRow == nullptr || poModel->m_pLayerCopy == nullptr)
    {
        return;
    }
    if (poModel->m_pVertexCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pVertexCopy");
    }
    poModel->m_bNewVertex = true;
    // Starts with the offsets and height of the current row, so the user types only what differs.
    auto pVertex = std::make_unique<VertexRowDataC>(poRow->m_dCLHOffset, poRow->m_dCLVOffset, poRow->m_dHeight);
    // One place further out than the row it is laid from; from the centre line the side
    // is the one the offset typed gives.
    if (poRow->m_nIndex != 0)
    {
        // The index grows away from the centre line: from -2 it becomes -3, named "L3:" plus the
        // layer's name, and from 1 it becomes 2, named "R2:". From the centre line it is not set
        // here, and StoreVertexCopy relies on 0 to recognise that case.
        pVertex->m_nIndex = static_cast<std::int16_t>(poRow->m_nIndex < 0 ? poRow->m_nIndex - 1 : poRow->m_nIndex + 1);
        pVertex->m_strName = StringC::Format(L"%ls%d:", pVertex->m_nIndex < 0 ? L"L" : L"R", std::abs(pVertex->m_nIndex)) +
                             poModel->m_pLayerCopy->m_strName;
    }
    poModel->m_pVertexCopy = std::move(pVertex);
    OpenVertexEditor();
}

void LayerControllerC::OnF3Pressed()
{
    if (IsMapShown())
    {
        TemplateViewControllerC::OnF3Pressed();
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    const VertexRowDataC* poRow =
        poModel != nullptr && poModel->m_poVertexListIter != nullptr ? poModel->m_poVertexListIter->GetRowData() : nullptr;
    if (poRow == nullptr)
    {
        return;
    }
    if (poModel->m_pVertexCopy != nullptr)
    {
        UTL_ASSERT_TEXT("0==GetCVEModel()->m_pVertexCopy");
    }
    poModel->m_bNewVertex = false;
    // The editor works on a copy of the row, so leaving it without storing changes neither the
    // list nor the layer.
    poModel->m_pVertexCopy = std::make_unique<VertexRowDataC>(*poRow);
    OpenVertexEditor();
}

long LayerControllerC::AskAdjustNeighbours() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    const bool bSingleLayer = poModel != nullptr && poModel->GetConfigModel()->m_bSingleLayer;
    // The wording differs for a single layer; the keys and their meaning are the same.
    ABL::MessageBoxC oBox(2, bSingleLayer ? MSG_AdjustNeighboursSingle : MSG_AdjustNeighbours, EDITOR_TEXTS,
                          bSingleLayer ? TOK_AdjustNeighboursSingle : TOK_AdjustNeighbours);
    oBox.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_ALL_TOK));
    oBox.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_ThisOnly));
    oBox.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
    const long lAnswer = oBox.Run();
    if (lAnswer != GUI::FKEY_F1 && lAnswer != GUI::FKEY_F4 && lAnswer != GUI::FKEY_F6)
    {
        UTL_ASSERT_TEXT("false");
        // An answer that is none of the three keys counts as "this one only", which leaves the
        // neighbours where they are.
        return GUI::FKEY_F4;
    }
    return lAnswer;
}

// Expects the model, the list, the layer copy and the vertex copy to exist;
// OnActiveControllerClosed checks them first. The layer is changed only after the question is
// answered, so an abort leaves it as it was.
bool LayerControllerC::StoreVertexCopy()
{
    CVEditorModelC* poModel = GetCVEModel();
    VertexListIteratorC* poList = poModel->m_poVertexListIter;
    const VertexRowDataC& oCopy = *poModel->m_pVertexCopy;
    XSecLayerC& oLayer = *poModel->m_pLayerCopy;
    const unsigned short nSel = poList->GetSelectedId();
    const XSecVertexC oRecord(oCopy.m_dCLHOffset, oCopy.m_dCLVOffset, oCopy.m_strName);
    const size_t nVertices = oLayer.m_vecXSectsVertices.size();
    const bool bNew = poModel->m_bNewVertex;
    // Index 0 is the centre line vertex itself or a new one laid from it. For the first, one other
    // vertex is enough to ask. For the second, the side typed must already have vertices: offset
    // -1.5 asks when there are any on the left, 3.0 only when there are any on the right, and 0.0
    // when either side has some.
    const bool bCentreLine =
        oCopy.m_nIndex == 0 &&
        ((!bNew && nVertices >= 2) ||
         (bNew && ((CTT::IsLessEqual(oCopy.m_dCLHOffset, 0.0) && poList->GetLeftVertexCount() > 0) ||
                   (CTT::IsGreaterEqual(oCopy.m_dCLHOffset, 0.0) && poList->GetRightVertexCount() > 0))));
    bool bAdjust = false;
    // Asks when there are vertices on both sides of the selected one: of 5 vertices, ids 1 to 3
    // ask, while 0 and 4 are outermost and do not. Adding 1 to the id, not taking 1 from the
    // count, keeps an empty list from wrapping round.
    if ((nSel != 0 && nSel + 1U != nVertices) || bCentreLine)
    {
        const long lAnswer = AskAdjustNeighbours();
        if (lAnswer == GUI::FKEY_F6)
        {
            return false;
        }
        bAdjust = lAnswer == GUI::FKEY_F1;
    }
    // An int and not an unsigned row number, because a negative value stands for a refusal.
    int nStored = nSel;
    if (bNew)
    {
        // The vertex can land in another row than the selected one, so the returned row is the one
        // shown afterwards.
        nStored = oLayer.InsertVertex(nSel, oRecord, bAdjust);
    }
    else if (!oLayer.ModifyVertex(nSel, oRecord, bAdjust))
    {
        nStored = -1;
    }
    if (nStored < 0)
    {
        ShowRefused();
        return false;
    }
    if (!bNew)
    {
        oLayer.RenameVertices();
    }
    poList->SetChanged(false);
    ShowChangedLayer(static_cast<unsigned short>(nStored));
    return true;
}

void LayerControllerC::ShowChangedLayer(unsigned short nRow)
{
    CVEditorModelC* poModel = GetCVEModel();
    // The rebuild comes first because a row just inserted is not in the list before it. It also
    // restores the old selection, so the new one is set afterwards and shown by the second call.
    m_poDialog->RefreshList(true);
    poModel->m_poVertexListIter->SetSelectedId(nRow);
    m_poDialog->RefreshList(false);
    m_bModified = true;
    m_bRebuildGraphics = true;
}

void LayerControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_Vertex)
    {
        TemplateViewControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    if (lExitCode == GUI::EC_KEY_CONT && poModel != nullptr && poModel->m_pVertexCopy != nullptr &&
        poModel->m_pLayerCopy != nullptr && poModel->m_poVertexListIter != nullptr)
    {
        // Fetched before RemoveController takes the editor away. Should the cast fail, an existing
        // vertex counts as changed, so that no input is lost.
        const auto* poEditor = dynamic_cast<const VertexControllerC*>(GetController(CTL_Vertex));
        // A new vertex is stored only as it was computed.
        const bool bCounts = poModel->m_bNewVertex ? !poModel->m_pVertexCopy->m_bNotComputed
                                                   : poEditor == nullptr || poEditor->IsModified();
        if (bCounts)
        {
            StoreVertexCopy();
        }
    }
    if (poModel != nullptr)
    {
        // Dropped whether the vertex was stored, refused or aborted, because F2 and F3 expect no
        // copy to be left.
        poModel->m_pVertexCopy.reset();
    }
    // Removed each time, so that OpenVertexEditor makes a new editor for the next copy.
    RemoveController(CTL_Vertex);
    if (IsActive() && GetActiveController() == nullptr)
    {
        // Activates this controller again when no other has taken over. The call names the base
        // class, so overrides further down are passed by.
        GUI::ControllerC::OnControllerActivated();
    }
}

void LayerControllerC::OnF4Pressed()
{
    CVEditorModelC* poModel = GetCVEModel();
    VertexListIteratorC* poList = poModel != nullptr ? poModel->m_poVertexListIter : nullptr;
    const VertexRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (poRow == nullptr || poModel->m_pLayerCopy == nullptr)
    {
        return;
    }
    // Tested on the offset and before the question, so the user is not asked about a vertex that
    // cannot go.
    if (CTT::IsLessEqual(std::fabs(poRow->m_dCLHOffset), ON_CENTRE_LINE))
    {
        GUI::ShowInfoMessage(EDITOR_TEXTS, TOK_CentreLineStays);
        return;
    }
    ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, COMMON_TEXTS, MSG_DeleteAsk, BUTTONS_YesNo);
    oAsk.AddArgument(poRow->m_strName);
    if (oAsk.Run() != ANSWER_Yes)
    {
        return;
    }
    const unsigned short nSel = poList->GetSelectedId();
    bool bAdjust = false;
    // The same test as in StoreVertexCopy: an outermost vertex has none further out that could
    // move.
    if (nSel != 0 && nSel + 1U != poModel->m_pLayerCopy->m_vecXSectsVertices.size())
    {
        const long lAnswer = AskAdjustNeighbours();
        if (lAnswer == GUI::FKEY_F6)
        {
            return;
        }
        bAdjust = lAnswer == GUI::FKEY_F1;
    }
    if (!poModel->m_pLayerCopy->DeleteVertex(nSel, bAdjust))
    {
        ShowRefused();
        return;
    }
    // Keeps the row number, not the vertex: with row 2 deleted, the former row 3 becomes current.
    // On the map page the rebuild also redraws the map, through SetFunctionKeys.
    m_poDialog->RefreshList(true);
    m_bModified = true;
    m_bRebuildGraphics = true;
}

void LayerControllerC::OnShiftF4Pressed()
{
    if (m_poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poTabbedDlg");
    }
    else if (IsMapShown())
    {
        TemplateViewControllerC::OnShiftF4Pressed();
        return;
    }
    CVEditorModelC* poModel = GetCVEModel();
    VertexListIteratorC* poList = poModel != nullptr ? poModel->m_poVertexListIter : nullptr;
    // The key is enabled by the same CanMirror, so getting here without it is unexpected.
    if (poList == nullptr || poModel->m_pLayerCopy == nullptr || !poList->CanMirror())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    std::vector<XSecVertexC>& vecVertices = poModel->m_pLayerCopy->m_vecXSectsVertices;
    XSecVertexC oLast;
    if (poList->GetLeftVertexCount() == 0)
    {
        // Each in front of those mirrored before: the left side comes out left to right.
        for (unsigned short i = 1; i <= poList->GetRightVertexCount(); ++i)
        {
            const VertexRowDataC* poRow = poList->GetRowDataAt(i);
            oLast = XSecVertexC(-poRow->m_dCLHOffset, poRow->m_dCLVOffset, StringC());
            vecVertices.insert(vecVertices.begin(), oLast);
        }
    }
    else
    {
        // Runs from the centre line outwards: -5, -2, 0 gets 2 and then 5 at its end. The counter
        // is signed because the loop ends by going below 0.
        for (int i = poList->GetLeftVertexCount() - 1; i >= 0; --i)
        {
            const VertexRowDataC* poRow = poList->GetRowDataAt(static_cast<unsigned short>(i));
            oLast = XSecVertexC(-poRow->m_dCLHOffset, poRow->m_dCLVOffset, StringC());
            vecVertices.push_back(oLast);
        }
    }
    // The mirrored vertices were made with empty names and get theirs here, before the list reads
    // them.
    poModel->m_pLayerCopy->RenameVertices();
    m_poDialog->RefreshList(true);
    // oLast is the outermost vertex mirrored. It is looked up by its offsets, and only after the
    // rebuild, since it had no row before.
    poList->SelectByOffsets(oLast.m_dOffset, oLast.m_dHeight);
    m_poDialog->RefreshList(false);
    m_bModified = true;
    m_bRebuildGraphics = true;
}

// Returns true to let the event pass. Only a close request after a change asks the user, whose
// answer then decides.
bool LayerControllerC::OnControllerEvent(bool bCloseRequest)
{
    if (!bCloseRequest || !m_bModified)
    {
        return true;
    }
    CVEditorModelC* poModel = GetCVEModel();
    return poModel == nullptr || poModel->ConfirmQuitEditing();
}
} // namespace CVE
