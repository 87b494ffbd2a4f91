#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/TableDialogC.h"

namespace SOA
{
class PointsOffsetDynList;
class SetsModelC;

// The points page of the point computation: the position of every target from its
// means in three column sets, and F3 that accepts a target's point or leaves it out.
class PointsOffsetPageC : public GUI::TableDialogC, public GUI::ModelHandlerC
{
public:
    enum ColumnE : short
    {
        C_PointID = 0,
        C_DeltEast = 1,
        C_DeltNorth = 2,
        C_East = 3,
        C_North = 4,
        C_Height = 5,
        C_ACCEPT = 6
    };

    explicit PointsOffsetPageC(SetsModelC* poSetsModel);
    // The list is the dialog's once it is its table; before, the dialog frees it itself.
    ~PointsOffsetPageC() override;

    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void OnF3Pressed() override;
    PointsOffsetDynList* GetPointsOffsetDynList();

private:
    void BuildColumns();

    PointsOffsetDynList* m_poList = nullptr;
    bool m_bListAdded = false;
};
} // namespace SOA
