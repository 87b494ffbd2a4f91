#pragma once
#include "SAO_StakedPointsRowData.h"

#include "GTK_TypedRowDataListIterator.h"

namespace ODM
{
class DbDatabaseC;
struct DbPointS;
}

namespace REF
{
class RefLineModelC;
}

namespace SAO
{
// The points measured (survey) or staked (stake-out) against the chosen line, as the
// running application stored them in the measurement job, in ascending staked chainage.
// The cut-sheet list walks it, the cut-sheet viewer and the export read it. It owns its
// rows; the platform's list counts them in 16 bits, so it holds at most MAX_ROWS.
class SaoStakedPointsListIteratorC : public GTK::TypedRowDataListIteratorC<SaoStakedPointsRowDataC>
{
public:
    static constexpr size_t MAX_ROWS = 65535;
    // A read transaction never spans more than this many points and one.
    static constexpr unsigned POINTS_PER_TRANSACTION = 50;

    // Loads the rows at once.
    explicit SaoStakedPointsListIteratorC(REF::RefLineModelC* poRefLineModel);
    ~SaoStakedPointsListIteratorC() override;

    // The station texts are compared as texts. Exact: the first row of that station;
    // nearest: the smallest station text not below it, else the first row.
    bool SearchName(const StringC& strStation, bool bNearest) override;
    // The row of the job point whose unique id the text holds (0 for a text that is no
    // number).
    bool SearchDateTime(const StringC& strPointId, bool bFlag) override;
    // The current row's station text; empty without rows.
    const StringC& GetElementStr() const override;
    // The current row's point unique id as text; empty without rows.
    const StringC& GetDateTimeStr() const override;
    // The row after it becomes current, or the new last row when the last one went.
    bool DeleteSelected() override;
    // With bReload the rows are read again from the job; either way the first row of the
    // station that was current becomes current again, else the first row.
    void Refresh(bool bReload) override;
    // Inserted before the rows of an equal or greater staked chainage, and then the list's;
    // false, the row still the caller's, for a null row or a list that is full. Current
    // afterwards: the new row when it was inserted, the row that was last when it was
    // appended.
    bool AddRowData(SaoStakedPointsRowDataC* poRow);

    // The line whose points are listed, as of the last reload that found a line.
    StringC m_strLineName;

private:
    // False when the model cannot name the application's records.
    bool Reload();
    void ReadPoints(ODM::DbDatabaseC& oMeasJob, const StringC& strCtrlJob, long lApplicationId);
    // The row of the point as stored, with its result's values.
    static SaoStakedPointsRowDataC* MakeRow(ODM::DbDatabaseC& oMeasJob, const ODM::DbObjectC& oPoint,
                                            const ODM::DbPointS& oStored, long lApplicationId);

    REF::RefLineModelC* m_poRefLineModel;
    StringC m_strEmpty;
};
} // namespace SAO
