#pragma once
#include <array>
#include <cstdint>
#include <optional>

struct sqlite3;

namespace ODM
{
// The header of a job's write-ahead log index, in the memory every connection to the job
// shares: each commit into the job, by any connection, writes it anew with a raised change
// count. Seeing it unchanged tells that nothing was committed since, without the read lock,
// the file locks and the system calls a read of the job takes.
class DbWalHeaderC
{
public:
    // The header as it stands now; none while a writer is halfway through it, before the
    // index is made, or where the connection keeps no shared index. Only for a connection
    // in write-ahead log mode that has read the job: elsewhere the index would be made.
    static std::optional<DbWalHeaderC> Read(sqlite3* poSql);

    bool operator==(const DbWalHeaderC& oOther) const = default;

private:
    // The 48 bytes of the header: version, change count, page size, frames, checksums, salts.
    std::array<std::uint32_t, 12> m_aWords{};
};
} // namespace ODM
