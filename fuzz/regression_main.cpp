// The fuzz targets as regression tests, without a fuzzing engine: fuzz_regression TARGET ROOT
// [INPUT...] feeds the target's LLVMFuzzerTestOneInput once with the empty input (as libFuzzer
// starts), then with every seed that the "// Fuzz seeds:" line of ROOT/fuzz/TARGET.cpp names and
// every saved finding of ROOT/fuzz/findings/TARGET/ (or with the INPUTs given), each cut to the
// target's "// Fuzz max_len:" (65,536 bytes when it names none) as libFuzzer cuts its inputs. It
// runs in a scratch directory of its own, as tools/fuzz.sh runs a target. A target that aborts
// (its checks, a named error its reader's header does not list), crashes, lets an exception out
// or takes more than a minute on one input fails the run, and the last line of the run names the
// target and the input; each input passed is counted on success. ctest runs one such process per
// target, so that a change to a reader that breaks its target's expectations fails the tests.
#include <glob.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/regression_targets.hpp"

namespace {

namespace fs = std::filesystem;

// The most seconds one input may take (tools/fuzz.sh gives libFuzzer 25; a build without
// optimisation of the target itself is slower).
constexpr unsigned Input_Seconds = 60;
constexpr size_t Default_Max_Len = 65536;

// What the signal handlers name: the target and the input that ran when the run ended.
char Running_Target[256];
char Running_Input[4096];

void Put(const char* text) {
    const size_t length = std::strlen(text);
    ssize_t ignored = ::write(STDERR_FILENO, text, length);
    static_cast<void>(ignored);
}

void Name_The_Input(const char* how) {
    Put("fuzz regression ");
    Put(Running_Target);
    Put(": ");
    Put(how);
    Put(" on the input ");
    Put(Running_Input);
    Put("\n");
}

extern "C" void On_Fatal_Signal(int signal_number) {
    Name_The_Input(signal_number == SIGABRT ? "aborted (a check of the target failed)" : "crashed");
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
}

extern "C" void On_Alarm(int) {
    Name_The_Input("took longer than a minute");
    ::_exit(1);
}

void Copy_Into(char* buffer, size_t size, const std::string& text) {
    std::snprintf(buffer, size, "%s", text.c_str());
}

std::string Read_File(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The words after the first comment line that begins with Mark in the target's source.
std::vector<std::string> Marked_Words(const std::string& source, const std::string& mark) {
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(mark, 0) != 0) continue;
        std::istringstream words(line.substr(mark.size()));
        std::vector<std::string> found;
        for (std::string word; words >> word;) found.push_back(word);
        return found;
    }
    return {};
}

// The regular files directly in a folder, in name order.
std::vector<std::string> Files_In(const fs::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file(error)) files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// The files that a seed entry names: a folder (its files), a file, or a pattern of either.
std::vector<std::string> Seed_Files(const std::string& root, const std::string& entry) {
    std::vector<std::string> files;
    glob_t matches{};
    if (::glob((root + "/" + entry).c_str(), 0, nullptr, &matches) == 0) {
        for (size_t i = 0; i < matches.gl_pathc; ++i) {
            const fs::path path = matches.gl_pathv[i];
            std::error_code error;
            if (fs::is_directory(path, error)) {
                const std::vector<std::string> inside = Files_In(path);
                files.insert(files.end(), inside.begin(), inside.end());
            } else if (fs::is_regular_file(path, error)) {
                files.push_back(path.string());
            }
        }
    }
    ::globfree(&matches);
    return files;
}

const Fuzz_Regression::Target* Find_Target(const std::string& name) {
    for (size_t i = 0; i < Fuzz_Regression::Target_Count; ++i)
        if (name == Fuzz_Regression::Targets[i].Name) return &Fuzz_Regression::Targets[i];
    return nullptr;
}

