#pragma once

namespace EXP
{
// The unit and format words an export's configuration and the writer's configuration both
// carry, copied from the one to the other before every run.
class BaseConfigSharedC
{
public:
    BaseConfigSharedC() = default;
    BaseConfigSharedC(const BaseConfigSharedC&) = default;
    BaseConfigSharedC& operator=(const BaseConfigSharedC&) = default;
    virtual ~BaseConfigSharedC() = default;

    void SetDefaults() { *this = BaseConfigSharedC(); }

    // 1 mm, 2 cm, 3 m, 4 km, 5 ft, 6 US ft, 7 in, 8 mi.
    long GetLinearUnit() const { return m_lLinearUnit; }
    void SetLinearUnit(long lUnit) { m_lLinearUnit = lUnit; }
    // 1 radian, 2 gon, 3 decimal degrees, 4 degrees packed as D.MMSS.
    long GetAngularUnit() const { return m_lAngularUnit; }
    void SetAngularUnit(long lUnit) { m_lAngularUnit = lUnit; }
    long GetThirdWord() const { return m_lThird; }
    void SetThirdWord(long lValue) { m_lThird = lValue; }
    long GetFourthWord() const { return m_lFourth; }
    void SetFourthWord(long lValue) { m_lFourth = lValue; }
    long GetFifthWord() const { return m_lFifth; }
    void SetFifthWord(long lValue) { m_lFifth = lValue; }
    long GetLandXmlOption() const { return m_lLandXmlOption; }
    void SetLandXmlOption(long lOption) { m_lLandXmlOption = lOption; }
    // 0 "1.0", 1 "1.1", 2 "1.2".
    long GetLandXmlVersion() const { return m_lLandXmlVersion; }
    void SetLandXmlVersion(long lVersion) { m_lLandXmlVersion = lVersion; }

private:
    long m_lLinearUnit = 3;
    long m_lAngularUnit = 2;
    long m_lThird = 3;
    long m_lFourth = 0;
    long m_lFifth = 1;
    long m_lLandXmlOption = 1;
    long m_lLandXmlVersion = 2;
};
} // namespace EXP
