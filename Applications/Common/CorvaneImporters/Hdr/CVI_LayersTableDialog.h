#pragma once
#include "CVI_LayerListCtrl.h"

#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

#include <memory>

namespace CVI
{
class ImporterModelC;

// The layers of the design read: F5 imports the current layer or not, SHIFT F4 all of them,
// SHIFT F5 none.
class LayersTableDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    explicit LayersTableDialogC(ImporterModelC* pModel);
    ~LayersTableDialogC() override;

    void OnDialogCreated() override;
    // Non-zero while no layer is imported; it names no control and shows no message.
    int CheckData(GUI::BaseCtrlC*& pCtrlWrong);
    void RefreshList();

    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    LayerListCtrlC* GetListCtrl() const { return m_pListCtrl; }
    LayerListIteratorC* GetListIterator() const { return m_pListIter.get(); }

private:
    ImporterModelC* GetImporterModel() const;
    void SetAllActive(bool bActive);

    LayerListCtrlC* m_pListCtrl = nullptr;
    std::unique_ptr<LayerListIteratorC> m_pListIter;
};
} // namespace CVI
