#include "SolidcalcTestSupport.h"

#include <cstring>

namespace
{
// A virtual table's slot, counted from the first, as the ABI lays the table out behind the
// offset to top and the type information.
const void* Slot(int nTableOrdinal, int nSlot)
{
    const auto* apTable = static_cast<const void* const*>(SolidcalcEntry(nTableOrdinal));
    return apTable[2 + nSlot];
}

TEST(SolidcalcEntries, VirtualSlotsInTheirOrder)
{
    struct Case
    {
        int nTable;
        std::vector<int> vecSlots; // ordinals of the slots after the two destructor slots
        int nDestructor;
    };
    for (const Case& oCase : {Case{23, {61, 70, 60, 71}, 11}, Case{24, {}, 12}, Case{26, {155, 142}, 14},
                              Case{27, {155, 143}, 15}})
    {
        EXPECT_EQ(SolidcalcEntry(oCase.nDestructor), Slot(oCase.nTable, 0)) << "table " << oCase.nTable;
        for (std::size_t i = 0; i < oCase.vecSlots.size(); ++i)
        {
            EXPECT_EQ(SolidcalcEntry(oCase.vecSlots[i]), Slot(oCase.nTable, static_cast<int>(2 + i)))
                << "table " << oCase.nTable << " slot " << 2 + i;
        }
    }
}

TEST(SolidcalcEntries, ObjectsStartWithTheirTable)
{
    C3D::SurfaceConstrainC oSurface;
    const void* pTable = nullptr;
    std::memcpy(&pTable, static_cast<const void*>(&oSurface), sizeof(pTable));
    EXPECT_EQ(static_cast<const char*>(SolidcalcEntry(27)) + 2 * sizeof(void*), pTable);
    EXPECT_EQ(nullptr, SolidcalcEntry(0));
    EXPECT_EQ(nullptr, SolidcalcEntry(32));
    EXPECT_EQ(nullptr, SolidcalcEntry(171));
}
} // namespace
