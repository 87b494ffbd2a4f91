/*
 * Lets the user pick an element kind and an input method, with a sketch that follows both.
 * Activation fills the lists from the model; a change of kind saves the method of the kind being
 * left and refills the method list, and a change of method redraws the sketch. m_eSelectedType
 * ties these steps together and has to be set before the methods are filled. When the model holds
 * a segment copy, the kind is fixed and only the method can be chosen. StoreCtrls writes the
 * result to the model and its configuration.
 */
#include "CVE_HzElementSelectionDialog.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_HzElementMethodBitmap.h"
#include "CVE_HzMethods.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "UTL/Report.h"

#include <vector>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_NewTitle = 35;
constexpr unsigned long TOK_EditTitle = 335;
constexpr unsigned long TOK_Type = 336;
constexpr unsigned long TOK_ProfileType = 17;
constexpr unsigned long TOK_Method = 59;
constexpr short SKETCH_SIZE = 272;
constexpr unsigned short WIDE_LINE = 290;
constexpr unsigned short NARROW_LINE = 410;
// A line with its prompt above its value.
constexpr short PORTRAIT_LINE_HEIGHT = 40;


// Null for a missing copy as well as for an element that is no transition, so callers need one
// check.
const GMP::TransitionCurveC* AsTransition(const GMP::SegmentC* poCopy)
{
    return dynamic_cast<const GMP::TransitionCurveC*>(poCopy);
}
} // namespace

HzElementSelectionDialogC::HzElementSelectionDialogC(CVEditorModelC* poModel, long lHelpId, bool bProfile)
    : m_oTypeObserver(this, &HzElementSelectionDialogC::UpdateMethodList),
      m_oMethodObserver(this, &HzElementSelectionDialogC::OnMethodChanged)
{
    SetModel(poModel);
    SetHelpId(lHelpId);
    m_pElementTypeComboline = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Type);
    m_pElementTypeComboline->SetLabel(EDITOR_TEXTS, bProfile ? TOK_ProfileType : TOK_Type);
    m_pElementTypeComboline->SetViewFormat(GUI::ComboLineCtrlC::VF_Portrait);
    AddCtrl(m_pElementTypeComboline);
    m_pMethodComboline = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Method);
    m_pMethodComboline->SetLabel(EDITOR_TEXTS, TOK_Method);
    m_pMethodComboline->SetViewFormat(GUI::ComboLineCtrlC::VF_Portrait);
    AddCtrl(m_pMethodComboline);
    m_pBitmap = new HzElementMethodBitmapC(CTRL_Sketch, bProfile);
    AddCtrl(m_pBitmap);
    // Attached last, because the handlers use both lines and the sketch, which must exist by then.
    m_pElementTypeComboline->GetSubject().Attach(&m_oTypeObserver);
    m_pMethodComboline->GetSubject().Attach(&m_oMethodObserver);
}

HzElementSelectionDialogC::~HzElementSelectionDialogC()
{
    // The observers are members of this dialog, so they leave the subjects before they are
    // destroyed with it.
    m_oTypeObserver.DetachAll();
    m_oMethodObserver.DetachAll();
}

void HzElementSelectionDialogC::OnMethodChanged(long, long)
{
    const GUI::ComboBoxDynCtrlC* poBox = m_pMethodComboline->GetComboBoxInputCtrl();
    if (!poBox->HasSelection())
    {
        UTL_ASSERT_TEXT("-1 != m_pMethodComboline->GetComboBoxInputCtrl()->GetSelectedId()");
        return;
    }
    // With no kind selected (-1) there is no sketch to look up, and the old one stays.
    if (m_eSelectedType != -1)
    {
        m_pBitmap->DrawMethod(m_eSelectedType, poBox->GetSelectedId());
    }
}

// Takes nothing but an editor model, which is what lets GetCVEModel cast it back. The
// constructor's call runs this version even for a derived class.
bool HzElementSelectionDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* HzElementSelectionDialogC::GetCVEModel() const
{
    auto* pCVEModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (pCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pCVEModel");
    }
    return pCVEModel;
}

