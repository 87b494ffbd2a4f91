#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
class ViewSegDataModelC;

// One alignment's element of the segment view: the start or (F4) the end of the element,
// with chainage, position, tangent or grade, radius and element type; F2/F3 step to the
// previous or next element.
class ViewSegDataDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_Chainage = 2,
        LINE_Easting = 3,
        LINE_Northing = 4,
        LINE_Height = 5,
        LINE_Tangent = 6,
        LINE_Radius = 7,
        LINE_Type = 8
    };

    ViewSegDataDialogC(ViewSegDataModelC* poModel, int nAlignment);
    ~ViewSegDataDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

    bool IsStartShown() const { return m_bShowStart; }

private:
    ViewSegDataModelC* Model() const;
    void ShowModel(const ViewSegDataModelC& oModel);
    void Step(bool bForward);

    int m_nAlignment;
    bool m_bShowStart = true;
    GUI::ComboLineCtrlC* m_pCtrlLineName = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlChainage = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlEasting = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlHeight = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlTangent = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlRadius = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlType = nullptr;
};
} // namespace CV