// Runs one input; false (after saying why) when the target let an exception out.
bool Run_Input(const Fuzz_Regression::Target& target, const std::string& shown, std::string bytes, size_t max_len) {
    Copy_Into(Running_Input, sizeof Running_Input, shown);
    if (bytes.size() > max_len) bytes.resize(max_len);
    // The input in a block of its own size, so that a read beyond it is the address checker's
    // finding in a sanitizer's build.
    std::vector<uint8_t> data(bytes.begin(), bytes.end());
    static uint8_t none = 0;  // the empty input, at an address as libFuzzer gives it
    ::alarm(Input_Seconds);
    try {
        target.Entry(data.empty() ? &none : data.data(), data.size());
    } catch (const std::exception& e) {
        ::alarm(0);
        Name_The_Input((std::string("let an exception out (") + e.what() + ")").c_str());
        return false;
    } catch (...) {
        ::alarm(0);
        Name_The_Input("let an exception out");
        return false;
    }
    ::alarm(0);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_regression TARGET ROOT [INPUT...]\n");
        return 2;
    }
    const std::string name = argv[1];
    const std::string root = fs::absolute(argv[2]).lexically_normal().string();
    const Fuzz_Regression::Target* target = Find_Target(name);
    if (target == nullptr) {
        std::fprintf(stderr, "fuzz regression: no target %s; the targets:", name.c_str());
        for (size_t i = 0; i < Fuzz_Regression::Target_Count; ++i) std::fprintf(stderr, " %s", Fuzz_Regression::Targets[i].Name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    bool read = false;
    const std::string source = Read_File(root + "/fuzz/" + name + ".cpp", read);
    if (!read) {
        std::fprintf(stderr, "fuzz regression %s: its source %s/fuzz/%s.cpp cannot be read\n", name.c_str(), root.c_str(), name.c_str());
        return 2;
    }
    size_t max_len = Default_Max_Len;
    if (const std::vector<std::string> len = Marked_Words(source, "// Fuzz max_len:"); !len.empty())
        max_len = std::strtoul(len.front().c_str(), nullptr, 10);

    std::vector<std::string> seeds, findings;
    if (argc > 3) {
        for (int i = 3; i < argc; ++i) seeds.push_back(fs::absolute(argv[i]).string());
    } else {
        for (const std::string& entry : Marked_Words(source, "// Fuzz seeds:")) {
            const std::vector<std::string> files = Seed_Files(root, entry);
            seeds.insert(seeds.end(), files.begin(), files.end());
        }
        findings = Files_In(fs::path(root) / "fuzz" / "findings" / name);
    }

    Copy_Into(Running_Target, sizeof Running_Target, name);
    for (int signal_number : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(signal_number, On_Fatal_Signal);
    ::signal(SIGALRM, On_Alarm);

    // A scratch directory of the run's own: targets that write files write them there.
    std::string scratch = (fs::temp_directory_path() / "orvel-fuzz-regression-XXXXXX").string();
    if (::mkdtemp(scratch.data()) == nullptr || ::chdir(scratch.c_str()) != 0) {
        std::fprintf(stderr, "fuzz regression %s: no scratch directory: %s\n", name.c_str(), std::strerror(errno));
        return 2;
    }

    size_t passed = 0;
    bool ok = Run_Input(*target, "(the empty input)", {}, max_len);
    passed += ok ? 1 : 0;
    for (const std::vector<std::string>* list : {&seeds, &findings}) {
        for (const std::string& path : *list) {
            if (!ok) break;
            bool readable = false;
            const std::string bytes = Read_File(path, readable);
            if (!readable) {
                std::fprintf(stderr, "fuzz regression %s: the input %s cannot be read\n", name.c_str(), path.c_str());
                ok = false;
                break;
            }
            ok = Run_Input(*target, path, bytes, max_len);
            passed += ok ? 1 : 0;
        }
    }
    std::error_code ignored;
    fs::current_path(root, ignored);
    fs::remove_all(scratch, ignored);
    if (!ok) return 1;
    std::printf("fuzz regression %s: %zu inputs (the empty one, %zu seeds, %zu findings) ran without a finding\n",
                name.c_str(), passed, seeds.size(), findings.size());
    return 0;
}
