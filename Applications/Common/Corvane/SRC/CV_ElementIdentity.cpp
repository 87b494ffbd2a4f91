/*
 * Pairs a unique id with its source; id 0 marks the empty identity whatever the source says.
 */
#include "CV_ElementIdentity.h"

namespace CV
{
ElementIdentityC::ElementIdentityC() : m_ulUniqueId(0), m_eSource(SD_RoadJob)
{
}

ElementIdentityC::ElementIdentityC(uint32_t ulUniqueId, SourceE eSource) : m_ulUniqueId(ulUniqueId), m_eSource(eSource)
{
}

ElementIdentityC::ElementIdentityC(const ElementIdentityC& other) = default;

ElementIdentityC::~ElementIdentityC() = default;

ElementIdentityC& ElementIdentityC::operator=(const ElementIdentityC& other)
{
    if (this != &other)
    {
        m_ulUniqueId = other.m_ulUniqueId;
        m_eSource = other.m_eSource;
    }
    return *this;
}

// Returns to the default-constructed state. The source is reset too because operator== compares
// it, so two reset identities are equal.
void ElementIdentityC::Reset()
{
    m_ulUniqueId = 0;
    m_eSource = SD_RoadJob;
}

bool ElementIdentityC::IsValid() const
{
    return m_ulUniqueId != 0;
}

bool ElementIdentityC::IsValidForSource(SourceE eSource) const
{
    // The id is tested as well, since an empty identity carries SD_RoadJob and would otherwise
    // pass for that source.
    return IsValid() && m_eSource == eSource;
}
} // namespace CV
