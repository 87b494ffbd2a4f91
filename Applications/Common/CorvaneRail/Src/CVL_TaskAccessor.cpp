/*
 * Keeps the rail choices of a task record as named byte fields. All getters share one reader and
 * all setters one writer, so a pair works only while both use the same key. Each getter supplies
 * the value to use when the record has no such field.
 */
#include "CVL_TaskAccessor.h"

#include "ODM/DbVariantC.h"

namespace CVL
{
namespace
{
constexpr int NO_RAIL = -1;
constexpr unsigned char NO_RAIL_BYTE = 0xFF;

int ReadByte(const TaskAccessorC& oAccessor, const char* pszKey, int nAbsent)
{
    ODM::DbVariantC oValue;
    return oAccessor.GetField(pszKey, oValue) ? oValue.GetByte() : nAbsent;
}

// Only the low byte is kept, so values outside 0 to 255 do not survive as they are: -1 & 0xFF
// gives 255, which GetSelectedRail turns back into -1. The other getters have no such step.
void WriteByte(TaskAccessorC& oAccessor, const char* pszOperation, const char* pszKey, int nValue)
{
    oAccessor.Trace(pszOperation);
    ODM::DbVariantC oValue;
    oValue.SetInteger(ODM::VT_Short, static_cast<unsigned char>(nValue & 0xFF));
    oAccessor.SetField(pszKey, oValue);
}
} // namespace

int TaskAccessorC::GetSelectedRail() const
{
    // A task stored without a rail reads back without one, not as rail 255.
    const int nRail = ReadByte(*this, "_SelectedRail", 1);
    return nRail == NO_RAIL_BYTE ? NO_RAIL : nRail;
}

void TaskAccessorC::SetSelectedRail(int nRail)
{
    WriteByte(*this, "TaskAccessorC::SetSelectedRail()\n", "_SelectedRail", nRail);
}

int TaskAccessorC::GetRuleSensorPosition() const
{
    return ReadByte(*this, "_RuleSensorPos", 1);
}

void TaskAccessorC::SetRuleSensorPosition(int nPosition)
{
    WriteByte(*this, "TaskAccessorC::SetRuleSensorPosition()\n", "_RuleSensorPos", nPosition);
}

int TaskAccessorC::GetChainDirection() const
{
    return ReadByte(*this, "_ChainDirection", 0);
}

// Writes the field that GetChainDirection reads, although the two names differ.
void TaskAccessorC::SetChainageIncrement(int nDirection)
{
    WriteByte(*this, "TaskAccessorC::SetChainageIncrement()\n", "_ChainDirection", nDirection);
}

int TaskAccessorC::GetRailDirector() const
{
    return ReadByte(*this, "_RailDirector", 3);
}

void TaskAccessorC::SetRailDirector(int nDirector)
{
    WriteByte(*this, "TaskAccessorC::SetRailDirector()\n", "_RailDirector", nDirector);
}
} // namespace CVL
