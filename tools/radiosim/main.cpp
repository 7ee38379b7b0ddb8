// radiosim --link PATH [--pace BAUD] [--model CODE]
//          [--silent-after BYTES] [--hang-up-after BYTES] [--silent-at PAGE] [--hang-up-at PAGE]
// Plays a radio on a pseudo-terminal reachable as PATH (a symbolic link),
// until interrupted. Name PATH as a port in the settings file:
//   [Ports]
//   1=PATH
// The failure options make it fail as a radio can, so that what the program
// says then can be tried without a relay on the cable: it falls silent for
// good or hangs up once the line has carried BYTES bytes both ways, or it
// answers no request of flash page PAGE or hangs up at the first.
#include "tools/radiosim/Radio.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
volatile std::sig_atomic_t stop = 0;
void onSignal(int) {
    stop = 1;
}

int usage() {
    std::fprintf(stderr, "usage: radiosim --link PATH [--pace BAUD] [--model CODE]\n"
                         "                [--silent-after BYTES] [--hang-up-after BYTES]\n"
                         "                [--silent-at PAGE] [--hang-up-at PAGE]\n"
                         "CODE is 0 to 255, PAGE a flash page, 0 to 63.\n");
    return 2;
}

int refused(const std::string& option, const char* takes, const char* value) {
    std::fprintf(stderr, "radiosim: %s takes %s, not \"%s\"\n", option.c_str(), takes, value);
    return usage();
}

// A whole number from lo to hi, written out in full.
std::optional<long long> number(const char* text, long long lo, long long hi) {
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || n < lo || n > hi) return std::nullopt;
    return n;
}

struct Failure {
    radiosim::Fault fault;
    long long bytes = -1; // after so many bytes, else at the page
    int page = -1;
};
} // namespace

int main(int argc, char** argv) {
    std::string path;
    int pace = 0;
    int model = 101;
    std::vector<Failure> failures;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        const bool afterBytes = arg == "--silent-after" || arg == "--hang-up-after";
        const bool atPage = arg == "--silent-at" || arg == "--hang-up-at";
        if (arg == "--link") {
            path = value;
        } else if (arg == "--pace") {
            const auto n = number(value, 0, std::numeric_limits<int>::max());
            if (!n) return refused(arg, "a speed in baud", value);
            pace = static_cast<int>(*n);
        } else if (arg == "--model") {
            const auto n = number(value, 0, 255);
            if (!n) return refused(arg, "a model code, 0 to 255", value);
            model = static_cast<int>(*n);
        } else if (afterBytes || atPage) {
            const auto n = afterBytes ? number(value, 0, 1LL << 40) : number(value, 0, 63);
            if (!n) return refused(arg, afterBytes ? "a number of bytes" : "a flash page, 0 to 63", value);
            const auto fault =
                arg.starts_with("--silent") ? radiosim::Fault::Silence : radiosim::Fault::HangUp;
            failures.push_back(afterBytes ? Failure{fault, *n} : Failure{fault, -1, static_cast<int>(*n)});
        } else {
            return usage();
        }
    }
    if (path.empty()) return usage();

    radiosim::Radio radio;
    radio.setPacing(pace);
    radio.setIdentity({0x12, 0x27, 0x15, 0x01, 0x00}, static_cast<std::uint8_t>(model));
    for (const Failure& f : failures) {
        if (f.bytes >= 0)
            radio.injectFaultAfterBytes(f.fault, f.bytes);
        else
            radio.injectFault(f.fault, -1, 0, -1, f.page);
    }
    ::unlink(path.c_str());
    if (::symlink(radio.devicePath().c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "radiosim: cannot make %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("radiosim: a radio of model %d on %s (%s)\n", model, path.c_str(),
                radio.devicePath().c_str());
    for (const Failure& f : failures) {
        const bool silent = f.fault == radiosim::Fault::Silence;
        if (f.bytes >= 0)
            std::printf("radiosim: it %s after %lld bytes\n", silent ? "falls silent" : "hangs up", f.bytes);
        else if (silent)
            std::printf("radiosim: it answers nothing for flash page %d\n", f.page);
        else
            std::printf("radiosim: it hangs up at flash page %d\n", f.page);
    }
    std::fflush(stdout);
    bool toldHangUp = false;
    while (!stop) {
        if (!toldHangUp && radio.hungUp()) {
            std::printf("radiosim: hung up as asked; end it with Ctrl+C and start it again\n");
            std::fflush(stdout);
            toldHangUp = true;
        }
        ::usleep(100'000);
    }
    ::unlink(path.c_str());
    return 0;
}
