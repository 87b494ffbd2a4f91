/*
 * Creates the controller for a menu entry, and for PI design first prepares the copy of the
 * alignment it works on. The copy goes into the model's m_pAlignmentCopy before the controller is
 * constructed with that model. A null result means that the entry has no editor here or that the
 * copy failed.
 */
#include "CVE_MenuEditors.h"

#include "CVE_EditorModel.h"
#include "CVE_HorizontalAlignmentController.h"
#include "CVE_Menu.h"
#include "CVE_PIAlignment.h"
#include "CVE_TemplatesController.h"
#include "CVE_VerticalAlignment.h"
#include "CVE_XSectionsController.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr int COPY_REFERENCE_TYPE = 4;
constexpr int DESIGN_REFERENCE_TYPE = 5;

// PI design works on a copy of the plan; the design changes only when the list is committed.
GUI::ControllerC* CreatePlanPIEditor(CVEditorModelC* poModel)
{
    if (poModel->m_pCenterLine == nullptr)
    {
        poModel->m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(DESIGN_REFERENCE_TYPE);
    }
    auto poCopy = std::make_unique<GTK::GtkReference2DC>(COPY_REFERENCE_TYPE, false);
    // CopyFrom answers 0 on success. The copy is filled in a local first, so a failure leaves any
    // earlier m_pAlignmentCopy in the model as it was.
    if (poCopy->CopyFrom(poModel->m_pCenterLine.get(), true) != 0)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    poModel->m_pAlignmentCopy = std::move(poCopy);
    return new PIAlignmentControllerC(poModel);
}

// PI design of the profile works on a copy of it likewise.
GUI::ControllerC* CreateProfilePIEditor(CVEditorModelC* poModel)
{
    if (poModel->m_pCenterLine == nullptr)
    {
        poModel->m_pCenterLine = std::make_unique<GTK::GtkReference3DC>(DESIGN_REFERENCE_TYPE);
    }
    auto poCopy = std::make_unique<GTK::GtkReference2DC>(COPY_REFERENCE_TYPE, true);
    const GTK::GtkReference2DC* poProfile = poModel->m_pCenterLine->GetVerticalAlignment();
    // The centreline can lack a vertical alignment, and the null test has to stand before the copy
    // that reads it.
    if (poProfile == nullptr || poCopy->CopyFrom(poProfile, true) != 0)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    poModel->m_pAlignmentCopy = std::move(poCopy);
    return new PIAlignmentControllerC(poModel);
}
} // namespace

// ENTRY_Equations and ENTRY_Conversion fall through to null, as does any unknown value. bPIDesign
// matters for the two alignments only.
GUI::ControllerC* CreateMenuEditor(long lEntry, CVEditorModelC* poModel, bool bPIDesign)
{
    if (lEntry == MenuC::ENTRY_Horizontal)
    {
        return bPIDesign ? CreatePlanPIEditor(poModel) : new HzAlignmentControllerC(poModel);
    }
    if (lEntry == MenuC::ENTRY_Vertical)
    {
        return bPIDesign ? CreateProfilePIEditor(poModel) : new VertAlignmentControllerC(poModel);
    }
    if (lEntry == MenuC::ENTRY_Templates)
    {
        return new TemplatesControllerC(poModel, false);
    }
    if (lEntry == MenuC::ENTRY_Assignments)
    {
        return new XSectionsControllerC(poModel);
    }
    return nullptr;
}
} // namespace CVE
