#pragma once
// A chapter's file is deleted with IO::File::Delete, which its users call as well.
#include "IO_File.h"
#include "IO_StreamWriter.h"

#include <memory>
#include <vector>

namespace EXP
{
// One part of a file, written through a stream of its own. Its stream finishes (closes)
// when the chapter goes; the file stays on disk.
class ChapterC
{
public:
    explicit ChapterC(IO::StreamWriterC* poStream) : Stream(poStream) {}
    virtual ~ChapterC();
    ChapterC(const ChapterC&) = delete;
    ChapterC& operator=(const ChapterC&) = delete;
    // Called just before the chapter is appended to the first one (its stream given): a
    // chapter writes its closing records here.
    virtual void Finish(IO::StreamWriterC* /*poFirst*/) {}

    IO::StreamWriterC* Stream;
};

// The parts of one file: chapter 1 is the file itself, every later one a temporary file
// beside it. Written in any order, joined in the order they were added.
class ChaptersC
{
public:
    ChaptersC() = default;
    ~ChaptersC();
    ChaptersC(const ChaptersC&) = delete;
    ChaptersC& operator=(const ChaptersC&) = delete;

    // Takes the chapter over; one without a stream is reported and dropped.
    void Add(ChapterC* poChapter);
    // Without the check of the stream: for the writer's own further chapters.
    void AddUnchecked(ChapterC* poChapter);
    unsigned short Count() const { return static_cast<unsigned short>(m_vecChapter.size()); }
    // 1-based; false, and nothing changes, for 0 or a number above the count.
    bool SetCurrent(int nChapter);
    ChapterC* Current() const;
    // Every later chapter appended to chapter 1 and its temporary file deleted; chapter 1
    // stays open and current. True when one chapter is left.
    bool Join();

private:
    // A temporary chapter's stream closed and its file deleted.
    static void Discard(ChapterC& oChapter);

    std::vector<std::unique_ptr<ChapterC>> m_vecChapter;
    int m_nCurrent = 0;
};
} // namespace EXP
