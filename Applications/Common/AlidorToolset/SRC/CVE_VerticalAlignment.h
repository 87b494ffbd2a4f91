#pragma once
#include "CVE_AlignmentController.h"

namespace CVE
{
// The profile edited element by element: straights, vertical curves and parabolas, each by
// its own editor, and where a new element starts while the profile has none.
class VertAlignmentControllerC : public AlignmentControllerC
{
public:
    explicit VertAlignmentControllerC(CVEditorModelC* poModel);

protected:
    GUI::ControllerC* CreateSelectionController() override;
    GUI::ControllerC* CreateStartPointController() override;
    GUI::ControllerC* CreateElementEditor(const GMP::SegmentC& oElement, bool bNew) override;
    GMP::SegmentC* NewGeometry(long lType) const override;
    GMP::Point3DC GetNewElementStart() const override;
};
} // namespace CVE
