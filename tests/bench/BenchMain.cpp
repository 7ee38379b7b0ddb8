// ./build.sh bench: every figure of the benchmark, measured in one run and
// printed in one table beside its bound; `bench_all launch window` measures
// the parts named alone (link, launch, window, flash). `bench_all --launch
// PROGRAM` is the launch measurement's own start: it stamps the steady clock
// and becomes the program.
#include "platform/ui/QtDialogs.h"
#include "tests/bench/Bench.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <unistd.h>

namespace bench {
namespace {

// Qt's notes about the offscreen platform would break up the table.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

void print(const std::vector<Row>& rows) {
    std::printf("%-58s %10s %9s\n", "figure", "measured", "bound");
    for (const Row& r : rows) {
        char value[32] = "-", bound[32];
        if (r.value >= 0)
            std::snprintf(value, sizeof value, r.unit.empty() ? "%.4f" : "%.2f %s", r.value, r.unit.c_str());
        std::snprintf(bound, sizeof bound, r.unit.empty() ? "%.2f" : "%g %s", r.bound, r.unit.c_str());
        const char* verdict = r.value < 0 ? "" : r.value <= r.bound ? "ok" : "OVER";
        std::printf("%-58s %10s %9s  %-4s %s\n", r.what.c_str(), value, bound, verdict, r.note.c_str());
    }
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--launch") == 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("start %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        ::execl(argv[2], argv[2], static_cast<char*>(nullptr));
        return 1;
    }
    bench::onXServerOrOffscreen();
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const std::filesystem::path program = self.parent_path().parent_path() / "bin" / "tavorin";
    qInstallMessageHandler(bench::quiet);
    QApplication application(argc, argv);
    platform::installQtPlatform(); // the link's waits run window events, as in the program

    // Parts named on the command line run alone, in the table's order.
    const std::vector<std::pair<std::string, std::function<std::vector<bench::Row>()>>> parts = {
        {"link", [] { return bench::LinkRows(); }},
        {"launch", [&] { return bench::LaunchRows(self.string(), program.string()); }},
        {"window", [&] { return bench::WindowAndFileRows((self.parent_path() / "bench-files").string()); }},
        {"flash", [&] { return bench::FlashGridRows(self.parent_path().string()); }}};
    std::set<std::string> asked(argv + 1, argv + argc);
    for (const auto& [name, measure] : parts) asked.erase(name);
    if (!asked.empty()) {
        std::fprintf(stderr, "usage: bench_all [link] [launch] [window] [flash]\n");
        return 2;
    }
    std::vector<bench::Row> rows;
    for (const auto& [name, measure] : parts) {
        if (argc > 1 && std::find(argv + 1, argv + argc, name) == argv + argc) continue;
        const std::vector<bench::Row> part = measure();
        rows.insert(rows.end(), part.begin(), part.end());
    }
    bench::print(rows);
    return 0;
}
