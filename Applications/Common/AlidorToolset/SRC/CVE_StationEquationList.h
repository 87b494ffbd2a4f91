#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace CVE
{
// One station equation: at internal station m_dStaInternal the shown stations jump from
// m_dStaBack to m_dStaAhead.
struct StationEquationS
{
    double m_dStaAhead = 0.0;
    double m_dStaInternal = 0.0;
    double m_dStaBack = 0.0;
    std::uint16_t m_nIndex = 0;
};

// The station equations of one alignment in ascending order of station; back and internal
// stations and positions are derived again after every change.
class StationEquationListC
{
public:
    void Append(const StationEquationS& oEntry) { m_vecEntries.push_back(oEntry); }
    // Files may list equations in any order: the entry goes to its place by internal
    // station. False, and the list unchanged, when that station is taken already.
    bool InsertByInternal(const StationEquationS& oEntry);
    void ComputeBackStations();
    void ComputeInternalStations();
    void InsertEquation(double dBack, double dAhead);
    void ReplaceEquation(unsigned nIndex, double dBack, double dAhead);
    void DeleteEquation(unsigned nIndex);
    bool RemoveInvalidEquations();
    StationEquationListC GetEquationsInRange(double dFrom, double dTo) const;

    const std::vector<StationEquationS>& GetEntries() const { return m_vecEntries; }
    size_t GetCount() const { return m_vecEntries.size(); }

private:
    std::vector<StationEquationS> m_vecEntries;
};
} // namespace CVE
