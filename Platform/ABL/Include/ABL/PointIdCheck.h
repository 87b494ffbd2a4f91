#pragma once
#include "Common/StringC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's check of an id a point is to be stored under: true when the job holds a
// point of that id whose class c has its bit 1 << c in the mask (the job's point lookup
// within classes), told to the surveyor (message 65) when bShowMessage. A database error
// reaches the caller.
bool IsPointIdTaken(const StringC& strId, unsigned long ulClassMask, const ODM::DbDatabaseC& oJob, bool bShowMessage);
} // namespace ABL
