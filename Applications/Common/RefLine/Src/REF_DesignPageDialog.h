#pragma once
#include "REF_ConfigPageDialog.h"

#include <array>

namespace REF
{
// The Design page: the six kinds of positions the stepping along the line stops at. The
// two of box 20's group tick it when ticked; clearing box 20 clears them.
class DesignPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_Flag1 = 20,
        LINE_Flag5 = 21,
        LINE_Flag6 = 22,
        LINE_Flag3 = 23,
        LINE_Flag4 = 24,
        LINE_Flag2 = 25
    };

    DesignPageDialogC(long lTextModule, ConfigModelC* poModel);

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnDesignFlagChanged(long lLineId);

private:
    // The boxes in flag order 1 to 6.
    std::array<GUI::CheckBoxCtrlC*, 6> m_apoFlagCtrls{};
};
} // namespace REF
