#pragma once

namespace GTK
{
class GtkModelC;

// The toolkit's single data manager, told when the model's reference changed and which
// kind of transition curve the element list met. It keeps nothing else.
class GtkDataManagerC
{
public:
    static GtkDataManagerC* Instance();

    // Nothing is saved here: always 0, which callers treat as failure.
    virtual long SaveReference(GtkModelC* poModel);
    virtual ~GtkDataManagerC() = default;

    // 1 clothoid, 2 cubic parabola.
    void SetTransitionKind(int nKind) { m_nTransitionKind = nKind; }
    int GetTransitionKind() const { return m_nTransitionKind; }

private:
    GtkDataManagerC() = default;

    int m_nTransitionKind = 1;
};
} // namespace GTK
