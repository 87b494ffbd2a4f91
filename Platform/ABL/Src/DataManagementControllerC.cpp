/*
 * Shows points in a table and lets the user mark one or several of them. The constructor collects
 * the references from the given list or else from the job, and fills one row for each. The row
 * number is also the index into the vectors of references, ids and marks, so these must keep the
 * same length and order. Selecting a row or entering an id ends in MarkPoint. F1 reports the
 * chosen point through OnControllerEvent and closes, after which the opener asks for
 * GetSelectedPoint or GetSelection.
 */
#include "ABL/DataManagementControllerC.h"

#include "ABL/AppSystemInfoC.h"
#include "GUI/FormatValue.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "GUI/TableDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "SensorData/PositionC.h"

#include <string>
#include <utility>

namespace ABL
{
namespace
{
constexpr unsigned long TOK_Accept = 5457;
constexpr unsigned long TOK_PointId = 10891;
constexpr unsigned long TOK_Code = 4962;
constexpr unsigned long TOK_Height = 4963;
constexpr unsigned long TOK_Marked = 4964;
constexpr unsigned long TOK_Page = 4961;
constexpr unsigned long TOK_HeightKind = 4969;
constexpr unsigned long TOK_Datum = 4970;
constexpr unsigned long TOK_Ellipsoidal = 4971;
constexpr unsigned long TOK_Orthometric = 4972;
constexpr unsigned long TOK_GlobalDatum = 4973;
constexpr unsigned long TOK_LocalDatum = 4974;
constexpr long TABLE_ID = 1;

// These numbers identify the columns both when they are added and when cells are filled, so the
// two places have to use the same names.
enum ColumnE : short
{
    COL_Marked = 0,
    COL_PointId = 1,
    COL_Code = 2,
    COL_Height = 3,
    COL_HeightKind = 4,
    COL_Datum = 5
};

bool HasHeight(const ODM::DbPointS& oPoint)
{
    return oPoint.m_dHeight != ODM::DB_UNDEFINED_DOUBLE;
}

// Whether the point's height says what it is (a receiver's: ellipsoidal, or above the
// geoid): only then its datum kind means anything, the job's own grid heights have none.
bool HasHeightKind(const ODM::DbPointS& oPoint)
{
    return HasHeight(oPoint) && (oPoint.m_nHeightKind == SensorData::PositionC::HK_Ellipsoidal ||
                                 oPoint.m_nHeightKind == SensorData::PositionC::HK_Orthometric);
}

// An undefined height gives an empty cell, so the marker value doesn't appear as a number.
StringC HeightText(const ODM::DbPointS& oPoint)
{
    return HasHeight(oPoint) ? GUI::FormatValue(oPoint.m_dHeight, GUI::VK_Distance) : StringC();
}

StringC HeightKindText(const ODM::DbPointS& oPoint)
{
    if (!HasHeightKind(oPoint))
    {
        return StringC();
    }
    // HasHeightKind has let only two kinds through, so whatever is not ellipsoidal here is
    // orthometric.
    return StringC(0, oPoint.m_nHeightKind == SensorData::PositionC::HK_Ellipsoidal ? TOK_Ellipsoidal : TOK_Orthometric);
}

StringC DatumText(const ODM::DbPointS& oPoint)
{
    if (!HasHeightKind(oPoint))
    {
        return StringC();
    }
    // For a point with a height kind, any datum kind other than the global one is shown as local.
    return StringC(0, oPoint.m_nDatumKind == SensorData::PositionC::GD_Global ? TOK_GlobalDatum : TOK_LocalDatum);
}
} // namespace

// The table of the points: the script's SELECT and TEXT name a point by its id.
class DataManagementControllerC::PointTableC : public GUI::ListMultiColCtrlC
{
public:
    explicit PointTableC(DataManagementControllerC& oOwner) : GUI::ListMultiColCtrlC(TABLE_ID), m_oOwner(oOwner) {}

