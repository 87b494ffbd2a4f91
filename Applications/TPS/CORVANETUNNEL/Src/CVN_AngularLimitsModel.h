#pragma once
#include "CVN_AngularSector.h"
#include "Common/StringC.h"
#include "GMP/RefCountPtrC.h"
#include "GUI/ModelC.h"

#include <memory>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace TBL
{
class SurveyModelC;
}

namespace CVN
{
class AngularLimitsIteratorC;

// The angular sectors of the profile scan's task, kept as "ScanAngLimit" records of the
// tunnel job: read, stored, rewritten and deleted here, each change in a transaction of
// its own, and the sector being entered or edited (the edit buffer). The scan walks the
// sectors through the model's own iterator.
class AngularLimitsModelC : public GUI::ModelC
{
public:
    static constexpr long EDIT_New = 1;
    static constexpr long EDIT_Existing = 2;
    static constexpr double DEFAULT_DistIncrement = 0.5;

    AngularLimitsModelC();
    ~AngularLimitsModelC() override;

    // The sectors of the tunnel job, oldest first. A record without a name, or a
    // job-database error (reported), ends the reading with false, the sectors before it
    // read.
    bool ReadAngLimitsFromJbx();
    // The edit buffer as a new record, appended to the list.
    bool StoreNewAngLimit();
    // The sector's record and the list's entry at the index take the sector's values; a
    // record gone from the job changes only the list.
    bool UpdateAngLimitResult(AngularSectorC oSector, const unsigned int& unIndex);
    // Every sector's record deleted, the list emptied; on a failure both stay.
    bool DeleteAllAngularLimits();
    // The list emptied and one sector "1" stored: active, over the instrument's physical
    // limits, 0.5 m apart.
    bool CreateDefaultAngLimit();
    // Deletes the sector's record; false (reported) when the job refuses it.
    bool DeleteAngLimitRecord(const AngularSectorC& oSector);

    void ResetCurrentAngLimit();
    void SetCurrentAngLimit(const AngularSectorC& oSector);
    const StringC& GetLimitId() const { return m_strName; }
    void SetLimitId(const StringC& strName) { m_strName = strName; }
    double GetAngleStart() const { return m_dAngleStart; }
    void SetAngleStart(double dAngle) { m_dAngleStart = dAngle; }
    double GetAngleEnd() const { return m_dAngleEnd; }
    void SetAngleEnd(double dAngle) { m_dAngleEnd = dAngle; }
    bool GetMeasStatus() const { return m_bActive; }
    void SetMeasStatus(bool bActive) { m_bActive = bActive; }
    double GetDistIncrement() const { return m_dDistIncrement; }
    void SetDistIncrement(double dDistance) { m_dDistIncrement = dDistance; }
    long GetEditMode() const { return m_lEditMode; }
    void SetEditMode(long lMode) { m_lEditMode = lMode; }
    // The survey model of the controller that measures a sector, kept (counted) until the
    // next one replaces it; false (reported) for none.
    bool SetSurveyModel(TBL::SurveyModelC* poSurveyModel);
    // Null (reported) while none was set.
    TBL::SurveyModelC* GetSurveyModel() const;

    // The job of the active configuration; null (reported) without one.
    static ODM::DbDatabaseC* GetTunnelJob();
    AngularLimitsIteratorC* GetAngLimitsListIterator() const;

    // Readings above pi (the second face) become negative: (-pi, pi] for one turn.
    static double NormalizeAngle(double dAngle);

    std::vector<AngularSectorC>& GetSectors() { return m_vecSectors; }
    const std::vector<AngularSectorC>& GetSectors() const { return m_vecSectors; }

private:
    AngularSectorC GetEditSector() const;
    // A new record of the edit buffer's values in the job, appended to the list.
    void AppendNewRecord(ODM::DbDatabaseC& oJob);

    std::vector<AngularSectorC> m_vecSectors;
    GMP::RefCountPtrC<TBL::SurveyModelC> m_spSurveyModel;
    StringC m_strName;
    double m_dAngleStart = 0.0;
    double m_dAngleEnd = 0.0;
    bool m_bActive = false;
    double m_dDistIncrement = DEFAULT_DistIncrement;
    long m_lEditMode = EDIT_New;
    std::unique_ptr<AngularLimitsIteratorC> m_poAngLimitsListIterator;
};
} // namespace CVN
