#pragma once
#include "CVE_LayerDialog.h"
#include "CVE_TemplatePagesController.h"
#include "OBS/MemberCommandC.h"

namespace CVE
{
// The editor of one layer, on the model's layer copy: its name and its vertices. F2 a new
// vertex laid from the current row, F3 the current vertex in the vertex editor, F4 deletes
// it, SHIFT F4 mirrors the vertices of one side to the other; a vertex changed between
// others asks whether those further out move with it (6150). F1 ends with EC_KEY_CONT and
// the owner takes the copy; Back after a change asks first.
class LayerControllerC : public TemplatePagesControllerT<LayerControllerC, LayerDialogC>
{
public:
    enum IdE : long
    {
        DLG_Layer = 1,
        CTL_Vertex = 1,
    };
    // The configuration's notice that the vertex list's columns changed.
    static constexpr long EVT_ListChanged = 116;

    explicit LayerControllerC(CVEditorModelC* poModel);
    ~LayerControllerC() override;

    void Setup() override;
    bool OnControllerEvent(bool bCloseRequest) override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnShiftF4Pressed() override;
    void SetFunctionKeys(long lPageId);
    bool IsModified() const { return m_bModified; }
    LayerDialogC* GetLayerDialog() const { return m_poDialog; }

private:
    void OnChangeNotified(long lEventId, long lArgument);
    void OnNameChanged(const StringC& strName);
    void OpenVertexEditor();
    // 0 the vertices further out move with the changed one, 3 they stay, 5 nothing is done.
    long AskAdjustNeighbours() const;
    // The vertex editor's copy into the layer copy; false when nothing was stored.
    bool StoreVertexCopy();
    // The row of that index current and the list shown again, after a change of the layer.
    void ShowChangedLayer(unsigned short nRow);

    bool m_bModified = false;
    OBS::MemberCommandC<LayerControllerC> m_oNotifyObserver;
};
} // namespace CVE
