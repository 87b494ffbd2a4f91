/*
 * Runs the edit dialog under a single function key, F1, which closes the controller only after the
 * dialog has agreed.
 */
#include "CV_RoadJobEditController.h"

#include "CV_RoadJobEditDialog.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_STORE = 5645;
} // namespace

RoadJobEditControllerC::RoadJobEditControllerC()
{
    AddDialog(RoadJobEditDialogC::DLG_RoadJobEdit, new RoadJobEditDialogC(), true);
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_STORE));
}

RoadJobEditControllerC::~RoadJobEditControllerC() = default;

void RoadJobEditControllerC::OnF1Pressed()
{
    auto* poDialog = dynamic_cast<GUI::DialogC*>(GetDialog(RoadJobEditDialogC::DLG_RoadJobEdit));
    // CheckClose(false) also stores the lines, so it must run before Close; false keeps the page
    // open.
    if (poDialog != nullptr && !poDialog->CheckClose(false))
    {
        return;
    }
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace CV
