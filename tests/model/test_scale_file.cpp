#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "foundation/safe_file.hpp"
#include "model/scale_file.hpp"
#include "support/error_matchers.hpp"
#include "support/pitch_print.hpp"
#include "support/temporary_directory.hpp"
#include "orvel_build_paths.h"

using namespace Scale_Bounded;
using Persist_Exceptions::INVALID_FILE_DATA;
using Persist_Exceptions::OPEN_ERROR;
using Pitches::From_Fraction;
using Pitches::Pitch;

namespace {

namespace AEAB = Array_Editable_Attributed_Bounded;

Pitch Q(int32_t n, int32_t d = 1) { return From_Fraction(n, d); }
Pitch Cents(double c) { return Pitches::From_Octaves(c / 1200.0); }

std::string Fixture(const std::string& name) { return std::string(ORVEL_TEST_DATA_DIR) + "/scales/" + name; }
std::string Template_Point(int n, const char* instance = "scale_bounded:321") {
    return "array_editable_attributed_bounded:" + std::to_string(n) + " instantiated at " + instance;
}
const std::string Save_Point_182 =
    "array_editable_attributed_bounded:182 instantiated at scale_bounded:368 instantiated at scale_bounded:394";

Scale Make(std::vector<Pitch> pitches, int32_t max = 1200) {
    Scale s(max);
    for (const Pitch& p : pitches) Append(s, p);
    return s;
}

// A description buffer of 200 characters.
Text Buffer() { return Text(std::string(200, ' ')); }

// Loads Name into a new scale of capacity Max; returns it with its description.
struct Loaded {
    Scale scale;
    std::string description;
};
Loaded Load_File(const std::string& name, int32_t max = 1200) {
    Loaded result{Scale(max), ""};
    Text desc = Buffer();
    const int last = Load(name, result.scale, desc);
    result.description = desc.chars.substr(0, static_cast<size_t>(last));
    return result;
}

std::vector<std::string> Images(const Scale& s) {
    std::vector<std::string> images;
    for (int32_t d = 0; d <= s.Count(); ++d) images.push_back(Pitches::Image(Pitch_Of(s, d), false, 5));
    return images;
}

}  // namespace

