/*
 * Runs the page on which one PVI is entered or edited, moving values between the model's current
 * row and the input lines. The kind of vertical curve decides which methods are offered, and the
 * method decides which single value line is shown, so a change of kind rebuilds the method list
 * before the lines are placed. Opening the page sets the choices and takes a snapshot for a later
 * reset; the values are filled in by the update, as long as nothing has been modified. A store
 * rewrites the row from the visible lines and remembers kind and method in the configuration for
 * the next PVI.
 */
#include "CVE_PVI.h"

#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_PIList.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_EditPVI = 365;
constexpr unsigned long TOK_NewPVI = 366;
constexpr unsigned long TOK_Parameter = 313;
// The space that sets the vertical curve's lines off from the PVI's position.
constexpr unsigned short TYPE_GAP = 16;
// The lower limit lies above 0, so the range leaves out a zero radius or length.
constexpr double LENGTH_MIN = 0.0001;
constexpr double LENGTH_MAX = 9999999999.0;
} // namespace

PVIDialogC::PVIDialogC(CVEditorModelC* poModel) : RowPageC(poModel)
{
    using Line = GUI::ComboLineCtrlC;
    m_pStartChainage = NewChainageLine(CTRL_Chainage, 16, nullptr);
    m_pElevation = NewLine(Line::IC_Distance, CTRL_Elevation, 42);
    m_pTypeGap = NewEmptyLine(CTRL_TypeGap, TYPE_GAP);
    m_pType = NewChoiceLine(CTRL_Type, 369, {{PIE_None, 311}, {PIE_Parabola, 25}, {PIE_Curve, 20}});
    // Starts without entries, because they depend on the kind; RebuildMethodList fills them in.
    m_pMethod = NewChoiceLine(CTRL_Method, 59, {});
    m_pParameter = NewLine(Line::IC_Distance, CTRL_Parameter, TOK_Parameter);
    m_pRadius = NewLine(Line::IC_Distance, CTRL_Radius, 72);
    m_pLength = NewLine(Line::IC_Distance, CTRL_Length, 58);
    for (Line* poLine : {m_pRadius, m_pLength})
    {
        poLine->GetDistanceInputCtrl()->SetRange(LENGTH_MIN, LENGTH_MAX);
    }
    SetChoice(m_pType, PIE_None);
}

// Returns a reference into the configuration, so that StoreCtrls can assign through it as well as
// read it. Every kind other than the circular curve gets the parabola's slot, so callers deal with
// PIE_None beforehand.
short& PVIDialogC::RememberedMethod(PIElementTypeE eType) const
{
    ConfigModelC* poConfig = GetCVEModel()->GetConfigModel();
    return poConfig->m_anInputMethods[eType == PIE_Curve ? ConfigModelC::METHOD_PVICurve : ConfigModelC::METHOD_PVIParabola];
}

void PVIDialogC::OnConfigNotify(long lEventId)
{
    if (lEventId == ConfigModelC::EVT_VtInputModeChanged)
    {
        ApplyParameterDisplay(m_pParameter, m_nParameterDisplay);
    }
}

void PVIDialogC::RebuildMethodList()
{
    GUI::ComboBoxDynCtrlC* poBox = m_pMethod->GetComboBoxInputCtrl();
    poBox->RemoveAll();
    const auto eType = static_cast<PIElementTypeE>(Choice(m_pType));
    if (eType == PIE_None)
    {
        // Without a vertical curve there is nothing to choose, and the list stays empty.
        return;
    }
    poBox->AddItem(StringC(EDITOR_TEXTS, 372), PIM_Length);
    if (eType == PIE_Parabola)
    {
        poBox->AddItem(StringC(EDITOR_TEXTS, 370), PIM_Parameter);
    }
    else
    {
        poBox->AddItem(StringC(EDITOR_TEXTS, 421), PIM_Radius);
    }
    // The remembered method may not be among the entries just added. Length is the fallback since
    // both kinds offer it.
    if (!poBox->SetSelectedId(RememberedMethod(eType)))
    {
        poBox->SetSelectedId(PIM_Length);
    }
}

