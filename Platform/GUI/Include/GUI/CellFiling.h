#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace GUI
{
// Entries filed by their cell in one counting pass, each cell's in the order given: a
// picture's 10^5 items are filed at once when first asked, not each into a list of its own.
// fnCellOf(n) gives entry n's cell, or UNFILED; fnItemOf(n) what is filed. vecFirst holds
// each cell's first place in vecFiled and, last, the end.
constexpr size_t UNFILED = static_cast<size_t>(-1);

template <class CellOfT, class ItemOfT>
void FileByCell(size_t nEntries, size_t nCells, CellOfT fnCellOf, ItemOfT fnItemOf, std::vector<size_t>& vecFirst,
                std::vector<std::uint32_t>& vecFiled)
{
    vecFirst.assign(nCells + 1, 0);
    for (size_t n = 0; n < nEntries; ++n)
        if (const size_t nCell = fnCellOf(n); nCell != UNFILED)
            ++vecFirst[nCell + 1];
    for (size_t n = 1; n < vecFirst.size(); ++n)
        vecFirst[n] += vecFirst[n - 1];
    vecFiled.resize(vecFirst.back());
    std::vector<size_t> vecNext(vecFirst.begin(), vecFirst.end() - 1);
    for (size_t n = 0; n < nEntries; ++n)
        if (const size_t nCell = fnCellOf(n); nCell != UNFILED)
            vecFiled[vecNext[nCell]++] = fnItemOf(n);
}
} // namespace GUI
