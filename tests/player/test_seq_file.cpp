// The MIDI file reader: the variable-length quantities, the header and track chunks, and reads
// that stop at the end of the data.
#include <gtest/gtest.h>

#include "player/seq_engine.hpp"
#include "player/seq_file.hpp"
#include "player_fixture.hpp"

namespace {

using namespace Tembrix;
using namespace Player_Test;

// Each byte carries seven bits, most significant group first, and a set top bit says that another
// byte follows. So 0xC0 0x80 0x00 is 0x40 shifted left by 14, which is 0x100000, and four bytes
// hold at most 28 bits.
TEST(SeqFile, ReadsVariableLengthQuantitiesOfOneToFourBytes) {
    struct Case {
        Bytes bytes;
        uint32_t value;
        bool fault;
        // Where the reader stands afterwards, checked on faults too: the overlong quantity stops
        // after four of its five bytes, and empty data leaves it at 0.
        uint32_t position;
    };
    const Case cases[] = {
        {{0x00}, 0, false, 1},
        {{0x7F}, 127, false, 1},
        {{0x81, 0x00}, 128, false, 2},
        {{0xC0, 0x80, 0x00}, 0x100000, false, 3},
        {{0xFF, 0xFF, 0xFF, 0x7F}, (1u << 28) - 1, false, 4},
        // More than four bytes: the quantity ends the track that holds it.
        {{0x81, 0x80, 0x80, 0x80, 0x00}, 0, true, 4},
        // Cut off by the end of the data.
        {{0x81}, 0, true, 1},
        {{}, 0, true, 0},
    };
    for (const Case& c : cases) {
        Seq_Load_Bytes(c.bytes);
        const uint32_t value = Seq_Read_VLQ();
        EXPECT_EQ(Seq_Read_Fault(), c.fault) << testing::PrintToString(c.bytes);
        // After a fault the returned number is not compared, so the 0 in the faulty rows is only a
        // filler.
        if (!c.fault) {
            EXPECT_EQ(value, c.value) << testing::PrintToString(c.bytes);
        }
        EXPECT_EQ(Seq_Get_Pos(), c.position) << testing::PrintToString(c.bytes);
    }
}

TEST(SeqFile, ReadsBigEndianFieldsAndStopsAtTheLimit) {
    Seq_Load_Bytes({0x12, 0x34, 0x56, 0x78, 0x9A});
    EXPECT_EQ(Seq_Read_BE16(), 0x1234);
    Seq_Set_Pos(0);
    EXPECT_EQ(Seq_Read_BE32(), 0x12345678u);
    EXPECT_FALSE(Seq_Read_Fault());
    // The 32-bit read left the position at 4 with one byte to go. That byte becomes the high half,
    // the missing low half reads as 0, and the position stops at 5 instead of moving past the
    // data.
    EXPECT_EQ(Seq_Read_BE16(), 0x9A00);
    EXPECT_TRUE(Seq_Read_Fault());
    EXPECT_EQ(Seq_Get_Pos(), 5u);
    // A limit of 2 ends reading before the data does: the byte at 1 is still returned, while the
    // next read gives 0 although 0x56 is there.
    Seq_Set_Limit(2);
    Seq_Set_Pos(1);
    EXPECT_EQ(Seq_Read_Byte(), 0x34);
    EXPECT_EQ(Seq_Read_Byte(), 0);
    EXPECT_TRUE(Seq_Read_Fault());
    Seq_Free_File();
}

TEST(SeqFile, ParsesFormatZeroAndOneAndRecordsTheTracksInFileOrder) {
    const Track one = Track().Event(0, {0x90, 60, 100}).End(480);
    const Track two = Track().End();
    Seq_Load_Bytes(Smf(1, 96, {one, two, one}));
    ASSERT_TRUE(Seq_Parse_Header());
    EXPECT_EQ(Seq_Format(), 1);
    EXPECT_EQ(Seq_Track_Count(), 3);
    EXPECT_EQ(Seq_Division(), 96);
    // A track's start is its first event byte, not its chunk: 14 bytes of header chunk, then 8 for
    // the type and length of the first track chunk.
    const uint32_t first = 14 + 8;
    EXPECT_EQ(Seq_Track(0).start, first);
    EXPECT_EQ(Seq_Track(0).length, one.Data().size());
    EXPECT_EQ(Seq_Track(1).start, first + one.Data().size() + 8);
    // Two whole tracks lie before this one, each with its own 8-byte chunk head, hence the 16 on
    // top of the first offset.
    EXPECT_EQ(Seq_Track(2).start, first + one.Data().size() + two.Data().size() + 16);

    // Loading again without freeing replaces the file, and the parse must start its track table
    // afresh: the count goes from 3 to 1.
    Seq_Load_Bytes(Smf0(one));
    ASSERT_TRUE(Seq_Parse_Header());
    EXPECT_EQ(Seq_Format(), 0);
    EXPECT_EQ(Seq_Track_Count(), 1);
    Seq_Free_File();
}

TEST(SeqFile, RefusesMalformedHeadersAndChunks) {
    const Bytes track = Chunk("MTrk", Track().End().Data());
    // All 257 chunks are really present, so the refusal can only come from the count and not from
    // a missing chunk. The list of 256 below is the largest that is accepted.
    std::vector<Bytes> many_tracks{Header(1, 257, 480)};
    for (int i = 0; i < 257; ++i) many_tracks.push_back(track);
    std::vector<Bytes> most_tracks{Header(1, 256, 480)};
    for (int i = 0; i < 256; ++i) most_tracks.push_back(track);
    Bytes short_chunk = Concat({Header(0, 1, 480), track});
    // With its last byte gone, the track chunk announces one byte more than the data holds.
    short_chunk.pop_back();
    struct Case {
        const char* what;
        Bytes file;
        bool parses;
    };
    const Case cases[] = {
        {"well formed", Concat({Header(0, 1, 480), track}), true},
        {"no tracks", Header(1, 0, 480), true},
        {"256 tracks", Concat(most_tracks), true},
        {"data after the last track", Concat({Header(0, 1, 480), track, {1, 2, 3}}), true},
        {"header length 7", Concat({Header(0, 1, 480, 7), track}), false},
        {"format 2", Concat({Header(2, 1, 480), track}), false},
        {"SMPTE division 0x8000", Concat({Header(0, 1, 0x8000), track}), false},
        {"SMPTE division 0xE728", Concat({Header(0, 1, 0xE728), track}), false},
        {"division 0", Concat({Header(0, 1, 0), track}), false},
        {"257 tracks", Concat(many_tracks), false},
        {"a chunk past the end of the data", short_chunk, false},
        {"fewer chunks than tracks", Concat({Header(1, 2, 480), track}), false},
        {"another chunk type", Concat({Header(0, 1, 480), Chunk("MTrX", Track().End().Data())}), false},
        {"a header cut short", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0}, false},
        {"a wrapped file", Chunk("RIFF", Concat({Header(0, 1, 480), track})), false},
        {"empty", Bytes{}, false},
    };
    for (const Case& c : cases) {
        Seq_Load_Bytes(c.file);
        EXPECT_EQ(Seq_Parse_Header(), c.parses) << c.what;
    }
    Seq_Free_File();
}

