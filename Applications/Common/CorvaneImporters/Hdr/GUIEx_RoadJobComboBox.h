#pragma once
#include "GTK_RoadJobComboBox.h"

namespace GUIEx
{
class RoadJobComboModelC;

// The toolkit's road-job box on the importer's model, opening the importer's management.
class RoadJobComboBoxC : public GTK::RoadJobComboBoxC
{
public:
    explicit RoadJobComboBoxC(RoadJobComboModelC* poComboModel);

    RoadJobComboModelC* GetComboModel() const { return m_poComboModel; }
    // 1 while a job is needed and none is chosen, else 0.
    int CheckInput() const;

protected:
    GTK::RoadJobManagementControllerC* CreateManagement(unsigned long ulDeviceOnStart, GTK::GtkModelC* poGtkModel) override;

private:
    RoadJobComboModelC* m_poComboModel; // held by the box's jobs model
};
} // namespace GUIEx
