#pragma once

namespace TRI
{
// Every failure of the engine is thrown by value as one of these and caught by reference.
// Kinds 20000-29999 are logical errors (the caller asked for something the engine refuses),
// 30000-39999 runtime errors (geometry or data the engine cannot handle, inconsistencies).
class TriangulationErrorC
{
public:
    virtual ~TriangulationErrorC();

    int GetKind() const { return m_Kind; }
    // The kind's fixed English text, or null for a kind without one.
    const char* GetMessage() const { return m_pszMessage; }

protected:
    explicit TriangulationErrorC(int Kind);

private:
    int m_Kind;
    const char* m_pszMessage;
};

class LogicalErrorC : public TriangulationErrorC
{
public:
    explicit LogicalErrorC(int Kind);
    ~LogicalErrorC() override;
};

class RuntimeErrorC : public TriangulationErrorC
{
public:
    explicit RuntimeErrorC(int Kind);
    ~RuntimeErrorC() override;
    // The write error (30006) of a job or a medium that refused the store: no fault of the
    // engine, told by the caller's box, so it leaves no assertion report.
    static RuntimeErrorC RefusedByJob();

private:
    struct UnreportedT
    {
    };
    RuntimeErrorC(int Kind, UnreportedT);
};
} // namespace TRI
