#pragma once
#include "CSWR_CutSheetPoint.h"
#include "CSWR_DistanceFormat.h"

#include "ODM/DbObjectC.h"

#include <memory>
#include <string>
#include <vector>

namespace ODM
{
class DbDatabaseC;
class DbFeatureC;
}

namespace CSWR
{
// One line of a cut sheet: its name, start and end station and length, and the points
// measured or staked against it.
class CutSheetLineC
{
public:
    CutSheetLineC(const ODM::DbObjectC& oFeature, const DistanceFormatC& oFormat);
    virtual ~CutSheetLineC() = default;

    // The points of the line from the measurement job, in the order the job holds them:
    // those of every application object of the application (10011 survey, 10012
    // stake-out) whose settings name this line of oLineJob. The other application's
    // points are left out, as the staked-points list leaves them: their records keep
    // their height differences in the other sense and lack or misname the design
    // values. Needs an open transaction (false, after the assertion, without one); false
    // without a line. Job errors go to the caller.
    bool LoadPoints(ODM::DbDatabaseC& oLineJob, long lApplicationId);
    // The line's name, stations and length from its feature (from its start chainage and
    // its own length when the toolkit's record has no end chainage); false, after the
    // assertion, without a transaction or a feature, or when neither gives the end (then
    // the end station and the length read 0).
    bool FillHeader();
    void ClearPoints();

    bool IsLoaded() const { return m_bLoaded; }
    const std::vector<std::unique_ptr<CutSheetPointC>>& GetPoints() const { return m_vecPoints; }
    const std::string& GetName() const { return m_strName; }
    const std::string& GetStartStation() const { return m_strStartStation; }
    const std::string& GetEndStation() const { return m_strEndStation; }
    const std::string& GetLength() const { return m_strLength; }

private:
    static bool ReadShapeLength(ODM::DbDatabaseC& oJob, const ODM::DbFeatureC& oFeature, double& dLength);

    ODM::DbObjectC m_oFeature;
    DistanceFormatC m_oFormat;
    bool m_bLoaded = false;
    std::vector<std::unique_ptr<CutSheetPointC>> m_vecPoints;
    std::string m_strName;
    std::string m_strStartStation;
    std::string m_strEndStation;
    std::string m_strLength;
};
} // namespace CSWR
