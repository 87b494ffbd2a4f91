#pragma once
#include "DbWalHeaderC.h"
#include "ODM/DbPointS.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ODM
{
// The plan places of a job's points held in memory for one connection, with what a nearest
// search filters them by: a search is then no query of the job file. It is read anew when
// another connection committed (the file's data version changed); the rows this connection
// writes, and those a rollback gives back, are read again one by one before the next search.
class DbPlaceIndexC
{
public:
    // A point of the index: what LoadPointPositions gives of it, with the time it was made.
    struct PlaceS
    {
        unsigned long ulId = 0;
        // The point id as the job keeps it, in UTF-8: most fit the text itself, no heap.
        std::string strName;
        double dEast = 0.0;
        double dNorth = 0.0;
        double dHeight = 0.0;
        double dCreated = 0.0;
        unsigned long ulFlags = 0;
        short nPointClass = 0;
        short nDimension = 0;
        short nCoordSystemKind = 0;
        short nDatumKind = 0;
        short nHeightKind = 0;

        PlaceS() = default;
        PlaceS(const DbPointS& oPoint, std::string&& strPointId, double dMade);
        DbPointS ToPoint() const;
    };

    // The filters the index answers: those that select no point id, which it does not hold.
    static bool CanAnswer(const DbPointFilterS& oFilter);

    // Whether the index must be read whole before a search at that data version.
    bool IsStale(long long llDataVersion) const
    {
        return !m_bBuilt || m_bTouchedMany || llDataVersion != m_llDataVersion;
    }
    // The job's placed points, read at that data version; inside a transaction (not
    // bSettled) a rollback may undo any of them.
    void Build(std::vector<PlaceS>&& vecPlaces, long long llDataVersion, bool bSettled);

    // This connection wrote the row of that point (stored, changed or deleted it).
    void Touch(unsigned long ulId);
    // A rollback undid rows this connection wrote: those since the last search outside a
    // transaction are read again.
    void RolledBack();
    // Whether the index holds what the job held when its log header was the one given: it was
    // brought up to date at that header, and this connection wrote nothing since.
    bool IsCurrentAt(const DbWalHeaderC& oHeader) const
    {
        return m_oFollowedAt == oHeader && m_bBuilt && !m_bTouchedMany && m_vecTouched.empty();
    }
    // The index is brought up to date with what the job held at that header (none: unknown).
    void FollowedAt(const std::optional<DbWalHeaderC>& oHeader) { m_oFollowedAt = oHeader; }

    // The points to be read again (Replace, Remove). Outside a transaction (bSettled) no
    // rollback can undo what was written before.
    std::vector<unsigned long> TakeTouched(bool bSettled);
    void Replace(const PlaceS& oPlace);
    void Remove(unsigned long ulId);

    // The nearest points the filter selects, nearest first and by unique id among those
    // equally near, at most its maximum count (not 0): as the job's query orders them.
    std::vector<DbPointS> FindNearest(const DbPointFilterS& oFilter) const;

private:
    // A plan place of the search tree or of the loose places: the slot's place when it was
    // made, valid while the slot has the generation it was made with.
    struct EntryS
    {
        double dEast;
        double dNorth;
        std::uint32_t nSlot;
        std::uint32_t nGeneration;
    };
    struct NearestS;

    void Note(std::vector<unsigned long>& vecIds, unsigned long ulId);
    // The slot's place among the loose ones, the tree made again when they grow many.
    void PlaceLoose(std::uint32_t nSlot);
    void BuildTree();
    void Search(size_t nLow, size_t nHigh, bool bNorth, NearestS& oSearch) const;
    void Offer(const EntryS& oEntry, NearestS& oSearch) const;

    std::vector<PlaceS> m_vecPlaces;
    // Raised when the slot's point moves or goes: its entries made before no longer count.
    std::vector<std::uint32_t> m_vecGenerations;
    // The slots of removed points, for the next points placed.
    std::vector<std::uint32_t> m_vecFreeSlots;
    std::unordered_map<unsigned long, std::uint32_t> m_mapSlots;
    // A k-d tree laid out in the list: the middle entry of a range splits it, in east and
    // north by turns; short ranges are searched whole.
    std::vector<EntryS> m_vecTree;
    // The places written since the tree was made, searched one by one.
    std::vector<EntryS> m_vecLoose;
    // Entries of the tree that no longer count.
    size_t m_nStale = 0;
    std::vector<unsigned long> m_vecTouched;
    std::vector<unsigned long> m_vecUndoable;
    // More rows touched than a share of the index are read again with the whole index.
    bool m_bTouchedMany = false;
    // Read whole inside a transaction: a rollback undoes what is not known row by row.
    bool m_bUndoableAll = false;
    bool m_bBuilt = false;
    long long m_llDataVersion = -1;
    std::optional<DbWalHeaderC> m_oFollowedAt;
};
} // namespace ODM
