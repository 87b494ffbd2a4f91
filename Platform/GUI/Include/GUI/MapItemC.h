#pragma once

namespace GUI
{
// Something of a layer that can be selected on a map; the layer knows what it stands for.
class MapItemC
{
public:
    virtual ~MapItemC() = default;
    // The id of the object the item stands for within its layer (a feature's unique id).
    virtual unsigned long GetObjectId() const = 0;
};
} // namespace GUI
