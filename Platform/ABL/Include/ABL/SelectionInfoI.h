#pragma once

namespace GUI
{
class MapDialogC;
}

namespace ABL
{
// What a map command works on: the map it was chosen on, with the selections of its
// layers and the position tapped last.
class SelectionInfoI
{
public:
    virtual ~SelectionInfoI() = default;
    virtual GUI::MapDialogC* GetMapDialog() const = 0;
};
} // namespace ABL
