#include "GUI/ListIteratorC.h"

namespace GUI
{
namespace
{
const StringC& NoText()
{
    static const StringC s_strNone;
    return s_strNone;
}
} // namespace

ListIteratorC::~ListIteratorC() = default;

const StringC& ListIteratorC::GetElementStr() const
{
    return NoText();
}

const StringC& ListIteratorC::GetDateTimeStr() const
{
    return NoText();
}
} // namespace GUI
