/*
 * Shows one PI row as a set of lines that changes with the chosen curve set, and writes the lines
 * back into the model's row. A row's type is split into two choices, the arrangement of the
 * elements and the kind of transition, and joined again when stored. These choices fix the offered
 * input methods, the method fixes the value lines, and the layout follows from both, so a change
 * has to pass through RebuildMethodList before LayOut. OnDialogCreated must come first, since it
 * settles whether this is the start row and takes the snapshot that Reset returns to. The
 * configuration keeps the last type and the last method of each type for the next row.
 */
#include "CVE_PIRowDialog.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_PIList.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <algorithm>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_EditPI = 367;
constexpr unsigned long TOK_NewPI = 368;
constexpr unsigned long TOK_EditStart = 389;
constexpr unsigned long TOK_NewStart = 390;
constexpr unsigned long TOK_OnlyClothoids = 405;
constexpr long MSG_OnlyClothoids = 6139;
constexpr short POSITION_Entry = 5;
constexpr short POSITION_Exit = 6;
constexpr short DESIGN_KIND_Bloss = 2;
constexpr unsigned short CHECK_WIDTH = 320;
// The space that sets the curve set's lines off from the PI's coordinates.
constexpr unsigned short TYPE_GAP = 16;
// Above zero on purpose: a zero in the row means that the value is not set, and FillFromRow leaves
// such a line empty.
constexpr double LENGTH_MIN = 0.0001;
constexpr double LENGTH_MAX = 9999999999.0;
} // namespace

PIDialogC::PIDialogC(CVEditorModelC* poModel) : RowPageC(poModel)
{
    using Line = GUI::ComboLineCtrlC;
    m_pStartChainage = NewChainageLine(CTRL_Chainage, 16, nullptr);
    m_pEasting = NewLine(Line::IC_Distance, CTRL_Easting, 40);
    m_pNorthing = NewLine(Line::IC_Distance, CTRL_Northing, 41);
    m_pTypeGap = NewEmptyLine(CTRL_TypeGap, TYPE_GAP);
    m_pType = NewChoiceLine(CTRL_Type, 391,
                            {{TYPE_None, 311}, {TYPE_Curve, 20}, {TYPE_Transition, 21}, {TYPE_TransitionCurve, 397},
                             {TYPE_CurveTransition, 398}, {TYPE_TransitionTransition, 399},
                             {TYPE_TransitionCurveTransition, 394}});
    m_pTransition = NewChoiceLine(CTRL_Transition, 144, {{KIND_Clothoid, 22}, {KIND_Parabola3, 341}});
    if (poModel != nullptr && poModel->GetConfigModel()->m_nDesignKind == DESIGN_KIND_Bloss)
    {
        m_pTransition->GetComboBoxInputCtrl()->AddItem(StringC(EDITOR_TEXTS, 317), KIND_Bloss);
    }
    m_pPosition = NewChoiceLine(CTRL_Position, 202, {{POSITION_Entry, 200}, {POSITION_Exit, 201}});
    // Starts without items, because the methods depend on the type; RebuildMethodList fills it.
    m_pMethod = NewChoiceLine(CTRL_Method, 59, {});
    m_pRadius = NewLine(Line::IC_Distance, CTRL_Radius, 72);
    m_pLengthIn = NewLine(Line::IC_Distance, CTRL_LengthIn, 386);
    m_pLengthOut = NewLine(Line::IC_Distance, CTRL_LengthOut, 387);
    m_pParamIn = NewParameterALine(CTRL_ParamIn, 392);
    m_pParamOut = NewParameterALine(CTRL_ParamOut, 393);
    m_pPartialLength = NewLine(Line::IC_Distance, CTRL_PartialLength, 58);
    m_pStartRadius = NewLine(Line::IC_Distance, CTRL_StartRadius, 403);
    m_pEndRadius = NewLine(Line::IC_Distance, CTRL_EndRadius, 404);
    for (Line* poLine : {m_pRadius, m_pLengthIn, m_pLengthOut, m_pPartialLength, m_pStartRadius, m_pEndRadius})
    {
        poLine->GetDistanceInputCtrl()->SetRange(LENGTH_MIN, LENGTH_MAX);
    }
    m_pPartial = new GUI::CheckBoxCtrlC(CTRL_Partial, CHECK_WIDTH, StringC(EDITOR_TEXTS, 342));
    AdoptLine(m_pPartial);
    SetChoice(m_pType, TYPE_None);
    SetChoice(m_pTransition, KIND_Clothoid);
    SetChoice(m_pPosition, POSITION_Entry);
}

