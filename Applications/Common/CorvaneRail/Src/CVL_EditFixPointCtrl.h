#pragma once
#include "GUI/ControllerC.h"

namespace CVL
{
class SelectFixPointModelC;

// The input page of the fix-point editing: the dialog of the fix point's values.
class EditFixPointCtrlC : public GUI::ControllerC
{
public:
    static constexpr long DLG_EditPts = 1;

    EditFixPointCtrlC(SelectFixPointModelC* poModel, bool bCheckIfPointIdExist);
    ~EditFixPointCtrlC() override;

    // A page of the editing (flag 2) and nothing else.
    bool TestControllerFlags(unsigned long ulFlag) const override { return ulFlag == CF_Page; }
};
} // namespace CVL
