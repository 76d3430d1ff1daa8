// Forces the failures that only a broken disk or an exhausted machine would give. On Linux only.
#pragma once

#ifndef _WIN32

#include <cstddef>
#include <thread>
#include <vector>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include "harness/Expect.h"

namespace orvelline::test {

// Runs the step on a thread of its own, because a thread never gets rid of its filter.
template <class Step>
void WithFailingSystemCalls(std::initializer_list<uint32_t> calls, uint32_t error, Step step) {
    std::vector<sock_filter> filter = {{BPF_LD | BPF_W | BPF_ABS, 0, 0, offsetof(seccomp_data, nr)}};
    for (const uint32_t call : calls) {
        filter.push_back({BPF_JMP | BPF_JEQ | BPF_K, 0, 1, call});
        filter.push_back({BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ERRNO | error});
    }
    filter.push_back({BPF_RET | BPF_K, 0, 0, SECCOMP_RET_ALLOW});
    const sock_fprog program{static_cast<uint16_t>(filter.size()), filter.data()};

    std::thread([&] {
        if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
            GTEST_SKIP() << "This system cannot filter system calls.";
        }
        step();
    }).join();
}

}  // namespace orvelline::test

#endif
