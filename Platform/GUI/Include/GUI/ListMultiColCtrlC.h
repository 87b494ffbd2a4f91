#pragma once
#include "GUI/BaseCtrlC.h"

#include <map>
#include <vector>

namespace GUI
{
// A list of rows in columns: the columns are defined once (title, id); a column
// configuration picks the columns shown, each with its alignment, under a title of its
// own, and one configuration is shown at a time (LEFT/RIGHT on the focused table switch
// to the previous or next one). Rows have ids and a text per column; one row may be
// selected (SELECT <row id> on the screen), which the line announces as a changed choice.
class ListMultiColCtrlC : public BaseCtrlC
{
public:
    enum AlignmentE : short
    {
        AL_LEFT = 0,
        AL_RIGHT = 1,
        AL_CENTER = 2
    };
    static constexpr short NO_ROW = -1;

    // The columns of one configuration, in order, with their alignment.
    class ColumnConfigC
    {
    public:
        struct ColumnS
        {
            AlignmentE eAlignment;
            short nColumnId;
        };
        // False for a column already in the configuration.
        bool AddCol(AlignmentE eAlignment, short nColumnId);
        void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
        const StringC& GetTitle() const { return m_strTitle; }
        const std::vector<ColumnS>& GetColumns() const { return m_vColumns; }

    private:
        std::vector<ColumnS> m_vColumns;
        StringC m_strTitle;
    };

    explicit ListMultiColCtrlC(long lId = 0, const StringC& strLabel = StringC());

    // False for a column id already defined.
    bool AddCol(const StringC& strTitle, short nColumnId);
    StringC GetColTitle(short nColumnId) const;
    // False when the configuration names a column that is not defined.
    bool AddConfig(const ColumnConfigC& oConfig);
    size_t GetConfigCount() const { return m_vConfigs.size(); }
    // Shows the configuration of that index; false when there is none.
    bool SetConfig(short nIndex);
    short GetConfig() const { return m_nConfig; }
    // The configuration shown; null before SetConfig.
    const ColumnConfigC* GetShownConfig() const;
    // Null past the end.
    const ColumnConfigC* GetConfigAt(size_t nIndex) const;

    // False for a row id already there.
    bool AddRow(short nRowId);
    bool RemoveRow(short nRowId);
    void RemoveAllRows();
    size_t GetRowCount() const { return m_vnRows.size(); }
    // The row ids in order.
    const std::vector<short>& GetRowIds() const { return m_vnRows; }
    // False for an undefined column or a row that is not there.
    bool SetCellText(short nColumnId, short nRowId, const StringC& strText);
    StringC GetCellText(short nColumnId, short nRowId) const;
    // False for a row that is not there (the selection stays).
    bool SetSelectedId(short nRowId);
    // NO_ROW while no row is selected.
    short GetSelectedId() const { return m_nSelected; }
    // UP/DOWN: selects the row before or after the selected one, as choosing it would
    // (OnSelect); without a selection DOWN takes the first row and UP the last. False at
    // the first or last row and in an empty table.
    bool MoveSelection(bool bDown);

    const char* GetKind() const override { return "table"; }
    // The selected row's cells in the shown columns.
    StringC GetShownText() const override;
    bool OnSelect(long lEntryId) override;
    bool OnLeftRight(bool bRight) override;

private:
    bool HasRow(short nRowId) const;

    std::map<short, StringC> m_mapColumns;
    std::vector<ColumnConfigC> m_vConfigs;
    short m_nConfig = -1;
    std::vector<short> m_vnRows;
    std::map<std::pair<short, short>, StringC> m_mapCells;
    short m_nSelected = NO_ROW;
};
} // namespace GUI
