#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TabbedDialogC.h"

namespace CV
{
class EditDataModelC;

// The edit-data screen: the layer page (when the road's view/edit panel has one) and the
// chainage page. The page shown last opens again the next time, for the whole run.
class EditDataTabbedDialogC : public GUI::ModelHandlerC, public GUI::TabbedDialogC
{
public:
    static constexpr long PAGE_Layer = 1;
    static constexpr long PAGE_Chainage = 2;

    explicit EditDataTabbedDialogC(EditDataModelC* poModel);
    ~EditDataTabbedDialogC() override;

    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void OnPageChanged(short nIndex) override;

private:
    static unsigned char s_ucLastPage;
};
} // namespace CV
