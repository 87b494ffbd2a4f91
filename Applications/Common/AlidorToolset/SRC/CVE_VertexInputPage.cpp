/*
 * Lets the user give a vertex by two values, chosen by an input method, and turns them into the
 * row's offsets, slope and height. The method is kept in the configuration, while m_nShownMethod
 * is the one whose lines are laid out; UpdateCtrls brings the two together. StoreCtrls computes
 * the vertex copy from the shown pair, and must run before the method changes, since the typed
 * values belong to the old pair. A refused vertex leaves the copy and the typed values as they
 * were.
 */
#include "CVE_VertexInputPage.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_Vertex.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Method = 59;
// The methods' names, in method order.
constexpr unsigned long TOK_FirstMethod = 258;
constexpr long MSG_CrossesCentreLine = 6120;
constexpr unsigned long TOK_CrossesCentreLine = 264;
constexpr double ON_CENTRE_LINE = 0.0001;
constexpr unsigned short LINE_SPACE = 16;
} // namespace

VertexInputPageC::VertexInputPageC(CVEditorModelC* poModel) : VertexDetailsPageC(poModel)
{
    SetHelpId(401);
    // The offered methods depend on the height line, which the base constructor has already made
    // or left out.
    std::vector<short> vecMethods = OfferedMethods();
    m_pMethod = NewLine(GUI::ComboLineCtrlC::IC_ComboBox, CTRL_Method, TOK_Method);
    m_pMethodGap = NewEmptyLine(CTRL_MethodGap, LINE_SPACE);
    for (short nMethod : vecMethods)
    {
        // The texts follow each other in method order: method 1 takes text 258 and method 3 takes
        // 258 + 3 - 1 = 260.
        m_pMethod->GetComboBoxInputCtrl()->AddItem(StringC(EDITOR_TEXTS, TOK_FirstMethod + nMethod - 1), nMethod);
    }
    // The base class closed these lines for display, so they are opened here, before the
    // exceptions for the centre-line vertex below.
    for (GUI::ComboLineCtrlC* poLine : {m_pHOffset, m_pVOffset, m_pSlope, m_pLength, m_pCLHOffset, m_pCLVOffset, m_pHeight})
    {
        if (poLine != nullptr)
        {
            poLine->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        }
    }
    if (IsCentreLineVertex())
    {
        const VertexRowDataC* poVertex = GetVertexCopy();
        if (!CTT::IsLessEqual(std::fabs(poVertex->m_dCLHOffset), ON_CENTRE_LINE))
        {
            UTL_ASSERT_TEXT("CTT::IsLessEqual(fabs(pCVEModel->m_pVertexCopy->GetCLHOffset()), 0.0001)");
        }
        // The centre-line vertex stays on the centre line.
        m_pCLHOffset->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        m_pHOffset->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        // With a single method there is nothing to choose, so the method line cannot take the
        // focus either.
        if (vecMethods.size() < 2)
        {
            m_pMethod->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        }
    }
    LayOut();
}

// Index 0 alone is not enough: a new row also starts with index 0, so a new vertex has to be
// excluded by the model's flag.
bool VertexInputPageC::IsCentreLineVertex() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    const VertexRowDataC* poVertex = GetVertexCopy();
    return poModel != nullptr && poVertex != nullptr && !poModel->m_bNewVertex && poVertex->m_nIndex == 0;
}

// The centre-line vertex can only move up or down, so it gets just the methods that start from the
// offset to the centre line. The methods by height need the height line.
std::vector<short> VertexInputPageC::OfferedMethods() const
{
    if (IsCentreLineVertex())
    {
        return HasHeightLine() ? std::vector<short>{VIM_CLOffsets, VIM_CLOffsetHeight} : std::vector<short>{VIM_CLOffsets};
    }
    if (HasHeightLine())
    {
        return {VIM_HOffsetSlope, VIM_HVOffsets, VIM_CLOffsets, VIM_LengthSlope, VIM_HOffsetHeight, VIM_CLOffsetHeight};
    }
    return {VIM_HOffsetSlope, VIM_HVOffsets, VIM_CLOffsets, VIM_LengthSlope};
}

