#pragma once

namespace TPI
{
// The instrument's distance corrections: the atmospheric ppm with the two values of its
// correction mode, four geometric values (a scale factor, then three further ones), and
// the refraction correction with earth radius and coefficient. Read with Get, written
// back with Activate; the simulated world measures exactly whatever they hold.
class DistCorrConfigC
{
public:
    struct ValuesS
    {
        float fAtmPpm = 0.0F;
        int nModeFirst = 0;
        int nModeSecond = 0;
        double dGeoScale = 1.0;
        double dGeoSecond = 0.0;
        float fGeoThird = 0.0F;
        float fGeoFourth = 0.0F;
        bool bRefraction = true;
        double dEarthRadius = 6378000.0;
        double dRefractionCoefficient = 0.13;
    };

    DistCorrConfigC() = default;
    bool Get();
    bool Activate() const;

    float GetAtmPpm() const { return m_oValues.fAtmPpm; }
    void SetAtmPpm(float fPpm, int nModeFirst, int nModeSecond);
    void GetGeometric(double& dScale, double& dSecond, float& fThird, float& fFourth) const;
    void SetGeometric(double dScale, double dSecond, float fThird, float fFourth);
    bool GetRefraction() const { return m_oValues.bRefraction; }
    double GetEarthRadius() const { return m_oValues.dEarthRadius; }
    double GetRefractionCoefficient() const { return m_oValues.dRefractionCoefficient; }
    void SetRefraction(bool bOn, double dCoefficient, double dEarthRadius);
    const ValuesS& GetValues() const { return m_oValues; }
    static void ResetCurrent();

private:
    ValuesS m_oValues;
};
} // namespace TPI
