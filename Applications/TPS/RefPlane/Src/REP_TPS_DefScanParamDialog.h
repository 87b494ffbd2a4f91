#pragma once
#include "REP_TPS_ScanParamDialog.h"

namespace GUI
{
class FunctionKeyEventI;
}

namespace REP::TPS
{
// The grid of the scan: the spacings on the plane with the area, or on a surface as angles
// or as distances at the reference range (which F2 measures), the count of the points and
// whether the boundary is scanned.
class DefScanParamDialogC : public ScanParamDialogC
{
public:
    // F2 goes to the controller.
    DefScanParamDialogC(bool bScanOnPlane, bool bDistBased, GUI::FunctionKeyEventI* poController);
};
} // namespace REP::TPS
