#pragma once
// The virtual-table entry of a virtual member, for the tests of slot orders that other
// libraries rely on.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace CorvaneTest
{
// The Itanium C++ ABI of the host compilers keeps the entry's byte offset plus one in a
// pointer to a virtual member.
template <class PointerT>
std::ptrdiff_t Slot(PointerT pfnMember)
{
    std::ptrdiff_t nRaw = 0;
    std::memcpy(&nRaw, &pfnMember, sizeof nRaw);
    EXPECT_EQ(1, nRaw & 1) << "not a virtual member";
    return (nRaw - 1) / static_cast<std::ptrdiff_t>(sizeof(void*));
}
} // namespace CorvaneTest
