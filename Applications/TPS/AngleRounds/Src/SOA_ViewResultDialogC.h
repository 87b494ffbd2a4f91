#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SOA
{
class ResultDynList;
class SetsModelC;

// The result view's table: its title, columns and column sets follow the sets model's
// view mode when the dialog is made.
class ViewResultDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        COL_SetNumber = 0,
        COL_Use = 1,
        COL_SumHzResidual = 2,
        COL_SumVResidual = 3,
        COL_TargetId = 4,
        COL_HzResidual = 5,
        COL_HzAvg = 6,
        COL_HzMean = 7,
        COL_VResidual = 8,
        COL_VAvg = 9,
        COL_VMean = 10,
        COL_DistResidual = 11,
        COL_DistAvg = 12,
        COL_DistMean = 13,
        COL_StdDevHz = 14,
        COL_StdDevV = 15,
        COL_StdDevDist = 16
    };

    explicit ViewResultDialogC(SetsModelC* poSetsModel);
    // The list is the dialog's once it is its table; before, the dialog frees it itself.
    ~ViewResultDialogC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;

    // Made on first use over the dialog's model; the dialog owns it once it is its table.
    ResultDynList* GetResultDynList();

private:
    void BuildColumns(SetsModelC& oModel);

    ResultDynList* m_poList = nullptr;
    bool m_bListAdded = false;
};
} // namespace SOA
