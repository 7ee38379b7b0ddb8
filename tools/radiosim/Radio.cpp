#include "tools/radiosim/Radio.h"

#include "platform/SerialPort.h"
#include "tools/radiosim/Device.h"
#include "tools/radiosim/Line.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <limits>
#include <poll.h>
#include <stdexcept>

namespace radiosim {
namespace {

std::int64_t nowUs() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

struct FaultRule {
    Fault fault;
    int command;
    int from;
    int count;
    int page;
    std::int64_t atByte = -1; // a rule of the line: strikes when `carried` reaches it
    int seen = 0;
};

} // namespace

struct Radio::Impl {
    std::unique_ptr<Line> line = std::make_unique<Line>(); // null once hung up
    // The line hung up, kept so that its path is no other test's line until
    // the radio is plugged in again (the program may still be told to open it).
    std::unique_ptr<Line> pulled;
    std::string path = line->devicePath();
    const bool driven;
    mutable std::mutex mutex;
    std::thread thread;
    std::atomic<bool> stopping{false};

    // Guarded by mutex.
    Device device;
    int baud = 0;
    bool pacedRequests = false;
    std::vector<FaultRule> faults;
    std::int64_t carried = 0; // bytes heard and sent
    bool silent = false;      // fallen silent for good
    ReplyEdit edit;
    std::vector<Request> log;

    // The serving thread's own (a driven radio's: the driver's).
    std::int64_t now = 0; // the time of the step being run
    Bytes buf;
    std::uint64_t recent = 0; // the last six bytes received, the latest lowest
    std::deque<std::pair<std::uint8_t, std::int64_t>> in, out; // byte, time due
    std::int64_t inLineFree = 0, outLineFree = 0;
    std::uint64_t writesSeen = ~std::uint64_t{0}; // the ports' writes at the last look

    explicit Impl(bool driven) : driven(driven) {
        if (!driven) thread = std::thread([this] { serve(); });
    }
    ~Impl() {
        stopping = true;
        if (thread.joinable()) thread.join();
    }

    std::int64_t byteUs() const { return baud > 0 ? (11'000'000LL + baud - 1) / baud : 0; }

    void serve() {
        while (!stopping) {
            runTo(nowUs());
            std::int64_t wake = nowUs() + 5000;
            if (auto due = nextDue()) wake = std::min(wake, *due);
            int fd = -1;
            {
                std::lock_guard lock(mutex);
                if (line) fd = line->fd();
            }
            pollfd p{fd, POLLIN, 0};
            const std::int64_t waitUs = std::max<std::int64_t>(0, wake - nowUs());
            timespec ts{static_cast<time_t>(waitUs / 1'000'000),
                        static_cast<long>(waitUs % 1'000'000) * 1000};
            ::ppoll(&p, 1, &ts, nullptr);
        }
    }

    void runTo(std::int64_t t) {
        std::lock_guard lock(mutex);
        now = std::max(now, t);
        if (!line) return;
        const std::int64_t step = pacedRequests ? byteUs() : 0;
        const Bytes came = newBytes();
        if (step == 0 && in.empty()) {
            // Unpaced, every byte is heard as it comes.
            for (std::size_t i = 0; line && i < came.size(); ++i) hear(came[i]); // may hang up
            if (line) deliver();
            return;
        }
        for (std::uint8_t b : came) {
            // A paced byte arrives when the line has carried it.
            inLineFree = step ? std::max(inLineFree, now) + step : now;
            in.emplace_back(b, inLineFree);
        }
        while (line && !in.empty() && in.front().second <= now) {
            const std::uint8_t b = in.front().first;
            in.pop_front();
            hear(b); // may hang up, which empties `in`
        }
        if (line) deliver();
    }

    // What the line has brought. Driven, the program that writes to it runs
    // in this process: until one of its ports writes again, nothing new has
    // come, and the line need not be looked at.
    Bytes newBytes() {
        if (driven) {
            const std::uint64_t writes = platform::SerialPort::writesSoFar();
            if (writes == writesSeen) return {};
            writesSeen = writes;
        }
        return line->takeAll();
    }

    std::optional<std::int64_t> nextDue() const {
        std::lock_guard lock(mutex);
        std::optional<std::int64_t> due;
        if (!in.empty()) due = in.front().second;
        if (!out.empty()) due = std::min(due.value_or(out.front().second), out.front().second);
        return due;
    }

