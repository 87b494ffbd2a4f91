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
    // Shown again, the table stands on the line selected meanwhile, not on its old row.
    void OnDialogActivated() override;
    void UpdateCtrls() override;

private:
    LinesListDynCtrlC* m_poList = nullptr;
};
} // namespace CV
