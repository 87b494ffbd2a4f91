/*
 * Lists the jobs of one device, in views that pair the job name with either its description or its
 * creator. The rows come from a DatabaseListIteratorC made in CreateIterator, and the selected
 * job, its text and its header are read back from that iterator's current entry. While there is no
 * such iterator, the getters answer with null or empty values and SetNoneRow only keeps its flag
 * for later. Events of the list reach m_oEvents first, which passes them to the list's own subject
 * together with the list's id.
 */
#include "ABL/DatabaseDynListC.h"

#include "ABL/DatabaseListIteratorC.h"
#include "GUI/ColumnDefsC.h"
#include "UTL/Report.h"

namespace ABL
{
namespace
{
constexpr long TEXT_MODULE_Road = 10040;
constexpr unsigned long TOK_NAME = 254;
constexpr unsigned long TOK_DESCRIPTION = 255;
constexpr unsigned long TOK_CREATOR = 256;

// The job's description on one line.
StringC OneLine(const StringC& strText)
{
    std::wstring str = strText.Std();
    // One newline becomes one space, so "Road\nNorth" reads "Road North" and a blank line leaves
    // two spaces.
    for (wchar_t& c : str)
    {
        if (c == L'\n')
        {
            c = L' ';
        }
    }
    return StringC(str);
}
} // namespace

DatabaseDynListC::DatabaseDynListC(unsigned long ulDevice, long, long lSubKind)
    : m_ulDevice(ulDevice), m_lSubKind(lSubKind), m_oEvents([this](long lEvent) {
          // Whatever is not a confirmation is passed on as a change of selection.
          GetSubject().Notify(lEvent == GUI::EventCallbackC::EVT_Confirmed ? LE_Confirmed : LE_SelChanged, GetId());
      })
{
    AddCol(StringC(TEXT_MODULE_Road, TOK_NAME), COL_Name);
    AddCol(StringC(TEXT_MODULE_Road, TOK_DESCRIPTION), COL_Description);
    AddCol(StringC(TEXT_MODULE_Road, TOK_CREATOR), COL_Creator);
    // The view with the description is added first, the one with the creator second.
    for (const ColumnE eColumn : {COL_Description, COL_Creator})
    {
        GUI::ColumnDefsC oView(TEXT_MODULE_Road, eColumn == COL_Description ? TOK_DESCRIPTION : TOK_CREATOR);
        oView.AddCol(AL_LEFT, COL_Name);
        oView.AddCol(AL_LEFT, eColumn);
        AddConfig(oView);
    }
    SetConfig(0);
    SetEventCallback(&m_oEvents);
}

DatabaseDynListC::~DatabaseDynListC() = default;

DatabaseListIteratorC* DatabaseDynListC::GetJobIterator() const
{
    // Null means that there is no iterator or one of another type, so callers have to test the
    // result.
    return dynamic_cast<DatabaseListIteratorC*>(GetListIterator());
}

bool DatabaseDynListC::SetNoneRow(bool bNoneRow)
{
    // The job iterator holds the none entry itself, so the list's own none row stays off.
    m_bNoneRow = bNoneRow;
    // An existing iterator is switched at once; one created later gets the stored flag in
    // CreateIterator.
    if (DatabaseListIteratorC* poIterator = GetJobIterator())
    {
        poIterator->SetNoneEntry(bNoneRow);
        Redraw(0);
    }
    return true;
}

StringC DatabaseDynListC::GetSelectedText(int) const
{
    const DatabaseListIteratorC* poIterator = GetJobIterator();
    // This is the text as listed: the none text on the none entry, and for a damaged job the name
    // with its mark.
    return poIterator == nullptr || poIterator->IsEmpty() ? StringC() : poIterator->GetElementStr();
}

bool DatabaseDynListC::SelectJob(const StringC& strName)
{
    // A search needs an iterator, so a redraw is asked for first and the iterator fetched again.
    // If it is still missing, the result is false.
    if (GetJobIterator() == nullptr)
    {
        Redraw(0);
    }
    DatabaseListIteratorC* poIterator = GetJobIterator();
    if (poIterator == nullptr || !poIterator->FindText(strName, false))
    {
        return false;
    }
    Redraw(0);
    return true;
}

const ODM::JobInfoC* DatabaseDynListC::GetSelectedJobInfo() const
{
    const DatabaseListIteratorC* poIterator = GetJobIterator();
    // Null covers three cases alike: no iterator, the none entry being current, and an empty list.
    return poIterator == nullptr ? nullptr : poIterator->GetSelectedJobInfo();
}

JobHeaderC DatabaseDynListC::GetJobHeader() const
{
    const ODM::JobInfoC* poJob = GetSelectedJobInfo();
    return poJob == nullptr ? JobHeaderC() : JobHeaderC(poJob->GetCreator(), poJob->GetDescription());
}

bool DatabaseDynListC::DeleteSelectedItem() { return DeleteCurrentEntry(); }

bool DatabaseDynListC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The values come from the iterator's current entry; nRowIndex only says where they are
    // written. The iterator must therefore stand on the row's entry before the call.
    const DatabaseListIteratorC* poIterator = GetJobIterator();
    if (poIterator == nullptr)
    {
        return false;
    }
    oRow.SetCellText(COL_Name, nRowIndex, poIterator->GetElementStr());
    // The none entry has no job, so its description and creator cells are blanked.
    const ODM::JobInfoC* poJob = poIterator->GetSelectedJobInfo();
    oRow.SetCellText(COL_Description, nRowIndex, poJob == nullptr ? StringC() : OneLine(poJob->GetDescription()));
    oRow.SetCellText(COL_Creator, nRowIndex, poJob == nullptr ? StringC() : poJob->GetCreator());
    return true;
}

GUI::ListIteratorC* DatabaseDynListC::CreateIterator()
{
    auto* poIterator = new DatabaseListIteratorC(m_ulDevice, 0, m_lSubKind);
    poIterator->SetNoneEntry(m_bNoneRow);
    return poIterator;
}
} // namespace ABL
