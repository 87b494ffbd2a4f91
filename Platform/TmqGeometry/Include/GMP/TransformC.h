#pragma once
#include "GMP/TranslationC.h"

namespace GMP
{
// A rigid plan motion: a translation and a rotation angle, counter-clockwise in radians
// like every rotation of the library. Whoever applies it decides the pivot.
class TransformC
{
public:
    TransformC() = default;
    TransformC(const TranslationC& oTranslation, double dRotation) : m_oTranslation(oTranslation), m_dRotation(dRotation)
    {
    }

    const TranslationC& GetTranslation() const { return m_oTranslation; }
    double GetRotation() const { return m_dRotation; }
    void SetTranslation(const TranslationC& oTranslation) { m_oTranslation = oTranslation; }
    void SetRotation(double dRotation) { m_dRotation = dRotation; }

private:
    TranslationC m_oTranslation;
    double m_dRotation = 0.0;
};
} // namespace GMP
