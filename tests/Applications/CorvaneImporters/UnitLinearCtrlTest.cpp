/*
 * Checks the combo line and combo box that choose a unit of length: the order of their entries,
 * the text and id of each, and what counts as empty. Units go in and come out as CNV ids, while
 * the entry texts belong to a text resource whose number the line's constructor can take. The
 * first test also compares the global assertion count, so that an unknown id is shown to be
 * ignored quietly.
 */
#include "CVI_UnitLinearComboBoxCtrl.h"
#include "CVI_UnitLinearComboLineCtrl.h"
#include "CNV_JobProperties.h"
#include "UTL/Report.h"
#include <gtest/gtest.h>

namespace
{
TEST(UnitLinearCtrlTest, TheEightUnitsInTheirOrderByTextAndId)
{
    const std::pair<short, const wchar_t*> aUnits[] = {
        {CNV::UD_Millimeter, L"Millimetre"}, {CNV::UD_Centimeter, L"Centimetre"}, {CNV::UD_Meter, L"Metre"},
        {CNV::UD_Kilometer, L"Kilometre"},   {CNV::UD_IntFoot, L"Foot"},          {CNV::UD_USFoot, L"US survey foot"},
        {CNV::UD_Inch, L"Inch"},             {CNV::UD_Mile, L"Mile"},
    };
    const unsigned long ulAssertions = UTL::GetAssertionCount();
    CVI::UnitLinearComboLineCtrlC oLine;
    const GUI::ComboBoxDynCtrlC* poBox = oLine.GetComboBoxInputCtrl();
    ASSERT_NE(poBox, nullptr);
    EXPECT_EQ(oLine.GetInputType(), GUI::ComboLineCtrlC::IC_ComboBox);
    EXPECT_EQ(oLine.GetCtrlState(), GUI::BaseCtrlC::CS_ReadWrite);
    ASSERT_EQ(poBox->GetItemCount(), std::size(aUnits));
    for (size_t i = 0; i < std::size(aUnits); ++i)
    {
        EXPECT_EQ(poBox->GetItemId(i), aUnits[i].first);
        EXPECT_EQ(poBox->GetEntryText(i), StringC(aUnits[i].second));
        oLine.SetUnit(aUnits[i].first);
        EXPECT_EQ(oLine.GetUnit(), aUnits[i].first);
        EXPECT_EQ(oLine.GetShownText(), StringC(aUnits[i].second));
        EXPECT_FALSE(oLine.IsEmpty());
    }
    oLine.SetUnit(CNV::UD_Meter);
    // None of these ids is in the table, so the choice has to stay on the metre set just before
    // the loop.
    for (const short nOutside : {0, 9, -1})
    {
        oLine.SetUnit(nOutside);
        EXPECT_EQ(oLine.GetUnit(), CNV::UD_Meter);
    }
    EXPECT_EQ(UTL::GetAssertionCount(), ulAssertions);
}

TEST(UnitLinearCtrlTest, TheDtmImportsLineTakesItsOwnTextsForTheSameUnits)
{
    const StringC strImporterMetre(14001, 16);
    CVI::UnitLinearComboLineCtrlC oDtm(14002);
    CVI::UnitLinearComboLineCtrlC oImporter;
    const GUI::ComboBoxDynCtrlC* poDtm = oDtm.GetComboBoxInputCtrl();
    const GUI::ComboBoxDynCtrlC* poImporter = oImporter.GetComboBoxInputCtrl();
    ASSERT_EQ(poImporter->GetItemCount(), poDtm->GetItemCount());
    for (size_t i = 0; i < poDtm->GetItemCount(); ++i)
    {
        EXPECT_EQ(poImporter->GetItemId(i), poDtm->GetItemId(i));
        // The texts of resource 14002 start at number 6: entry 0 shows text 6, entry 5 text 11.
        EXPECT_EQ(StringC(14002, static_cast<unsigned long>(6 + i)), poDtm->GetEntryText(i));
    }
    oDtm.SetUnit(CNV::UD_USFoot);
    EXPECT_EQ(6, oDtm.GetUnit());
}

TEST(UnitLinearCtrlTest, AnEntryWithoutTextOrNoneChosenIsEmpty)
{
    CVI::UnitLinearComboBoxCtrlC oBox;
    EXPECT_FALSE(oBox.IsEmpty());
    oBox.RemoveAll();
    EXPECT_TRUE(oBox.IsEmpty());
    oBox.AddItem(StringC(), CNV::UD_Meter);
    EXPECT_TRUE(oBox.IsEmpty());
    oBox.AddItem(L"Metre", CNV::UD_Mile);
    // Chosen by id, not by position: the mile is the second entry here.
    oBox.SetSelectedId(CNV::UD_Mile);
    EXPECT_FALSE(oBox.IsEmpty());
}
} // namespace
