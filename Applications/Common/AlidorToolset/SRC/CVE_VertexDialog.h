#pragma once
#include "CVE_EditorPagesDialog.h"

namespace CVE
{
class CVEditorModelC;
class VertexControllerC;
class VertexDetailsPageC;
class VertexInputPageC;

// The pages of the vertex editor: input (page id 1), details (2) and map (3). Leaving the
// input page stores it; a store it refuses keeps the input page shown.
class VertexDialogC : public EditorPagesDialogC
{
public:
    enum PageIdE : long
    {
        PAGE_Input = 1,
        PAGE_Details = 2,
        PAGE_Map = 3,
    };

    VertexDialogC(CVEditorModelC* poModel, VertexControllerC* poController, MapViewDialogC* poMapDialog);

    void UpdateCtrls() override;
    void OnPageChanged(short nIndex) override;
    // A new vertex needs both values of its method (5531, the empty line focused); then the
    // input page's store, false when it refused the values.
    bool ValidateAndStore();
    VertexInputPageC* GetInputPage() const { return m_pInputPage; }
    VertexDetailsPageC* GetDetailsPage() const { return m_pDetailsPage; }

private:
    VertexInputPageC* m_pInputPage = nullptr;
    VertexDetailsPageC* m_pDetailsPage = nullptr;
    VertexControllerC* m_pVertexController = nullptr;
    short m_nShownPage = NO_PAGE;
};
} // namespace CVE