TEST(SeqFile, ReadsTheDeltaTimesOfATrackInsideItsChunk) {
    Seq_Load_Bytes(Smf0(Track().Event(0x81, {0x90, 60, 100}).End()));
    ASSERT_TRUE(Seq_Parse_Header());
    // A reference into the reader's own table: the position and tick set here are what
    // Seq_Read_Delta(0) works from.
    Track_Entry& track = Seq_Track(0);
    track.position = track.start;
    track.next_tick = 5;
    ASSERT_TRUE(Seq_Read_Delta(0));
    // The delta is added to the tick already there. 0x81 is 129, so 5 becomes 134, and it takes
    // the two bytes 0x81 0x01, which moves the position by 2.
    EXPECT_EQ(track.next_tick, 5u + 0x81);
    EXPECT_EQ(track.position, track.start + 2);
    track.position = track.start + track.length;
    // At the end of the chunk there is no delta to read: the call returns false and leaves the
    // position where it was.
    EXPECT_FALSE(Seq_Read_Delta(0));
    EXPECT_EQ(track.position, track.start + track.length);
    Seq_Free_File();
}

class SeqOpen : public Player_Fixture {};

TEST_F(SeqOpen, ReportsAFileThatCannotBeReadOrParsed) {
    EXPECT_FALSE(Seq_Open(scratch_ + "/missing.mid"));
    EXPECT_TRUE(hooks_.Logged("Error opening file"));
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
    // The scratch path is itself a directory, which must fail to open just as a missing file does.
    EXPECT_FALSE(Seq_Open(scratch_));
    const Bytes track = Chunk("MTrk", Track().End().Data());
    for (const Bytes& header : {Header(0, 1, 480, 7), Header(2, 1, 480), Header(0, 1, 0x8000)}) {
        // Forgets the messages of earlier rounds, so that each header has to produce its own
        // error.
        hooks_.Clear();
        EXPECT_FALSE(Seq_Open(Write(Concat({header, track}))));
        EXPECT_TRUE(hooks_.Logged("Error reading header"));
        EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
        // A file that was read but not parsed is let go again; neither its bytes nor a changed
        // state remain, so the later open of a good file starts from Free.
        EXPECT_TRUE(Seq_File_Data().empty());
    }

    const std::string good = Write(Smf0(Track().End()));
    ASSERT_TRUE(Seq_Open(good));
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Stop);
    EXPECT_EQ(Seq_File_Name(), good);
    EXPECT_EQ(hooks_.Calls("File ").back().text, "File " + good);
    // Only one file can be open at a time: a second open is refused even for the same name, until
    // Seq_Close has brought the state back to Free.
    EXPECT_FALSE(Seq_Open(good));
    EXPECT_TRUE(hooks_.Logged("MIDI Stream: Can't Open"));
    EXPECT_TRUE(Seq_Close());
    EXPECT_EQ(Seq_Get_State(), Seq_Status::Free);
    EXPECT_FALSE(Seq_Close());
    EXPECT_TRUE(hooks_.Logged("MIDI Stream: Can't Close"));
}

}  // namespace
