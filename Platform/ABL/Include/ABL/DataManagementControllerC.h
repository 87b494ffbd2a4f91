#pragma once
#include <vector>
#include "ABL/DMSettingsC.h"
#include "ABL/PointListIteratorC.h"
#include "GUI/TabbedControllerC.h"
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
} // namespace ODM

namespace ABL
{
// The framework's data-management view as a picker of job points: a table of the job's
// points (the measuring job when no job is given) in the job's order, each with its code,
// height and, for a height of a known kind (a receiver's), that kind and its datum. The
// script marks a point with SELECT <point id> (ids that are numbers) or TEXT <point id>
// (any id); with one point to pick a mark replaces the one before, with several a mark is
// taken back by marking the point again. F1 accepts (EC_KEY_CONT), ESC leaves it; with a
// point marked the list handed in stands on it and the controller's event of a chosen
// point decides whether the view closes.
class DataManagementControllerC : public GUI::TabbedControllerC
{
public:
    // A point was chosen (F1 with a point marked).
    static constexpr long EVT_PointChosen = 0;

    // The two values after the list are the framework's and unused here.
    DataManagementControllerC(ODM::DbDatabaseC* poDatabase, PointListIteratorC* poList, long lValue1, long lValue2,
                              const DMSettingsC* poSettings);
    ~DataManagementControllerC() override;

    void OnF1Pressed() override;
    // What the owner makes of an event of the view; false keeps the view open. The
    // framework's own answer is true.
    using GUI::ControllerC::OnControllerEvent;
    virtual bool OnControllerEvent(long lEvent, long lParameter);

    // The point picked; a null object when none was.
    ODM::DbObjectC GetSelectedPoint() const;
    // The points marked, in the order of the table.
    PointListIteratorC GetSelection() const;
    const DMSettingsC& GetSettings() const { return m_oSettings; }
    // Marks the point of that id; false when the table has none.
    bool MarkPoint(const StringC& strPointId);

private:
    class PointTableC;

    DMSettingsC m_oSettings;
    std::vector<ODM::DbObjectC> m_vecPoints;
    std::vector<StringC> m_vecIds;
    std::vector<bool> m_vecMarked;
    PointTableC* m_poTable = nullptr;
    PointListIteratorC* m_poList = nullptr;
};
} // namespace ABL
