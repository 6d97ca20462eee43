// orvel_bench_probe RESULT PROGRAM [ARGUMENT...]: runs PROGRAM with the probe's standard streams
// and environment, writes the program's peak resident memory in KiB to the file RESULT and exits
// with the program's status. The benchmark starts programs from a large process; a child spawned
// from it counts that process's memory until it execs, so the peak of a program is taken here,
// from a process that is small itself.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: orvel_bench_probe RESULT PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return 2;
    std::FILE* result = std::fopen(argv[1], "w");
    if (result == nullptr) return 2;
    std::fprintf(result, "%ld\n", usage.ru_maxrss);
    if (std::fclose(result) != 0) return 2;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
