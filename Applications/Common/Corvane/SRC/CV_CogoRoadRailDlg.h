#pragma once
#include "GUI/BitmapTextSelectDialogC.h"

namespace CV
{
// The COGO frame's list of functions: the alignment information, pictured for the road or
// the rail.
class CogoRoadRailDlgC : public GUI::BitmapTextSelectDialogC
{
public:
    static constexpr long DLG_CogoRoadRail = 62;
    static constexpr long LINE_Function = 1;
    static constexpr short ENTRY_ALIGNMENT_INFO = 2037;

    CogoRoadRailDlgC();
    ~CogoRoadRailDlgC() override;

    void UpdateCtrls() override;
};
} // namespace CV