// The one line that holds the curve's value for the method chosen, or null without a vertical
// curve. Layout and the search for empty lines both rely on it, so they agree on what is shown.
GUI::ComboLineCtrlC* PVIDialogC::ValueLine() const
{
    if (Choice(m_pType) == PIE_None)
    {
        return nullptr;
    }
    switch (Choice(m_pMethod))
    {
    case PIM_Parameter: return m_pParameter;
    case PIM_Radius: return m_pRadius;
    default: return m_pLength;
    }
}

void PVIDialogC::LayOut()
{
    // While the flag is set, OnInputChanged returns before it could start another layout from a
    // notification raised by placing the lines.
    m_bLayingOut = true;
    std::vector<GUI::BaseCtrlC*> vecLines = {m_pStartChainage, m_pElevation, m_pTypeGap, m_pType};
    if (GUI::ComboLineCtrlC* poValue = ValueLine())
    {
        vecLines.push_back(m_pMethod);
        vecLines.push_back(poValue);
    }
    PlaceLines(vecLines);
    m_bLayingOut = false;
}

void PVIDialogC::OnInputChanged(long lEventId, long lLineId)
{
    ElementPageAbstractC::OnInputChanged(lEventId, lLineId);
    if (m_bLayingOut)
    {
        return;
    }
    if (lLineId == CTRL_Type)
    {
        // The list has to be rebuilt first, as LayOut picks the value line from the method then
        // selected.
        RebuildMethodList();
        LayOut();
    }
    else if (lLineId == CTRL_Method)
    {
        LayOut();
    }
}

void PVIDialogC::OnDialogCreated()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pPIRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bNew = poModel->m_bPIRowNew;
    SetTitle(StringC(EDITOR_TEXTS, bNew ? TOK_NewPVI : TOK_EditPVI));
    PIRowDataC& oRow = *poModel->m_pPIRow;
    const PIListIteratorC* poList = poModel->m_poPIListIter;
    // A new PVI in a list that already has rows starts with the kind stored last; in an empty list
    // the row's own kind stands.
    if (bNew && poList != nullptr && !poList->IsEmpty())
    {
        oRow.m_eType = static_cast<PIElementTypeE>(poModel->GetConfigModel()->m_nPVIChoice);
    }
    // Taken after the kind has been preset, so a reset returns to that kind too.
    m_oSnapshot = oRow;
    ApplyParameterDisplay(m_pParameter, m_nParameterDisplay);
    SetChoice(m_pType, static_cast<short>(oRow.m_eType));
    RebuildMethodList();
    // The row's own method takes precedence over the remembered one that RebuildMethodList has
    // just selected, so this has to follow the rebuild.
    if (oRow.m_eMethod != PIM_Unknown)
    {
        SetChoice(m_pMethod, static_cast<short>(oRow.m_eMethod));
    }
    LayOut();
}

void PVIDialogC::FillFromRow(const PIRowDataC& oRow)
{
    for (GUI::ComboLineCtrlC* poLine : {m_pElevation, m_pParameter, m_pRadius, m_pLength})
    {
        Clear(poLine);
    }
    const CVEditorModelC* poModel = GetCVEModel();
    // A new row has no values worth showing: its lines stay empty for input, and the chainage line
    // is left as it is.
    if (poModel->m_bPIRowNew)
    {
        return;
    }
    m_pStartChainage->SetChainage(oRow.m_dChainage);
    SetValue(m_pElevation, oRow.m_dElevation);
    if (oRow.m_eType == PIE_None)
    {
        return;
    }
    // Length is filled whatever the method, next to the radius or parameter, so switching the
    // method shows the row's value for it.
    SetValue(m_pLength, oRow.m_dLength);
    if (oRow.m_eType == PIE_Curve)
    {
        SetValue(m_pRadius, oRow.m_dRadius);
    }
    else
    {
        // Divided by the display factor here and multiplied by it again in StoreCtrls. With a
        // factor of 100, a stored 5000 would show as 50.
        SetValue(m_pParameter, oRow.m_dParameter / ParameterFactor(m_nParameterDisplay));
    }
}

