#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace SOA
{
class ResultListIteratorC;
class SetsModelC;

// The rows of the measured summary: per target how many sets measured it, how many of
// those within the tolerances, and how many sets are complete.
class MeasureSummaryDynList : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    explicit MeasureSummaryDynList(SetsModelC* poSetsModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;

private:
    ResultListIteratorC* m_pMeasureSummaryIterator = nullptr;
};
} // namespace SOA
