#pragma once
#include "GUI/BaseCtrlC.h"

#include <map>
#include <unordered_set>
#include <vector>

namespace GUI
{
// A list of rows in columns: the columns are defined once (title, id); a column
// configuration picks the columns shown, each with its alignment, under a title of its
// own, and one configuration is shown at a time (LEFT/RIGHT on the focused table switch
// to the previous or next one, which the line announces as EVT_ConfigChanged). Rows have
// ids and a text per column; one row may be selected (SELECT <row id> on the screen), which
// the line announces as a changed choice and as EVT_RowChosen. A list may lead with the none
// row (id 0, "None" in its first column and the empty-cell text in the others), by which
// the surveyor chooses nothing.
class ListMultiColCtrlC : public BaseCtrlC
{
public:
    enum TableEventE
    {
        EVT_ConfigChanged = 8,
        EVT_RowChosen = 9
    };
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

    // What a cell shows for a value that could not be had.
    static StringC EmptyCellText() { return StringC(L"----"); }
    static constexpr short NONE_ROW_ID = 0;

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
    // Removes the rows from that place (counted from the first row) on, with their cells.
    void RemoveRowsFrom(size_t nPlace);
    void ClearRows();
    // Switched on, the none row leads the rows from now on (added at once, before rows
    // already there, with the texts of the columns defined so far); switched off, it goes.
    virtual bool SetNoneRow(bool bNoneRow);
    bool HasNoneRow() const { return m_bNoneRow; }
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
    // Selects the first row whose first shown column holds the text, announced as a choice
    // when bNotify is set; false (the selection stays) when no row holds it.
    virtual bool SetSelectedStr(const StringC& strText, bool bNotify);
    // UP/DOWN: selects the row before or after the selected one, as choosing it would
    // (OnSelect); without a selection DOWN takes the first row and UP the last. False at
    // the first or last row and in an empty table.
    bool MoveSelection(bool bDown);

    const char* GetKind() const override { return "table"; }
    // The selected row's cells in the shown columns.
    StringC GetShownText() const override;
    bool OnSelect(long lEntryId) override;
    bool OnLeftRight(bool bRight) override;

protected:
    // The switch alone, for lists that build their rows themselves.
    void SetNoneRowFlag(bool bNoneRow) { m_bNoneRow = bNoneRow; }
    // Puts the none row first with its texts.
    void AddNoneRow();
    // Announces a chosen row: EVT_ChoiceChanged, then EVT_RowChosen.
    void NotifyRowChosen();
    // The row whose first shown column holds the text; NO_ROW when none does.
    short FindRowByText(const StringC& strText) const;

private:
    bool HasRow(short nRowId) const;
    // The column a row is named by: the first of the shown configuration, else of the
    // first configuration, else the lowest column id; -1 without columns.
    short NameColumn() const;

    std::map<short, StringC> m_mapColumns;
    std::vector<ColumnConfigC> m_vConfigs;
    short m_nConfig = -1;
    std::vector<short> m_vnRows;
    // The same ids, so that a long table is filled row by row without searching it.
    std::unordered_set<short> m_setRows;
    std::map<std::pair<short, short>, StringC> m_mapCells;
    short m_nSelected = NO_ROW;
    bool m_bNoneRow = false;
};
} // namespace GUI
