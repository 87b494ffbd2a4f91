#pragma once
#include "DDN_SegmentTabController.h"

namespace DDN
{
// New line: its input and map pages. A line by direction stores its computed end point
// with it, in the same transaction.
class LineNewTabControllerC : public SegmentTabControllerC
{
public:
    LineNewTabControllerC(GUI::ApplicationC* poApplication, DMDataNewModelC* poModel);

protected:
    bool StoreEntry(ODM::DbObjectC& oEndPoint, ODM::DbObjectC& oNewLine) override;
};
} // namespace DDN