// Returns a reference into the configuration, so callers can read and assign through it. A type
// outside the range from PIE_Curve to PIE_BlossCurveBloss falls on the slot of the nearer end. The
// page needs its model here.
short& PIDialogC::RememberedMethod(PIElementTypeE eType) const
{
    ConfigModelC* poConfig = GetCVEModel()->GetConfigModel();
    const int nSlot = ConfigModelC::METHOD_PIFirst + std::clamp<int>(eType, PIE_Curve, PIE_BlossCurveBloss);
    return poConfig->m_anInputMethods[nSlot];
}

// One half of the split of a row type; KindOf gives the other. PIE_CurveBloss becomes
// TYPE_CurveTransition with KIND_Bloss, and TypeOf joins the pair again.
short PIDialogC::TypeChoiceOf(PIElementTypeE eType)
{
    switch (eType)
    {
    case PIE_Curve: return TYPE_Curve;
    case PIE_Clothoid:
    case PIE_Parabola3:
    case PIE_Bloss: return TYPE_Transition;
    case PIE_CurveClothoid:
    case PIE_CurveParabola3:
    case PIE_CurveBloss: return TYPE_CurveTransition;
    case PIE_ClothoidCurve:
    case PIE_Parabola3Curve:
    case PIE_BlossCurve: return TYPE_TransitionCurve;
    case PIE_ClothoidClothoid:
    case PIE_Parabola3Parabola3:
    case PIE_BlossBloss: return TYPE_TransitionTransition;
    case PIE_ClothoidCurveClothoid:
    case PIE_Parabola3CurveParabola3:
    case PIE_BlossCurveBloss: return TYPE_TransitionCurveTransition;
    default: return TYPE_None;
    }
}

// Types without a transition count as clothoid, which only presets the choice that appears once a
// transition is picked.
short PIDialogC::KindOf(PIElementTypeE eType)
{
    switch (eType)
    {
    case PIE_Parabola3:
    case PIE_CurveParabola3:
    case PIE_Parabola3Curve:
    case PIE_Parabola3Parabola3:
    case PIE_Parabola3CurveParabola3: return KIND_Parabola3;
    case PIE_Bloss:
    case PIE_CurveBloss:
    case PIE_BlossCurve:
    case PIE_BlossBloss:
    case PIE_BlossCurveBloss: return KIND_Bloss;
    default: return KIND_Clothoid;
    }
}

// The sums below rest on the order of PIElementTypeE: PIE_CurveClothoid + 8 must be
// PIE_CurveBloss, so a value inserted between the families would shift the results.
PIElementTypeE PIDialogC::TypeOf(short nChoice, short nKind)
{
    // The families run in steps of four from the clothoid's.
    const int nFamily = nKind == KIND_Parabola3 ? 4 : nKind == KIND_Bloss ? 8 : 0;
    switch (nChoice)
    {
    case TYPE_Curve: return PIE_Curve;
    case TYPE_Transition:
        return nKind == KIND_Parabola3 ? PIE_Parabola3 : nKind == KIND_Bloss ? PIE_Bloss : PIE_Clothoid;
    case TYPE_CurveTransition: return static_cast<PIElementTypeE>(PIE_CurveClothoid + nFamily);
    case TYPE_TransitionCurve: return static_cast<PIElementTypeE>(PIE_ClothoidCurve + nFamily);
    case TYPE_TransitionTransition: return static_cast<PIElementTypeE>(PIE_ClothoidClothoid + nFamily);
    // Transitions on both sides of a curve exist here for clothoids only. Other kinds give
    // PIE_None while the user is still choosing, and StoreCtrls refuses the pair before it gets
    // here.
    case TYPE_TransitionCurveTransition: return nKind == KIND_Clothoid ? PIE_ClothoidCurveClothoid : PIE_None;
    default: return PIE_None;
    }
}

