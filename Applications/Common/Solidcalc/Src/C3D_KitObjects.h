#pragma once
// The kit objects the library makes and the tables it is handed, owned until given away.
#include "C3D/CloudC.h"
#include "MscKernel/GCloud.h"
#include "MscKernel/TableSimpleOf.h"

#include <cstddef>
#include <memory>

namespace C3D
{
inline std::unique_ptr<MscKernel::Cloud::GCloud> NewEmptyCloud()
{
    auto poCloud = std::make_unique<MscKernel::Cloud::GCloud>(0, 0, 0, true, nullptr);
    CloudC::ResetType(poCloud.get());
    return poCloud;
}

// A kit table and the objects its entries point to, freed with it unless taken out.
template <typename T>
class KitTable
{
public:
    using Table = MscKernel::Collection::TableSimpleOf<T*>;
    KitTable() : m_poTable(new Table()) {}
    explicit KitTable(Table* poTable) : m_poTable(poTable) {}
    KitTable(const KitTable&) = delete;
    KitTable& operator=(const KitTable&) = delete;
    ~KitTable()
    {
        if (m_poTable != nullptr)
        {
            for (std::size_t i = 0; i < m_poTable->GetSize(); ++i)
            {
                delete (*m_poTable)[i];
            }
            delete m_poTable;
        }
    }

    bool IsEmpty() const { return m_poTable == nullptr || m_poTable->IsEmpty(); }
    std::size_t GetSize() const { return m_poTable != nullptr ? m_poTable->GetSize() : 0; }
    Table& operator*() { return *m_poTable; }
    T* operator[](std::size_t nIndex) { return (*m_poTable)[nIndex]; }
    // The entry's object, no longer the table's.
    T* Take(std::size_t nIndex) { return m_poTable->Remove(nIndex); }
    void Free(std::size_t nIndex)
    {
        delete (*m_poTable)[nIndex];
        (*m_poTable)[nIndex] = nullptr;
    }

private:
    Table* m_poTable;
};
} // namespace C3D
