#pragma once

namespace ODM
{
class DbDatabaseC;
} // namespace ODM

namespace ABL
{
// The framework's binding of a job database to the work done for the lifetime of the
// object (mode 3: reading and writing).
class DbContextC
{
public:
    DbContextC(ODM::DbDatabaseC* poDatabase, short nMode) : m_poDatabase(poDatabase), m_nMode(nMode) {}
    DbContextC(const DbContextC&) = delete;
    DbContextC& operator=(const DbContextC&) = delete;
    ODM::DbDatabaseC* GetDatabase() const { return m_poDatabase; }
    short GetMode() const { return m_nMode; }

private:
    ODM::DbDatabaseC* m_poDatabase;
    short m_nMode;
};
} // namespace ABL
