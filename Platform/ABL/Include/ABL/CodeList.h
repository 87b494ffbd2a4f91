#pragma once
#include <vector>
#include "Common/StringC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The value kinds of a code's attributes.
enum CodeAttributeTypeE : short
{
    CAT_Text = 0,
    CAT_Integer = 1,
    CAT_Real = 2
};

struct CodeAttributeS
{
    StringC strName;
    CodeAttributeTypeE eType = CAT_Text;
};

// One code of a job's code list. Its type is the job database's code type of a thematic
// code (3 point code, 4 line code, 5 area code); free codes (type 2) are never listed.
struct CodeS
{
    static constexpr long TYPE_FreeCode = 2;
    static constexpr long TYPE_FirstThematic = 3;
    static constexpr long TYPE_PointCode = 3;
    static constexpr long TYPE_LastThematic = 5;
    static constexpr size_t MAX_ATTRIBUTES = 20;

    StringC strName;
    StringC strDescription;
    long lType = TYPE_FirstThematic;
    std::vector<CodeAttributeS> vecAttributes;
};

// A job's code list is kept as records of the job without owner, one a code; a code is
// referred to by its record.
// The code of that name and type (names compared exactly); null when the list has none.
// Throws ODM::DbErrorC.
ODM::DbObjectC FindCode(const StringC& strName, long lType, ODM::DbDatabaseC* poDatabase);
// The codes of the list in the order of their names, then of their types.
std::vector<ODM::DbObjectC> ListCodes(ODM::DbDatabaseC* poDatabase);
// False when the reference is no code of the job.
bool LoadCode(const ODM::DbObjectC& oCode, CodeS& oValue);
// The code's name; empty for a reference that is no code.
StringC GetCodeName(const ODM::DbObjectC& oCode);
// Adds the code, or replaces the one of that name and type.
ODM::DbObjectC StoreCode(ODM::DbDatabaseC* poDatabase, const CodeS& oValue);
void DeleteCode(const ODM::DbObjectC& oCode);
// The first code attached to the point: its name, and the description the job's code list
// gives a point code of that name (empty when the list has none); false when the point has
// no code. Throws ODM::DbErrorC.
bool FindPointCode(const ODM::DbPointS& oPoint, ODM::DbDatabaseC* poDatabase, CodeS& oCode);
} // namespace ABL
