#pragma once
#include "GUI/BitmapTextSelectDialogC.h"

namespace REP::TPS
{
// How the scan area is outlined: by two opposite corners or by a polygon of corners.
class AreaDefMethodDlgC : public GUI::BitmapTextSelectDialogC
{
public:
    explicit AreaDefMethodDlgC(bool bScanOnPlane);
    // The method of the settings is selected again.
    void UpdateCtrls() override;
    short GetSelectedMethod() const;
};
} // namespace REP::TPS
