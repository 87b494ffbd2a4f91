#pragma once
#include "GUI/ControllerC.h"
#include "ODM/DbObjectC.h"

namespace GUI
{
class ComboLineCtrlC;
class StandardDialogC;
} // namespace GUI
namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's edit of a job point: its id, easting, northing, height (empty for a
// point in plan only) and code. F1 stores them and ends with exit code 1; the back key
// leaves the point as it was. An id or a place the job cannot take is refused on the
// information line and the screen stays.
class EditPointControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Edit = 0;
    enum LineE : long
    {
        LINE_Id = 1,
        LINE_East = 2,
        LINE_North = 3,
        LINE_Height = 4,
        LINE_Code = 5
    };
    // The information line after a store, with the point's id.
    static constexpr unsigned long TOK_PointChanged = 10092;

    EditPointControllerC(ODM::DbDatabaseC* poJob, const ODM::DbObjectC& oPoint);

    void OnF1Pressed() override;

private:
    GUI::ComboLineCtrlC* Line(long lId) const;
    void AddLine(long lId, short nInput, unsigned long ulLabel);

    ODM::DbDatabaseC* m_poJob;
    ODM::DbObjectC m_oPoint;
    GUI::StandardDialogC* m_poDialog;
};
} // namespace ABL
