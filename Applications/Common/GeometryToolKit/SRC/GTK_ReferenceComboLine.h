#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace GTK
{
class GtkModelC;
class GtkReferenceComboBoxC;

// A dialog line that chooses one of the job's references: it shows the model's chosen
// reference and opens the reference chooser. Once made, the model's references list
// exists and stands on the model's line name.
class GtkReferenceComboLineC : public GUI::ComboLineCtrlC
{
public:
    GtkReferenceComboLineC(GtkModelC* poModel, bool bReadOnly);
    GtkReferenceComboBoxC* GetReferenceBox() const;
};
} // namespace GTK
