#pragma once
#include "REP_SelectOnPlaneTaskDialog.h"

namespace REP
{
// Scanning a grid on the plane, editing it or ending.
class SelectScanOnPlaneTaskDialogC : public SelectOnPlaneTaskDialogC
{
public:
    SelectScanOnPlaneTaskDialogC();
};
} // namespace REP
