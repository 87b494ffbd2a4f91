#pragma once
#include "KRT/ValueC.h"

#include <string_view>

namespace CVL
{
// The raw values of an RLM absolute device, collected key by key from its answer lines;
// a reading is made of them once all seven have come.
class RailbugAbsoluteMessageC
{
public:
    enum KeyE
    {
        KEY_Inc,
        KEY_Pos,
        KEY_V1,
        KEY_V2,
        KEY_V3,
        KEY_Bat,
        KEY_Enc,
        KEY_Count
    };

    // Takes the value for the key its first characters name; false for another key.
    bool Take(std::string_view strKey, double dValue);
    bool IsComplete() const { return m_unValid == ALL_VALID; }
    void Reset();
    KRT::ValueC Get(KeyE eKey) const { return (m_unValid & (1U << eKey)) != 0 ? KRT::ValueC(m_adValues[eKey]) : KRT::ValueC(); }

private:
    static constexpr unsigned ALL_VALID = (1U << KEY_Count) - 1;

    // Each line brings one value: kept as it came, what it is worth told by its bit.
    double m_adValues[KEY_Count] = {};
    // A bit for each key whose value is valid (a finite double that is not the undefined
    // marker): every line asks whether all are.
    unsigned m_unValid = 0;
};
} // namespace CVL
