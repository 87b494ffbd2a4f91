/*
 * Shows a surface's name and state on seven lines, of which only the name can take the focus. The
 * lines are created in OnDialogCreated and filled from the current surface by UpdateCtrls.
 * ValidateCtrls only checks the name and StoreCtrls writes it, so a caller has to validate first.
 * On deactivation the current surface's name is left with the surface manager as the last one
 * used.
 */
#include "SUV_TriSurfGeneralDialog.h"

#include "ABL/MessageC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "GUI/EditCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_SurfaceStateLines.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr long DIALOG_NUMBER = 370;
constexpr unsigned long TOK_Surface = 10;
constexpr long NOT_VALID = 2;
constexpr long MSG_Missing = 66;

} // namespace

TriSurfGeneralDialogC::TriSurfGeneralDialogC(SurVolModelC* poModel)
{
    SetModel(poModel);
}

bool TriSurfGeneralDialogC::SetModel(GUI::ModelC* poModel)
{
    // A null model fails the cast as well, so only a real SurVolModelC reaches the base class.
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

SurVolModelC* TriSurfGeneralDialogC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

GUI::ComboLineCtrlC* TriSurfGeneralDialogC::AddLine(short nInputType, long lId, unsigned long ulLabelTok)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    AddCtrl(poLine);
    if (lId != 1 && !poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT("SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    }
    return poLine;
}

void TriSurfGeneralDialogC::OnDialogCreated()
{
    // Without a model no line is created and the line pointers stay null, which UpdateCtrls allows
    // for.
    if (GetSurVolModel() == nullptr)
    {
        return;
    }
    SetDialogNumber(DIALOG_NUMBER);
    m_pSurfaceNameCombo = AddLine(GUI::ComboLineCtrlC::IC_String, 1, TOK_Surface);
    // The name is limited to the characters allowed in a file name.
    m_pSurfaceNameCombo->GetStringInputCtrl()->SetAllowedCharsDef(GUI::EditCtrlC::AC_FileName);
    m_pNoSurfPointsCombo = AddLine(GUI::ComboLineCtrlC::IC_Integer, 2, 11);
    m_pNoBndyPointsCombo = AddLine(GUI::ComboLineCtrlC::IC_Integer, 3, 23);
    m_pLastPointAddedIdCombo = AddLine(GUI::ComboLineCtrlC::IC_String, 4, 12);
    m_pLastPointAddedDateCombo = AddLine(GUI::ComboLineCtrlC::IC_String, 5, 13);
    m_pLastPointAddedTimeCombo = AddLine(GUI::ComboLineCtrlC::IC_String, 6, 148);
    m_pSurfaceStatusCombo = AddLine(GUI::ComboLineCtrlC::IC_String, 7, 162);
}

void TriSurfGeneralDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    // The time line stands for all of them: it is created after the first five and in the same run
    // as the last, so null means that the lines do not exist yet.
    if (poSurface == nullptr || m_pLastPointAddedTimeCombo == nullptr)
    {
        return;
    }
    SetLineText(m_pSurfaceNameCombo, poSurface->GetName());
    // The lines are matched by position, so their order here has to follow the order of the fields
    // in SurfaceStateLinesS.
    SurfaceStateLinesS{m_pNoSurfPointsCombo,       m_pNoBndyPointsCombo,       m_pLastPointAddedIdCombo,
                       m_pLastPointAddedDateCombo, m_pLastPointAddedTimeCombo, m_pSurfaceStatusCombo}
        .Show(*poSurface);
}

void TriSurfGeneralDialogC::StoreCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const StringC strName = GetLineText(m_pSurfaceNameCombo);
    // An unchanged name is not written, so confirming the page without an edit starts no rename.
    if (!(strName == poSurface->GetName()))
    {
        poSurface->SetName(strName);
    }
}

// Nothing is stored here. rpoFocus is set only when the name is at fault and is otherwise left as
// the caller passed it, so the caller has to initialise it.
long TriSurfGeneralDialogC::ValidateCtrls(GUI::BaseCtrlC*& rpoFocus)
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return NOT_VALID;
    }
    const StringC strName = GetLineText(m_pSurfaceNameCombo);
    const StringC strLabel(APPL_TYPE, TOK_Surface);
    // A surface without a name could not be chosen again, nor told from the others.
    if (strName.IsEmpty())
    {
        rpoFocus = m_pSurfaceNameCombo;
        ABL::MessageC(MSG_Missing, 0, strLabel).Show();
        return NOT_VALID;
    }
    const short nFound = poModel->m_oSurfaceManager.FindSurfaceIndex(strName);
    // Finding the current surface itself is no conflict. With current index 1, the unchanged name
    // is found at 1 and passes, the name of surface 0 is refused, and an unused name gives a
    // negative index and passes.
    if (nFound >= 0 && nFound != poModel->m_oSurfaceManager.GetCurrentSurfaceIndex())
    {
        rpoFocus = m_pSurfaceNameCombo;
        ABL::MessageC(ABL::MessageC::MSG_Exists, 0, StringC::Format(L"%ls %ls", strLabel.GetWStr(), strName.GetWStr()))
            .Show();
        return NOT_VALID;
    }
    return 0;
}

void TriSurfGeneralDialogC::OnDialogDeactivated()
{
    if (SurVolModelC* poModel = GetSurVolModel(); poModel != nullptr)
    {
        const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
        // An empty name is recorded when there is no current surface, so an older name does not
        // linger.
        poModel->m_oSurfaceManager.SetLastSurfaceName(poSurface == nullptr ? StringC() : poSurface->GetName());
    }
    GUI::StandardDialogC::OnDialogDeactivated();
}
} // namespace SUV
