#pragma once
#include "GUI/ListDynCtrlC.h"
#include "GUI/ModelHandlerC.h"

namespace SOA
{
class ResultListIteratorC;
class SetsModelC;

// The table of the result view: one row per set or per target of the current set, as the
// sets model's view mode asks (0 to 5).
class ResultDynList : public GUI::ListDynCtrlC, public GUI::ModelHandlerC
{
public:
    explicit ResultDynList(SetsModelC* poSetsModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* CreateIterator() override;

    // What a cell shows for a value the model does not have.
    static StringC EmptyText() { return StringC(L"-----"); }

private:
    void FillAngleSetRow(SetsModelC& oModel, short nRow);
    void FillAngleTargetRow(SetsModelC& oModel, short nRow);
    void FillDistSetRow(SetsModelC& oModel, short nRow);
    void FillDistTargetRow(SetsModelC& oModel, short nRow);
    void FillStdDevRow(SetsModelC& oModel, short nRow);
    void SetCell(short nColumn, short nRow, const StringC& strText);
    void SetAngleCell(short nColumn, short nRow, bool bHas, double dValue);
    void SetDistCell(short nColumn, short nRow, bool bHas, double dValue);

    ResultListIteratorC* m_pResultListIterator = nullptr;
};
} // namespace SOA