// Besides reading, this corrects the configuration when its method is not offered here. For
// example, opening the centre-line vertex while the slope length method is set changes the setting
// to VIM_CLOffsets, and it stays so for the next vertex.
short VertexInputPageC::Method() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    if (poConfig == nullptr)
    {
        return VIM_HOffsetSlope;
    }
    const std::vector<short> vecMethods = OfferedMethods();
    if (std::find(vecMethods.begin(), vecMethods.end(), poConfig->m_nVertexInput) == vecMethods.end())
    {
        // Without a reference height the methods by height fall back to the first method;
        // the centre-line vertex is given by its offset.
        poConfig->m_nVertexInput = IsCentreLineVertex() ? VIM_CLOffsets : VIM_HOffsetSlope;
    }
    return poConfig->m_nVertexInput;
}

// The order of the pair matters: the lines are placed in it, and the first one gets the focus
// after a refusal. The height line may be null, but the methods that use it are offered only when
// it exists.
std::pair<GUI::ComboLineCtrlC*, GUI::ComboLineCtrlC*> VertexInputPageC::MethodLines(short nMethod) const
{
    switch (nMethod)
    {
    case VIM_HOffsetSlope: return {m_pHOffset, m_pSlope};
    case VIM_HVOffsets: return {m_pHOffset, m_pVOffset};
    case VIM_CLOffsets: return {m_pCLHOffset, m_pCLVOffset};
    case VIM_LengthSlope: return {m_pLength, m_pSlope};
    case VIM_HOffsetHeight: return {m_pHOffset, m_pHeight};
    case VIM_CLOffsetHeight: return {m_pCLHOffset, m_pHeight};
    default: UTL_ASSERT_TEXT("false"); return {nullptr, nullptr};
    }
}

void VertexInputPageC::LayOut()
{
    // From here on this is the method whose lines are shown, and storing and checking go by it
    // rather than by the configuration.
    m_nShownMethod = Method();
    SetChoice(m_pMethod, m_nShownMethod);
    std::vector<GUI::BaseCtrlC*> vecLines = HeadLines();
    vecLines.push_back(m_pMethodGap);
    vecLines.push_back(m_pMethod);
    const auto [poFirst, poSecond] = MethodLines(m_nShownMethod);
    for (GUI::ComboLineCtrlC* poLine : {poFirst, poSecond})
    {
        if (poLine != nullptr)
        {
            vecLines.push_back(poLine);
        }
    }
    PlaceLines(vecLines);
}

void VertexInputPageC::UpdateCtrls()
{
    if (m_nShownMethod != Method())
    {
        LayOut();
    }
    // Typed values not yet stored are kept; filling the lines from the vertex copy would overwrite
    // them.
    if (IsModified())
    {
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    VertexDetailsPageC::UpdateCtrls();
}

// Only a new vertex must have both values. An existing one already has computed values, which
// StoreCtrls leaves alone when a line is empty.
GUI::ComboLineCtrlC* VertexInputPageC::FindMissingLine() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || !poModel->m_bNewVertex)
    {
        return nullptr;
    }
    const auto [poFirst, poSecond] = MethodLines(m_nShownMethod);
    if (poFirst == nullptr || poSecond == nullptr)
    {
        return nullptr;
    }
    return FindEmptyLine({poFirst, poSecond});
}

void VertexInputPageC::OnInputChanged(long lEventId, long lLineId)
{
    if (lLineId == CTRL_Method)
    {
        OnMethodChanged();
        return;
    }
    VertexDetailsPageC::OnInputChanged(lEventId, lLineId);
}

void VertexInputPageC::OnActiveLineChanged(long lLineId)
{
    // The base class handles the new line first, so the listener judges the keys on the updated
    // state.
    VertexDetailsPageC::OnActiveLineChanged(lLineId);
    if (m_fnLineKeysListener)
    {
        m_fnLineKeysListener();
    }
}

