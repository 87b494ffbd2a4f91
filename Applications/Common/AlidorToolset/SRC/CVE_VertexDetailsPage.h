#pragma once
#include "CVE_ElementPageAbs.h"

namespace CVE
{
class VertexRowDataC;

// The values of the vertex under edit, shown only: its template and layer, the differences
// to the vertex it is laid from, slope and slope length, offset and height to the centre
// line and, while the template has a reference height, the height. A vertex not yet
// computed shows no values.
class VertexDetailsPageC : public ElementPageAbstractC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Template = 1,
        CTRL_Layer,
        CTRL_HOffset,
        CTRL_VOffset,
        CTRL_Slope,
        CTRL_Length,
        CTRL_CLHOffset,
        CTRL_CLVOffset,
        CTRL_Height,
        CTRL_Method,
        CTRL_MethodGap,
    };

    explicit VertexDetailsPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    // The slope lines in the slope display mode.
    void OnGradeFormatChanged(short nFormat) override;
    // Whether the template under edit has a reference height: the height line is there.
    bool HasHeightLine() const { return m_pHeight != nullptr; }

protected:
    // The lines every vertex page shows first: the template (unless every template has a
    // single layer) and the layer.
    std::vector<GUI::BaseCtrlC*> HeadLines() const;
    const VertexRowDataC* GetVertexCopy() const;

    GUI::ComboLineCtrlC* m_pTemplate = nullptr;
    GUI::ComboLineCtrlC* m_pLayer = nullptr;
    GUI::ComboLineCtrlC* m_pHOffset = nullptr;
    GUI::ComboLineCtrlC* m_pVOffset = nullptr;
    GUI::ComboLineCtrlC* m_pSlope = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pCLHOffset = nullptr;
    GUI::ComboLineCtrlC* m_pCLVOffset = nullptr;
    GUI::ComboLineCtrlC* m_pHeight = nullptr;
};
} // namespace CVE