    void deliver() {
        Bytes due;
        while (!out.empty() && out.front().second <= now) {
            due.push_back(out.front().first);
            out.pop_front();
        }
        const auto room = static_cast<std::size_t>(std::min<std::int64_t>(bytesToFault(), due.size()));
        const std::size_t done = line->send(std::span(due).first(room));
        // What the line would not take now goes out first next time.
        for (std::size_t i = due.size(); i > done; --i) out.emplace_front(due[i - 1], now);
        if (driven) line->settle();
        crossed(done); // may hang up or fall silent, which drops the rest
    }

    // How many bytes may still cross before a rule of the line strikes.
    std::int64_t bytesToFault() const {
        std::int64_t room = std::numeric_limits<std::int64_t>::max();
        for (const FaultRule& r : faults)
            if (r.atByte >= 0) room = std::min(room, r.atByte - carried);
        return std::max<std::int64_t>(room, 0);
    }

    // Counts bytes that crossed the line and strikes the rules of the line
    // they reach.
    void crossed(std::size_t n) {
        carried += static_cast<std::int64_t>(n);
        strikeDue();
    }

    void strikeDue() {
        if (!line) return;
        bool hang = false, fall = false;
        std::erase_if(faults, [&](const FaultRule& r) {
            if (r.atByte < 0 || r.atByte > carried) return false;
            (r.fault == Fault::HangUp ? hang : fall) = true;
            return true;
        });
        if (hang) {
            hangUp();
        } else if (fall) {
            silent = true;
            out.clear();
        }
    }

    // One byte the line brought: heard, unless the radio has fallen silent.
    void hear(std::uint8_t b) {
        if (silent) return;
        take(b);
        if (line) crossed(1); // a request's fault may have hung up
    }

    void send(const Bytes& reply) {
        const std::int64_t step = byteUs();
        for (std::uint8_t b : reply) {
            outLineFree = step ? std::max(outLineFree, now) + step : now;
            out.emplace_back(b, outLineFree);
        }
    }

    // Called with mutex held, one received byte at a time.
    void take(std::uint8_t b) {
        buf.push_back(b);
        recent = (recent << 8 | b) & 0xFFFF'FFFF'FFFF;
        static const Bytes stage1 = stage1Request();
        static const std::uint64_t stage1Bits = [] {
            std::uint64_t bits = 0;
            for (std::uint8_t x : stage1) bits = bits << 8 | x;
            return bits;
        }();
        if (recent == stage1Bits) {
            // Every stage-1 frame starts afresh, whatever came before it,
            // even when a cut request took its first bytes.
            buf = stage1;
        } else if (buf.size() <= 6) {
            // Only a frame's first six bytes tell whether it is one.
            while (!framePrefix(buf)) buf.erase(buf.begin());
        }
        const std::size_t need = requestLength(buf);
        if (need == 0 || buf.size() < need) return;
        Bytes request;
        request.swap(buf);
        handle(request);
    }

    const FaultRule* faultFor(std::uint8_t command, int page) {
        const FaultRule* hit = nullptr;
        for (FaultRule& r : faults) {
            if (r.atByte >= 0) continue;
            if (r.command != -1 && r.command != command) continue;
            if (r.page != -1 && r.page != page) continue;
            const int index = r.seen++;
            if (index >= r.from && (r.count < 0 || index < r.from + r.count)) hit = &r;
        }
        return hit;
    }

    void handle(const Bytes& rq) {
        const std::uint8_t command = rq[1];
        const FaultRule* fault = faultFor(command, pageOf(rq));
        log.push_back({command, rq, false, now});
        if (fault && fault->fault == Fault::HangUp) {
            hangUp();
            return;
        }
        if (fault && fault->fault == Fault::Silence) return;
        Bytes reply = device.answer(rq);
        if (reply.empty() || (fault && fault->fault == Fault::LostReply)) return;
        if (fault) spoil(reply, fault->fault);
        if (edit) reply = edit(log.back(), std::move(reply));
        if (reply.empty()) return;
        log.back().answered = true;
        send(reply);
    }

    // Drops the line and everything on its way, in both directions.
    void hangUp() {
        line->hangUp();
        pulled = std::move(line);
        buf.clear();
        in.clear();
        out.clear();
        device.stage = 0;
    }
};

Radio::Radio() : impl_(std::make_unique<Impl>(false)) {}
Radio::Radio(Driven) : impl_(std::make_unique<Impl>(true)) {}
Radio::~Radio() = default;

std::string Radio::devicePath() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->path;
}

