#pragma once
#include "DBR_FieldTable.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace CV
{
// Results of a stored road point against a second line: a table of its own, without the
// shared point fields.
class Db2ndLinePointsAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit Db2ndLinePointsAccessorC(ODM::DbDatabaseC* poDatabase = nullptr);

    const char* GetTableName() const override;
    void InitDefaults() override;

    // Slots 4 to 15.
    virtual const wchar_t* Get2nd_Lin_Name() const;  // 4: "_2nd_Lin_Name"
    virtual void Set2nd_Lin_Name(const wchar_t* pszValue);  // 5
    virtual double Get2nd_Lin_Act_Ch() const;  // 6: "_2nd_Lin_Act_Ch"
    virtual void Set2nd_Lin_Act_Ch(double dValue);  // 7
    virtual double Get2nd_Lin_Act_Hos() const;  // 8: "_2nd_Lin_Act_Hos"
    virtual void Set2nd_Lin_Act_Hos(double dValue);  // 9
    virtual double Get2nd_Lin_Act_Vos() const;  // 10: "_2nd_Lin_Act_Vos"
    virtual void Set2nd_Lin_Act_Vos(double dValue);  // 11
    virtual double Get2nd_Lin_Def_Hos() const;  // 12: "_2nd_Lin_Def_Hos"
    virtual void Set2nd_Lin_Def_Hos(double dValue);  // 13
    virtual double Get2nd_Lin_Def_Vos() const;  // 14: "_2nd_Lin_Def_Vos"
    virtual void Set2nd_Lin_Def_Vos(double dValue);  // 15

private:
    mutable DBR::DbTextHoldersC m_oTextHolders;
};
} // namespace CV