// The check box keeps its state while it is hidden, so it counts only together with the single
// transition.
bool PIDialogC::IsPartial() const
{
    return Choice(m_pType) == TYPE_Transition && m_pPartial->IsChecked();
}

// A transition before a curve is always an entry, and a single one goes by the position choice.
// Every other type gives false, including those with transitions on both sides.
bool PIDialogC::IsAtEntry() const
{
    const short nChoice = Choice(m_pType);
    return nChoice == TYPE_TransitionCurve || (nChoice == TYPE_Transition && Choice(m_pPosition) == POSITION_Entry);
}

bool PIDialogC::TakesInverse(long lLineId) const
{
    return lLineId != CTRL_Easting && lLineId != CTRL_Northing && lLineId != CTRL_ParamIn && lLineId != CTRL_ParamOut;
}

// The parameter A belongs to the clothoid; the other kinds are given by length. A partial
// transition is given by two radii and a length, so it has no parameter either.
bool PIDialogC::OffersParameters() const
{
    return Choice(m_pTransition) == KIND_Clothoid && !IsPartial();
}

// Refills the methods for the current type and selects one: the method selected before if it is
// still offered, else the one remembered for the type, else the first. Going from a curve to a
// transition, PIM_Radius is no longer in the list, so the remembered method is taken.
void PIDialogC::RebuildMethodList()
{
    // Read before RemoveAll, which takes the selection with it.
    const short nKept = Choice(m_pMethod);
    GUI::ComboBoxDynCtrlC* poMethods = m_pMethod->GetComboBoxInputCtrl();
    poMethods->RemoveAll();
    std::vector<std::pair<short, unsigned long>> vecItems;
    switch (Choice(m_pType))
    {
    case TYPE_Curve: vecItems = {{PIM_Radius, 371}}; break;
    case TYPE_Transition:
    case TYPE_CurveTransition:
    case TYPE_TransitionCurve: vecItems = {{PIM_RadiusLength, 63}, {PIM_RadiusParam, 343}}; break;
    case TYPE_TransitionTransition:
    case TYPE_TransitionCurveTransition: vecItems = {{PIM_RadiusLengths, 395}, {PIM_RadiusParams, 396}}; break;
    // A plain PI has no method, and its list stays empty.
    default: return;
    }
    if (!OffersParameters())
    {
        // The entry by length must stand first in each list above, as this drops the entry by
        // parameter behind it.
        vecItems.resize(1);
    }
    for (const auto& [nId, ulText] : vecItems)
    {
        poMethods->AddItem(StringC(EDITOR_TEXTS, ulText), nId);
    }
    const PIElementTypeE eType = TypeOf(Choice(m_pType), Choice(m_pTransition));
    // A partial transition ignores the remembered method, which may be one by parameter.
    const short nRemembered = IsPartial() ? static_cast<short>(PIM_RadiusLength) : RememberedMethod(eType);
    if (!poMethods->SetSelectedId(nKept) && !poMethods->SetSelectedId(nRemembered))
    {
        poMethods->SetSelectedId(vecItems.front().first);
    }
}

// The lines that the current method needs, in the order they appear on the page. LayOut shows them
// and FindEmptyValueLine checks them, so a line added here is both shown and required.
std::vector<GUI::BaseCtrlC*> PIDialogC::ValueLines() const
{
    const bool bEntry = IsAtEntry();
    switch (Choice(m_pMethod))
    {
    case PIM_Radius: return {m_pRadius};
    case PIM_RadiusLength:
        // A partial transition runs under the same method as radius and length but needs a radius
        // at each end.
        if (IsPartial())
        {
            return {m_pStartRadius, m_pEndRadius, m_pPartialLength};
        }
        return {m_pRadius, bEntry ? m_pLengthIn : m_pLengthOut};
    case PIM_RadiusParam: return {m_pRadius, bEntry ? m_pParamIn : m_pParamOut};
    case PIM_RadiusLengths: return {m_pRadius, m_pLengthIn, m_pLengthOut};
    case PIM_RadiusParams: return {m_pRadius, m_pParamIn, m_pParamOut};
    default: return {};
    }
}