bool HzElementSelectionDialogC::HasSegmentCopy() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->m_pSegmentCopy != nullptr;
}

std::vector<std::pair<long, unsigned long>> HzElementSelectionDialogC::GetTypes() const
{
    // The kinds named as the element list names a whole element of each.
    return {{GMP::GeometryBaseC::GT_LineSegment, 19},
            {GMP::GeometryBaseC::GT_CircularArcSegment, 20},
            {GMP::GeometryBaseC::GT_ClothoidSegment, 22},
            {GMP::GeometryBaseC::GT_Parabola3Segment, 341},
            {GMP::GeometryBaseC::GT_BlossSegment, 317}};
}

unsigned long HzElementSelectionDialogC::GetMethodToken(long /*lType*/, short nMethod) const
{
    return MethodToken(nMethod);
}

// Runs at each activation: the kinds are added once, while the methods are rebuilt because they
// depend on the copy under edit. A new element starts at the straight again each time.
void HzElementSelectionDialogC::OnDialogActivated()
{
    SetTitle(StringC(EDITOR_TEXTS, HasSegmentCopy() ? TOK_EditTitle : TOK_NewTitle));
    const CVEditorModelC* poModel = GetCVEModel();
    GUI::ComboBoxDynCtrlC* poTypes = m_pElementTypeComboline->GetComboBoxInputCtrl();
    if (poTypes->GetItemCount() == 0)
    {
        // Kinds and methods serve as the ids of their list items, so a kind's value has to fit
        // into a short.
        for (const auto& [lType, ulToken] : GetTypes())
        {
            poTypes->AddItem(StringC(EDITOR_TEXTS, ulToken), static_cast<short>(lType));
        }
    }
    m_pMethodComboline->GetComboBoxInputCtrl()->RemoveAll();
    if (HasSegmentCopy())
    {
        m_eSelectedType = poModel->m_pSegmentCopy->GetGeometryType();
        m_pElementTypeComboline->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(m_eSelectedType));
        // An existing element cannot change its kind, so the line takes no focus and the focus
        // goes to the method below.
        m_pElementTypeComboline->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    else
    {
        // Set before the list's selection, so that a change event from it finds the same kind in
        // UpdateMethodList and neither stores a method nor refills the list.
        m_eSelectedType = GMP::GeometryBaseC::GT_LineSegment;
        m_pElementTypeComboline->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        m_pElementTypeComboline->GetComboBoxInputCtrl()->SetSelectedId(static_cast<short>(m_eSelectedType));
    }
    // Called directly, because UpdateMethodList does nothing for an existing element or an
    // unchanged kind.
    FillMethods(m_eSelectedType);
    LayOut();
    GUI::GeneralDialogC::OnDialogActivated();
    SetFocus(HasSegmentCopy() ? CTRL_Method : CTRL_Type);
}

void HzElementSelectionDialogC::LayOut()
{
    short nLeft = 0;
    short nTop = 0;
    short nRight = 0;
    short nBottom = 0;
    GetClientRect(nLeft, nTop, nRight, nBottom);
    const auto PlaceSketch = [this](short nX, short nY) {
        m_pBitmap->SetPosition(nX, nY);
        // The rectangle includes its last pixel: a sketch placed at 8 runs to 8 + 272 - 1 = 279.
        m_pBitmap->SetClientRect({nX, nY, static_cast<short>(nX + SKETCH_SIZE - 1), static_cast<short>(nY + SKETCH_SIZE - 1)});
    };
    if (GUI::AppManagerC::Instance().IsLandscapeDisplay())
    {
        PlaceSketch(static_cast<short>(nLeft + 8), static_cast<short>(nTop + 13));
        const short nX = static_cast<short>(nLeft + 8 + SKETCH_SIZE + 12);
        m_pElementTypeComboline->SetPosition(nX, static_cast<short>(nTop + 8));
        m_pMethodComboline->SetPosition(nX, static_cast<short>(nTop + 8 + PORTRAIT_LINE_HEIGHT));
        m_pElementTypeComboline->SetWidth(WIDE_LINE);
        m_pMethodComboline->SetWidth(WIDE_LINE);
        return;
    }
    m_pElementTypeComboline->SetPosition(static_cast<short>(nLeft + 8), static_cast<short>(nTop + 3));
    m_pMethodComboline->SetPosition(static_cast<short>(nLeft + 8), static_cast<short>(nTop + 3 + PORTRAIT_LINE_HEIGHT));
    m_pElementTypeComboline->SetWidth(NARROW_LINE);
    m_pMethodComboline->SetWidth(NARROW_LINE);
    // Below both lines: 3 + 2 * 40 = 83 from the top.
    PlaceSketch(static_cast<short>(nLeft + 8), static_cast<short>(nTop + 3 + 2 * PORTRAIT_LINE_HEIGHT));
}