TEST(ScaleFile, WriterIsByteExact) {
    Temporary_Directory dir;
    const Scale major = Make({Q(9, 8), Q(5, 4), Q(4, 3), Q(3, 2), Q(5, 3), Q(15, 8), Q(2)});
    Save(major, dir.File("major"), "Just major scale");
    EXPECT_EQ(dir.Read("major.orv"), "! major.orv\n!\nJust major scale\n 7\n!\n 9/8\n 5/4\n 4/3\n 3/2\n 5/3\n 15/8\n 2/1\n");

    const Scale real = Make({Cents(701.955), Cents(-100.0), Q(2)});
    Save(real, dir.File("real.orv"), "");
    EXPECT_EQ(dir.Read("real.orv"), "! real.orv\n!\n\n 3\n!\n 701.95500\n-100.00000\n 2/1\n");

    Save(Scale(10), dir.File("empty"), "Nothing");
    EXPECT_EQ(dir.Read("empty.orv"), "! empty.orv\n!\nNothing\n 0\n!\n");

    // The fixture was written in the same form.
    const Loaded fixture = Load_File(Fixture("just_major.orv"));
    Save(fixture.scale, dir.File("just_major.orv"), fixture.description);
    EXPECT_EQ(dir.Read("just_major.orv"), [] {
        std::ifstream in(Fixture("just_major.orv"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }());
}

TEST(ScaleFile, SaveAndLoadRoundTrip) {
    Temporary_Directory dir;
    Scale s = Make({Q(16, 15), Q(9, 8), Cents(315.641287), Q(5, 4), Cents(498.04499), Q(2147483647, 1073741824),
                    Q(3, 2), Cents(813.686286), Q(5, 3), Cents(1017.596288), Q(15, 8), Q(2)});
    Rotate(s, 3);  // the file holds the rotated scale, normalized
    const std::string description(250, 'd');  // only the first 200 characters are kept
    Save(s, dir.File("round"), description);
    EXPECT_EQ(s.Shift(), 3);  // the saved scale keeps its stored form

    const Loaded back = Load_File(dir.File("round"));
    EXPECT_EQ(back.description, std::string(200, 'd'));
    ASSERT_EQ(back.scale.Count(), 12);
    EXPECT_EQ(back.scale.Shift(), 0);
    EXPECT_TRUE(Pitches::Identical(back.scale.Stored(0), Pitches::Unison));
    Scale plain(12);
    Copy(s, plain);
    Normalize(plain);
    for (int32_t d = 0; d <= 12; ++d) {
        const Pitch original = plain.Stored(d);
        EXPECT_NEAR(Pitches::Log2_Of(original), Pitches::Log2_Of(Pitch_Of(s, d)), 1e-12) << d;
        const Pitch loaded = Pitch_Of(back.scale, d);
        EXPECT_EQ(loaded.Is_Rational(), original.Is_Rational()) << d;
        if (original.Is_Rational())
            EXPECT_TRUE(Pitches::Identical(loaded, original)) << d;
        else
            EXPECT_NEAR(Pitches::Log2_Of(loaded) * 1200.0, Pitches::Log2_Of(original) * 1200.0, 0.5e-5) << d;
    }
}

TEST(ScaleFile, DescriptionsThatBeginWithTheCommentCharacterLoadBack) {
    Temporary_Directory dir;
    const Scale s = Make({Q(3, 2), Q(2)});
    struct Case { const char* description; const char* loaded; };
    const Case cases[] = {
        {"!not a comment", " !not a comment"}, {" ! one blank", " ! one blank"}, {"!!", " !!"},
        {"plain ! text", "plain ! text"},      {" leading blank", " leading blank"},
    };
    for (const Case& c : cases) {
        Save(s, dir.File("d.orv"), c.description);
        EXPECT_EQ(Load_File(dir.File("d.orv")).description, c.loaded);
        // Saving what was loaded writes the same file again.
        const std::string first = dir.Read("d.orv");
        Save(s, dir.File("d.orv"), c.loaded);
        EXPECT_EQ(dir.Read("d.orv"), first);
    }
    Save(s, dir.File("d.orv"), "!x");
    EXPECT_EQ(dir.Read("d.orv"), "! d.orv\n!\n !x\n 2\n!\n 3/2\n 2/1\n");
}

TEST(ScaleFile, PitchesWithoutAnImageAreRefused) {
    Temporary_Directory dir;
    const Scale zero = Make({Pitch::Make_Real(0.0), Q(2)});
    EXPECT_ORVEL_ERROR(Save(zero, dir.File("zero"), ""), INVALID_FILE_DATA, "scale_bounded:375");
    EXPECT_FALSE(std::filesystem::exists(dir.File("zero.orv")));
    // Nor is the exact zero written, which has an image: no file with it loads.
    EXPECT_ORVEL_ERROR(Save(Make({Q(0), Q(2)}), dir.File("exact_zero"), ""), INVALID_FILE_DATA, "scale_bounded:375");
    EXPECT_FALSE(std::filesystem::exists(dir.File("exact_zero.orv")));
}

TEST(ScaleFile, SaveReplacesThroughATemporaryFile) {
    Temporary_Directory dir;
    const std::string old_content = "! keep.orv\n!\nold\n 1\n!\n 2/1\n";
    dir.Write("keep.orv", old_content);
    ::chmod(dir.File("keep.orv").c_str(), 0640);
    Save(Make({Q(3)}), dir.File("keep"), "new");
    EXPECT_EQ(dir.Read("keep.orv"), "! keep.orv\n!\nnew\n 1\n!\n 3/1\n");
    struct stat info;
    ASSERT_EQ(::stat(dir.File("keep.orv").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);

    // A link is followed: the file it names is replaced, the link stays.
    std::filesystem::create_symlink(dir.File("keep.orv"), dir.File("link.orv"));
    Save(Make({Q(5)}), dir.File("link.orv"), "through the link");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.orv")));
    EXPECT_EQ(dir.Read("keep.orv"), "! link.orv\n!\nthrough the link\n 1\n!\n 5/1\n");

    // A file that cannot be written in place is not replaced.
    if (::geteuid() != 0) {
        ::chmod(dir.File("keep.orv").c_str(), 0440);
        EXPECT_ORVEL_ERROR(Save(Make({Q(7)}), dir.File("keep"), "refused"), OPEN_ERROR, Save_Point_182);
        EXPECT_EQ(dir.Read("keep.orv"), "! link.orv\n!\nthrough the link\n 1\n!\n 5/1\n");
    }
}

TEST(ScaleFile, SaveErrors) {
    Temporary_Directory dir;
    const Scale s = Make({Q(2)});
    EXPECT_ORVEL_ERROR(Save(s, "", "x"), OPEN_ERROR, "scale_bounded:380 instantiated at scale_bounded:394");
    EXPECT_ORVEL_ERROR(Save(s, dir.File("missing/dir/x"), "x"), OPEN_ERROR, Save_Point_182);
    // A name that would have to be cut is refused rather than cut into another name, and the
    // refusal says that the name is too long.
    const std::string long_name = dir.File(std::string(300 - dir.Path().string().size(), 'n'));
    EXPECT_ORVEL_ERROR(Save(s, long_name, "x"), Safe_File::Name_Too_Long, long_name + ".orv");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 0);
    EXPECT_ORVEL_ERROR(Save_Asking(s, "", "x", {}, "scale_callbacks:3619"), OPEN_ERROR,
                       "scale_bounded:380 instantiated at scale_callbacks:3619");
}

TEST(ScaleFile, TheHookDecidesAboutAnExistingFile) {
    Temporary_Directory dir;
    dir.Write("taken.txt", "old");
    std::vector<std::string> asked;
    auto answer = [&](AEAB::Existing_File_Choice::Action action, std::string other = "") {
        return [&asked, action, other](const std::string& name) {
            asked.push_back(name);
            return AEAB::Existing_File_Choice{action, other};
        };
    };
    const Scale s = Make({Q(2)});
    Save_Asking(s, dir.File("taken.txt"), "x", answer(AEAB::Existing_File_Choice::Action::Cancel), "here:1");
    EXPECT_EQ(dir.Read("taken.txt"), "old");
    Save_Asking(s, dir.File("taken.txt"), "x", answer(AEAB::Existing_File_Choice::Action::Other_Name, dir.File("free")),
                "here:1");
    EXPECT_EQ(dir.Read("taken.txt"), "old");
    EXPECT_EQ(dir.Read("free.txt"), "! free.txt\n!\nx\n 1\n!\n 2/1\n");
    EXPECT_EQ(asked, (std::vector<std::string>{dir.File("taken.txt"), dir.File("taken.txt")}));
    Save_Asking(s, dir.File("taken.txt"), "y", answer(AEAB::Existing_File_Choice::Action::Replace), "here:1");
    EXPECT_EQ(dir.Read("taken.txt"), "! taken.txt\n!\ny\n 1\n!\n 2/1\n");
}

TEST(ScaleFile, LenientReader) {
    const Loaded lenient = Load_File(Fixture("lenient.orv"));
    EXPECT_EQ(lenient.description, "A lenient scale file");
    EXPECT_EQ(Images(lenient.scale),
              (std::vector<std::string>{" 1/1", " 9/8", " 386.31371", " 3/2", " 1.50000", " 2/1"}));

    const Loaded odd = Load_File(Fixture("odd_pitches.orv"));
    EXPECT_EQ(odd.description, " !a description that begins with a blank");
    EXPECT_FALSE(odd.scale.Stored(1).Is_Rational());
    EXPECT_LT(odd.scale.Stored(1).Ratio(), 1.0);
    EXPECT_TRUE(Pitches::Identical(odd.scale.Stored(2), Q(1, 2)));
    EXPECT_TRUE(Pitches::Identical(odd.scale.Stored(3), Q(5, 4)));

    const Loaded empty = Load_File(Fixture("empty.orv"));
    EXPECT_EQ(empty.scale.Count(), 0);
    EXPECT_EQ(empty.description, "");

    // Pitch lines beyond the capacity are not read.
    const Loaded twelve = Load_File(Fixture("beyond_count.orv"), 12);
    EXPECT_EQ(twelve.scale.Count(), 12);
    EXPECT_TRUE(Pitches::Identical(Period(twelve.scale), Q(2)));
}

TEST(ScaleFile, ReaderRefusals) {
    struct Case { const char* fixture; const char* message; };
    const Case cases[] = {
        {"more_pitches.orv", "scale_bounded:353"},
        {"fewer_pitches.orv", "scale_bounded:353"},
        {"beyond_count.orv", "scale_bounded:353"},  // capacity 1200: fourteen lines for twelve
    };
    for (const Case& c : cases) {
        Scale s = Make({Q(3, 2), Q(2)});
        Text desc = Buffer();
        SCOPED_TRACE(c.fixture);
        EXPECT_ORVEL_ERROR(Load(Fixture(c.fixture), s, desc), INVALID_FILE_DATA, c.message);
        EXPECT_EQ(Images(s), (std::vector<std::string>{" 1/1", " 3/2", " 2/1"}));  // unchanged
        EXPECT_EQ(desc.chars, std::string(200, ' '));
    }
    Scale s(1200);
    Text desc = Buffer();
    EXPECT_ORVEL_ERROR(Load(Fixture("count_comment.orv"), s, desc), INVALID_FILE_DATA, Template_Point(129));
    EXPECT_ORVEL_ERROR(Load(Fixture("blank_first.orv"), s, desc), INVALID_FILE_DATA, Template_Point(129));
    EXPECT_ORVEL_ERROR(Load(Fixture("negative.orv"), s, desc), INVALID_FILE_DATA, Template_Point(95));
    // Pitches that could not be written back: a vector that makes a real zero, a real ratio zero.
    EXPECT_ORVEL_ERROR(Load(Fixture("bad/smallest_exponent.orv"), s, desc), INVALID_FILE_DATA, Template_Point(95));
    EXPECT_ORVEL_ERROR(Load(Fixture("bad/real_zero.orv"), s, desc), INVALID_FILE_DATA, Template_Point(95));
    // The exact ratio 0 has no size either, written as a number or as a fraction.
    EXPECT_ORVEL_ERROR(Load(Fixture("bad/zero_ratio.orv"), s, desc), INVALID_FILE_DATA, Template_Point(95));
    EXPECT_ORVEL_ERROR(Load(Fixture("bad/zero_fraction.orv"), s, desc), INVALID_FILE_DATA, Template_Point(95));
    EXPECT_ORVEL_ERROR(Load(Fixture("nowhere"), s, desc), OPEN_ERROR, Template_Point(119));
    EXPECT_ORVEL_ERROR(Load("", s, desc), OPEN_ERROR, "scale_bounded:359");
    Temporary_Directory folder;
    std::filesystem::create_directory(folder.Path() / "folder.orv");
    EXPECT_ORVEL_ERROR(Load(folder.File("folder.orv"), s, desc), OPEN_ERROR, "scale_bounded:359");  // cannot be read

    Temporary_Directory dir;
    dir.Write("big.orv", "!\n!\ntoo many\n 1201\n!\n");
    EXPECT_ORVEL_ERROR(Load(dir.File("big"), s, desc), OVERFLOW, "scale_bounded:343");
    dir.Write("short.orv", "! only a description\nx\n");
    EXPECT_ORVEL_ERROR(Load(dir.File("short"), s, desc), INVALID_FILE_DATA, Template_Point(129));
    dir.Write("negative_count.orv", "x\n -1\n");
    EXPECT_ORVEL_ERROR(Load(dir.File("negative_count"), s, desc), INVALID_FILE_DATA, Template_Point(129));
    // A line that begins with a blank is no comment: among the pitches it is a pitch line.
    dir.Write("blank_bang.orv", "x\n 1\n ! not a comment\n");
    EXPECT_ORVEL_ERROR(Load(dir.File("blank_bang"), s, desc), INVALID_FILE_DATA, Template_Point(95));
    // A line longer than 256 characters is read in pieces: here the rest becomes the count line.
    dir.Write("long.orv", std::string(300, 'x') + "\n 1\n!\n 2/1\n");
    EXPECT_ORVEL_ERROR(Load(dir.File("long"), s, desc), INVALID_FILE_DATA, Template_Point(129));
    // Based and underscored counts are integers.
    dir.Write("based.orv", "x\n 2#11#\n3/2\n 1_0/8\n2\n");
    EXPECT_EQ(Load_File(dir.File("based")).scale.Count(), 3);
}

// A named pipe gives its bytes once: a reader that opened the file a second time would wait for
// a second writer, and here get an empty file from it.
TEST(ScaleFile, AFileIsReadOnce) {
    Temporary_Directory dir;
    const std::string fifo = dir.File("piped.orv");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string content = "! piped.orv\n!\nFrom a pipe\n 3\n!\n 5/4\n 3/2\n 2/1\n";
    std::thread writer([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        if (fd < 0) return;
        const ssize_t written = write(fd, content.data(), content.size());
        (void)written;
        close(fd);
    });
    std::atomic<bool> loaded{false};
    std::thread second_writer([&] {
        writer.join();
        // Answers a second opening with the end of the file; the first has its bytes already.
        for (int tries = 0; tries < 200 && !loaded; ++tries) {
            const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    Scale s(1200);
    Text desc = Buffer();
    try {
        const int last = Load(fifo, s, desc);
        EXPECT_EQ(desc.chars.substr(0, static_cast<size_t>(last)), "From a pipe");
    } catch (const Orvel_Error& e) {
        ADD_FAILURE() << e.Message();
    }
    loaded = true;
    second_writer.join();
    EXPECT_EQ(Images(s), (std::vector<std::string>{" 1/1", " 5/4", " 3/2", " 2/1"}));
}

TEST(ScaleFile, ContentInMemoryReadsAsTheFileWould) {
    // Every fixture, read from its bytes, gives what the file gives: the same scale and
    // description, or the same refusal.
    for (const char* name : {"lenient.orv", "odd_pitches.orv", "empty.orv", "just_major.orv", "more_pitches.orv",
                             "count_comment.orv", "negative.orv"}) {
        SCOPED_TRACE(name);
        std::ifstream in(Fixture(name), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Scale from_file(1200), from_text(1200);
        Text file_desc = Buffer(), text_desc = Buffer();
        std::string file_failure, text_failure;
        try {
            Load(Fixture(name), from_file, file_desc);
        } catch (const Orvel_Error& e) {
            file_failure = e.Full_Name() + " " + e.Message();
        }
        try {
            Load_Text(content, from_text, text_desc);
        } catch (const Orvel_Error& e) {
            text_failure = e.Full_Name() + " " + e.Message();
        }
        EXPECT_EQ(text_failure, file_failure);
        EXPECT_EQ(Images(from_text), Images(from_file));
        EXPECT_EQ(text_desc.chars, file_desc.chars);
    }
    Scale s(4);
    Text desc = Buffer();
    EXPECT_ORVEL_ERROR(Load_Text("x\n 5\n", s, desc), OVERFLOW, "scale_bounded:343");
}

// Every layout of pitch lines reads alike from a file and from memory: plain lines, which the
// reader takes where they lie, among comments, empty and blank lines, CR LF line ends, lines cut
// into pieces, lines for the general readers, and a count at or below the capacity.
TEST(ScaleFile, PitchLinesInEveryLayoutReadAlikeFromAFileAndFromMemory) {
    struct Case {
        std::string content;
        int32_t capacity;
        std::vector<std::string> images;  // of degrees 0 .. Count, when it loads
        std::string failure;              // else the error's message
    };
    const std::vector<std::string> fifth = {" 1/1", " 3/2", " 2/1"};
    const std::vector<std::string> before = {" 1/1", " 5/4", " 2/1"};  // a scale that a failure leaves
    const Case cases[] = {
        {"! a\r\n!\r\nCR LF\r\n 3\r\n!\r\n 9/8\r\n 701.95500\r\n 2/1\r\n", 1200,
         {" 1/1", " 9/8", " 701.95500", " 2/1"}, ""},
        {"x\n 2\n\n!\n   \n\t\n 3/2 ! fifth\n\n2/1", 1200, fifth, ""},
        {"x\n 2\n 3/2" + std::string(300, ' ') + "\n 2/1\n", 1200, fifth, ""},
        {"x\n 2\n 3/2\n 1234567890/617283945\n", 1200, fifth, ""},
        {"x\n 2\n 3/2\r\r\n 2/1 \r\n", 1200, fifth, ""},
        {"x\n 2\n 3/2\n 2/1\n 5/4\n", 2, fifth, ""},  // the line after a full scale is not read
        {"x\n 2\n 3/2\n 2/1\n 5/4\n", 3, {}, "scale_bounded:353"},
        // Two pieces: the second, of zeros alone, is the ratio 0.
        {"x\n 1\n 1." + std::string(300, '0') + "\n", 1200, {}, Template_Point(95)},
        {"x\n 1\n 2000000.0\n", 1200, {}, Template_Point(95)},
        {"x\n 1\n 3/0\n", 1200, {}, Template_Point(95)},
        // A value that runs on into other characters is no pitch line; a blank makes the rest a
        // comment.
        {"x\n 2\n 3/2\n 2/1x\n", 1200, {}, Template_Point(95)},
        {"x\n 2\n 701,955\n 1200,0\n", 1200, {}, Template_Point(95)},
        {"x\n 2\n 701.955 fifth\n 1200.0 cents\n", 1200, {" 1/1", " 701.95500", " 1200.00000"}, ""},
        {"x\n 3\n 3/2\n 2/1\n", 1200, {}, "scale_bounded:353"},
    };
    Temporary_Directory dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        dir.Write("layout.orv", c.content);
        for (const bool in_memory : {false, true}) {
            Scale s = Make({Q(5, 4), Q(2)}, c.capacity);
            Text desc = Buffer();
            std::string failure;
            try {
                if (in_memory) {
                    Load_Text(c.content, s, desc);
                } else {
                    Load(dir.File("layout"), s, desc);
                }
            } catch (const Orvel_Error& e) {
                failure = e.Message();
            }
            EXPECT_EQ(failure, c.failure);
            EXPECT_EQ(Images(s), c.failure.empty() ? c.images : before);
        }
    }
    // Scales read in a row, a larger one first: each holds its own degrees only.
    Scale s(1200);
    Text desc = Buffer();
    dir.Write("large.orv", "x\n 5\n 9/8\n 5/4\n 4/3\n 3/2\n 2/1\n");
    dir.Write("small.orv", "x\n 2\n 3/2\n 2/1\n");
    Load(dir.File("large"), s, desc);
    Load(dir.File("small"), s, desc);
    EXPECT_EQ(Images(s), fifth);
    EXPECT_EQ(Pitch_Of(s, 3).Ratio(), 3.0);
}

// A long file, whose lines cross the ends of the reader's blocks, reads from a file as from
// memory, every degree the pitch that Pitches::Value gives its line: runs of plain lines broken
// by comments, empty lines, CR LF ends and lines for the general readers.
TEST(ScaleFile, ALongFileReadsEveryDegreeAsValueReadsItsLine) {
    std::mt19937 random(29);
    std::uniform_int_distribution<int> digits(1, 6), kind(0, 19);
    std::string body;
    std::vector<std::string> texts;
    for (int n = 0; n < 3000; ++n) {
        const int k = kind(random);
        if (k == 0) {
            body += "! a comment\n";
            continue;
        }
        if (k == 1) {
            body += "\n";
            continue;
        }
        // Terms of 1 to 999 for ratios, up to 999999 cents.
        auto number = [&] { return std::to_string(1 + std::uniform_int_distribution<int>(0, 999998)(random) % (k < 10 ? 999 : 999999)); };
        std::string text = k < 10 ? " " + number() + "/" + number()
                                  : " " + number() + "." + std::string(static_cast<size_t>(digits(random)), '7');
        if (k == 19) text += " ! with a remark";  // for the general readers
        texts.push_back(text);
        body += text + (k % 3 == 0 ? "\r\n" : "\n");
    }
    const std::string content = "! long.orv\n!\nLong\n " + std::to_string(texts.size()) + "\n!\n" + body;
    ASSERT_GT(content.size(), 3 * 8192u);
    Temporary_Directory dir;
    dir.Write("long.orv", content);
    Scale from_file(4000), from_text(4000);
    Text desc = Buffer();
    Load(dir.File("long"), from_file, desc);
    Load_Text(content, from_text, desc);
    ASSERT_EQ(from_file.Count(), static_cast<int32_t>(texts.size()));
    ASSERT_EQ(from_text.Count(), from_file.Count());
    for (int32_t d = 1; d <= from_file.Count(); ++d) {
        const Pitch expected = Pitches::Value(Text_View(texts[static_cast<size_t>(d - 1)]));
        ASSERT_TRUE(Pitches::Identical(from_file.Stored(d), expected)) << texts[static_cast<size_t>(d - 1)];
        ASSERT_TRUE(Pitches::Identical(from_text.Stored(d), expected)) << texts[static_cast<size_t>(d - 1)];
    }
}

TEST(ScaleFile, NamesAndInfo) {
    struct Case { const char* name; const char* full; };
    const Case cases[] = {
        {"major", "major.orv"},           {"major.", "major.orv"},       {"major.txt", "major.txt"},
        {"dir.old/major", "dir.old/major.orv"}, {"a/b.c/d.e", "a/b.c/d.e"}, {"MAJOR.ORV", "MAJOR.ORV"},
        {".", ".orv"},                    {"/", "/.orv"},                {"a.b/", "a.b/.orv"},
        {"dir/.", "dir/.orv"},            {".hidden", ".hidden"},        {"dir/.hidden", "dir/.hidden"},
        {"a.b.c", "a.b.c"},               {"a.b.", "a.b.orv"},           {"x./y", "x./y.orv"},
    };
    for (const Case& c : cases) EXPECT_EQ(Psc::Full_File_Name(c.name, "orv"), c.full) << c.name;
    EXPECT_EQ(Psc::Full_File_Name("major", ""), "major");
    EXPECT_ORVEL_ERROR(Psc::Full_File_Name("", "orv"), Psc::WRONG_NAME,
                       "array_editable_attributed_bounded:218 instantiated at scale_bounded:321");

    Temporary_Directory dir;
    Save(Make({Q(3, 2), Q(2)}), dir.File("major"), "Two notes");
    EXPECT_EQ(Load_File(dir.File("major")).scale.Count(), 2);
    Text desc = Buffer();
    const Info info = Read_Info(dir.File("major.orv"), desc);
    EXPECT_EQ(info.Count, 2);
    EXPECT_EQ(info.Last, 9);
    EXPECT_EQ(desc.chars.substr(0, 9), "Two notes");
    EXPECT_ORVEL_ERROR(Read_Info(dir.File("major"), desc), OPEN_ERROR, Template_Point(119));
    // The pitch lines are not read: a file with broken pitches still gives its header.
    const Info broken = Read_Info(Fixture("negative.orv"), desc);
    EXPECT_EQ(broken.Count, 2);
    // The description is cut to the buffer.
    Text small(std::string(4, ' '), 7);
    EXPECT_EQ(Read_Info(dir.File("major.orv"), small).Last, 10);
    EXPECT_EQ(small.chars, "Two ");
    EXPECT_EQ(Psc::Item_Image(Cents(100.0)), " 100.00000");
    Scale_File_Attributes attributes;
    attributes.Length = 12;
    EXPECT_EQ(Psc::Attribute_Image(attributes, Scale_File_Attributes::LENGTH), " 12");
}
