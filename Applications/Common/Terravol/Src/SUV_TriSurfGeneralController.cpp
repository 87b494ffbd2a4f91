/*
 * Hosts the dialog of the general page and carries the name entered there over to the surface
 * manager. ApplyGeneralPage keeps a strict order: validate, store, then compare the current
 * surface's name with the line to learn whether the store took effect.
 */
#include "SUV_TriSurfGeneralController.h"

#include "SUV_Model.h"
#include "SUV_SurfaceStateLines.h"
#include "SUV_TriSurfGeneralDialog.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long DLG_General = 1;
} // namespace

TriSurfGeneralControllerC::TriSurfGeneralControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    m_pDialog = new TriSurfGeneralDialogC(poModel);
    AddDialog(DLG_General, m_pDialog, true);
}

void TriSurfGeneralControllerC::Setup()
{
    GUI::ControllerC::Setup();
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    poModel->m_oSurfaceManager.SelectTaskSurface();
}

bool TriSurfGeneralControllerC::ApplyGeneralPage()
{
    GUI::BaseCtrlC* poFocus = nullptr;
    // Any result other than 0 refuses the page before anything is written. The focus pointer can
    // still be null then, because validation without a model names no line.
    if (m_pDialog->ValidateCtrls(poFocus) != 0)
    {
        if (poFocus != nullptr)
        {
            poFocus->SetFocus();
        }
        return false;
    }
    // StoreCtrls returns nothing, so its success can only be read from the surface's name
    // afterwards.
    m_pDialog->StoreCtrls();
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // A rename the job refused has been told in its box; the page stays for another try.
    const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface != nullptr && !(poSurface->GetName() == GetSurfaceName()))
    {
        return false;
    }
    // A failure here is asserted but does not hold the page back, as the name has already been
    // stored.
    if (!poModel->m_oSurfaceManager.SetCurrentSurface(GetSurfaceName()))
    {
        UTL_ASSERT_TEXT("pModel->m_oSurfaceManager.SetCurrentSurface(GetSurfaceName())");
    }
    return true;
}

StringC TriSurfGeneralControllerC::GetSurfaceName() const
{
    return GetLineText(m_pDialog == nullptr ? nullptr : m_pDialog->GetNameLine());
}
} // namespace SUV