void Radio::replug() {
    std::lock_guard lock(impl_->mutex);
    if (impl_->line) return;
    impl_->line = std::make_unique<Line>();
    impl_->path = impl_->line->devicePath();
    impl_->pulled.reset();
}

bool Radio::hungUp() const {
    std::lock_guard lock(impl_->mutex);
    return !impl_->line;
}

void Radio::runTo(std::int64_t nowUs) {
    impl_->runTo(nowUs);
}

std::optional<std::int64_t> Radio::nextDueUs() const {
    return impl_->nextDue();
}

void Radio::setPacing(int baud, bool requestsToo) {
    std::lock_guard lock(impl_->mutex);
    impl_->baud = baud;
    impl_->pacedRequests = requestsToo;
}

namespace {
// A memory's bytes copied in or out under the radio's lock, clipped to the
// memory's end.
template <std::size_t N>
void copyIn(std::mutex& mutex, std::array<std::uint8_t, N>& to, std::uint32_t address,
            std::span<const std::uint8_t> bytes) {
    std::lock_guard lock(mutex);
    if (address >= N) return;
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), N - address), to.begin() + address);
}
template <std::size_t N>
std::vector<std::uint8_t> copyOut(std::mutex& mutex, const std::array<std::uint8_t, N>& from,
                                  std::uint32_t address, std::size_t n) {
    std::lock_guard lock(mutex);
    if (address >= N) return {};
    n = std::min<std::size_t>(n, N - address);
    return {from.begin() + address, from.begin() + address + n};
}
} // namespace

void Radio::setFlash(std::uint32_t a, std::span<const std::uint8_t> b) {
    copyIn(impl_->mutex, impl_->device.flash, a, b);
}
std::vector<std::uint8_t> Radio::flash(std::uint32_t a, std::size_t n) const {
    return copyOut(impl_->mutex, impl_->device.flash, a, n);
}
void Radio::setInRam(std::uint32_t a, std::span<const std::uint8_t> b) {
    copyIn(impl_->mutex, impl_->device.inRam, a, b);
}
std::vector<std::uint8_t> Radio::inRam(std::uint32_t a, std::size_t n) const {
    return copyOut(impl_->mutex, impl_->device.inRam, a, n);
}
void Radio::setExtRam(std::uint32_t a, std::span<const std::uint8_t> b) {
    copyIn(impl_->mutex, impl_->device.extRam, a, b);
}
std::vector<std::uint8_t> Radio::extRam(std::uint32_t a, std::size_t n) const {
    return copyOut(impl_->mutex, impl_->device.extRam, a, n);
}

void Radio::setIdentity(const std::array<std::uint8_t, 5>& stamp, std::uint8_t model) {
    setExtRam(0x02F6, stamp);
    const std::uint8_t m[] = {model};
    setExtRam(0x02FF, m);
}

void Radio::injectFault(Fault fault, int command, int from, int count, int page) {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.push_back({fault, command, from, count, page});
}

void Radio::injectFaultAfterBytes(Fault fault, std::int64_t bytes) {
    if (fault != Fault::Silence && fault != Fault::HangUp)
        throw std::invalid_argument("a radio fails after a byte count only by silence or a hang-up");
    std::lock_guard lock(impl_->mutex);
    impl_->faults.push_back({fault, -1, 0, -1, -1, impl_->carried + std::max<std::int64_t>(bytes, 0)});
    impl_->strikeDue(); // after no byte at all: at once
}

void Radio::clearFaults() {
    std::lock_guard lock(impl_->mutex);
    impl_->faults.clear();
    impl_->silent = false;
}

void Radio::editReplies(ReplyEdit edit) {
    std::lock_guard lock(impl_->mutex);
    impl_->edit = std::move(edit);
}

std::vector<Request> Radio::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->log;
}

int Radio::countOf(std::uint8_t command) const {
    std::lock_guard lock(impl_->mutex);
    return static_cast<int>(std::count_if(impl_->log.begin(), impl_->log.end(),
                                          [command](const Request& r) { return r.command == command; }));
}

std::vector<Control> Radio::controls() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->device.controls;
}

void Radio::clearLog() {
    std::lock_guard lock(impl_->mutex);
    impl_->log.clear();
    impl_->device.controls.clear();
}

} // namespace radiosim
