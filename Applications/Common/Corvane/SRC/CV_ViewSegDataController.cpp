/*
 * Creates one segment model from the view-data model and shares it with a tabbed dialog, which
 * Setup adds before the base setup runs.
 */
#include "CV_ViewSegDataController.h"

#include "CV_ViewDataSegTabbedDialog.h"
#include "CV_ViewSegDataModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long DLG_ViewDataSeg = 43;
constexpr unsigned long K_CONT_TOK = 5459;
} // namespace

// The model reads the selected line in its own constructor, so a later change of selection does
// not reach this view.
ViewSegDataControllerC::ViewSegDataControllerC(ViewDataModelC* poViewDataModel)
    : m_poModel(new ViewSegDataModelC(poViewDataModel))
{
    if (!SetModel(m_poModel))
    {
        UTL_ASSERT_TEXT("ViewSegDataControllerC::SetModel(m_poModel)");
    }
}

ViewSegDataControllerC::~ViewSegDataControllerC() = default;

void ViewSegDataControllerC::Setup()
{
    if (!AddDialog(DLG_ViewDataSeg, new ViewDataSegTabbedDialogC(m_poModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_ViewDataSeg, pViewDataSegTabbedDialog, true)");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::ControllerC::Setup();
}

void ViewSegDataControllerC::OnF1Pressed()
{
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace CV