void PIDialogC::LayOut()
{
    // Placing lines can report input changes; the flag keeps OnInputChanged from starting another
    // layout within this one.
    m_bLayingOut = true;
    const auto [poFirst, poSecond] = InOrder(m_pEasting, m_pNorthing);
    std::vector<GUI::BaseCtrlC*> vecLines;
    // The start of the alignment has no curve set. It is the one row whose chainage is entered
    // here.
    if (m_bFirstRow)
    {
        vecLines = {m_pStartChainage, poFirst, poSecond};
    }
    else
    {
        vecLines = {poFirst, poSecond, m_pTypeGap, m_pType};
        const short nChoice = Choice(m_pType);
        if (nChoice != TYPE_None && nChoice != TYPE_Curve)
        {
            vecLines.push_back(m_pTransition);
        }
        // The position is not asked for a partial transition, since its two radii tell entry from
        // exit when it is stored.
        if (nChoice == TYPE_Transition && !IsPartial())
        {
            vecLines.push_back(m_pPosition);
        }
        // A single method leaves nothing to choose, as for a plain curve, so the line is left out
        // though the method still applies.
        if (m_pMethod->GetComboBoxInputCtrl()->GetItemCount() > 1 && !IsPartial())
        {
            vecLines.push_back(m_pMethod);
        }
        for (GUI::BaseCtrlC* poLine : ValueLines())
        {
            vecLines.push_back(poLine);
        }
        // This stays on the page while it is checked, as it is the way back to the whole
        // transition.
        if (nChoice == TYPE_Transition && Choice(m_pTransition) != KIND_Bloss)
        {
            vecLines.push_back(m_pPartial);
        }
    }
    PlaceLines(vecLines);
    m_bLayingOut = false;
}

void PIDialogC::OnCoordinateOrderChanged()
{
    LayOut();
}

void PIDialogC::OnInputChanged(long lEventId, long lLineId)
{
    // The base class gets every change, also those during a layout; only the rebuilding below is
    // held back.
    ElementPageAbstractC::OnInputChanged(lEventId, lLineId);
    if (m_bLayingOut)
    {
        return;
    }
    // These three alter which methods exist, so the list must be renewed before the layout. The
    // method and the position only swap lines.
    if (lLineId == CTRL_Type || lLineId == CTRL_Transition || lLineId == CTRL_Partial)
    {
        RebuildMethodList();
        LayOut();
    }
    else if (lLineId == CTRL_Method || lLineId == CTRL_Position)
    {
        LayOut();
    }
}

void PIDialogC::SelectFromRow(const PIRowDataC& oRow)
{
    // Held while the choices are set one by one, so that no layout is made from a mix of the old
    // row and the new one.
    m_bLayingOut = true;
    SetChoice(m_pType, TypeChoiceOf(oRow.m_eType));
    SetChoice(m_pTransition, KindOf(oRow.m_eType));
    SetChoice(m_pPosition, oRow.m_bEntry ? POSITION_Entry : POSITION_Exit);
    m_pPartial->SetChecked(oRow.m_bPartial);
    // Emptied first so that RebuildMethodList finds no selection of an earlier row to keep.
    m_pMethod->GetComboBoxInputCtrl()->RemoveAll();
    m_bLayingOut = false;
    RebuildMethodList();
    // The row's own method goes before the remembered one, and can be selected only now that the
    // list has been filled.
    if (oRow.m_eMethod != PIM_Unknown)
    {
        SetChoice(m_pMethod, static_cast<short>(oRow.m_eMethod));
    }
    LayOut();
}

void PIDialogC::OnDialogCreated()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pPIRow == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const PIListIteratorC* poList = poModel->m_poPIListIter;
    const bool bNew = poModel->m_bPIRowNew;
    // A new row is the start if the list is still empty, an existing one if the list stands at its
    // first row. Without a list the row counts as the start.
    m_bFirstRow = poList == nullptr || (bNew ? poList->IsEmpty() : poList->IsAtFirst());
    SetTitle(StringC(EDITOR_TEXTS, bNew ? (m_bFirstRow ? TOK_NewStart : TOK_NewPI)
                                        : (m_bFirstRow ? TOK_EditStart : TOK_EditPI)));
    PIRowDataC& oRow = *poModel->m_pPIRow;
    if (bNew && !m_bFirstRow)
    {
        // A new PI starts with the type stored last, so that a series of like curves needs no new
        // choice.
        oRow.m_eType = static_cast<PIElementTypeE>(poModel->GetConfigModel()->m_nPIChoice);
    }
    // Taken after the preset type, so that a reset of a new row returns to that type and not to a
    // plain PI.
    m_oSnapshot = oRow;
    SelectFromRow(oRow);
}

