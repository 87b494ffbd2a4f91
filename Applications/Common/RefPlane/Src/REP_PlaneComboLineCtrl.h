#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
class PlaneComboBoxCtrlC;

// The line choosing one of the job's planes; ENTER opens the table of the planes.
class PlaneComboLineCtrlC : public GUI::ComboLineCtrlC
{
public:
    PlaneComboLineCtrlC(ODM::DbDatabaseC* poDatabase, long lId);

    PlaneComboBoxCtrlC* GetPlaneBox() const;
};
} // namespace REP
