#pragma once
#include "GUI/DrawCtrlC.h"

namespace ABL
{
// The framework's bull's-eye: the measured position against the point to stake, drawn in
// a square of a fixed size that its owner places. Changes of the configuration reach it
// through its change handler; it draws from what was handed to it.
class BullsEyeDrawCtrlC : public GUI::DrawCtrlC
{
public:
    // The side of the square, in pixels.
    static constexpr unsigned short SIZE = 160;

    BullsEyeDrawCtrlC() = default;

    unsigned short GetSize() const { return SIZE; }
    // Takes a change (id, argument) to draw with next time.
    virtual void OnChange(long lChangeId, long lArgument);
    // How many changes arrived, and the last one (0 before the first).
    unsigned long GetChangeCount() const { return m_ulChangeCount; }
    long GetLastChangeId() const { return m_lLastChangeId; }

    const char* GetKind() const override { return "bullseye"; }

private:
    unsigned long m_ulChangeCount = 0;
    long m_lLastChangeId = 0;
};
} // namespace ABL
