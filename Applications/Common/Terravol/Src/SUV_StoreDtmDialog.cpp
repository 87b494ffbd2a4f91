/*
 * Shows what a DTM store is about to produce, in four lines that are set up not to take the focus.
 * OnDialogCreated makes the lines, and UpdateCtrls fills them from the model's current surface and
 * its triangulation engine. The lines are made only if a model of the right type is there at
 * creation, so UpdateCtrls tests the model and the line pointers before it writes.
 */
#include "SUV_StoreDtmDialog.h"

#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "SUV_SurfaceStateLines.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Surface = 10;
constexpr unsigned long TOK_DtmJob = 97;
constexpr unsigned long TOK_NoTriangles = 39;
constexpr unsigned long TOK_Time = 98;
constexpr unsigned short EMPTY_LINE_HEIGHT = 16;
// Storing never measures its duration; the line keeps its place for it.
const wchar_t* const NO_TIME = L"----";
} // namespace

StoreDtmDialogC::StoreDtmDialogC(SurVolModelC* poModel)
{
    // The result is not looked at; after a refused model GetSurVolModel gives null, and creation
    // and update then stop early.
    SetModel(poModel);
}

bool StoreDtmDialogC::SetModel(GUI::ModelC* poModel)
{
    // The cast gives null for a null pointer as well, so a model cannot be taken away by passing
    // null: the call fails and the base class is not told.
    if (dynamic_cast<SurVolModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

SurVolModelC* StoreDtmDialogC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

// pszAssertion is only the text reported when the state cannot be set; the line has been added by
// then and is returned all the same.
GUI::ComboLineCtrlC* StoreDtmDialogC::AddReadOnlyLine(short nInputType, long lId, unsigned long ulLabelTok,
                                                       const char* pszAssertion)
{
    auto* poLine = new GUI::ComboLineCtrlC(nInputType, lId);
    poLine->SetLabel(APPL_TYPE, ulLabelTok);
    AddCtrl(poLine);
    if (!poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    return poLine;
}

void StoreDtmDialogC::OnDialogCreated()
{
    // Leaving here keeps all four line pointers null, which UpdateCtrls checks.
    if (GetSurVolModel() == nullptr)
    {
        return;
    }
    m_pSurfaceNameCombo = AddReadOnlyLine(GUI::ComboLineCtrlC::IC_String, 1, TOK_Surface,
                                          "m_pSurfaceNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    m_pDtmJobCombo = AddReadOnlyLine(GUI::ComboLineCtrlC::IC_String, 2, TOK_DtmJob,
                                     "m_pDtmJobCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    m_pNoTrianglesCombo = AddReadOnlyLine(GUI::ComboLineCtrlC::IC_Integer, 3, TOK_NoTriangles,
                                          "m_pNoTrianglesCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
    InsertEmptyLine(EMPTY_LINE_HEIGHT);
    m_pTimeCombo = AddReadOnlyLine(GUI::ComboLineCtrlC::IC_String, 4, TOK_Time,
                                   "m_pTimeCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
}

void StoreDtmDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
}

void StoreDtmDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = GetSurVolModel();
    // The pointer tests also cover an update that arrives before OnDialogCreated has run.
    if (poModel == nullptr || m_pSurfaceNameCombo == nullptr || m_pDtmJobCombo == nullptr ||
        m_pNoTrianglesCombo == nullptr || m_pTimeCombo == nullptr)
    {
        return;
    }
    // Only the results of a triangulation lead here, so there is a current surface; without
    // one the lines keep what they show rather than the page failing.
    const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    const StringC strSurface = poSurface->GetName();
    SetLineText(m_pSurfaceNameCombo, strSurface);
    // Worked out again at every update and used for display only: the controller hands StoreToDtm
    // the surface's name, not this one.
    SetLineText(m_pDtmJobCombo, poModel->m_oTrigEngine.GetUniqueDtmName(strSurface));
    // The line was made as IC_Integer and is therefore filled through its integer input instead of
    // SetLineText; the two must be changed together.
    m_pNoTrianglesCombo->GetIntegerInputCtrl()->SetValue(poModel->m_oTrigEngine.GetNoTriangles());
    SetLineText(m_pTimeCombo, StringC(NO_TIME));
    GUI::StandardDialogC::UpdateCtrls();
}

void StoreDtmDialogC::Refresh()
{
    // The values are brought up to date first, so that the base class refreshes lines that already
    // hold them.
    UpdateCtrls();
    GUI::StandardDialogC::Refresh();
}
} // namespace SUV
