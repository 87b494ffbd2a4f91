#pragma once
#include "STO_RefLineMapViewController.h"

namespace REF
{
// The quickline's map page: the data job's points, a tap taking the start point, the next
// the end point, the one after the start point again. F3 there is the quickline's own.
class DefineQuicklineMapControllerC : public STO::RefLineMapViewControllerC
{
public:
    explicit DefineQuicklineMapControllerC(GUI::ModelC* poModel);
    void Setup() override;
};
} // namespace REF
