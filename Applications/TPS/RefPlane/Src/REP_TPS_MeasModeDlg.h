#pragma once
#include "REP_TPS_ScanParamDialog.h"

namespace REP::TPS
{
// The measuring mode of the scan, standard or fast, where the instrument offers a choice.
class MeasModeDlgC : public ScanParamDialogC
{
public:
    explicit MeasModeDlgC(bool bScanOnPlane);
};
} // namespace REP::TPS
