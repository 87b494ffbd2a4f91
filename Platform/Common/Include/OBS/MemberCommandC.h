#pragma once
#include "OBS/SubjectC.h"

namespace OBS
{
// An observer that calls a member function of its object with each announcement.
template <class T> class MemberCommandC : public CommandC
{
public:
    using MemberT = void (T::*)(long lEventId, long lArgument);

    MemberCommandC(T* poObject, MemberT pfnMember) : m_poObject(poObject), m_pfnMember(pfnMember) {}
    void Execute(long lEventId, long lArgument) override { (m_poObject->*m_pfnMember)(lEventId, lArgument); }

private:
    T* m_poObject;
    MemberT m_pfnMember;
};
} // namespace OBS
