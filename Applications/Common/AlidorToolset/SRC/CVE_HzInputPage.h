#pragma once
#include "CVE_ElementPageAbs.h"

#include <vector>

namespace GMP
{
class LineC;
class SegmentC;
}

namespace CVE
{
// The input page of an element editor: the lines of the method in use; a store checks
// them, builds the element from them and changes the copy under edit only when the
// result differs from it.
class HzInputPageC : public ElementPageAbstractC
{
public:
    using ElementPageAbstractC::ElementPageAbstractC;

    // The first line the method needs that is empty while the element has no geometry yet;
    // null when all have a value or the element has its geometry.
    GUI::ComboLineCtrlC* FindMissingLine() const;
    bool IsStoreSucceeded() const { return m_bStoreSucceeded; }
    // Whether the method shown takes a grade.
    virtual bool ShowsGrades() const { return false; }

protected:
    // The turn choice of the curved elements' pages.
    static constexpr short TURN_Right = 1;
    static constexpr short TURN_Left = 2;
    // Input closer than this to what the element has is no change.
    static constexpr double CHANGE_TOLERANCE = 0.0001;
    static bool Differs(double dA, double dB);
    // The lines the method shown needs.
    virtual std::vector<GUI::ComboLineCtrlC*> NeededLines() const = 0;
    // Whether one of them is empty.
    bool LacksNeededLine() const;
    // The element under edit; null when it is of another kind.
    template <class T> T* GetCopy() const;
    // The start chainage line shows where the element under edit starts.
    void ShowStartChainage();
    // A length from the chainages that is none: said (6104) with the end chainage line
    // focused, and the store refused.
    bool RefuseRunNotBeyondStart(double dRun);
    // The straight under edit made to end there, when that moves its end.
    static void EndLineAt(GMP::LineC& oLine, double dX, double dY);
    bool m_bStoreSucceeded = true;
};
} // namespace CVE

#include "CVE_EditorModel.h"

namespace CVE
{
template <class T> T* HzInputPageC::GetCopy() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr ? dynamic_cast<T*>(poModel->m_pSegmentCopy.get()) : nullptr;
}
} // namespace CVE
