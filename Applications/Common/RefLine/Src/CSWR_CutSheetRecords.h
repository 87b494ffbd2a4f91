#pragma once
#include "ABL/CodeList.h"
#include "Common/StringC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace REF::ACS
{
class DbSurveyResultAccessorC;
}

namespace CSWR
{
// What a cut sheet reads of the measurement job's points, read once for the whole sheet:
// the points, their result records of the reference line, their annotation records, the
// codes of the job's code list by name, and the texts every point shares. Job errors go to
// the caller.
class CutSheetRecordsC
{
public:
    // lApplicationId: whose results the points hold (10011 survey, 10012 stake-out).
    CutSheetRecordsC(ODM::DbDatabaseC& oMeasJob, long lApplicationId);
    ~CutSheetRecordsC();

    // Null for a point that is no longer in the job (or removed).
    const ODM::DbPointS* FindPoint(unsigned long ulPoint) const;
    // The reader of the application's results bound to the point's record (handed over
    // once; a record without fields when the point has none); null for another
    // application. Valid until the next call.
    REF::ACS::DbSurveyResultAccessorC* ReadResult(unsigned long ulPoint);
    // Annotation 0 is the point's own, 1 to 3 those of its annotation record.
    StringC GetAnnotation(const ODM::DbPointS& oPoint, short nAnnotation) const;
    // The first code attached to the point; false when it has none.
    bool FindCode(const ODM::DbPointS& oPoint, ABL::CodeS& oCode);
    // The cut or the fill text, 8-bit.
    const std::string& GetCutFillText(bool bCut) const { return bCut ? m_strCut : m_strFill; }

private:
    ODM::DbDatabaseC& m_oMeasJob;
    std::shared_ptr<const std::vector<ODM::DbPointS>> m_spPoints;
    std::unordered_map<unsigned long, const ODM::DbPointS*> m_mapPoints;
    std::unordered_map<unsigned long, ODM::DbGenericResultC> m_mapResults;
    std::unordered_map<unsigned long, ODM::DbGenericResultC> m_mapAnnotations;
    std::map<std::wstring, ABL::CodeS> m_mapCodes;
    std::string m_strCut;
    std::string m_strFill;
    std::unique_ptr<REF::ACS::DbSurveyResultAccessorC> m_poResultReader;
};
} // namespace CSWR
