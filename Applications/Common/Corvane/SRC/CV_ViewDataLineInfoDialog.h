#pragma once
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "KRT/ValueC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace KRT
{
class SectionNodeC;
}

namespace CV
{
class CrossSectionC;
class ViewDataModelC;

// The values of one line at the chainage: its position, and (switched by F5) its
// horizontal alignment (tangent, radius, element, offset) or its vertical one (grade,
// radius, element, height difference to the centreline).
class ViewDataLineInfoDialogC : public OBS::CommandC, public GUI::ModelHandlerC, public GUI::StandardDialogC
{
public:
    enum LineE : long
    {
        LINE_Line = 1,
        LINE_Easting = 2,
        LINE_Northing = 3,
        LINE_Height = 4,
        LINE_Tangent = 5,
        LINE_Radius = 6,
        LINE_Type = 7,
        LINE_Offset = 8
    };

    explicit ViewDataLineInfoDialogC(ViewDataModelC* poModel);
    ~ViewDataLineInfoDialogC() override;

    void Execute(long lEventId, long lArgument) override;
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void OnF5Pressed() override;
    void ShowLineInfo();

private:
    ViewDataModelC* Model() const;
    void ShowCaptions(bool bHorizontal);
    void FillLineChoice(ViewDataModelC& oModel, CrossSectionC& oSection);
    void ShowNode(const ViewDataModelC& oModel, const CrossSectionC& oSection,
                  const GMP::RefCountPtrC<KRT::SectionNodeC>& spNode);
    void ClearAll();

    GUI::ComboLineCtrlC* m_pCtrlLine = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlEasting = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlNorthing = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlHeight = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlTangent = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlRadius = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlType = nullptr;
    GUI::ComboLineCtrlC* m_pCtrlOffset = nullptr;
};
} // namespace CV
