#pragma once
#include "CVE_VertexDialog.h"
#include "CVE_TemplatePagesController.h"
#include "CVE_Vertex.h"

namespace CVE
{
// The editor of one vertex of the layer under edit, on the model's vertex copy: F1 stores
// the input page and ends with EC_KEY_CONT (the layer editor takes the copy), F2 and F3 the
// inverses into the focused line, F4 the slope's display, SHIFT F4 the vertex as the edit
// began (on the map page the exaggeration); Back after a change asks first.
class VertexControllerC : public TemplatePagesControllerT<VertexControllerC, VertexDialogC>
{
public:
    enum IdE : long
    {
        DLG_Vertex = 1,
        CTL_Inverse = 1,
        CTL_LastInverse = 2,
    };

    explicit VertexControllerC(CVEditorModelC* poModel);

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
    // A vertex not computed yet holds no change worth asking about on Back.
    void ClearModified() { m_bModified = false; }
    VertexDialogC* GetVertexDialog() const { return m_poDialog; }

private:
    void SetInputKeys();
    // The slope's display is changed where the method takes a slope.
    void EnableSlopeKey();
    GUI::FKeyDef SlopeModeKey() const;

    bool m_bModified = false;
    // The vertex as the layer editor handed it over, for SHIFT F4 on a new vertex.
    VertexRowDataC m_oStartVertex;
};
} // namespace CVE
