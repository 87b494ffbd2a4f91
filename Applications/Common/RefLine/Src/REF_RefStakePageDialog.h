#pragma once

namespace REF
{
// The reference-line part of the sensor builds' stake pages, built before the framework's
// page; it holds nothing yet, so that a page is recognised as staking to the line.
class RefStakePageDialogC
{
public:
    RefStakePageDialogC() = default;
    virtual ~RefStakePageDialogC() = default;
};
} // namespace REF
