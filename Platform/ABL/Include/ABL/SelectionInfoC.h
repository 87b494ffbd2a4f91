#pragma once
#include "ABL/SelectionInfoI.h"

namespace ABL
{
// The selection of one map; the map outlives the commands that work on it.
class SelectionInfoC : public SelectionInfoI
{
public:
    explicit SelectionInfoC(GUI::MapDialogC* poMapDialog) : m_poMapDialog(poMapDialog) {}
    GUI::MapDialogC* GetMapDialog() const override { return m_poMapDialog; }

private:
    GUI::MapDialogC* m_poMapDialog;
};
} // namespace ABL
