/*
 * Shows the results of a triangulation in two dialogs of read-only lines. Both work alike: the
 * model is checked when it is set, the lines are made when the dialog is created, and UpdateCtrls
 * fills them from the model. The summary mixes values of the current surface with values of the
 * triangulation engine, while the details come from the engine alone. Nothing is calculated or
 * kept here besides the line pointers.
 */
#include "SUV_TriResSummaryDialog.h"

#include "GUI/ComboLineCtrlC.h"
#include "SUV_Model.h"
#include "SUV_SurfaceStateLines.h"
#include "UTL/Report.h"

namespace SUV
{
TriResSummaryDialogC::TriResSummaryDialogC(SurVolModelC* poModel)
{
    // During construction this call reaches the class's own SetModel, not an override in a derived
    // class. Its result is not looked at; a missing model shows up later as a null SurVolModelOf.
    SetModel(poModel);
}

bool TriResSummaryDialogC::SetModel(GUI::ModelC* poModel)
{
    return AcceptSurVolModel(*this, poModel);
}

void TriResSummaryDialogC::OnDialogCreated()
{
    // Without a model no lines are made and their pointers stay null, which UpdateCtrls takes as
    // nothing to fill.
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    using GUI::ComboLineCtrlC;
    m_pSurfaceNameCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_String, 1, 10,
                                        "m_pSurfaceNameCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pArea2DCombo =
        AddDisplayLine(*this, IC_Area, 2, 38, "m_pArea2DCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pNoTrianglesCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Integer, 3, 39,
                                        "m_pNoTrianglesCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pNoSurfPointsCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Integer, 4, 11,
                                         "m_pNoSurfPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pNoBndyPointsCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Integer, 5, 23,
                                         "m_pNoBndyPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
}

void TriResSummaryDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    const SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    // All five lines or none: an update that comes before OnDialogCreated returns here. The
    // surface test covers the model too, since poSurface is null whenever poModel is, so poModel
    // can be used below.
    if (poSurface == nullptr || m_pSurfaceNameCombo == nullptr || m_pArea2DCombo == nullptr ||
        m_pNoTrianglesCombo == nullptr || m_pNoSurfPointsCombo == nullptr || m_pNoBndyPointsCombo == nullptr)
    {
        return;
    }
    SetLineText(m_pSurfaceNameCombo, poSurface->GetName());
    // Area and triangle count come from the engine, name and point counts from the surface. They
    // belong together only while the engine holds the triangulation of the current surface.
    SetLineNumber(m_pArea2DCombo, poModel->m_oTrigEngine.GetArea2D());
    SetLineNumber(m_pNoTrianglesCombo, poModel->m_oTrigEngine.GetNoTriangles());
    SetLineNumber(m_pNoSurfPointsCombo, poSurface->GetNoSurfacePoints());
    SetLineNumber(m_pNoBndyPointsCombo, poSurface->GetNoBoundaryPoints());
    // The base class comes last, when the lines already carry their new values; the early return
    // above skips it.
    GUI::StandardDialogC::UpdateCtrls();
}

TriResDetailsDialogC::TriResDetailsDialogC(SurVolModelC* poModel)
{
    SetModel(poModel);
}

bool TriResDetailsDialogC::SetModel(GUI::ModelC* poModel)
{
    return AcceptSurVolModel(*this, poModel);
}

void TriResDetailsDialogC::OnDialogCreated()
{
    if (SurVolModelOf(*this) == nullptr)
    {
        return;
    }
    using GUI::ComboLineCtrlC;
    m_pNoPointsCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Integer, 1, 40,
                                     "m_pNoPointsCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pMinElevationCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Distance, 2, 41,
                                         "m_pMinElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pMaxElevationCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Distance, 3, 42,
                                         "m_pMaxElevationCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", true);
    m_pLongestSideCombo = AddDisplayLine(*this, ComboLineCtrlC::IC_Distance, 4, 43,
                                        "m_pLongestSideCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
    m_pArea3DCombo =
        AddDisplayLine(*this, IC_Area, 5, 44, "m_pArea3DCombo->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)", false);
}

void TriResDetailsDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
}

// Needs no current surface, unlike the summary: the values describe whatever triangulation the
// engine holds at this moment.
void TriResDetailsDialogC::UpdateCtrls()
{
    SurVolModelC* poModel = SurVolModelOf(*this);
    if (poModel == nullptr || m_pNoPointsCombo == nullptr || m_pMinElevationCombo == nullptr ||
        m_pMaxElevationCombo == nullptr || m_pLongestSideCombo == nullptr || m_pArea3DCombo == nullptr)
    {
        return;
    }
    TriangulationEngineC& oEngine = poModel->m_oTrigEngine;
    SetLineNumber(m_pNoPointsCombo, oEngine.GetNoNodes());
    SetLineNumber(m_pMinElevationCombo, oEngine.GetMinElevation());
    SetLineNumber(m_pMaxElevationCombo, oEngine.GetMaxElevation());
    // The longest side is measured in plan, whereas the area on the next line is the sloped one,
    // so the two don't share a basis.
    SetLineNumber(m_pLongestSideCombo, oEngine.GetLongestSide2D());
    SetLineNumber(m_pArea3DCombo, oEngine.GetArea3D());
    GUI::StandardDialogC::UpdateCtrls();
}

// Reads the engine again before the base class refreshes, so that a triangulation made since the
// last update is shown and not the former values.
void TriResDetailsDialogC::Refresh()
{
    UpdateCtrls();
    GUI::StandardDialogC::Refresh();
}
} // namespace SUV