void PIDialogC::FillFromRow(const PIRowDataC& oRow)
{
    for (GUI::ComboLineCtrlC* poLine : {m_pRadius, m_pLengthIn, m_pLengthOut, m_pParamIn, m_pParamOut,
                                        m_pPartialLength, m_pStartRadius, m_pEndRadius, m_pEasting, m_pNorthing})
    {
        Clear(poLine);
    }
    const CVEditorModelC* poModel = GetCVEModel();
    // A new row keeps its lines empty instead of showing zeros, so that FindEmptyValueLine can ask
    // for each value.
    if (poModel == nullptr || poModel->m_bPIRowNew)
    {
        return;
    }
    m_pStartChainage->SetChainage(oRow.m_dChainage);
    SetValue(m_pEasting, oRow.m_dEasting);
    SetValue(m_pNorthing, oRow.m_dNorthing);
    const auto SetIf = [](GUI::ComboLineCtrlC* poLine, double dValue) {
        if (dValue > 0.0)
        {
            SetValue(poLine, dValue);
        }
    };
    SetIf(m_pRadius, oRow.m_dRadius);
    SetIf(m_pLengthIn, oRow.m_dLengthIn);
    SetIf(m_pLengthOut, oRow.m_dLengthOut);
    SetIf(m_pParamIn, oRow.m_dParamIn);
    SetIf(m_pParamOut, oRow.m_dParamOut);
    SetIf(m_pStartRadius, oRow.m_dStartRadius);
    SetIf(m_pEndRadius, oRow.m_dEndRadius);
    // The partial length has no field of its own in the row: it is held as the entry or the exit
    // length, just as StoreCtrls puts it there.
    SetIf(m_pPartialLength, oRow.m_bEntry ? oRow.m_dLengthIn : oRow.m_dLengthOut);
}

void PIDialogC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    // The lines are filled from the row only while nothing was entered; otherwise a refresh would
    // overwrite the user's input.
    if (poModel != nullptr && poModel->m_pPIRow != nullptr && !IsModified())
    {
        FillFromRow(*poModel->m_pPIRow);
    }
    ElementPageAbstractC::UpdateCtrls();
}

void PIDialogC::Reset()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pPIRow == nullptr)
    {
        return;
    }
    *poModel->m_pPIRow = m_oSnapshot;
    SelectFromRow(m_oSnapshot);
    // Cleared after the choices are set, as setting them can count as input.
    SetModified(false);
    FillFromRow(m_oSnapshot);
    ElementPageAbstractC::UpdateCtrls();
}

void PIDialogC::SetPickedPoint(double dEasting, double dNorthing, double /*dHeight*/)
{
    SetValue(m_pEasting, dEasting);
    SetValue(m_pNorthing, dNorthing);
    SetModified(true);
}

// Finds the first line without a value, coordinates first, or returns null. The value lines count
// only for a row that shows them, and the start chainage is not checked.
GUI::ComboLineCtrlC* PIDialogC::FindEmptyValueLine() const
{
    std::vector<GUI::BaseCtrlC*> vecLines = {m_pEasting, m_pNorthing};
    if (!m_bFirstRow)
    {
        for (GUI::BaseCtrlC* poLine : ValueLines())
        {
            vecLines.push_back(poLine);
        }
    }
    for (GUI::BaseCtrlC* poLine : vecLines)
    {
        auto* poCombo = dynamic_cast<GUI::ComboLineCtrlC*>(poLine);
        if (poCombo != nullptr && IsEmpty(poCombo))
        {
            return poCombo;
        }
    }
    return nullptr;
}

