#pragma once

namespace API
{
// The root of the platform's polymorphic classes. Libraries call one another's objects by
// their virtual slots, so every class rooted here has the destructor first and the class
// id second; a class that must be told apart at run time answers an id of its own.
class BaseC
{
public:
    static constexpr unsigned long CLASS_ID = 0x41504942; // "APIB"

    BaseC() = default;
    BaseC(const BaseC&) = default;
    BaseC& operator=(const BaseC&) = default;
    virtual ~BaseC();

    virtual unsigned long GetClassId() const;
};
} // namespace API
