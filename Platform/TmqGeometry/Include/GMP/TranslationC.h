/*
 * Holds three offsets that start at zero; a height shift left out counts as 0.0, so calling Set
 * with two arguments also clears an earlier height shift.
 */
#pragma once

namespace GMP
{
// A shift in easting, northing and height.
class TranslationC
{
public:
    TranslationC() = default;
    TranslationC(double dTx, double dTy, double dTz = 0.0) : m_dTx(dTx), m_dTy(dTy), m_dTz(dTz) {}

    double GetTx() const { return m_dTx; }
    double GetTy() const { return m_dTy; }
    double GetTz() const { return m_dTz; }
    void Set(double dTx, double dTy, double dTz = 0.0)
    {
        m_dTx = dTx;
        m_dTy = dTy;
        m_dTz = dTz;
    }

private:
    double m_dTx = 0.0;
    double m_dTy = 0.0;
    double m_dTz = 0.0;
};
} // namespace GMP
