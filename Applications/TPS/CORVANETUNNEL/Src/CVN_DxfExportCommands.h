#pragma once

namespace CVN
{
class DxfExportModelC;

// Asked between two profiles of a DXF export: whether the surveyor wants it stopped. A key
// pressed during the run asks first, and only a yes stops it.
class IsConversionCanceledCommandC
{
public:
    virtual ~IsConversionCanceledCommandC() = default;
    virtual bool Test() const;
};

// Asked between two profiles of a DXF export: whether the device still has room. The first
// 500 points are written without asking the device.
class IsFreeSpaceCommandC
{
public:
    static constexpr unsigned long POINTS_WITHOUT_CHECK = 500;

    explicit IsFreeSpaceCommandC(DxfExportModelC* poModel) : m_poModel(poModel) {}
    virtual ~IsFreeSpaceCommandC() = default;
    virtual bool Test() const;

private:
    DxfExportModelC* m_poModel;
};
} // namespace CVN
