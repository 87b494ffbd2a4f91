/*
 * Shows the vertex copy of the editor model as unfocusable lines, and creates the set of lines
 * that the input page inherits and opens for typing. Which lines exist is settled once in the
 * constructor from the configuration, so the template and height lines can be null for the page's
 * whole life. UpdateCtrls reads the model afresh each time and leaves the values empty while the
 * vertex is not computed.
 */
#include "CVE_VertexDetailsPage.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_Vertex.h"
#include "CVE_VertexController.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr unsigned long TOK_Template = 231;
constexpr unsigned long TOK_Layer = 249;
constexpr unsigned long TOK_HOffset = 250;
constexpr unsigned long TOK_VOffset = 251;
constexpr unsigned long TOK_Slope = 252;
constexpr unsigned long TOK_Length = 253;
constexpr unsigned long TOK_Height = 254;
constexpr unsigned long TOK_CLHOffset = 255;
constexpr unsigned long TOK_CLVOffset = 256;
// The reference-height display mode of a template with a reference height.
constexpr short WITH_REF_HEIGHT = 2;

// A null line is accepted, because the template line is missing when templates have a single
// layer.
void ShowText(GUI::ComboLineCtrlC* poLine, const StringC& strText)
{
    if (poLine != nullptr && poLine->GetStringInputCtrl() != nullptr)
    {
        poLine->GetStringInputCtrl()->SetString(strText);
    }
}
} // namespace

// This also runs as the base part of the input page, which relies on the lines made here and then
// changes their state and placing.
VertexDetailsPageC::VertexDetailsPageC(CVEditorModelC* poModel) : ElementPageAbstractC(poModel)
{
    const ConfigModelC* poConfig = poModel != nullptr ? poModel->GetConfigModel() : nullptr;
    const bool bSingleLayer = poConfig != nullptr && poConfig->m_bSingleLayer;
    if (!bSingleLayer)
    {
        m_pTemplate = NewLine(GUI::ComboLineCtrlC::IC_String, CTRL_Template, TOK_Template);
    }
    // With a single layer this one line stands for the template: it takes the template's caption
    // here and the template's name in UpdateCtrls.
    m_pLayer = NewLine(GUI::ComboLineCtrlC::IC_String, CTRL_Layer, bSingleLayer ? TOK_Template : TOK_Layer);
    m_pHOffset = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_HOffset, TOK_HOffset);
    m_pVOffset = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_VOffset, TOK_VOffset);
    m_pSlope = NewLine(GUI::ComboLineCtrlC::IC_Grade, CTRL_Slope, TOK_Slope);
    m_pLength = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Length, TOK_Length);
    m_pCLHOffset = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_CLHOffset, TOK_CLHOffset);
    m_pCLVOffset = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_CLVOffset, TOK_CLVOffset);
    // The height line exists only in this display mode. HasHeightLine tests the pointer, and
    // through it the input page decides whether to offer the methods by height.
    if (poConfig != nullptr && poConfig->m_nTemplateChoice == WITH_REF_HEIGHT)
    {
        m_pHeight = NewLine(GUI::ComboLineCtrlC::IC_Distance, CTRL_Height, TOK_Height);
    }
    std::vector<GUI::BaseCtrlC*> vecLines = HeadLines();
    for (GUI::ComboLineCtrlC* poLine : {m_pHOffset, m_pVOffset, m_pSlope, m_pLength, m_pCLHOffset, m_pCLVOffset, m_pHeight})
    {
        if (poLine != nullptr)
        {
            vecLines.push_back(poLine);
        }
    }
    // No line here can take the focus. The input page later sets its value lines back to read and
    // write, while the head lines stay closed on both pages.
    for (GUI::BaseCtrlC* poLine : vecLines)
    {
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    }
    PlaceLines(vecLines);
    SetHelpId(-1);
    if (poConfig != nullptr)
    {
        OnGradeFormatChanged(poConfig->m_nVtElementChoice);
    }
}

std::vector<GUI::BaseCtrlC*> VertexDetailsPageC::HeadLines() const
{
    if (m_pTemplate == nullptr)
    {
        return {m_pLayer};
    }
    return {m_pTemplate, m_pLayer};
}

// The pointer is borrowed from the model, which keeps ownership. It is fetched anew on each use
// rather than stored, and is null without a model or a copy.
const VertexRowDataC* VertexDetailsPageC::GetVertexCopy() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr ? poModel->m_pVertexCopy.get() : nullptr;
}

void VertexDetailsPageC::OnGradeFormatChanged(short nFormat)
{
    // The slope line needs no null check, since the constructor makes it in every configuration.
    m_pSlope->GetGradeInputCtrl()->SetGradeFormat(nFormat);
}

void VertexDetailsPageC::UpdateCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    const VertexRowDataC* poVertex = GetVertexCopy();
    if (poVertex == nullptr)
    {
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    const XSecTemplateC* poTemplate = poModel->m_pTemplateCopy.get();
    ShowText(m_pTemplate, poTemplate != nullptr ? poTemplate->m_strName : StringC());
    if (m_pTemplate == nullptr)
    {
        ShowText(m_pLayer, poTemplate != nullptr ? poTemplate->m_strName : StringC());
    }
    else
    {
        ShowText(m_pLayer, poModel->m_pLayerCopy != nullptr ? poModel->m_pLayerCopy->m_strName : StringC());
    }
    // Pairs of a line and the value it shows. The height line may be null and is skipped in the
    // loop.
    const std::pair<GUI::ComboLineCtrlC*, double> aValues[] = {
        {m_pHOffset, poVertex->m_dHOffset},     {m_pVOffset, poVertex->m_dVOffset},
        {m_pSlope, poVertex->m_dSlope},         {m_pLength, poVertex->m_dLength},
        {m_pCLHOffset, poVertex->m_dCLHOffset}, {m_pCLVOffset, poVertex->m_dCLVOffset},
        {m_pHeight, poVertex->m_dHeight}};
    for (const auto& [poLine, dValue] : aValues)
    {
        if (poLine == nullptr)
        {
            continue;
        }
        // Clearing comes first, so a vertex not yet computed shows empty lines. Otherwise its
        // default members would appear as real zeros, and FindMissingLine would not see a new
        // vertex's lines as empty.
        Clear(poLine);
        if (!poVertex->m_bNotComputed)
        {
            SetValue(poLine, dValue);
        }
    }
    // A vertex without computed values has nothing to lose, so the controller's changed flag is
    // dropped and Back does not ask. The controller is reached as the application's active one,
    // which must be the vertex editor at this point.
    if (poVertex->m_bNotComputed)
    {
        auto* poEditor = dynamic_cast<VertexControllerC*>(GUI::AppC::GetActiveController());
        if (poEditor == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        poEditor->ClearModified();
    }
    // The mode is applied again on every update because F4 can have changed it in the
    // configuration since the page was built.
    if (const ConfigModelC* poConfig = poModel->GetConfigModel())
    {
        OnGradeFormatChanged(poConfig->m_nVtElementChoice);
    }
    ElementPageAbstractC::UpdateCtrls();
}
} // namespace CVE
