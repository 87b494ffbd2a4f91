#pragma once
#include "UTL/ExecuteTesterI.h"

namespace DDN
{
class OffsetLineMapDialogC;

// The offset map's context-menu entry that reverses the chosen line's direction.
class OffsetLineReverseCommandC : public UTL::CommandI
{
public:
    explicit OffsetLineReverseCommandC(OffsetLineMapDialogC* poDialog) : m_poDialog(poDialog) {}

    void Execute() override;
    bool IsExecutable() override;

private:
    OffsetLineMapDialogC* m_poDialog;
};
} // namespace DDN
