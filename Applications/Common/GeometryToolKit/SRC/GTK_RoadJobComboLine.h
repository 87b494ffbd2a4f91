#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "OBS/SubjectC.h"

namespace GTK
{
class GtkModelC;
class RoadJobComboBoxC;

// A road-job picker line: the owner gives it its label and reads the choice from its box.
// When a road-job management ends, the line announces the choice its box shows then, as
// any choice of a line (after the box, which hears the end first).
class RoadJobComboLineC : public GUI::ComboLineCtrlC, public OBS::ObserverC
{
public:
    explicit RoadJobComboLineC(GtkModelC* poGtkModel, long lId = 0);
    ~RoadJobComboLineC() override;

    RoadJobComboBoxC* GetRoadJobComboBox() const;
    void OnNotify(OBS::SubjectC* poSubject, long lEventId, long lArgument) override;
};
} // namespace GTK
