/*
 * Carries the project data of one import from whoever fills it to the converter that writes the
 * file's head. Units and job type are kept as plain integers and stored unchecked.
 */
#pragma once
#include "Common/StringC.h"

namespace CNV
{
// Linear units of the importer.
enum LinearUnitE
{
    // WriteUnits looks these numbers up as LandXML unit codes and takes those up to UD_Kilometer
    // as metric when the lookup fails, so neither values nor order can change freely.
    UD_Millimeter = 1,
    UD_Centimeter = 2,
    UD_Meter = 3,
    UD_Kilometer = 4,
    UD_IntFoot = 5,
    UD_USFoot = 6,
    UD_Inch = 7,
    UD_Mile = 8,
};

enum JobTypeE
{
    J_Unknown = 0,
    J_Road = 1,
    J_Rail = 2,
};

// The project data of one import.
class JobPropertiesC
{
public:
    virtual ~JobPropertiesC() = default;
    void SetName(const StringC& str) { m_strName = str; }
    const StringC& GetName() const { return m_strName; }
    void SetDescription(const StringC& str) { m_strDescription = str; }
    const StringC& GetDescription() const { return m_strDescription; }
    void SetAuthor(const StringC& str) { m_strAuthor = str; }
    const StringC& GetAuthor() const { return m_strAuthor; }
    void SetLinearUnit(int nUnit) { m_nLinearUnit = nUnit; }
    int GetLinearUnit() const { return m_nLinearUnit; }
    void SetAngleUnit(int nUnit) { m_nAngleUnit = nUnit; }
    int GetAngleUnit() const { return m_nAngleUnit; }
    void SetJobType(int nType) { m_nJobType = nType; }
    int GetJobType() const { return m_nJobType; }

private:
    StringC m_strName;
    StringC m_strDescription;
    StringC m_strAuthor;
    // 0 is none of the LinearUnitE values, so the unit has to be set before the head is written.
    int m_nLinearUnit = 0;
    int m_nAngleUnit = 0;
    int m_nJobType = J_Unknown;
};
} // namespace CNV
