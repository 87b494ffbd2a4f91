#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace CV
{
class LinesListDynCtrlC;
class ViewDataModelC;

// The page of the lines at the chainage, as a table standing on the selected line.
class ViewDataLinesDialogC : public GUI::ModelHandlerC, public GUI::TableDialogC
{
public:
    explicit ViewDataLinesDialogC(ViewDataModelC* poModel);
    ~ViewDataLinesDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;

private:
    LinesListDynCtrlC* m_poList = nullptr;
};
} // namespace CV
