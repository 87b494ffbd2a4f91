#pragma once
#include "GUI/ControllerC.h"
#include "GUI/EventCallbackC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
class PlaneListCtrlC;

// The planes stored in a job, in a table: a row chosen (ENTER) or F1 continues with it, F4
// deletes the plane after the question.
class PlaneManageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Table = 1;

    explicit PlaneManageControllerC(ODM::DbDatabaseC* poDatabase);

    void OnF1Pressed() override;
    void OnF4Pressed() override;
    // The plane of the row shown; empty without planes.
    StringC GetSelectedPlane() const;
    // The table on the plane of that name; false when the job holds none.
    bool SelectPlane(const StringC& strPlane);

private:
    void OnTableEvent(long lEvent);
    void UpdateDeleteKey();

    PlaneListCtrlC* m_poListCtrl;
    GUI::EventCallbackC m_oTableEvents;
};
} // namespace REP
