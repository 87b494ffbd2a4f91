#pragma once
#include <string>

namespace ODM
{
class DbDatabaseC;
}

namespace CSWR
{
// What a cut sheet tells of the job the line comes from, in 8-bit form.
class CutSheetJobC
{
public:
    virtual ~CutSheetJobC() = default;

    // Needs an open transaction (false, after the assertion, without one).
    bool Fill(ODM::DbDatabaseC& oJob);

    std::string m_strName;
    std::string m_strDescription;
    std::string m_strCreator;
    std::string m_strCreationDate;
    std::string m_strCreationTime;
};
} // namespace CSWR