void VertexInputPageC::OnMethodChanged()
{
    const CVEditorModelC* poModel = GetCVEModel();
    ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const short nChosen = Choice(m_pMethod);
    // Choosing the shown method again has no effect, so nothing is stored or laid out anew.
    if (nChosen == m_nShownMethod)
    {
        return;
    }
    // What the lines of the method left hold is taken first.
    StoreCtrls();
    if (!m_bStoreSucceeded)
    {
        // The typed values were refused, so the choice goes back to the method whose lines are
        // still shown, and the configuration keeps its method.
        SetChoice(m_pMethod, m_nShownMethod);
        return;
    }
    poConfig->m_nVertexInput = nChosen;
    // The configuration now differs from m_nShownMethod, so UpdateCtrls lays out the new pair, and
    // with the modified flag cleared by the store it fills the lines from the vertex just
    // computed.
    UpdateCtrls();
    if (m_fnMethodListener)
    {
        m_fnMethodListener();
    }
}

// Each method ends in one of the row's setters. False means the vertex would reach or cross the
// centre line, and the row is then unchanged. The model and its vertex copy must exist, which
// StoreCtrls checks before the call.
bool VertexInputPageC::ComputeVertex(short nMethod)
{
    CVEditorModelC* poModel = GetCVEModel();
    VertexRowDataC* poVertex = poModel->m_pVertexCopy.get();
    const double dRefHeight = poModel->m_pTemplateCopy != nullptr ? poModel->m_pTemplateCopy->m_dRefHeight : 0.0;
    // The slope is the angle from the upward vertical: dV over dH is its cotangent.
    auto ByHOffsetAndSlope = [poVertex](double dH, double dSlope) {
        // The slope carries no side, so the absolute difference is used: dH -3 at pi/4 gives dV 3,
        // and at 3pi/4 gives -3. A tangent of zero cannot be divided by, and the vertical
        // difference is then 0.
        const double dTan = std::tan(dSlope);
        return poVertex->SetHVOffsets(dH, CTT::IsEqual(dTan, 0.0) ? 0.0 : std::fabs(dH) / dTan);
    };
    switch (nMethod)
    {
    case VIM_HOffsetSlope: return ByHOffsetAndSlope(Value(m_pHOffset), Value(m_pSlope));
    case VIM_HVOffsets: return poVertex->SetHVOffsets(Value(m_pHOffset), Value(m_pVOffset));
    case VIM_CLOffsets: return poVertex->SetCLOffsets(Value(m_pCLHOffset), Value(m_pCLVOffset));
    // The sine is not negative between 0 and pi, so the sign of the length gives the side. A
    // length of -4 at pi/6 gives dH -2, and dV becomes 2 / tan(pi/6), about 3.46.
    case VIM_LengthSlope: return ByHOffsetAndSlope(std::sin(Value(m_pSlope)) * Value(m_pLength), Value(m_pSlope));
    case VIM_HOffsetHeight: return poVertex->SetHOffsetHeight(Value(m_pHOffset), Value(m_pHeight));
    // The row wants the height relative to the reference height: 102.5 over a reference of 100 is
    // passed on as 2.5.
    case VIM_CLOffsetHeight: return poVertex->SetCLOffsets(Value(m_pCLHOffset), Value(m_pHeight) - dRefHeight);
    default: UTL_ASSERT_TEXT("false"); return true;
    }
}

void VertexInputPageC::StoreCtrls()
{
    // Success is assumed at the start, so only a refused vertex reports failure and the result of
    // an earlier store does not linger.
    m_bStoreSucceeded = true;
    CVEditorModelC* poModel = GetCVEModel();
    const auto [poFirst, poSecond] = MethodLines(m_nShownMethod);
    // Without a change, or with an empty line in the pair, nothing is computed. The vertex copy
    // keeps its values, and the store counts as successful.
    if (poModel == nullptr || poModel->m_pVertexCopy == nullptr || !IsModified() || poFirst == nullptr ||
        poSecond == nullptr || IsEmpty(poFirst) || IsEmpty(poSecond))
    {
        SetModified(false);
        ElementPageAbstractC::StoreCtrls();
        return;
    }
    if (!ComputeVertex(m_nShownMethod))
    {
        // The modified flag stays set on this way out, so the typed values remain on the page for
        // correction and the next attempt computes them again.
        m_bStoreSucceeded = false;
        ABL::MessageBoxC(1, MSG_CrossesCentreLine, EDITOR_TEXTS, TOK_CrossesCentreLine, GUI::MessageDialogC::BTN_Ok)
            .Run();
        SetFocus(poFirst->GetId());
        return;
    }
    SetModified(false);
    ElementPageAbstractC::StoreCtrls();
}
} // namespace CVE
