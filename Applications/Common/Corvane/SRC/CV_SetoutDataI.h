#pragma once
#include "Common/StringC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "KRT/ChainageC.h"
#include "KRT/StringlineC.h"
#include "KRT/ValueC.h"

#include <array>

namespace CV
{
using IntersectResultCollectionT = KRT::IntersectCollectionT;

// A group of set-out value items of one topic. A set-out model asks its data objects in
// turn; an operation answers true only for an id the class holds in that value kind, and
// refuses (false, the argument untouched) every other. The add-ons derive their own data
// classes from it, so the order of the operations is an interface between libraries.
class SetoutDataI
{
public:
    virtual ~SetoutDataI() = default;
    virtual int GetDataKind() const = 0;
    virtual bool GetChainage(int nId, KRT::ChainageC& oValue) const;
    virtual bool SetChainage(int nId, const KRT::ChainageC& oValue);
    virtual bool GetDouble(int nId, KRT::ValueC& oValue) const;
    virtual bool SetDouble(int nId, const KRT::ValueC& oValue);
    virtual bool GetLong(int nId, long& lValue) const;
    virtual bool SetLong(int nId, long lValue);
    virtual bool GetBool(int nId, bool& bValue) const;
    virtual bool SetBool(int nId, bool bValue);
    // Answers the task-name ids with the current task's name, whatever the method.
    virtual bool GetStr(int nId, StringC& strValue) const;
    virtual bool SetStr(int nId, const StringC& strValue);
    virtual bool GetLine(int nId, GMP::LineC& oValue) const;
    virtual bool SetLine(int nId, const GMP::LineC& oValue);
    virtual bool GetPoint(int nId, GMP::Point3DC& oValue) const;
    virtual bool SetPoint(int nId, const GMP::Point3DC& oValue);
    virtual bool GetIntersectResults(int nId, IntersectResultCollectionT& oValue) const;
    virtual bool SetIntersectResults(int nId, const IntersectResultCollectionT& oValue);
    virtual bool ResetItem(int nId);
    virtual void ResetAll();

protected:
    // The name of the current task's line of a kind (ObjectWizardModelC::LineKindE);
    // false without an object wizard model or when the task names no such line.
    static bool GetTaskLineName(int nLineKind, StringC& strName);
    static void AssignName(const std::string& strUtf8Name, StringC& strName);

    // A held value copied out or in; false for an id the class does not hold (null).
    template <typename T> static bool Read(const T* poHeld, T& oValue)
    {
        if (poHeld == nullptr)
        {
            return false;
        }
        oValue = *poHeld;
        return true;
    }
    // A held value made undefined; false for an id the class does not hold (null).
    static bool Invalidate(KRT::ValueC* poHeld)
    {
        if (poHeld == nullptr)
        {
            return false;
        }
        poHeld->SetInvalid();
        return true;
    }
    template <size_t N> static void InvalidateAll(std::array<KRT::ValueC, N>& aoValues)
    {
        for (KRT::ValueC& oValue : aoValues)
        {
            oValue.SetInvalid();
        }
    }
    template <typename T> static bool Write(T* poHeld, const T& oValue)
    {
        if (poHeld == nullptr)
        {
            return false;
        }
        *poHeld = oValue;
        return true;
    }
};
} // namespace CV
