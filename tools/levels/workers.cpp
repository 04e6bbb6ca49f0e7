/*
 * Forks worker processes, shares the tasks out among them and collects the results through one
 * pipe per worker. A child sends records of a task number followed by the result's bytes, and the
 * parent copies each record to that task's place in the results. The parent empties the pipes
 * before it waits for the children, because a child blocked on a full pipe could not exit.
 */
#include "levels/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool writeall(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = write(fd, p, size);
        if (n <= 0) return false;
        p += n, size -= static_cast<std::size_t>(n);
    }
    return true;
}

// End of input also gives false, which is how the parent's loop learns that a worker has no more
// records.
bool readall(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n, size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int workercount() {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return static_cast<int>(std::clamp(n, 1L, 32L));
}

bool runforked(int n, int workers, std::size_t size, const std::function<void(int, int, void*)>& run,
               void* results) {
    workers = std::clamp(workers, 1, std::max(n, 1));
    std::fflush(nullptr);
    std::vector<int> fds;
    std::vector<pid_t> pids;
    bool ok = true;
    for (int w = 0; w < workers; ++w) {
        int fd[2];
        if (pipe(fd) != 0) {
            ok = false;
            break;
        }
        pid_t pid = fork();
        if (pid < 0) {
            close(fd[0]), close(fd[1]);
            ok = false;
            break;
        }
        if (pid == 0) {
            close(fd[0]);
            std::string out(size, '\0');
            // With n = 7 and three workers, worker 1 runs tasks 1 and 4.
            for (int t = w; t < n; t += workers) {
                run(t, w, out.data());
                if (!writeall(fd[1], &t, sizeof t) || !writeall(fd[1], out.data(), size)) _exit(1);
            }
            _exit(0);
        }
        // The parent must drop its write end, or reading this pipe would never meet its end after
        // the worker exits.
        close(fd[1]);
        fds.push_back(fd[0]);
        pids.push_back(pid);
    }
    int got = 0;
    for (int fd : fds) {
        int t = 0;
        std::string in(size, '\0');
        while (readall(fd, &t, sizeof t)) {
            if (t < 0 || t >= n || !readall(fd, in.data(), size)) {
                ok = false;
                break;
            }
            std::memcpy(static_cast<char*>(results) + static_cast<std::size_t>(t) * size, in.data(), size);
            got += 1;
        }
        close(fd);
    }
    for (pid_t pid : pids) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }
    return ok && got == n && static_cast<int>(pids.size()) == workers;
}