// Gives a pointer into the configuration, so callers read and write the slot in place. It is null
// without a configuration or for a kind that has no slot, and callers must check. A partial
// clothoid under edit uses slot 3, a full or new one slot 2.
short* HzElementSelectionDialogC::StoredMethod(long lType) const
{
    CVEditorModelC* poModel = GetCVEModel();
    ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    if (poConfig == nullptr)
    {
        return nullptr;
    }
    const GMP::TransitionCurveC* poTransition = HasSegmentCopy() ? AsTransition(poModel->m_pSegmentCopy.get()) : nullptr;
    const bool bPartial = poTransition != nullptr && poTransition->IsPartial();
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_LineSegment: return &poConfig->m_anInputMethods[METHOD_Straight];
    case GMP::GeometryBaseC::GT_CircularArcSegment: return &poConfig->m_anInputMethods[METHOD_Curve];
    case GMP::GeometryBaseC::GT_ClothoidSegment:
        return &poConfig->m_anInputMethods[bPartial ? METHOD_ClothoidCurve : METHOD_Clothoid];
    case GMP::GeometryBaseC::GT_Parabola3Segment: return &poConfig->m_anInputMethods[METHOD_Parabola3];
    case GMP::GeometryBaseC::GT_BlossSegment:
        return &poConfig->m_anInputMethods[bPartial ? METHOD_BlossCurve : METHOD_Bloss];
    default: return nullptr;
    }
}

// The order here is the order of the list, and the first entry is what FillMethods falls back on.
// An unknown kind gives an empty list.
std::vector<short> HzElementSelectionDialogC::GetMethods(long lType) const
{
    const CVEditorModelC* poModel = GetCVEModel();
    const GMP::TransitionCurveC* poTransition = HasSegmentCopy() ? AsTransition(poModel->m_pSegmentCopy.get()) : nullptr;
    const bool bPartial = poTransition != nullptr && poTransition->IsPartial();
    std::vector<short> vecMethods;
    switch (lType)
    {
    case GMP::GeometryBaseC::GT_LineSegment: vecMethods = {HEM_AzimuthLength, HEM_AzimuthEndChainage, HEM_EndCoords}; break;
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        vecMethods = {HEM_RadiusLength,    HEM_RadiusDelta,     HEM_RadiusEndChainage,
                      HEM_RadiusEndCoords, HEM_CenterEndCoords, HEM_3Points};
        break;
    case GMP::GeometryBaseC::GT_ClothoidSegment:
        vecMethods = {HEM_RadiusLength, HEM_RadiusEndChainage};
        // A partial clothoid is left with methods 4 and 6; a new or full one also gets 9, 10 and
        // 13.
        if (!bPartial)
        {
            vecMethods.insert(vecMethods.end(), {HEM_ParamLength, HEM_ParamEndChainage, HEM_RadiusParam});
        }
        break;
    case GMP::GeometryBaseC::GT_Parabola3Segment: vecMethods = {HEM_RadiusLength, HEM_RadiusEndChainage}; break;
    case GMP::GeometryBaseC::GT_BlossSegment:
        // A new bloss may take any of the three methods, and 12 makes it a bloss curve. An
        // existing one is offered only the methods of the form it already has, so choosing a
        // method cannot turn one form into the other.
        if (poTransition == nullptr)
        {
            vecMethods = {HEM_RadiusLength, HEM_RadiusEndChainage, HEM_RadiusLengthEndCoords};
        }
        else if (bPartial)
        {
            vecMethods = {HEM_RadiusLengthEndCoords};
        }
        else
        {
            vecMethods = {HEM_RadiusLength, HEM_RadiusEndChainage};
        }
        break;
    default: break;
    }
    return vecMethods;
}

