#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace CV
{
class EditDataLayerDynCtrlC;
class EditDataModelC;

// The layer page: F4 makes the chosen stringline the new centreline, F5 switches its use.
class EditDataLayerDialogC : public GUI::ModelHandlerC, public GUI::TableDialogC
{
public:
    static constexpr long CONTEXT_NUMBER = 488;

    explicit EditDataLayerDialogC(EditDataModelC* poModel);
    ~EditDataLayerDialogC() override;

    void OnDialogCreated() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;

    EditDataLayerDynCtrlC* GetListCtrl() const { return m_poList; }

private:
    EditDataModelC* Model() const;
    // The row chosen in the table; false in an empty table.
    bool CurrentPosition(unsigned short& unPosition) const;

    EditDataLayerDynCtrlC* m_poList = nullptr;
};
} // namespace CV
