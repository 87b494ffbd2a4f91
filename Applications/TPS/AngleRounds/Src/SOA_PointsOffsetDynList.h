#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace SOA
{
class ResultListIteratorC;
class SetsModelC;

// The rows of the computed points: per target its position from the means, the
// differences to its job point and whether it is to be stored.
class PointsOffsetDynList : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    explicit PointsOffsetDynList(SetsModelC* poSetsModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;

private:
    ResultListIteratorC* m_pPointsOffsetIterator = nullptr;
};
} // namespace SOA
