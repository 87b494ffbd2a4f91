#pragma once
#include "GTK_ReferenceController.h"

namespace GTK
{
// Edits the plan of a reference: lines, arcs and transitions; F5 goes on to the profile of
// a 3D reference in a vertical controller of its own.
class GtkHzReferenceControllerC : public GtkReferenceControllerC
{
public:
    explicit GtkHzReferenceControllerC(GtkModelC* poModel);
    ~GtkHzReferenceControllerC() override;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void BeginSegmentInsert() override;
    void OnF3Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override {}
};
} // namespace GTK
