// Waits on the X server of $DISPLAY until the program's start-up has
// settled: its splash window is gone and a window of its own (WM_CLASS
// "tavorin") is mapped. Xvfb has no window manager, so the program's
// windows are the root's children.
//
// start_settled <pid> [limit in seconds, 30]: exits with 0 once settled
// while the process <pid> lives, 1 when the process ends first, 2 when the
// limit (which only a broken run reaches) passes.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <time.h>

namespace {

int ignoreErrors(Display*, XErrorEvent*) {
    return 0; // a window that went while it was looked at
}

bool named(Display* d, Window w, const char* name) {
    char* text = nullptr;
    const bool same = XFetchName(d, w, &text) && text && std::strcmp(text, name) == 0;
    if (text) XFree(text);
    return same;
}

bool ours(Display* d, Window w) {
    XClassHint hint{};
    if (!XGetClassHint(d, w, &hint)) return false;
    const bool same = hint.res_class && std::strcmp(hint.res_class, "tavorin") == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return same;
}

bool settled(Display* d) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return false;
    bool splash = false, shown = false;
    for (unsigned int i = 0; i < count; ++i) {
        if (!ours(d, children[i])) continue;
        if (named(d, children[i], "Splash")) splash = true;
        XWindowAttributes a{};
        if (XGetWindowAttributes(d, children[i], &a) && a.map_state == IsViewable) shown = true;
    }
    if (children) XFree(children);
    return shown && !splash;
}

// A process that ended stays a zombie until its parent waits for it.
bool alive(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const std::size_t name = line.rfind(')');
    return name != std::string::npos && name + 2 < line.size() && line[name + 2] != 'Z';
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string pid = argv[1];
    const long limitMs = (argc > 2 ? std::atol(argv[2]) : 30) * 1000;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    XSetErrorHandler(ignoreErrors);
    const timespec pause{0, 20 * 1000 * 1000};
    for (long waited = 0; waited < limitMs; waited += 20) {
        if (!alive(pid)) return 1;
        if (settled(d)) return alive(pid) ? 0 : 1;
        nanosleep(&pause, nullptr);
    }
    return 2;
}
