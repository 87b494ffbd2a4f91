/*
 * Adapts the GTK road job combo box to open this library's own job management, on the same combo
 * model.
 */
#include "GUIEx_RoadJobComboBox.h"
#include "GUIEx_RoadJobComboModel.h"
#include "GUIEx_RoadJobManagementController.h"

namespace GUIEx
{
RoadJobComboBoxC::RoadJobComboBoxC(RoadJobComboModelC* poComboModel)
    : GTK::RoadJobComboBoxC(poComboModel), m_poComboModel(poComboModel)
{
}

// Gives 1 when a job is required and none is chosen, otherwise 0.
int RoadJobComboBoxC::CheckInput() const { return !IsEmptyAllowed() && GetSelectedText().IsEmpty() ? 1 : 0; }

GTK::RoadJobManagementControllerC* RoadJobComboBoxC::CreateManagement(unsigned long ulDeviceOnStart, GTK::GtkModelC*)
{
    return new RoadJobManagementControllerC(ulDeviceOnStart, m_poComboModel);
}
} // namespace GUIEx
