#pragma once
#include "ABL/PointIdModelC.h"
#include "ODM/DbGenericResultC.h"

#include <memory>

namespace ABL
{
class IdGeneratorC;
class PointListIteratorC;
} // namespace ABL

namespace ODM
{
class DbDatabaseC;
}

namespace CVL
{
// The fix point shown or edited on the rail screens, and its store in the rail job: a fix
// point is a job point (its id) with a technical point assigned to the job's "Tramlox"
// application object, whose position carries the offset and the height difference to a
// reference rail, and a "RefRailFixPt" record naming that rail. A technical point marked
// removed (flag bit 0) is no fix point any more. The point id is the model's proposed id.
class SelectFixPointModelC : public ABL::PointIdModelC
{
public:
    static constexpr long APPL_TYPE = 12050;
    static constexpr const wchar_t* APPL_NAME = L"Tramlox";
    static constexpr const char* RECORD_NAME = "RefRailFixPt";

    SelectFixPointModelC(ODM::DbDatabaseC* poDatabase, ABL::PointListIteratorC* poIterator);
    ~SelectFixPointModelC() override;
    SelectFixPointModelC(const SelectFixPointModelC&) = delete;
    SelectFixPointModelC& operator=(const SelectFixPointModelC&) = delete;

    double GetOffset() const { return m_dOffset; }
    void SetOffset(double dOffset) { m_dOffset = dOffset; }
    double GetHgtDiff() const { return m_dHgtDiff; }
    void SetHgtDiff(double dHgtDiff) { m_dHgtDiff = dHgtDiff; }
    int GetRefRail() const { return m_nRefRail; }
    void SetRefRail(int nRail) { m_nRefRail = nRail; }
    ODM::DbDatabaseC* GetDatabase() const;
    ABL::IdGeneratorC* GetIdGenerator() const;
    // The technical point of the fix point; null while a new one is entered.
    const ODM::DbGenericResultC& GetTechPointRef() const { return m_oTpRef; }
    void SetTechPointRef(const ODM::DbGenericResultC& oTpRef);
    ABL::PointListIteratorC* GetPointListIterator() const { return m_poIterator; }
    void SetPointListIterator(ABL::PointListIteratorC* poIterator) { m_poIterator = poIterator; }
    // A new iterator over the rail job's fix points (the caller owns it); a database error
    // reaches the caller.
    static ABL::PointListIteratorC* CreateFixPointIterator(const ODM::DbDatabaseC* poDatabase);
    // The name of the active configuration's job; empty without one.
    static StringC GetRailJobName();

    // A new fix point: no offset or height difference, the track centreline, the next
    // automatic id.
    void ResetForNewPoint();
    // Stores the fix point as a new one, all of it or nothing in one transaction; false
    // when the point-id check refuses its id or the job fails (the error shown).
    bool StoreNewPtToRailJob();
    // The "RefRailFixPt" record of a technical point not marked removed.
    bool FindFixPointRecord(const ODM::DbGenericResultC& oTpRef, ODM::DbGenericResultC& oRecord) const;
    // The stored fix point of a technical point becomes the model's; false for a null or
    // removed one or one without its record.
    bool LoadFromPoint(const ODM::DbGenericResultC& oTpRef);
    // The edited fix point written back. With a new id the job point is renamed, or, when
    // another job point carries that id, the fix point is stored anew under it and the old
    // technical point marked removed, both or neither.
    bool RefreshJbxFromModel(bool bPointIdChanged);

private:
    // The job's application object of the rail applications, made when it lacks one.
    ODM::DbObjectC FindOrCreateApplication();
    // The fix point's records on the job point; false when the point-id check refuses the id.
    bool StoreUnder(const ODM::DbObjectC& oApplication);

    ODM::DbGenericResultC m_oTpRef;
    double m_dOffset = 0.0;
    double m_dHgtDiff = 0.0;
    int m_nRefRail = 1;
    std::unique_ptr<ABL::IdGeneratorC> m_poGeneratorPtId;
    ODM::DbDatabaseC* m_poDb;
    ABL::PointListIteratorC* m_poIterator;
};
} // namespace CVL