// Writes the lines into the model's row. The caller must ask IsPageValid afterwards, since a
// refused combination returns early.
void PIDialogC::StoreCtrls()
{
    m_bPageValid = true;
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pPIRow == nullptr)
    {
        return;
    }
    PIRowDataC& oRow = *poModel->m_pPIRow;
    // Cleared first, so that values of a type or method no longer chosen do not stay in the row.
    oRow.Reset();
    if (m_bFirstRow)
    {
        oRow.m_dChainage = m_pStartChainage->GetChainage();
        oRow.m_dStation = poModel->ApplyStationEquations(oRow.m_dChainage);
    }
    oRow.m_dEasting = Value(m_pEasting);
    oRow.m_dNorthing = Value(m_pNorthing);
    // The type line is not shown on the start row but still holds a choice, which must not reach
    // the row.
    const short nChoice = m_bFirstRow ? static_cast<short>(TYPE_None) : Choice(m_pType);
    const short nKind = Choice(m_pTransition);
    const auto eMethod = static_cast<PIInputMethodE>(Choice(m_pMethod));
    if (nChoice == TYPE_TransitionCurveTransition && nKind != KIND_Clothoid)
    {
        m_bPageValid = false;
        ABL::MessageBoxC(1, MSG_OnlyClothoids, EDITOR_TEXTS, TOK_OnlyClothoids, GUI::MessageDialogC::BTN_Ok).Run();
        // Returns before the modified mark is cleared, so the entries on the page are not taken as
        // stored.
        return;
    }
    oRow.m_eType = TypeOf(nChoice, nKind);
    if (oRow.m_eType == PIE_None)
    {
        // A plain PI is remembered as well, so the next new row starts plain.
        poModel->GetConfigModel()->m_nPIChoice = PIE_None;
        SetModified(false);
        ElementPageAbstractC::StoreCtrls();
        return;
    }
    oRow.m_eMethod = eMethod;
    if (IsPartial())
    {
        // The radii decide the side: from 500 to 200 the bend tightens, so it is an entry and the
        // length goes to m_dLengthIn; from 200 to 500 it is an exit and goes to m_dLengthOut.
        oRow.m_bPartial = true;
        oRow.m_dStartRadius = Value(m_pStartRadius);
        oRow.m_dEndRadius = Value(m_pEndRadius);
        // Equal radii count as an entry.
        oRow.m_bEntry = CTT::IsGreaterEqual(oRow.m_dStartRadius, oRow.m_dEndRadius);
        (oRow.m_bEntry ? oRow.m_dLengthIn : oRow.m_dLengthOut) = Value(m_pPartialLength);
        oRow.m_eMethod = PIM_RadiusLength;
    }
    else
    {
        oRow.m_dRadius = Value(m_pRadius);
        const bool bTwo = nChoice == TYPE_TransitionTransition || nChoice == TYPE_TransitionCurveTransition;
        oRow.m_bEntry = IsAtEntry();
        // A transition before the curve fills the entry side, one after it the exit side, and two
        // fill both. For a plain curve both flags are false and only the radius is stored.
        const bool bEntrySide = bTwo || oRow.m_bEntry;
        const bool bExitSide = bTwo || (!oRow.m_bEntry && nChoice != TYPE_Curve);
        const bool bParameters = eMethod == PIM_RadiusParam || eMethod == PIM_RadiusParams;
        if (bEntrySide && nChoice != TYPE_Curve)
        {
            (bParameters ? oRow.m_dParamIn : oRow.m_dLengthIn) = Value(bParameters ? m_pParamIn : m_pLengthIn);
        }
        if (bExitSide)
        {
            (bParameters ? oRow.m_dParamOut : oRow.m_dLengthOut) = Value(bParameters ? m_pParamOut : m_pLengthOut);
        }
    }
    // Remembered by type, so that RebuildMethodList offers the same method when this type is
    // chosen again.
    RememberedMethod(oRow.m_eType) = static_cast<short>(oRow.m_eMethod);
    if (oRow.m_eType == PIE_ClothoidCurveClothoid)
    {
        // This page never stores the type with two cubic parabolas around a curve, so its slot
        // follows the clothoid's.
        RememberedMethod(PIE_Parabola3CurveParabola3) = static_cast<short>(oRow.m_eMethod);
    }
    poModel->GetConfigModel()->m_nPIChoice = static_cast<short>(oRow.m_eType);
    SetModified(false);
    ElementPageAbstractC::StoreCtrls();
}
} // namespace CVE
