#include "CV_ViewDataLinesDialog.h"

#include "CV_LinesListDynCtrl.h"
#include "CV_ViewDataModel.h"

namespace CV
{
namespace
{
constexpr long CONTEXT_NUMBER = 491;
}

ViewDataLinesDialogC::ViewDataLinesDialogC(ViewDataModelC* poModel)
{
    SetHelpId(CONTEXT_NUMBER, 0);
    SetModel(poModel);
}

ViewDataLinesDialogC::~ViewDataLinesDialogC() = default;

void ViewDataLinesDialogC::OnDialogCreated()
{
    m_poList = new LinesListDynCtrlC(dynamic_cast<ViewDataModelC*>(GetModel()));
    SetTable(m_poList);
    GUI::TableDialogC::OnDialogCreated();
}

void ViewDataLinesDialogC::OnDialogActivated()
{
    // The table redraws on the row it was left on, which makes that line the selected one.
    auto* poModel = dynamic_cast<ViewDataModelC*>(GetModel());
    const std::uint32_t ulSelected = poModel == nullptr ? 0 : poModel->GetSelectedLineId();
    GUI::TableDialogC::OnDialogActivated();
    if (poModel != nullptr)
    {
        poModel->SetSelectedLineId(ulSelected);
        UpdateCtrls();
    }
}

void ViewDataLinesDialogC::UpdateCtrls()
{
    auto* poModel = dynamic_cast<ViewDataModelC*>(GetModel());
    if (poModel != nullptr)
    {
        poModel->SelectDefaultLine();
    }
    if (m_poList != nullptr && poModel != nullptr)
    {
        // A fresh iterator moves the selection onto the row it starts on; the table then
        // goes back to the line that was selected.
        const std::uint32_t ulSelected = poModel->GetSelectedLineId();
        m_poList->Refresh(true);
        poModel->SetSelectedLineId(ulSelected);
        m_poList->PositionIterator();
    }
    GUI::TableDialogC::UpdateCtrls();
}
} // namespace CV
