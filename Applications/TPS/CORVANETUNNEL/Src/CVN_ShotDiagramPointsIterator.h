#pragma once
#include "CVN_ShotDiagramContainer.h"
#include "GUI/ListIteratorC.h"

namespace CVN
{
// The drilling pattern as the points table walks it: the current row is the pattern's
// current point, keyed by its point id.
class ShotDiagramPointsIteratorC : public GUI::ListIteratorC
{
public:
    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    // A point whose id begins with the text; with bNearest else the smallest id above the
    // text, or the largest below it.
    bool SearchName(const StringC& strText, bool bNearest) override;
    const StringC& GetElementStr() const override;
    unsigned short GetItemCount() const override;
    ListIteratorC* Clone() const override { return new ShotDiagramPointsIteratorC(); }
    bool HasItems() const override { return true; }
    bool IsEmpty() const override;

    // The pattern of the face stake-out model; null while that model is not the active one.
    static GMP::RefCountPtrC<ShotDiagramContainerC> GetShotDiagram();
    static GMP::RefCountPtrC<ShotDiagramPointC> GetCurrentPoint();

private:
    mutable StringC m_strElement;
};
} // namespace CVN
