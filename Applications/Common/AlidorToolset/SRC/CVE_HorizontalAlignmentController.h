#pragma once
#include "CVE_AlignmentController.h"

namespace CVE
{
// The plan edited element by element: which geometry and which editor belong to an element
// kind, and where a new element starts while the plan has none.
class HzAlignmentControllerC : public AlignmentControllerC
{
public:
    explicit HzAlignmentControllerC(CVEditorModelC* poModel);

protected:
    GUI::ControllerC* CreateSelectionController() override;
    GUI::ControllerC* CreateStartPointController() override;
    GUI::ControllerC* CreateElementEditor(const GMP::SegmentC& oElement, bool bNew) override;
    GMP::SegmentC* NewGeometry(long lType) const override;
    GMP::Point3DC GetNewElementStart() const override;
};
} // namespace CVE
