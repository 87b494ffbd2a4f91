#include "GTK_ReferenceComboLine.h"

#include "GTK_ReferenceComboBox.h"

namespace GTK
{
GtkReferenceComboLineC::GtkReferenceComboLineC(GtkModelC* poModel, bool bReadOnly)
    : GUI::ComboLineCtrlC(IC_ComboBoxDyn)
{
    auto* poBox = new GtkReferenceComboBoxC(poModel, bReadOnly);
    if (!SetInputCtrl(poBox, IC_ComboBoxDyn))
    {
        delete poBox;
        return;
    }
    // What the framework's box does when it is installed: it takes its list and stands it
    // on the model's reference.
    poBox->SetLine(this);
    poBox->GetListIterator();
    poBox->SelectModelReference();
    SetCtrlState(CS_ReadWrite);
}

GtkReferenceComboBoxC* GtkReferenceComboLineC::GetReferenceBox() const
{
    return dynamic_cast<GtkReferenceComboBoxC*>(GetComboBoxInputCtrl());
}
} // namespace GTK
