#pragma once
#include "MscKernel/KitExceptions.h"

#include <exception>
#include <new>
#include <string>

namespace MscKernel
{
// CGAL's own failures leave the kit as its critical exception with CGAL's text.
template <typename Function>
auto Guarded(Function fnWork) -> decltype(fnWork())
{
    try
    {
        return fnWork();
    }
    catch (const Exception::E_Exception&)
    {
        throw;
    }
    catch (const std::bad_alloc&)
    {
        throw Exception::E_NotEnoughMemory(L"Out of memory");
    }
    catch (const std::exception& oError)
    {
        const std::string strText = oError.what();
        throw Exception::E_CriticalException(std::wstring(strText.begin(), strText.end()));
    }
}
} // namespace MscKernel