// m_eSelectedType must already be lType here, because the sketch drawn at the end is looked up by
// that field and not by the argument.
void HzElementSelectionDialogC::FillMethods(long lType)
{
    const std::vector<short> vecMethods = GetMethods(lType);
    GUI::ComboBoxDynCtrlC* poBox = m_pMethodComboline->GetComboBoxInputCtrl();
    poBox->RemoveAll();
    for (short nMethod : vecMethods)
    {
        poBox->AddItem(StringC(EDITOR_TEXTS, GetMethodToken(lType, nMethod)), nMethod);
    }
    const short* pnStored = StoredMethod(lType);
    // The stored method may not be on offer. If the last new bloss was stored with 12, editing a
    // full bloss reads 12 from slot 6, but the list has just 4 and 6, so 4 is selected.
    if (pnStored != nullptr && !poBox->SetSelectedId(*pnStored) && !vecMethods.empty())
    {
        poBox->SetSelectedId(vecMethods.front());
    }
    if (poBox->HasSelection())
    {
        // Draws the sketch for the new selection without relying on an event from the box.
        OnMethodChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, CTRL_Method);
    }
}

// Handles a change of kind for a new element; other events, and an existing element, are ignored.
void HzElementSelectionDialogC::UpdateMethodList(long lEventId, long)
{
    if (lEventId != GUI::BaseCtrlC::EVT_ChoiceChanged || HasSegmentCopy())
    {
        return;
    }
    const long lType = m_pElementTypeComboline->GetComboBoxInputCtrl()->GetSelectedId();
    if (lType == m_eSelectedType)
    {
        return;
    }
    // The list still shows the methods of the kind being left, so its choice is saved before the
    // refill. Pick 3 for a straight, switch to the arc and back: slot 0 holds 3 and it is selected
    // again.
    if (short* pnStored = StoredMethod(m_eSelectedType); pnStored != nullptr && m_pMethodComboline->GetComboBoxInputCtrl()->HasSelection())
    {
        *pnStored = m_pMethodComboline->GetComboBoxInputCtrl()->GetSelectedId();
    }
    // Must come after the store above, which needs the old kind, and before FillMethods, which
    // needs the new one.
    m_eSelectedType = lType;
    FillMethods(lType);
}

void HzElementSelectionDialogC::StoreCtrls()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    // For an existing element m_eSelectedType still holds the kind set at activation, and
    // m_eNewSegmentType stays untouched.
    if (!HasSegmentCopy())
    {
        m_eSelectedType = m_pElementTypeComboline->GetComboBoxInputCtrl()->GetSelectedId();
        poModel->m_eNewSegmentType = m_eSelectedType;
    }
    const GUI::ComboBoxDynCtrlC* poBox = m_pMethodComboline->GetComboBoxInputCtrl();
    // For a transition under edit this is the slot of its partial or full form, so the two forms
    // can remember different methods.
    short* pnStored = StoredMethod(m_eSelectedType);
    if (pnStored != nullptr && poBox->HasSelection())
    {
        *pnStored = poBox->GetSelectedId();
        // A new bloss by its end point is a bloss curve: both kinds keep the method.
        if (!HasSegmentCopy() && m_eSelectedType == GMP::GeometryBaseC::GT_BlossSegment)
        {
            poModel->GetConfigModel()->m_anInputMethods[METHOD_BlossCurve] = *pnStored;
        }
    }
    GUI::GeneralDialogC::StoreCtrls();
}
} // namespace CVE
