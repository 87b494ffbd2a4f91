#pragma once
#include "ABLMap/MapDialogC.h"

namespace GTK
{
// The map page of the reference editors: a profile has no map configuration to offer.
class GtkMapViewDialogC : public ABL::MapDialogC
{
public:
    explicit GtkMapViewDialogC(bool bProfileView);

    void OnDialogActivated() override;
    void OnShiftF2Pressed() override;
    // Fits the map to the editor's drawing rather than to all the job shows.
    void OnFitCommand() override;
    bool IsProfileView() const { return m_bProfileView; }

private:
    bool m_bProfileView;
};
} // namespace GTK
