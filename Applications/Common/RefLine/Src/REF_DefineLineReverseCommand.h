#pragma once
#include "UTL/ExecuteTesterI.h"

namespace REF
{
class DefineLineMapDialogC;
}

// The map's context-menu entry that reverses the chosen line's direction.
class DefineLineReverseCommandC : public UTL::CommandI
{
public:
    explicit DefineLineReverseCommandC(REF::DefineLineMapDialogC* poDialog) : m_poDialog(poDialog) {}

    void Execute() override;
    bool IsExecutable() override;

private:
    REF::DefineLineMapDialogC* m_poDialog;
};
