#pragma once

namespace CV
{
// Which of the six slope stake-out methods the settings offer: one table for the whole
// process, read from its archive on first use; without an archive of its version every
// method is offered.
class SlopeTypeSelectionC
{
public:
    static constexpr long METHOD_COUNT = 6;
    static constexpr unsigned long CFG_SET_SlopeTypes = 28;
    static constexpr unsigned long SLOPE_TYPES_VERSION = 1;

    // Reads the table again from its archive.
    static void Load();
    static bool Save();
    // False for a method that is not one of the six.
    static bool IsOffered(long lMethod);
    static void SetOffered(long lMethod, bool bOffered);
    // The lowest method offered; with none offered the first is offered again (not saved).
    static long GetFirstOffered();
};
} // namespace CV