    // The numeric key is compared as text with the point ids: 17 finds the point "17" but not
    // "017".
    bool OnSelectKey(long lEntryId) override { return m_oOwner.MarkPoint(StringC(std::to_wstring(lEntryId))); }
    bool OnTextEntered(const StringC& strText) override { return m_oOwner.MarkPoint(strText); }

private:
    DataManagementControllerC& m_oOwner;
};

// A given list decides which points are shown, even if it is empty. The job is searched only when
// there is no list, but it is still needed to load the data for the rows.
DataManagementControllerC::DataManagementControllerC(ODM::DbDatabaseC* poDatabase, PointListIteratorC* poList, long,
                                                     long, const DMSettingsC* poSettings)
    : m_poList(poList)
{
    if (poSettings != nullptr)
    {
        // The settings are copied, so the caller's object may go once the constructor has
        // returned.
        m_oSettings = *poSettings;
    }
    // Without a database from the caller, the measuring job of the application is used. This can
    // be null too, which is why it is tested before each use.
    ODM::DbDatabaseC* poJob =
        poDatabase != nullptr ? poDatabase
                              : AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
    if (poList != nullptr)
    {
        // The walk moves the list's own position, so the point the caller had reached in it is not
        // kept.
        poList->GoToEnd(false);
        for (bool bMore = !poList->IsEmpty(); bMore; bMore = poList->Advance())
        {
            m_vecPoints.push_back(poList->GetPoint());
        }
    }
    else if (poJob != nullptr)
    {
        m_vecPoints = poJob->FindPoints(ODM::DbPointFilterS());
    }
    m_vecMarked.assign(m_vecPoints.size(), false);

    m_poTable = new PointTableC(*this);
    GUI::ListMultiColCtrlC::ColumnConfigC oConfig;
    oConfig.SetTitle(StringC(0, TOK_Page));
    for (const auto& [nColumn, ulTok] :
         {std::pair<short, unsigned long>{COL_Marked, TOK_Marked}, {COL_PointId, TOK_PointId}, {COL_Code, TOK_Code},
          {COL_Height, TOK_Height}, {COL_HeightKind, TOK_HeightKind}, {COL_Datum, TOK_Datum}})
    {
        m_poTable->AddCol(StringC(0, ulTok), nColumn);
        oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, nColumn);
    }
    m_poTable->AddConfig(oConfig);
    m_poTable->SetConfig(0);
    // A point that can't be loaded still gets its row and an entry in m_vecIds. Leaving it out
    // would shift the rows after it against m_vecPoints and m_vecMarked.
    for (size_t n = 0; n < m_vecPoints.size(); ++n)
    {
        ODM::DbPointS oPoint;
        if (poJob != nullptr)
        {
            poJob->LoadPoint(m_vecPoints[n], oPoint);
        }
        const auto nRow = static_cast<short>(n);
        m_vecIds.push_back(oPoint.m_strId);
        m_poTable->AddRow(nRow);
        m_poTable->SetCellText(COL_PointId, nRow, oPoint.m_strId);
        m_poTable->SetCellText(COL_Code, nRow, oPoint.m_strCode);
        m_poTable->SetCellText(COL_Height, nRow, HeightText(oPoint));
        m_poTable->SetCellText(COL_HeightKind, nRow, HeightKindText(oPoint));
        m_poTable->SetCellText(COL_Datum, nRow, DatumText(oPoint));
    }
    auto* poPage = new GUI::TableDialogC();
    poPage->SetTable(m_poTable);
    GetTabbedDialog()->AddPage(poPage, StringC(0, TOK_Page));
    // Its own title, which an application may replace.
    SetTitle(StringC(0, TOK_Page));
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Accept), 0xFFFF, true, this});
    // The keys of the screen it was opened from do nothing while it is shown.
    for (unsigned short unKey = GUI::FKEY_F1 + 1; unKey < FKEY_COUNT; ++unKey)
    {
        SetFunctionKey(unKey, {StringC(), 0xFFFF, false, this});
    }
}

DataManagementControllerC::~DataManagementControllerC() = default;

// Marks the first point with this id and returns false if there is none. Say B of A, B and C is
// marked. Choosing C leaves C alone marked in one-point mode, but B and C otherwise. Choosing B
// again keeps its mark in one-point mode and removes it otherwise.
bool DataManagementControllerC::MarkPoint(const StringC& strPointId)
{
    for (size_t n = 0; n < m_vecIds.size(); ++n)
    {
        if (!(m_vecIds[n] == strPointId))
        {
            continue;
        }
        // The new state is worked out before the marks are cleared below, since it depends on the
        // old one.
        const bool bMark = m_oSettings.GetSelection() == DMSettingsC::SEL_OnePoint || !m_vecMarked[n];
        if (m_oSettings.GetSelection() == DMSettingsC::SEL_OnePoint)
        {
            m_vecMarked.assign(m_vecMarked.size(), false);
        }
        m_vecMarked[n] = bMark;
        // All rows are written again, because in one-point mode the star of another row may have
        // to go.
        for (size_t nRow = 0; nRow < m_vecMarked.size(); ++nRow)
        {
            m_poTable->SetCellText(COL_Marked, static_cast<short>(nRow), StringC(m_vecMarked[nRow] ? L"*" : L""));
        }
        m_poTable->SetSelectedId(static_cast<short>(n));
        return true;
    }
    return false;
}

// With several marks this is the first in row order, not the one chosen last. Without a mark the
// result is a null reference, which callers must test for.
ODM::DbObjectC DataManagementControllerC::GetSelectedPoint() const
{
    for (size_t n = 0; n < m_vecMarked.size(); ++n)
    {
        if (m_vecMarked[n])
        {
            return m_vecPoints[n];
        }
    }
    return ODM::DbObjectC();
}

// The marked references are copied in row order into a list of their own, which is empty if
// nothing is marked.
PointListIteratorC DataManagementControllerC::GetSelection() const
{
    std::vector<ODM::DbObjectC> vecMarked;
    for (size_t n = 0; n < m_vecMarked.size(); ++n)
    {
        if (m_vecMarked[n])
        {
            vecMarked.push_back(m_vecPoints[n]);
        }
    }
    return PointListIteratorC(std::move(vecMarked));
}

// The answer true lets OnF1Pressed go on and close the screen, while false would keep it open.
bool DataManagementControllerC::OnControllerEvent(long, long)
{
    return true;
}

// With nothing marked, the screen closes with the same exit code but without the event. The exit
// code alone therefore doesn't prove that a point was chosen.
void DataManagementControllerC::OnF1Pressed()
{
    const ODM::DbObjectC oChosen = GetSelectedPoint();
    if (!oChosen.IsNull())
    {
        if (m_poList != nullptr)
        {
            m_poList->GoToEnd(false);
            // The loop needs no body: it advances until the list stands on the chosen point, so
            // that the owner of the list finds it as the current one.
            for (bool bMore = !m_poList->IsEmpty(); bMore && !(m_poList->GetPoint() == oChosen); bMore = m_poList->Advance())
            {
            }
        }
        if (!OnControllerEvent(EVT_PointChosen, 0))
        {
            return;
        }
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace ABL
