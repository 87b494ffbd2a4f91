#pragma once
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"

namespace ABL
{
// The line of the DTM jobs of a device, with "none" last.
class DTMJobComboLineC : public JobComboLineC
{
public:
    explicit DTMJobComboLineC(long lId) : JobComboLineC(lId, new DTMJobComboBoxC()) {}
};
} // namespace ABL
