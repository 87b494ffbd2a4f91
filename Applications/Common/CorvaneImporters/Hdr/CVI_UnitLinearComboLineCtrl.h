#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace CVI
{
// The line on which the linear unit of a design file is chosen.
class UnitLinearComboLineCtrlC : public GUI::ComboLineCtrlC
{
public:
    // The unit texts of that application (the box's).
    explicit UnitLinearComboLineCtrlC(long lApplId = 14001);
    ~UnitLinearComboLineCtrlC() override = default;

    bool IsEmpty() const;
    // A converter unit id (an id not in the list leaves the choice as it is).
    void SetUnit(const short& nId);
    short GetUnit() const;
};
} // namespace CVI
