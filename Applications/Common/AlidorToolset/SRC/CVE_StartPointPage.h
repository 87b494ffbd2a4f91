#pragma once
#include "CVE_ElementPageAbs.h"

namespace CVE
{
// The page of an alignment's start: a store takes its values into the design and may fail,
// SHIFT F4 brings back what the page opened with.
class StartPointPageC : public ElementPageAbstractC
{
public:
    using ElementPageAbstractC::ElementPageAbstractC;

    virtual void RestoreInitialValues() = 0;
    bool IsStoreSucceeded() const { return m_bStoreSucceeded; }

protected:
    // How an alignment with elements follows a new start: all of it moved, only its first
    // element begun anew there, or not at all.
    enum MoveE
    {
        MOVE_All,
        MOVE_FirstOnly,
        MOVE_None,
    };
    // The surveyor's choice (6142).
    static MoveE AskHowToMove();

    bool m_bStoreSucceeded = true;
};
} // namespace CVE
