#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
class ComboLineCtrlC;
class StandardDialogC;
} // namespace GUI

namespace ABL
{
class DMPointEditModelC;

// The framework's edit of a job point: its id, easting, northing, height (empty for a
// point in plan only) and code, as its model names them. An averaged point shows how many
// measurements it averages, and its position stays the average's when the model fixes
// it. F1 stores the point and ends with exit code 1; the back key leaves it as it was.
// An id or a place the job cannot take is refused on the information line and the screen
// stays.
class DMPointEditControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Edit = 0;
    enum LineE : long
    {
        LINE_Id = 1,
        LINE_East = 2,
        LINE_North = 3,
        LINE_Height = 4,
        LINE_Code = 5,
        LINE_Averaged = 6
    };
    // The information line after a store, with the point's id.
    static constexpr unsigned long TOK_PointChanged = 10092;

    // The controller holds a reference to the model.
    explicit DMPointEditControllerC(DMPointEditModelC* poModel);

    DMPointEditModelC* GetEditModel() const;
    void OnF1Pressed() override;

private:
    GUI::ComboLineCtrlC* Line(long lId) const;
    GUI::ComboLineCtrlC* AddLine(long lId, short nInput, unsigned long ulLabel);
    void ShowPoint();

    GUI::StandardDialogC* m_poDialog;
};
} // namespace ABL
