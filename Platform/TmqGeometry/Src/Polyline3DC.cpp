#include "GMP/Polyline3DC.h"

namespace GMP
{
ResultT Polyline3DC::GetProfile(Polyline2DC& oProfile) const
{
    oProfile = m_oProfile;
    return m_oProfile.IsEmpty() ? GMP_E_FAIL : GMP_S_OK;
}
} // namespace GMP
