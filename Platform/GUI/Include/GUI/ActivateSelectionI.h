#pragma once

namespace GUI
{
class TableDialogC;

// A combo box whose selection is a table of its own: opening the box starts the table and
// answers its dialog (null when it cannot).
class ActivateSelectionI
{
public:
    virtual ~ActivateSelectionI() = default;
    virtual TableDialogC* ActivateSelection() = 0;
};
} // namespace GUI
