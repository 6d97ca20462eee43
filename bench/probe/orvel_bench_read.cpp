// orvel_bench_read FILE...: reads every FILE whole and writes the number of bytes read. The
// baseline of the listing benchmark: the same files read by a process started as orvel-console
// is, so that case and baseline differ only in what the process does with the bytes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    static char buffer[1 << 16];
    long long bytes = 0;
    for (int i = 1; i < argc; ++i) {
        const int fd = open(argv[i], O_RDONLY);
        if (fd < 0) return 1;
        ssize_t count;
        while ((count = read(fd, buffer, sizeof buffer)) > 0) bytes += count;
        close(fd);
        if (count < 0) return 1;
    }
    std::printf("%lld\n", bytes);
    return 0;
}
