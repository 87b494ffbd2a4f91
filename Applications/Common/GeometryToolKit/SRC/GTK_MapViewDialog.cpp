/*
 * Adapts the job's map page to the reference editors by withholding Shift+F2 from profiles and
 * handing the fit command to the controller that knows the drawing.
 */
#include "GTK_MapViewDialog.h"

#include "GTK_MapViewController.h"

#include "GUI/AppManagerC.h"
#include "UTL/Report.h"

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_CONF_TOK = 5116;
} // namespace

GtkMapViewDialogC::GtkMapViewDialogC(bool bProfileView) : m_bProfileView(bProfileView) {}

void GtkMapViewDialogC::OnDialogActivated()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F2, m_bProfileView ? GUI::FKeyDef() : GUI::TextKey(COMMON_TEXTS, K_CONF_TOK));
    ABL::MapDialogC::OnDialogActivated();
}

void GtkMapViewDialogC::OnShiftF2Pressed()
{
    // Swallows the key for a profile, matching the default key definition that OnDialogActivated
    // sets there.
    if (!m_bProfileView)
    {
        ABL::MapDialogC::OnShiftF2Pressed();
    }
}

void GtkMapViewDialogC::OnFitCommand()
{
    GUI::ApplicationC* poApplication = GUI::AppManagerC::Instance().GetActiveApplication();
    // The cast gives null when the deepest active controller is of another kind; the base class's
    // fit then runs instead.
    auto* poController = dynamic_cast<GtkMapViewControllerC*>(GUI::AppManagerC::GetDeepestController(poApplication));
    if (poController != nullptr)
    {
        poController->FitToDrawing(true);
        return;
    }
    UTL_ASSERT_TEXT("false");
    ABL::MapDialogC::OnFitCommand();
}
} // namespace GTK
