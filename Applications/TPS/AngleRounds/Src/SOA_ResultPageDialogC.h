#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

#include <vector>

namespace GUI
{
class ComboLineCtrlC;
}

namespace SOA
{
class SetsModelC;

// A page of the result management: the numbers of targets and sets used for a kind of
// observation and the standard deviations of one observation and of the mean, shown in
// the surveyor's units. The angles page has two quantities, the distances page one.
class ResultPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    // One quantity of the page: its observation kind, input kind and the labels of its two lines.
    struct QuantityS
    {
        int eKind;
        short nInputType;
        unsigned long ulSingleLabel;
        unsigned long ulMeanLabel;
    };

    ResultPageDialogC(SetsModelC* poSetsModel, int eTargetKind, int eSetKind, std::vector<QuantityS> vQuantities);

    void UpdateCtrls() override;

private:
    GUI::ComboLineCtrlC* AddLine(short nInputType, unsigned long ulLabel);
    void ShowValue(GUI::ComboLineCtrlC& oLine, bool bHas, double dValue);

    int m_eTargetKind;
    int m_eSetKind;
    std::vector<QuantityS> m_vQuantities;
    GUI::ComboLineCtrlC* m_poPointsNbCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poSetsNbCtrl = nullptr;
    // Per quantity the line of one observation and that of the mean.
    std::vector<std::pair<GUI::ComboLineCtrlC*, GUI::ComboLineCtrlC*>> m_vpoDevCtrls;
};

// The angles page: horizontal directions and vertical angles.
class AnglesPageDialogC : public ResultPageDialogC
{
public:
    explicit AnglesPageDialogC(SetsModelC* poSetsModel);
};

// The distances page.
class DistPageDialogC : public ResultPageDialogC
{
public:
    explicit DistPageDialogC(SetsModelC* poSetsModel);
};
} // namespace SOA
