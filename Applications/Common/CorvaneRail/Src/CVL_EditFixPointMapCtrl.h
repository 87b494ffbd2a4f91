#pragma once
#include "GUI/ControllerC.h"

namespace CVL
{
class SelectFixPointModelC;

// The map page of the fix-point editing: the rail job's points.
class EditFixPointMapCtrlC : public GUI::ControllerC
{
public:
    static constexpr long CTRL_Map = 2;
    static constexpr long LID_DbPoint = 1;

    explicit EditFixPointMapCtrlC(SelectFixPointModelC* poModel);
    ~EditFixPointMapCtrlC() override;

    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
};
} // namespace CVL
