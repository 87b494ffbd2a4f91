/*
 * Presents the model's sector list as table rows. The constructor lays out the columns,
 * CreateIterator supplies the position that walks the list, and FillRow turns the sector under
 * that position into cell texts. No sector is stored here: each row is read through the iterator
 * when it is filled, so a change in the model shows once the rows are filled again.
 */
#include "CVN_AngularLimitsDynListCtrl.h"

#include "CVN_AngularLimitsIterator.h"
#include "CVN_AngularLimitsModel.h"
#include "GUI/ColumnDefsC.h"
#include "GUI/ConfigC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr long TEXTS_Tunnel = 10130;
constexpr unsigned long TOK_Name = 768;
constexpr unsigned long TOK_Start = 761;
constexpr unsigned long TOK_End = 762;
constexpr unsigned long TOK_Active = 763;
constexpr unsigned long TOK_Spacing = 764;
constexpr unsigned long TOK_Config = 101;
constexpr unsigned long TOK_Yes = 5587;
constexpr unsigned long TOK_No = 5588;

// The angle unit as a column title names it; degrees, minutes and seconds show their own.
StringC AngleUnitAbbreviation()
{
    // Read while the constructor builds the titles, so a list that already exists keeps the unit
    // it was built with.
    switch (GUI::ConfigC::Instance()->GetAngleUnit())
    {
    case GUI::ConfigC::AU_Gon: return StringC(L"gon");
    case GUI::ConfigC::AU_DecimalDegrees: return StringC(L"\u00B0");
    case GUI::ConfigC::AU_Mil: return StringC(L"mil");
    default: return StringC();
    }
}

// The title of an angle column with the unit, where the unit has an abbreviation.
StringC AngleTitle(unsigned long ulToken)
{
    const StringC strUnit = AngleUnitAbbreviation();
    // With gon the title becomes the text followed by " [gon]"; without an abbreviation the text
    // stands alone, with no empty brackets.
    return strUnit.IsEmpty() ? StringC(TEXTS, ulToken) : StringC(TEXTS, ulToken) + StringC(L" [") + strUnit + StringC(L"]");
}
} // namespace

AngularLimitsDynListCtrl::AngularLimitsDynListCtrl(AngularLimitsModelC* poModel) : m_poModel(poModel)
{
    AddCol(StringC(TEXTS, TOK_Name), COL_Name);
    AddCol(AngleTitle(TOK_Start), COL_AngleStart);
    AddCol(AngleTitle(TOK_End), COL_AngleEnd);
    AddCol(StringC(TEXTS, TOK_Active), COL_Active);
    AddCol(StringC(TEXTS, TOK_Spacing), COL_DistIncrement);
    GUI::ColumnDefsC oColumns(TEXTS_Tunnel, TOK_Config);
    oColumns.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, COL_Name);
    oColumns.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, COL_Active);
    oColumns.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, COL_DistIncrement);
    AddConfig(oColumns);
    SetConfig(0);
}

GUI::ListIteratorC* AngularLimitsDynListCtrl::CreateIterator()
{
    // This iterator is separate from the model's own one, so moving through the table does not
    // move the position the scan uses.
    return m_poModel == nullptr ? nullptr : new AngularLimitsIteratorC(m_poModel);
}

AngularLimitsIteratorC* AngularLimitsDynListCtrl::GetIterator() const
{
    return dynamic_cast<AngularLimitsIteratorC*>(GetListIterator());
}

unsigned int AngularLimitsDynListCtrl::GetSelectedId() const
{
    const AngularLimitsIteratorC* poIterator = GetIterator();
    // Without an iterator the result is 0, which is also the first row; a caller that must tell
    // them apart checks GetIterator first.
    return poIterator == nullptr ? 0 : static_cast<unsigned int>(poIterator->GetPosition());
}

// The row index says where the texts go, not which sector they come from: the iterator must
// already stand on the sector of that row.
bool AngularLimitsDynListCtrl::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    AngularSectorC oSector;
    const AngularLimitsIteratorC* poIterator = GetIterator();
    if (poIterator == nullptr || !poIterator->GetCurrentSector(oSector))
    {
        return false;
    }
    oRow.SetCellText(COL_Name, nRowIndex, oSector.m_strName);
    oRow.SetCellText(COL_AngleStart, nRowIndex, GUI::FormatAngle(oSector.m_dAngleStart));
    oRow.SetCellText(COL_AngleEnd, nRowIndex, GUI::FormatAngle(oSector.m_dAngleEnd));
    oRow.SetCellText(COL_Active, nRowIndex, StringC(0, oSector.m_bActive ? TOK_Yes : TOK_No));
    oRow.SetCellText(COL_DistIncrement, nRowIndex, GUI::FormatDistance(oSector.m_dDistIncrement, 0));
    return true;
}
} // namespace CVN
