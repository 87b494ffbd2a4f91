// The task iterators' virtual operations keep the places that the task and job management
// tables and the add-ons call them by.
#include "CV_LastUsedItemIterator.h"
#include "GUI/ListIteratorC.h"
#include "VirtualSlot.h"

#include <gtest/gtest.h>

using CorvaneTest::Slot;

// Slots are compared relative to the slot of GetClassId, so the number of entries the destructor
// takes before it drops out of the sum. What is fixed is the order and the distance of the
// operations: Next has to follow GetClassId directly, and GetDescription, listed as 21, has to lie
// twenty places behind it.
TEST(LastUsedItemIteratorTest, IteratorsKeepTheListIteratorsSlotsAndAppendTheirOwn)
{
    // Slot 1 (after the destructor) is the framework's class id.
    const auto nClassId = Slot(&GUI::ListIteratorC::GetClassId);
    // The rows stand in table order. A virtual function put in between two of them moves the later
    // ones and fails their rows, so a new one belongs at the end.
    const struct
    {
        std::ptrdiff_t nSlot;
        int nExpected;
        const char* pszName;
    } aSlots[] = {
        {Slot(&CV::LastUsedItemIteratorC::Next), 2, "Next"},
        {Slot(&CV::LastUsedItemIteratorC::Previous), 3, "Previous"},
        {Slot(&CV::LastUsedItemIteratorC::GoToEnd), 4, "GoToEnd"},
        {Slot(&CV::LastUsedItemIteratorC::IsAtFirst), 5, "IsAtFirst"},
        {Slot(&CV::LastUsedItemIteratorC::IsAtLast), 6, "IsAtLast"},
        {Slot(&CV::LastUsedItemIteratorC::SearchName), 7, "SearchName"},
        {Slot(&CV::LastUsedItemIteratorC::SearchDateTime), 8, "SearchDateTime"},
        {Slot(&CV::LastUsedItemIteratorC::GetElementStr), 9, "GetElementStr"},
        {Slot(&CV::LastUsedItemIteratorC::GetDateTimeStr), 10, "GetDateTimeStr"},
        {Slot(&CV::TaskMgmtIteratorC::GetItemCount), 11, "GetItemCount"},
        {Slot(&GUI::ListIteratorC::Clone), 12, "Clone"},
        {Slot(&CV::TaskMgmtIteratorC::HasItems), 13, "HasItems"},
        {Slot(&CV::TaskMgmtIteratorC::DeleteSelected), 14, "DeleteSelected"},
        {Slot(&CV::TaskMgmtIteratorC::IsEmpty), 15, "IsEmpty"},
        {Slot(&CV::LastUsedItemIteratorC::GetItem), 16, "GetItem"},
        {Slot(&CV::LastUsedItemIteratorC::GetSortMode), 17, "GetSortMode"},
        {Slot(&CV::LastUsedItemIteratorC::GetSelectedIndex), 18, "GetSelectedIndex"},
        {Slot(&CV::LastUsedItemIteratorC::SetSelectedIndex), 19, "SetSelectedIndex"},
        {Slot(&CV::TaskMgmtIteratorC::GetCreator), 20, "GetCreator"},
        {Slot(&CV::TaskMgmtIteratorC::GetDescription), 21, "GetDescription"},
    };
    for (const auto& oSlot : aSlots)
    {
        // With GetClassId at slot 2, for example, Next is expected at 2 + 2 - 1 = 3.
        EXPECT_EQ(nClassId + oSlot.nExpected - 1, oSlot.nSlot) << oSlot.pszName;
    }
    // The task iterator overrides the list iterator's operations in their places.
    EXPECT_EQ(Slot(&GUI::ListIteratorC::HasItems), Slot(&CV::TaskMgmtIteratorC::HasItems));
    // If the signatures drifted apart, the derived function would get a new slot instead of
    // replacing the inherited one, and the two slots would differ.
    EXPECT_EQ(Slot(&GUI::ListIteratorC::IsEmpty), Slot(&CV::TaskMgmtIteratorC::IsEmpty));
}
