#pragma once
#include "GTK_ReferenceController.h"

namespace GTK
{
// Edits the profile of a 3D reference: grades, vertical arcs and parabolas. The model hands
// out the profile while its design state is vertical.
class GtkVertReferenceControllerC : public GtkReferenceControllerC
{
public:
    explicit GtkVertReferenceControllerC(GtkModelC* poModel);
    ~GtkVertReferenceControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void BeginSegmentInsert() override;
    void OnF3Pressed() override;
    void OnShiftF4Pressed() override {}
};
} // namespace GTK
