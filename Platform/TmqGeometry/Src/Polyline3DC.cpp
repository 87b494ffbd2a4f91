/*
 * Keeps segments in two structures at once: the chain of the base class and a list of paths that
 * breaks wherever the next segment does not start at the last path's end. The base chain takes a
 * segment first and thereby checks it; only then does a path receive it. Length is summed over the
 * paths, so a path added through AddPath counts although the base chain knows nothing of it.
 */
#include "GMP/Polyline3DC.h"

namespace GMP
{
Polyline3DC::Polyline3DC(const Polyline3DC& oOther) : RefCountC(), PolycurveC(oOther)
{
    *this = oOther;
}

Polyline3DC& Polyline3DC::operator=(const Polyline3DC& oOther)
{
    if (this != &oOther)
    {
        PolycurveC::operator=(oOther);
        m_vecPaths.clear();
        for (const RefCountPtrC<PathC>& spPath : oOther.m_vecPaths)
        {
            m_vecPaths.emplace_back(spPath->CloneGeometry());
        }
        m_oProfile = oOther.m_oProfile;
    }
    return *this;
}

ResultT Polyline3DC::GetProfile(Polyline2DC& oProfile) const
{
    // The output is overwritten even when the call fails, in which case it holds an empty profile.
    oProfile = m_oProfile;
    return m_oProfile.IsEmpty() ? GMP_E_FAIL : GMP_S_OK;
}

ResultT Polyline3DC::AddPath(const RefCountPtrC<PathC>& spPath)
{
    if (!spPath)
    {
        return GMP_E_INVALIDARG;
    }
    m_vecPaths.push_back(spPath);
    return GMP_S_OK;
}

ResultT Polyline3DC::AddSegment(const SegmentC& oSegment)
{
    return oSegment.IsEmpty() ? GMP_E_INVALIDARG : AddSegment(RefCountPtrC<SegmentC>(oSegment.Clone()));
}

ResultT Polyline3DC::AddSegment(RefCountPtrC<SegmentC> spSegment)
{
    // The pointer is taken before the move empties spSegment; after a successful add the base
    // chain keeps the object alive.
    const SegmentC* poSegment = spSegment.Get();
    const ResultT lResult = PolycurveC::AddSegment(std::move(spSegment));
    if (lResult < 0)
    {
        return lResult;
    }
    return PathFor(*poSegment).AddSegment(*poSegment);
}

ResultT Polyline3DC::AddSharedSegment(RefCountPtrC<SegmentC> spSegment)
{
    const ResultT lResult = PolycurveC::AddSegment(spSegment);
    if (lResult < 0)
    {
        return lResult;
    }
    // The path is chosen before the argument is moved, an order C++17 guarantees, so spSegment can
    // still be dereferenced.
    return PathFor(*spSegment).AddSegment(std::move(spSegment));
}

ResultT Polyline3DC::AddSharedSegment(RefCountPtrC<SegmentC> spSegment, PathC& oPath)
{
    const ResultT lResult = PolycurveC::AddSegment(spSegment);
    if (lResult < 0)
    {
        return lResult;
    }
    // The caller names the path here, and oPath is not entered in m_vecPaths by this call.
    return oPath.AddSegment(std::move(spSegment));
}

PathC& Polyline3DC::PathFor(const SegmentC& oSegment)
{
    // Only the last path is considered and only in plan, so a step in height does not start a new
    // path.
    const bool bJoins = !m_vecPaths.empty() && !m_vecPaths.back()->IsEmpty() &&
                        m_vecPaths.back()->GetToPoint().IsWithin2D(oSegment.GetFromPoint(), JOIN_TOLERANCE);
    if (!bJoins)
    {
        m_vecPaths.emplace_back(new PathC);
    }
    return *m_vecPaths.back();
}

PathC* Polyline3DC::GetPath(size_t nIndex) const
{
    return nIndex < m_vecPaths.size() ? m_vecPaths[nIndex].Get() : nullptr;
}

double Polyline3DC::GetLength() const
{
    double dLength = 0.0;
    for (const RefCountPtrC<PathC>& spPath : m_vecPaths)
    {
        dLength += spPath->GetLength();
    }
    return dLength;
}

void Polyline3DC::SetEmpty()
{
    PolycurveC::Clear();
    m_vecPaths.clear();
}
} // namespace GMP
