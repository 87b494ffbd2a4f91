#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace CVL
{
class SelectFixPointComboBoxC;

// The line that picks one of the rail job's fix points; the page sets its prompt and id.
class SelectFixPointComboLineC : public GUI::ComboLineCtrlC
{
public:
    explicit SelectFixPointComboLineC(ODM::DbDatabaseC* poDatabase);

    SelectFixPointComboBoxC* GetFixPointBox() const;
};

// The values of the fix point the line stands on: 0, 0 and the track centreline, and
// false, when there is none.
bool ReadSelectedFixPoint(const GUI::ComboLineCtrlC& oLine, double& dOffset, double& dHgtDiff, int& nRefRail);
} // namespace CVL
