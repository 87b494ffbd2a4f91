#pragma once
#include "ODM/DbVariantC.h"

namespace ABL
{
// What the framework's attribute lines answer: the value entered and whether it is fixed
// for the following points.
class AttributeCtrlInterfaceC
{
public:
    virtual ~AttributeCtrlInterfaceC() = default;
    virtual ODM::DbVariantC GetAttributeValue() const = 0;
    virtual bool IsAttributeFixed() const = 0;
    virtual void SetAttributeFixed(bool bFixed) = 0;
};
} // namespace ABL
