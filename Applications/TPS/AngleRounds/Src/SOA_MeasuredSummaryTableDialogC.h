#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SOA
{
class MeasureSummaryDynList;
class SetsModelC;

// The measured summary's table, one row per target.
class MeasuredSummaryTableDialogC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        C_Point = 0,
        C_MeasuredSets = 1,
        C_WithinTol = 2,
        C_CompletedSets = 3
    };

    explicit MeasuredSummaryTableDialogC(SetsModelC* poSetsModel);
    // The list is the dialog's once it is its table; before, the dialog frees it itself.
    ~MeasuredSummaryTableDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    MeasureSummaryDynList* GetMeasureSummaryDynList();

private:
    MeasureSummaryDynList* m_poList = nullptr;
    bool m_bListAdded = false;
};
} // namespace SOA
