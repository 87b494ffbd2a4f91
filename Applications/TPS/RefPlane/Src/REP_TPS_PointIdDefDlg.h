#pragma once
#include "REP_TPS_ScanParamDialog.h"

namespace REP::TPS
{
// The id of the first scanned point and the increment from one id to the next.
class PointIdDefDlgC : public ScanParamDialogC
{
public:
    explicit PointIdDefDlgC(bool bScanOnPlane);
};
} // namespace REP::TPS
