#pragma once
#include "UTL/ExecuteTesterI.h"

namespace REF
{
class SelectSegmentTabMapDialogC;
}

// The map's context-menu entry that reverses the segments' direction.
class SelectSegmentReverseCommandC : public UTL::CommandI
{
public:
    explicit SelectSegmentReverseCommandC(REF::SelectSegmentTabMapDialogC* poDialog) : m_poDialog(poDialog) {}

    void Execute() override;
    bool IsExecutable() override;

private:
    REF::SelectSegmentTabMapDialogC* m_poDialog;
};
