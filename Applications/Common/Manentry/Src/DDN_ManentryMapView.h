#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
class MapDialogC;
}

namespace DDN
{
class DMDataNewModelC;

// The map page of polyline entry: the job's points and the polyline entered so far, the
// view fitted to the polyline.
class ManentryMapViewControllerC : public GUI::ControllerC
{
public:
    static constexpr long ID_MapDlg = 1;
    static constexpr long LID_DbPoint = 1;
    static constexpr long LID_Polyline = 2;
    static constexpr long CURVE_Polyline = 1;

    explicit ManentryMapViewControllerC(DMDataNewModelC* poModel);

    void Setup() override;
    // Draws the model's polyline and fits the view to it.
    void UpdateView() override;
    bool TestControllerFlags(unsigned long ulFlags) const override;
    ABL::MapDialogC* GetMapDialog() const;
};
} // namespace DDN
