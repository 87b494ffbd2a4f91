#pragma once

namespace GUI
{
class ComboLineCtrlC;
}

namespace CV
{
// The COGO tools' read-only result lines and their start warning, per set-out method. An
// add-on's method derives its own utilities from it; the order of the operations is an
// interface with the add-ons, so the destructor comes after them.
class CogoUtilsC
{
public:
    // A new display-only line for the set-out value item of that id, owned by the caller;
    // null for an item without a COGO line.
    virtual GUI::ComboLineCtrlC* CreateCtrl(long lLineId);
    // Whether the COGO tool must warn before it starts: the road never needs to.
    virtual bool IsCogoWarningNeeded();
    // Add-ons' utilities are deleted through this class.
    virtual ~CogoUtilsC() = default;
};
} // namespace CV
