#include "CNV_BlockPool.h"
#include "CNV_CrossSection.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>

TEST(BlockPoolTest, SlotsAreApartAlignedAndServeAgainOnceFreedOrEmptied)
{
    CNV::BlockPoolC oPool(40);
    EXPECT_EQ(oPool.GetSlotSize() % alignof(std::max_align_t), 0u);
    for (int nRound = 0; nRound < 2; ++nRound)
    {
        // More than a block holds, each slot filled to its end.
        std::vector<void*> vecSlots;
        for (int n = 0; n < 3000; ++n)
        {
            vecSlots.push_back(oPool.Allocate());
            std::memset(vecSlots.back(), n & 0xFF, 40);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(vecSlots.back()) % alignof(std::max_align_t), 0u);
        }
        for (int n = 0; n < 3000; ++n)
        {
            const unsigned char* p = static_cast<const unsigned char*>(vecSlots[static_cast<size_t>(n)]);
            ASSERT_TRUE(std::all_of(p, p + 40, [n](unsigned char c) { return c == (n & 0xFF); })) << n;
        }
        EXPECT_EQ(std::set<void*>(vecSlots.begin(), vecSlots.end()).size(), vecSlots.size());
        // A slot freed is the next one handed out.
        oPool.Free(vecSlots[17]);
        EXPECT_EQ(oPool.Allocate(), vecSlots[17]);
        // All freed: the blocks go back but the first, and the pool serves as new.
        for (void* p : vecSlots)
        {
            oPool.Free(p);
        }
    }
}

// Vertices made and dropped in any order through their references keep what they hold.
TEST(BlockPoolTest, VerticesOfThePoolKeepTheirFiguresWhateverIsFreedAroundThem)
{
    std::mt19937 oRandom(5);
    std::vector<CNV::CrVertexRef> vecVertices;
    int nMade = 0;
    for (int nStep = 0; nStep < 20000; ++nStep)
    {
        if (!vecVertices.empty() && oRandom() % 3 == 0)
        {
            vecVertices.erase(vecVertices.begin() + static_cast<std::ptrdiff_t>(oRandom() % vecVertices.size()));
            continue;
        }
        const std::wstring strName = L"vertex number " + std::to_wstring(nMade);
        vecVertices.emplace_back(new CNV::CrVertex(StringC(strName.c_str()), nMade, -nMade));
        ++nMade;
    }
    for (const CNV::CrVertexRef& spVertex : vecVertices)
    {
        const double dMade = spVertex->GetOffset();
        EXPECT_EQ(spVertex->GetName().Std(), L"vertex number " + std::to_wstring(static_cast<int>(dMade)));
        EXPECT_EQ(spVertex->GetHeight(), -dMade);
    }
}
