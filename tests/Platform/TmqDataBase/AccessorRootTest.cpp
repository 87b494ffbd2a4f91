// The record accessors hang from the platform's root class: other libraries call them by
// slot, the destructor first and the class id second.
#include "API/BaseC.h"
#include "ODM/DbGenericResultAccessorC.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

namespace
{
// The Itanium C++ ABI keeps a virtual member's entry offset plus one in its pointer.
template <class PointerT>
std::ptrdiff_t Slot(PointerT pfnMember)
{
    std::ptrdiff_t nRaw = 0;
    std::memcpy(&nRaw, &pfnMember, sizeof nRaw);
    return (nRaw - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}

class TableAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit TableAccessorC(bool& bDestroyed) : m_bDestroyed(bDestroyed) {}
    ~TableAccessorC() override { m_bDestroyed = true; }
    const char* GetTableName() const override { return "Probe"; }

private:
    bool& m_bDestroyed;
};

TEST(AccessorRootTest, AnAccessorIsUsedAndDeletedThroughTheRoot)
{
    // The two entries of the virtual destructor come first, then the class id, the table
    // name and the defaults.
    EXPECT_EQ(2, Slot(&API::BaseC::GetClassId));
    EXPECT_EQ(Slot(&API::BaseC::GetClassId), Slot(&ODM::DbGenericResultAccessorC::GetClassId));
    EXPECT_EQ(3, Slot(&ODM::DbGenericResultAccessorC::GetTableName));
    EXPECT_EQ(4, Slot(&ODM::DbGenericResultAccessorC::InitDefaults));

    bool bDestroyed = false;
    std::unique_ptr<API::BaseC> poRoot = std::make_unique<TableAccessorC>(bDestroyed);
    EXPECT_EQ(API::BaseC::CLASS_ID, poRoot->GetClassId());
    EXPECT_STREQ("Probe", dynamic_cast<ODM::DbGenericResultAccessorC&>(*poRoot).GetTableName());
    poRoot.reset();
    EXPECT_TRUE(bDestroyed);
}
} // namespace