void PVIDialogC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    // Once the surveyor has changed something, a refresh must not overwrite the input with the
    // row's values.
    if (poModel != nullptr && poModel->m_pPIRow != nullptr && !IsModified())
    {
        FillFromRow(*poModel->m_pPIRow);
    }
    ElementPageAbstractC::UpdateCtrls();
}

void PVIDialogC::Reset()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pPIRow == nullptr)
    {
        return;
    }
    *poModel->m_pPIRow = m_oSnapshot;
    // Keeps the change of kind from triggering a rebuild and layout through OnInputChanged; both
    // are done explicitly below, once the kind is set.
    m_bLayingOut = true;
    SetChoice(m_pType, static_cast<short>(m_oSnapshot.m_eType));
    m_bLayingOut = false;
    RebuildMethodList();
    if (m_oSnapshot.m_eMethod != PIM_Unknown)
    {
        SetChoice(m_pMethod, static_cast<short>(m_oSnapshot.m_eMethod));
    }
    LayOut();
    SetModified(false);
    FillFromRow(m_oSnapshot);
    ElementPageAbstractC::UpdateCtrls();
}

void PVIDialogC::SetPickedPoint(double /*dEasting*/, double /*dNorthing*/, double dHeight)
{
    SetValue(m_pElevation, dHeight);
    // Marks the page as modified, or the next UpdateCtrls would replace the picked height with the
    // row's elevation.
    SetModified(true);
}

GUI::ComboLineCtrlC* PVIDialogC::FindEmptyValueLine() const
{
    GUI::ComboLineCtrlC* poValue = ValueLine();
    return poValue != nullptr ? FindEmptyLine({m_pStartChainage, m_pElevation, poValue})
                              : FindEmptyLine({m_pStartChainage, m_pElevation});
}

void PVIDialogC::StoreCtrls()
{
    m_bPageValid = true;
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pPIRow == nullptr)
    {
        return;
    }
    PIRowDataC& oRow = *poModel->m_pPIRow;
    // Clears the row first, because only the value of the chosen method is written below. A length
    // from an earlier state should not stand beside a newly entered radius.
    oRow.Reset();
    oRow.m_dChainage = m_pStartChainage->GetChainage();
    oRow.m_dStation = poModel->ApplyStationEquations(oRow.m_dChainage);
    oRow.m_dElevation = Value(m_pElevation);
    oRow.m_eType = static_cast<PIElementTypeE>(Choice(m_pType));
    if (oRow.m_eType != PIE_None)
    {
        oRow.m_eMethod = static_cast<PIInputMethodE>(Choice(m_pMethod));
        // Remembered per kind, so parabola and circular curve each come back with their own last
        // method.
        RememberedMethod(oRow.m_eType) = static_cast<short>(oRow.m_eMethod);
        switch (oRow.m_eMethod)
        {
        case PIM_Parameter: oRow.m_dParameter = Value(m_pParameter) * ParameterFactor(m_nParameterDisplay); break;
        case PIM_Radius: oRow.m_dRadius = Value(m_pRadius); break;
        default: oRow.m_dLength = Value(m_pLength); break;
        }
    }
    // PIE_None is remembered as well, so after a PVI without a curve the next new one also starts
    // without.
    poModel->GetConfigModel()->m_nPVIChoice = static_cast<short>(oRow.m_eType);
    SetModified(false);
    ElementPageAbstractC::StoreCtrls();
}
} // namespace CVE
