#pragma once

namespace CV
{
class DbPointsAccessorC;
class SetoutModelC;

// Hands the COGO tools the record accessor of the points they store, so that a set-out
// method of an add-on stores its own fields without the tools knowing the method. The
// order of the operations is an interface with the add-ons: the destructor comes after.
class CogoPointStorerC
{
public:
    // A new accessor owned by the caller: the road's unbuffered points accessor.
    virtual DbPointsAccessorC* CreatePointsAccessor();
    // Writes the method's own fields of the point from the set-out model; the road has
    // none beyond the shared ones.
    virtual void FillPointsAccessor(DbPointsAccessorC* poAccessor, const SetoutModelC* poSetoutModel);
    // Add-ons' storers are deleted through this class.
    virtual ~CogoPointStorerC() = default;
};
} // namespace CV
